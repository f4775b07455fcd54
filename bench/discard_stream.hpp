// SPDX-License-Identifier: MIT
#pragma once

// A stream that throws its bytes away once its 64 KiB buffer is full, so that a benchmark
// measures the writer and the stream buffer's copying, not a device. Deriving from streambuf is
// the standard library's one way to make such a sink.

#include <array>
#include <ostream>
#include <streambuf>

struct DiscardBuffer : std::streambuf {
    std::array<char, 1 << 16> area;

    DiscardBuffer() { setp(area.data(), area.data() + area.size()); }

    int_type overflow(int_type c) override
    {
        setp(area.data(), area.data() + area.size());
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            sputc(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
};

struct DiscardStream {
    DiscardBuffer buffer;
    std::ostream os{&buffer};
};
