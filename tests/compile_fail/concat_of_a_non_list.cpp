// SPDX-License-Identifier: MIT
// Must not compile: only lists join, and a type that is no TypeList is not taken for an empty one.

#include "category/type_list.hpp"

using Joined = Tarvelic::Concat<Tarvelic::TypeList<int>, long>;
Joined* joined = nullptr;
