// SPDX-License-Identifier: MIT
#include "category_check/huge_pages.hpp"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace CategoryCheck {

void ask_for_huge_pages(void* data, std::size_t size)
{
    // Below a few huge pages the hint is not worth its system call.
    constexpr std::size_t worth_it = std::size_t{8} << 20;
    const long page = ::sysconf(_SC_PAGESIZE);
    if (size < worth_it || page <= 0)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const auto page_size = static_cast<std::uintptr_t>(page);
    const std::uintptr_t first = (start + page_size - 1) / page_size * page_size;
    const std::uintptr_t last = (start + size) / page_size * page_size;
    if (last > first)
        static_cast<void>(::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE));
}

} // namespace CategoryCheck
