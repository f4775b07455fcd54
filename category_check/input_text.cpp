// SPDX-License-Identifier: MIT
#include "category_check/input_text.hpp"

#include "category_check/huge_pages.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace CategoryCheck {
namespace {

// Reads a whole input into the padded buffer that simdjson parses from, or returns a ReadFault
// whose text reads on from the input's name. read_input opens the input, judges its kind from the
// open descriptor, then reads a named regular file straight into a buffer of its size and anything
// else through a growing one. The helpers let std::bad_alloc pass, for read_input turns it into a
// fault, and Descriptor closes what was opened on every way out.
struct Descriptor {
    int fd;
    // False for standard input, which the destructor leaves open.
    bool owned;
    ~Descriptor()
    {
        if (owned && fd >= 0)
            ::close(fd);
    }
};

std::string size_text(std::size_t bytes)
{
    // Whole units, rounded down: a limit of 1536 MiB reads "1 GiB", and one byte short of 1 MiB
    // reads "1048575 bytes".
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
using ReadText = std::variant<InputText, std::string>;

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

// Makes room for `capacity` bytes, the padding among them; the parser's padding is zeroed once
// the size is known. A large buffer grows by remapping its pages, not by copying them.
void reserve(InputText& text, std::size_t capacity)
{
    char* grown = static_cast<char*>(std::realloc(text.bytes.get(), capacity));
    if (grown == nullptr)
        throw std::bad_alloc();
    static_cast<void>(text.bytes.release());
    text.bytes.reset(grown);
    text.capacity = capacity;
}

void finish(InputText& text)
{
    std::memset(text.bytes.get() + text.size, 0, text.capacity - text.size);
}

// Whether `text`, the first bytes of a text, may begin JSON: white space, then a byte that can
// begin a value; nothing while that is not known. `looked`: the bytes of white space already
// looked at. A byte order mark cannot, but is read whole, for the syntax scanner to name it.
std::optional<bool> may_be_json(std::string_view text, std::size_t& looked)
{
    const std::size_t first = text.find_first_not_of(" \t\n\r", looked);
    if (first == std::string_view::npos) {
        looked = text.size();
        return std::nullopt;
    }
    looked = first;
    if (text[first] == '\xEF' && text.size() - first < 3)
        return std::nullopt;
    return std::string_view("{[\"-0123456789tfn").find(text[first]) != std::string_view::npos;
}

// Reads what remains of `fd` into `text` after its first `text.size` bytes, at most `limit`
// bytes in all, where its size is not known beforehand.
ReadText read_stream(int fd, std::size_t limit, InputText text)
{
    constexpr std::size_t padding = simdjson::SIMDJSON_PADDING;
    // One byte more than the limit tells a text too large.
    const std::size_t most = limit + 1 + padding;
    // Until the first byte that is not white space is read, whether the text may be JSON.
    bool undecided = true;
    std::size_t looked = 0;
    if (text.capacity < std::min<std::size_t>(65536, most))
        reserve(text, std::min<std::size_t>(65536, most));
    while (true) {
        if (text.size + padding == text.capacity)
            reserve(text, std::min(text.capacity * 2, most));
        const ssize_t got =
            read_some(fd, text.bytes.get() + text.size, text.capacity - padding - text.size);
        if (got < 0)
            return read_error(errno);
        if (got == 0)
            break;
        text.size += static_cast<std::size_t>(got);
        if (text.size > limit)
            return too_large(limit);
        if (undecided) {
            // A text that cannot be JSON is refused where it first goes wrong, before the rest.
            const std::optional<bool> json = may_be_json({text.bytes.get(), text.size}, looked);
            if (json && !*json)
                break;
            undecided = !json;
        }
    }
    finish(text);
    return text;
}

// Reads a regular file of `size` bytes straight into the parser's buffer; one that has changed
// size meanwhile is read again as a stream.
ReadText read_file(int fd, std::size_t size, std::size_t limit)
{
    InputText text;
    reserve(text, size + simdjson::SIMDJSON_PADDING);
    ask_for_huge_pages(text.bytes.get(), size);
    while (text.size < size) {
        const ssize_t got = read_some(fd, text.bytes.get() + text.size, size - text.size);
        if (got < 0)
            return read_error(errno);
        if (got == 0)
            break;
        text.size += static_cast<std::size_t>(got);
    }
    char probe = 0;
    if (text.size != size || read_some(fd, &probe, 1) != 0) {
        if (::lseek(fd, 0, SEEK_SET) != 0)
            return read_error(errno);
        text.size = 0;
        return read_stream(fd, limit, std::move(text));
    }
    finish(text);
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
        text = read_stream(input.fd, size_limit, InputText{});
    }
    if (const auto* read = std::get_if<InputText>(&text); read && read->size == 0)
        return std::string("is empty; expected a category in JSON");
    return text;
}

} // namespace

std::variant<InputText, Fault> read_input(const std::string& name, std::size_t size_limit,
                                          InputKind kind)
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
        return std::move(std::get<InputText>(text));
    } catch (const std::bad_alloc&) {
        return fault("does not fit in the memory available");
    }
}

} // namespace CategoryCheck
