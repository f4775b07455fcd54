// SPDX-License-Identifier: MIT
#pragma once

// Marks the writer's public functions. Built as a shared library, the writer hides every symbol
// but these (it is compiled with hidden visibility), so that only the public interface is part
// of its ABI; in the static library, and to a program that uses either, the mark changes nothing.

#if defined(__GNUC__) || defined(__clang__)
#define TARVELIC_REPORTING_API __attribute__((visibility("default")))
#else
#define TARVELIC_REPORTING_API
#endif
