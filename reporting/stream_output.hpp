#pragma once

// How the writer hands a piece to its stream: straight to the stream buffer, unformatted. The
// report is written in hundreds of small pieces, and going through ostream::write would build
// and tear down a sentry for every one of them.

#include <ios>
#include <ostream>
#include <string_view>

namespace Tarvelic::Reporting {

// Writes `piece` as ostream::write does, apart from the sentry: a tied stream is not flushed
// first and unitbuf does not flush after.
// - A stream that is not good gets nothing, and its state is left as it is. So once a piece has
//   been refused, no later piece reaches the buffer: the first failure is the last call into it,
//   and errno still holds what that call left there.
// - A buffer that takes fewer bytes than it was given marks the stream bad, which throws
//   ios_base::failure where exceptions() includes badbit.
// - Whatever the buffer throws marks the stream bad too, and goes on to the caller only where
//   exceptions() includes badbit; then it is the buffer's own exception, not ios_base::failure.
inline void put(std::ostream& os, std::string_view piece)
{
    // A stream without a buffer is never good, so rdbuf() is not null here.
    if (!os.good()) {
        return;
    }
    const auto size = static_cast<std::streamsize>(piece.size());
    try {
        if (os.rdbuf()->sputn(piece.data(), size) == size) {
            return;
        }
    } catch (...) {
        // setstate sets the bit before it throws the failure that exceptions() asks for; the
        // rule is to pass on what the buffer threw instead.
        try {
            os.setstate(std::ios_base::badbit);
        } catch (const std::ios_base::failure&) {
        }
        if ((os.exceptions() & std::ios_base::badbit) != 0) {
            throw;
        }
        return;
    }
    os.setstate(std::ios_base::badbit);
}

} // namespace Tarvelic::Reporting
