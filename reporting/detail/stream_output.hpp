// SPDX-License-Identifier: MIT
#pragma once

// How the writer hands a piece to its stream: straight to the stream buffer, unformatted. The
// report is written in hundreds of small pieces, and going through ostream::write would build
// and tear down a sentry for every one of them.
//
// Together, put and write_guarded keep the contract of ostream::write, apart from the sentry (a
// tied stream is not flushed first, and unitbuf does not flush after):
// - A stream that is not good gets nothing, and its state is left as it is. So once a piece has
//   been refused, no later piece reaches the buffer: the first failure is the last call into it,
//   and errno still holds what that call left there.
// - A buffer that takes fewer bytes than it was given marks the stream bad, which throws
//   ios_base::failure where exceptions() includes badbit.
// - Whatever the buffer throws marks the stream bad too, and goes on to the caller only where
//   exceptions() includes badbit; then it is the buffer's own exception, not ios_base::failure.

#include <ios>
#include <ostream>
#include <string_view>

namespace Tarvelic::Reporting {
namespace detail {

// The two ways a piece can fail are out of line: inlined into each of the writer's hundreds of
// calls, their code would crowd the path that every piece takes.

// A piece that the buffer did not take in full.
[[gnu::cold, gnu::noinline]] inline void piece_refused(std::ostream& os)
{
    os.setstate(std::ios_base::badbit);
}

// Called from the handler of what the buffer threw. setstate sets the bit before it throws the
// failure that exceptions() asks for; the rule is to pass on the buffer's own exception instead.
[[gnu::cold, gnu::noinline]] inline void buffer_threw(std::ostream& os)
{
    try {
        os.setstate(std::ios_base::badbit);
    } catch (const std::ios_base::failure&) {
    }
    if ((os.exceptions() & std::ios_base::badbit) != 0) {
        throw;
    }
}

// Runs `write`, which hands its pieces to `os` with put, so that what the buffer throws ends it
// as it ends an unformatted output function. One handler around a run of pieces rather than one
// around each: a handler at every call site makes every piece slower.
template <typename Write> void write_guarded(std::ostream& os, const Write& write)
{
    try {
        write();
    } catch (...) {
        buffer_threw(os);
    }
}

} // namespace detail

// Hands `piece` to the buffer of a stream that is good, and marks the stream bad when the buffer
// takes less. What the buffer throws passes through, to the write_guarded around the call.
inline void put(std::ostream& os, std::string_view piece)
{
    // A stream without a buffer is never good, so rdbuf() is not null here.
    if (!os.good()) {
        return;
    }
    const auto size = static_cast<std::streamsize>(piece.size());
    if (os.rdbuf()->sputn(piece.data(), size) != size) {
        detail::piece_refused(os);
    }
}

} // namespace Tarvelic::Reporting
