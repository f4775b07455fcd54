#pragma once

// How the writer hands a piece to its stream: one unformatted write, so field widths and fill
// characters never touch the report.

#include <ostream>
#include <string_view>

namespace Tarvelic::Reporting {

inline void put(std::ostream& os, std::string_view piece)
{
    os.write(piece.data(), static_cast<std::streamsize>(piece.size()));
}

} // namespace Tarvelic::Reporting
