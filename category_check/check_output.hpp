// SPDX-License-Identifier: MIT
// What category_check writes about a checked category or functor: the report for people, JSON for
// scripts, and a Graphviz graph for a picture.
#pragma once

#include "category/closed_table.hpp"
#include "category/functor_verdict.hpp"
#include "category/generator_functor.hpp"
#include "category_check/category_file.hpp"
#include "category_check/functor_file.hpp"

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

namespace CategoryCheck {

struct CheckTimes {
    std::chrono::duration<double> read;
    std::chrono::duration<double> check;
    std::chrono::duration<double> search{}; // for a cartesian closed structure, where asked
};

// One line for each law with its verdict, the counterexample after a failed one, then likewise
// the properties of a cartesian closed category where `closed` is given, and the figures last.
void write_text(std::ostream& out, const CategoryFile& file,
                const Tarvelic::CategoryVerdict& verdict, const Tarvelic::ClosedVerdict<>* closed,
                const CheckTimes& times);

void write_json(std::ostream& out, const CategoryFile& file,
                const Tarvelic::CategoryVerdict& verdict, const Tarvelic::ClosedVerdict<>* closed,
                const CheckTimes& times);

// The laws of the source and the target, each line marked with its category, then the laws of
// the functor, and the figures of both categories last; `before_laws`, where given, writes lines
// of its own between the categories' laws and the functor's.
void write_functor_text(std::ostream& out, const FunctorFile& file,
                        const Tarvelic::FunctorVerdict& verdict, const CheckTimes& times,
                        const std::function<void(std::ostream&)>& before_laws = {});

// With `on_generators` where the functor is given on a presentation's generators: its laws there
// too, as a member generator_laws.
void write_functor_json(std::ostream& out, const FunctorFile& file,
                        const Tarvelic::FunctorVerdict& verdict, const CheckTimes& times,
                        const Tarvelic::GeneratorFunctorVerdict* on_generators = nullptr);

// The objects, and as arrows the morphisms that generate the others by composition (every
// non-identity where the verdict finds composition not closed); where a law fails, a comment with
// its counterexample, and its morphisms drawn in red whether among those or not.
void write_dot(std::ostream& out, const CategoryFile& file,
               const Tarvelic::CategoryVerdict& verdict);

// A category by its order as its Hasse diagram: the objects, and a covering pair x -> y for
// each y just above x with nothing between, labelled x<=y; each class of isomorphic objects drawn
// as a cycle of its members, and a cover between two classes from the first member of each.
void write_hasse_dot(std::ostream& out, const CategoryFile& file);

// The parts of the category's report that the report of its limits shares: the laws' lines, and
// the figures without their line's end (text), or the members "laws" and "figures" up to the
// figures' closing brace (JSON), the times after the figures.
void write_law_lines(std::ostream& out, const CategoryFile& file,
                     const Tarvelic::CategoryVerdict& verdict);
void write_figures_text(std::ostream& out, const Tarvelic::CategoryFigures& figures);
void write_laws_json(std::ostream& out, const CategoryFile& file,
                     const Tarvelic::CategoryVerdict& verdict);
std::string milliseconds_text(std::chrono::duration<double> time);
void write_times_json(std::ostream& out, const CheckTimes& times, bool searched);
// Likewise of a functor's report: the laws' lines of both categories and of the functor, and the
// figures of both without their times (text); the JSON object up to its "laws" member, with
// `holds` as given.
void write_functor_law_lines(std::ostream& out, const FunctorFile& file,
                             const Tarvelic::FunctorVerdict& verdict,
                             const std::function<void(std::ostream&)>& before_laws = {});
void write_functor_figures(std::ostream& out, const Tarvelic::FunctorVerdict& verdict);
void write_functor_json_laws(std::ostream& out, const FunctorFile& file,
                             const Tarvelic::FunctorVerdict& verdict, bool holds,
                             const Tarvelic::GeneratorFunctorVerdict* on_generators = nullptr);

} // namespace CategoryCheck
