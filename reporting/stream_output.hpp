#pragma once

// How the writer hands a piece to its stream: straight to the stream buffer, unformatted. The
// report is written in hundreds of small pieces, and going through ostream::write would build
// and tear down a sentry for every one of them.

#include <ostream>
#include <string_view>

namespace Tarvelic::Reporting {

inline void put(std::ostream& os, std::string_view piece)
{
    if (std::streambuf* buffer = os.rdbuf()) {
        buffer->sputn(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
}

} // namespace Tarvelic::Reporting
