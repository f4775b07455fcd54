#pragma once

// How the writer hands a piece to its stream: straight to the stream buffer, unformatted. The
// report is written in hundreds of small pieces, and going through ostream::write would build
// and tear down a sentry for every one of them.

#include <ios>
#include <ostream>
#include <string_view>

namespace Tarvelic::Reporting {

// A buffer that takes fewer bytes than it was given marks the stream bad, as ostream::write
// does, and throws where the stream's exceptions ask for it; otherwise the writer goes on to the
// end of its text.
inline void put(std::ostream& os, std::string_view piece)
{
    if (std::streambuf* buffer = os.rdbuf()) {
        const auto size = static_cast<std::streamsize>(piece.size());
        if (buffer->sputn(piece.data(), size) != size) {
            os.setstate(std::ios_base::badbit);
        }
    }
}

} // namespace Tarvelic::Reporting
