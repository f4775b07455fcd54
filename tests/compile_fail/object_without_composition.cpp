// SPDX-License-Identifier: MIT
// Must not compile: an object that names no composition rule is no object of a category. The one
// error names it and the member it lacks.

#include "category/category.hpp"

struct Bare {};
using Broken = Tarvelic::Category<Tarvelic::TypeList<Bare>, Tarvelic::TypeList<>>;
constexpr bool valid = Broken::valid;
