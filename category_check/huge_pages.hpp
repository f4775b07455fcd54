// SPDX-License-Identifier: MIT
// Large buffers filled once from end to end fault in far fewer pages as transparent huge pages,
// where the system offers them on request.
#pragma once

#include <cstddef>

namespace CategoryCheck {

// Asks for huge pages for the whole pages within [data, data + size); a hint, never a failure.
void ask_for_huge_pages(void* data, std::size_t size);

} // namespace CategoryCheck
