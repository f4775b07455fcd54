// SPDX-License-Identifier: MIT
#include "category_check/input_text.hpp"

#include "category_check/huge_pages.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace CategoryCheck {
namespace {

struct Descriptor {
    int fd;
    bool owned;
    ~Descriptor()
    {
        if (owned && fd >= 0)
            ::close(fd);
    }
};

std::string size_text(std::size_t bytes)
{
    if (bytes >= (std::size_t{1} << 30))
        return std::to_string(bytes >> 30) + " GiB";
    if (bytes >= (std::size_t{1} << 20))
        return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string too_large(std::size_t limit)
{
    return "is larger than the " + size_text(limit) + " that can be read; expected a smaller file";
}

std::string read_error(int error)
{
    return std::string("could not be read: ") + std::strerror(error);
}

// What is read, or why not, as the tail of a sentence that starts with the file's name.
using ReadText = std::variant<simdjson::padded_string, std::string>;

// What one read gives, a signal that interrupts it taken as no reason to stop: the bytes read,
// 0 at the end, or -1 with errno set.
ssize_t read_some(int fd, char* into, std::size_t count)
{
    ssize_t got;
    do {
        got = ::read(fd, into, count);
    } while (got < 0 && errno == EINTR);
    return got;
}

// Reads what remains of `fd`, at most `limit` bytes, where its size is not known beforehand.
ReadText read_stream(int fd, std::size_t limit)
{
    std::vector<char> bytes(65536);
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = read_some(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0)
            return read_error(errno);
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
        if (used > limit)
            return too_large(limit);
    }
    return simdjson::padded_string(bytes.data(), used);
}

// Reads a regular file of `size` bytes straight into the parser's buffer; one that has changed
// size meanwhile is read as a stream.
ReadText read_file(int fd, std::size_t size, std::size_t limit)
{
    simdjson::padded_string text(size);
    ask_for_huge_pages(text.data(), size);
    std::size_t used = 0;
    while (used < size) {
        const ssize_t got = read_some(fd, text.data() + used, size - used);
        if (got < 0)
            return read_error(errno);
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    char probe = 0;
    if (used != size || read_some(fd, &probe, 1) != 0) {
        if (::lseek(fd, 0, SEEK_SET) != 0)
            return read_error(errno);
        return read_stream(fd, limit);
    }
    return text;
}

// The text of a file opened, or why it cannot be read.
ReadText read_opened(const Descriptor& input, bool regular_only, bool standard,
                     std::size_t size_limit)
{
    struct stat status {};
    if (::fstat(input.fd, &status) != 0)
        return read_error(errno);
    if (S_ISDIR(status.st_mode))
        return std::string("is a folder; expected a JSON file");
    if (regular_only && !S_ISREG(status.st_mode))
        return std::string("is not a regular file; expected a JSON file");
    ReadText text;
    if (S_ISREG(status.st_mode) && !standard) {
        const auto size = static_cast<std::size_t>(status.st_size);
        if (size > size_limit)
            return too_large(size_limit);
        text = read_file(input.fd, size, size_limit);
    } else {
        text = read_stream(input.fd, size_limit);
    }
    if (const auto* read = std::get_if<simdjson::padded_string>(&text); read && read->size() == 0)
        return std::string("is empty; expected a category in JSON");
    return text;
}

} // namespace

std::variant<simdjson::padded_string, Fault> read_input(const std::string& name,
                                                        std::size_t size_limit, InputKind kind)
{
    const bool regular_only = kind == InputKind::regular_file;
    const bool standard = name == standard_input_name && !regular_only;
    const auto fault = [&](std::string what) {
        return Fault{standard ? shown_name(name) : name, 0, 0, std::move(what)};
    };
    try {
        // Opening a FIFO waits for its writer, unless asked not to.
        const int flags = O_RDONLY | O_CLOEXEC | (regular_only ? O_NONBLOCK : 0);
        const Descriptor input{standard ? STDIN_FILENO : ::open(name.c_str(), flags), !standard};
        if (input.fd < 0)
            return fault(std::string("could not be opened: ") + std::strerror(errno));
        ReadText text = read_opened(input, regular_only, standard, size_limit);
        if (auto* why = std::get_if<std::string>(&text))
            return fault(std::move(*why));
        return std::move(std::get<simdjson::padded_string>(text));
    } catch (const std::bad_alloc&) {
        return fault("does not fit in the memory available");
    }
}

} // namespace CategoryCheck
