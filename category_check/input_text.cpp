// SPDX-License-Identifier: MIT
#include "category_check/input_text.hpp"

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
        if (owned)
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

ReadFault too_large(std::size_t limit)
{
    return {"is larger than the " + size_text(limit) +
            " that can be read; expected a smaller file"};
}

ReadFault read_error(int error)
{
    return {std::string("could not be read: ") + std::strerror(error)};
}

// Reads what remains of `fd`, at most `limit` bytes; `expected` is the size it is likely to have
// (that of a regular file, which may still change while it is read).
std::variant<simdjson::padded_string, ReadFault> read_stream(int fd, std::size_t expected,
                                                             std::size_t limit)
{
    // One byte beyond the expected size, to see the end without growing.
    std::vector<char> bytes(expected + 1);
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return read_error(errno);
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
        if (used > limit)
            return too_large(limit);
    }
    return simdjson::padded_string(bytes.data(), used);
}

} // namespace

std::variant<simdjson::padded_string, ReadFault> read_input(const std::string& name,
                                                            std::size_t size_limit)
{
    try {
        const bool standard = name == standard_input_name;
        Descriptor input{standard ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC),
                         !standard};
        if (input.fd < 0)
            return ReadFault{std::string("could not be opened: ") + std::strerror(errno)};
        struct stat status {};
        if (::fstat(input.fd, &status) != 0)
            return read_error(errno);
        if (S_ISDIR(status.st_mode))
            return ReadFault{"is a folder; expected a JSON file"};
        std::size_t expected = 65535;
        if (S_ISREG(status.st_mode)) {
            expected = static_cast<std::size_t>(status.st_size);
            if (expected > size_limit)
                return too_large(size_limit);
        }
        auto text = read_stream(input.fd, expected, size_limit);
        if (const auto* read = std::get_if<simdjson::padded_string>(&text);
            read && read->size() == 0)
            return ReadFault{"is empty; expected a category in JSON"};
        return text;
    } catch (const std::bad_alloc&) {
        return ReadFault{"does not fit in the memory available"};
    }
}

} // namespace CategoryCheck
