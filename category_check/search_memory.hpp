// SPDX-License-Identifier: MIT
// What the program says where the search for a cartesian closed structure would take more memory
// than it may: the need and the allowance, in bytes, so that the reader can judge by how much.
#pragma once

#include <cstddef>
#include <string>

namespace CategoryCheck {

// "the search for a cartesian closed structure of 300,000 objects would need 22.5 GB, more than
// the 2.4 GB it may take here; expected fewer objects": the bitsets it makes before the first
// pair is asked.
std::string search_needs_too_much(std::size_t objects, double need_bytes, double allowed_bytes);

// The same for the structure found, which grows past what the search may keep.
std::string structure_needs_too_much(std::size_t objects, double need_bytes, double allowed_bytes);

// "the search for limits would keep an answer for each of its 335,335,002 diagrams, 83.2 GB,
// more than the 5.9 GB it may take here; expected fewer objects or morphisms": the answers it
// keeps, one for each pair of objects, parallel pair, cospan and span, before the first is asked.
std::string limits_need_too_much(std::size_t diagrams, double need_bytes, double allowed_bytes);

} // namespace CategoryCheck
