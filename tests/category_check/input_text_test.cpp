// SPDX-License-Identifier: MIT
// The reader's size limit at its edges, for a regular file (known from its size) and for a stream
// (known only as it is read): the limit's own size is read, one byte more is refused, and a
// stream that runs on is read no further than the limit, so that its buffer stays within it.
#include "category_check/input_text.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace CategoryCheck;

constexpr std::size_t limit = std::size_t{1} << 20;
constexpr std::string_view refusal =
    "is larger than the 1 MiB that can be read; expected a smaller file";

// A folder of the test's own, removed at the end.
struct Folder {
    std::filesystem::path path;
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "input-text-XXXXXX");
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

// JSON text of `size` bytes: an empty array padded with white space.
std::string text_of(std::size_t size)
{
    std::string text(size, ' ');
    text.front() = '[';
    text.back() = ']';
    return text;
}

struct Edge {
    std::string_view title;
    std::size_t size;
    bool read;
};
void PrintTo(const Edge& edge, std::ostream* out)
{
    *out << edge.title;
}

class SizeLimit : public testing::TestWithParam<Edge> {};

TEST_P(SizeLimit, ReadsUpToItInAFile)
{
    const Edge& edge = GetParam();
    const Folder folder;
    const std::string name = folder.path / "category.json";
    std::ofstream(name, std::ios::binary) << text_of(edge.size);
    const auto text = read_input(name, limit, InputKind::regular_file);
    if (edge.read) {
        ASSERT_TRUE(std::holds_alternative<InputText>(text)) << std::get<Fault>(text).what;
        EXPECT_EQ(std::get<InputText>(text).size, edge.size);
    } else {
        ASSERT_TRUE(std::holds_alternative<Fault>(text));
        EXPECT_EQ(std::get<Fault>(text).what, refusal);
    }
}

// A stream's size is found by reading it: through a FIFO, written by a thread of the test.
TEST_P(SizeLimit, ReadsUpToItInAStream)
{
    const Edge& edge = GetParam();
    const Folder folder;
    const std::string name = folder.path / "stream";
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    std::thread writer([&] {
        const std::string text = text_of(edge.size);
        const int fd = ::open(name.c_str(), O_WRONLY);
        for (std::size_t at = 0; fd >= 0 && at < text.size();) {
            const ssize_t wrote = ::write(fd, text.data() + at, text.size() - at);
            if (wrote <= 0)
                break;
            at += static_cast<std::size_t>(wrote);
        }
        ::close(fd);
    });
    const auto text = read_input(name, limit, InputKind::any);
    // The writer ends on a write refused once the reader has gone.
    writer.join();
    if (edge.read) {
        ASSERT_TRUE(std::holds_alternative<InputText>(text)) << std::get<Fault>(text).what;
        EXPECT_EQ(std::get<InputText>(text).size, edge.size);
        EXPECT_LE(std::get<InputText>(text).capacity, limit + 1 + simdjson::SIMDJSON_PADDING);
    } else {
        ASSERT_TRUE(std::holds_alternative<Fault>(text));
        EXPECT_EQ(std::get<Fault>(text).what, refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, SizeLimit,
                         testing::Values(Edge{"OneByteLess", limit - 1, true},
                                         Edge{"TheLimit", limit, true},
                                         Edge{"OneByteMore", limit + 1, false},
                                         Edge{"FarMore", 16 * limit, false}),
                         [](const auto& info) { return std::string(info.param.title); });

// A stream that runs on without end is refused at the limit, not read on: what the reader took
// of it is the limit and at most one pipe's worth more.
TEST(SizeLimitOfAStream, ReadsNoFurtherThanTheLimit)
{
    const Folder folder;
    const std::string name = folder.path / "endless";
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    std::size_t written = 0;
    std::thread writer([&] {
        const std::string chunk(4096, ' ');
        const int fd = ::open(name.c_str(), O_WRONLY);
        if (fd < 0)
            return;
        static_cast<void>(::write(fd, "[", 1));
        ++written;
        // Until the reader closes its end: then a write fails with EPIPE.
        while (true) {
            const ssize_t wrote = ::write(fd, chunk.data(), chunk.size());
            if (wrote <= 0)
                break;
            written += static_cast<std::size_t>(wrote);
        }
        ::close(fd);
    });
    const auto text = read_input(name, limit, InputKind::any);
    ASSERT_TRUE(std::holds_alternative<Fault>(text));
    EXPECT_EQ(std::get<Fault>(text).what, refusal);
    writer.join();
    EXPECT_LE(written, limit + 1 + 2 * 65536 + 4096);
}

} // namespace

int main(int argc, char** argv)
{
    // A write to a FIFO whose reader has gone ends the writer's loop, not the test.
    std::signal(SIGPIPE, SIG_IGN);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
