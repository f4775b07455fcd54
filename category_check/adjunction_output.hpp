// SPDX-License-Identifier: MIT
// What category_check writes about an adjunction: the report of --adjunction, the report of the
// search of --right-adjoint, and the files that search writes: the right adjoint G as a functor
// file, the unit and the counit as natural transformation files, and the whole adjunction as an
// adjunction file, each with its categories inline, so that no path read from the input is
// written.
#pragma once

#include "category/adjunction_table.hpp"
#include "category_check/adjunction_file.hpp"
#include "category_check/check_output.hpp"

#include <ostream>

namespace CategoryCheck {

// The laws of C and D, each line marked, then F's and G's ("F: ", "G: "), the unit's and the
// counit's, the triangles, and the figures of both categories last.
void write_adjunction_text(std::ostream& out, const AdjunctionFile& file,
                           const Tarvelic::AdjunctionVerdict& verdict, const CheckTimes& times);
void write_adjunction_json(std::ostream& out, const AdjunctionFile& file,
                           const Tarvelic::AdjunctionVerdict& verdict, const CheckTimes& times);

// The laws of C and D and of F, then the search's verdict: G on objects where found, or the
// object of D without a universal arrow and why.
void write_search_text(std::ostream& out, const FunctorFile& file,
                       const Tarvelic::RightAdjoint& found, const CheckTimes& times);
void write_search_json(std::ostream& out, const FunctorFile& file,
                       const Tarvelic::RightAdjoint& found, const CheckTimes& times);

// G: D -> C as a functor file, by name; what --functor reads.
void write_right_adjoint_file(std::ostream& out, const FunctorFile& file,
                              const Tarvelic::RightAdjoint& found);
// The unit, from the identity of C to F then G, and the counit, from G then F to the identity of
// D, as natural transformation files, both functors inline; what --natural reads.
void write_unit_file(std::ostream& out, const FunctorFile& file,
                     const Tarvelic::RightAdjoint& found);
void write_counit_file(std::ostream& out, const FunctorFile& file,
                       const Tarvelic::RightAdjoint& found);
// F, G, the unit and the counit as an adjunction file; what --adjunction reads.
void write_adjunction_file(std::ostream& out, const FunctorFile& file,
                           const Tarvelic::RightAdjoint& found);

} // namespace CategoryCheck
