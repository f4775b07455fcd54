// SPDX-License-Identifier: MIT
#include "category/closed_sentences.hpp"
#include "category/preorder_sentences.hpp"
#include "category_check/check_output.hpp"

#include <iomanip>
#include <sstream>

namespace CategoryCheck {

namespace {

// Writes the verdicts on categories and functors as text: a line for each law or property, with a
// counterexample or a reason where there is one, then a closing line of figures and times. Small
// helpers write the pieces, and write_text and write_functor_text put them together for a category
// and a functor. write_figures leaves its line open so that callers can add to it, and write_times
// ends it. Times are formatted in a stream of their own, so that the fixed precision does not
// stick to the caller's stream.
std::string milliseconds(std::chrono::duration<double> time)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << time.count() * 1000 << " ms";
    return text.str();
}

// verdict.laws is indexed by CategoryLaw, so the enum's order is the order of the lines. `prefix`
// marks the category where two are written in a row.
void write_laws(std::ostream& out, const CategoryFile& file,
                const Tarvelic::CategoryVerdict& verdict, std::string_view prefix)
{
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        const auto law = static_cast<Tarvelic::CategoryLaw>(k);
        out << prefix << Tarvelic::law_statement(law) << ": "
            << Tarvelic::verdict_word(verdict.laws[k]);
        // A failing law gets its counterexample. One that holds gets a reason only where the file
        // is in the form of an order; otherwise the line ends at the verdict's word.
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails)
            out << ": " << Tarvelic::failure_sentence(verdict.failure, file.table, names_of(file));
        else if (verdict.laws[k] == Tarvelic::LawVerdict::holds && file.preorder)
            out << ": " << Tarvelic::preorder_law_reason(law);
        out << '\n';
    }
}

void write_properties(std::ostream& out, const CategoryFile& file,
                      const Tarvelic::ClosedVerdict<>& closed)
{
    for (std::size_t k = 0; k < closed.properties.size(); ++k) {
        const auto property = static_cast<Tarvelic::ClosedProperty>(k);
        out << Tarvelic::property_statement(property) << ": "
            << Tarvelic::verdict_word(closed.properties[k]);
        // The lambda takes the category as auto, since file.table is not the only form it can
        // have: file.preorder may hold it instead.
        if (closed.properties[k] == Tarvelic::LawVerdict::fails)
            out << ": " << with_category(file, [&](const auto& category) {
                return Tarvelic::failure_sentence(closed.failure, category, names_of(file));
            });
        else if (const std::string found =
                     with_category(file,
                                   [&](const auto& category) {
                                       // This runs for a property that does not fail, before it is
                                       // known to hold. The sentence is written only if the
                                       // property holds and the sentence is not empty.
                                       return Tarvelic::found_sentence(closed, property, category,
                                                                       names_of(file));
                                   });
                 closed.properties[k] == Tarvelic::LawVerdict::holds && !found.empty())
            out << ": " << found;
        out << '\n';
    }
}

void write_figures(std::ostream& out, const Tarvelic::CategoryFigures& figures)
{
    out << "objects " << figures.objects << ", morphisms " << figures.morphisms
        << ", composable pairs " << figures.pairs << ", generators ";
    // A thin category has at most one morphism between two objects in each direction, so
    // composites with the same ends are equal and associativity needs no generators to test it.
    if (figures.thin)
        out << "none needed";
    else
        out << figures.generators;
    out << ", triples walked " << figures.triples_walked;
}

// times.search is written only if `searched` is set, so callers that made no search can leave it
// out.
void write_times(std::ostream& out, const CheckTimes& times, bool searched = false)
{
    out << "read in " << milliseconds(times.read) << ", checked in " << milliseconds(times.check);
    if (searched)
        out << ", searched in " << milliseconds(times.search);
    out << '\n';
}

} // namespace

void write_text(std::ostream& out, const CategoryFile& file,
                const Tarvelic::CategoryVerdict& verdict, const Tarvelic::ClosedVerdict<>* closed,
                const CheckTimes& times)
{
    write_laws(out, file, verdict, "");
    // A null `closed` means there are no closed properties to report: their lines, the counts of
    // what was found and the search time are then all left out.
    if (closed != nullptr)
        write_properties(out, file, *closed);
    write_figures(out, verdict.figures);
    // Counts the pairs as the file gives them, not those the closure adds: [a, b] and [b, c] count
    // as 2, though the closure relates 6 pairs, three of them an object with itself.
    if (file.preorder)
        out << ", pairs given " << file.preorder->pairs.size() << ", isomorphism classes "
            << file.preorder->order.class_count();
    if (closed != nullptr)
        out << ", products found " << Tarvelic::products_found(*closed) << ", exponentials found "
            << Tarvelic::exponentials_found(*closed);
    out << ", ";
    write_times(out, times, closed != nullptr);
}

void write_functor_law_lines(std::ostream& out, const FunctorFile& file,
                             const Tarvelic::FunctorVerdict& verdict,
                             const std::function<void(std::ostream&)>& before_laws)
{
    // A functor presupposes two categories: their laws come first, each line marked with its
    // category.
    write_laws(out, file.source, verdict.source, "source: ");
    write_laws(out, file.target, verdict.target, "target: ");
    // An empty std::function throws when called, so it is tested first. The callback lets a caller
    // put lines between the categories' laws and the functor's own.
    if (before_laws)
        before_laws(out);
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        out << Tarvelic::law_statement(static_cast<Tarvelic::FunctorLaw>(k)) << ": "
            << Tarvelic::verdict_word(verdict.laws[k]);
        // The counterexample is the first failure's; a later law that fails too is only named.
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails &&
            verdict.failure.law == static_cast<Tarvelic::FunctorLaw>(k))
            out << ": " << failure_sentence(file, verdict.failure);
        out << '\n';
    }
}

// Leaves the line open after the target's figures; write_functor_text goes on with "; " and the
// times.
void write_functor_figures(std::ostream& out, const Tarvelic::FunctorVerdict& verdict)
{
    out << "source ";
    write_figures(out, verdict.source.figures);
    out << "; target ";
    write_figures(out, verdict.target.figures);
}

void write_functor_text(std::ostream& out, const FunctorFile& file,
                        const Tarvelic::FunctorVerdict& verdict, const CheckTimes& times,
                        const std::function<void(std::ostream&)>& before_laws)
{
    write_functor_law_lines(out, file, verdict, before_laws);
    write_functor_figures(out, verdict);
    out << "; ";
    write_times(out, times);
}

void write_law_lines(std::ostream& out, const CategoryFile& file,
                     const Tarvelic::CategoryVerdict& verdict)
{
    write_laws(out, file, verdict, "");
}

// Adds no newline, so the caller has to end the line.
void write_figures_text(std::ostream& out, const Tarvelic::CategoryFigures& figures)
{
    write_figures(out, figures);
}

std::string milliseconds_text(std::chrono::duration<double> time)
{
    return milliseconds(time);
}

} // namespace CategoryCheck
