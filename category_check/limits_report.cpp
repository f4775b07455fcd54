// SPDX-License-Identifier: MIT
#include "category_check/limits_report.hpp"

#include "category/finite_limits_sentences.hpp"
#include "category/limits_sentences.hpp"
#include "category/limits_table.hpp"
#include "category/morphism_properties_sentences.hpp"
#include "category/morphism_properties_table.hpp"
#include "category_check/counts.hpp"
#include "category_check/fault.hpp"
#include "category_check/json_string.hpp"
#include "category_check/search_memory.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CategoryCheck {

namespace {

// Asks for the limits in a category, or of a functor taken as a diagram, and writes the answers as
// text or JSON. For a category, ask_limits weighs the memory needed, searches, then studies the
// morphisms; for a functor, ask_diagram_limits asks for the limit and the colimit. Both give a
// report that the writers only read, and both turn a search stopped by too many cones into a
// Fault. The JSON writers build on one another, from names through cones to whole answers, and the
// caller writes the commas between sections.
constexpr std::array finite_summaries{Tarvelic::FiniteLimits::finite_limits,
                                      Tarvelic::FiniteLimits::finite_colimits};

std::size_t found_in(const std::vector<Tarvelic::LimitAnswer<>>& answers)
{
    std::size_t found = 0;
    for (const Tarvelic::LimitAnswer<>& answer : answers)
        found += answer.exists ? 1 : 0;
    return found;
}

// Adds up the cones of every answer, whether or not its limit exists, so the figure measures the
// work of the search and not its success.
std::size_t cones_in(const Tarvelic::LimitsVerdict& verdict)
{
    std::size_t cones = 0;
    for (const auto& answers : verdict.answers) {
        for (const Tarvelic::LimitAnswer<>& answer : answers)
            cones += answer.cones;
    }
    return cones;
}

// --- JSON ---------------------------------------------------------------------------------

void write_name(std::ostream& out, const NameList& names, std::size_t i)
{
    // An index at or past the end of the list becomes null instead of a read out of bounds: with
    // three names, 2 gives the last one and 3 gives null. Callers rely on this for optional
    // morphisms, which they pass on untested.
    if (i < names.size())
        out << json_string(names[i]);
    else
        out << "null";
}

void write_cone(std::ostream& out, const CategoryFile& file, const Tarvelic::Cone<>& cone)
{
    // The apex alone decides whether there is a cone; the legs are not looked at when it is
    // no_object. A cone with an apex but no legs is still written, with an empty list.
    if (cone.apex == Tarvelic::no_object) {
        out << "null";
        return;
    }
    out << "{\"apex\": ";
    write_name(out, file.object_names, cone.apex);
    out << ", \"legs\": [";
    for (std::size_t j = 0; j < cone.legs.size(); ++j) {
        out << (j > 0 ? ", " : "");
        write_name(out, file.morphism_names, cone.legs[j]);
    }
    out << "]}";
}

// The diagram's positions: objects for a product, morphisms for an equalizer or pullback.
void write_question(std::ostream& out, const CategoryFile& file,
                    const Tarvelic::LimitQuestion& question)
{
    // Every kind other than binary_product takes its names from the morphisms, so a new kind whose
    // positions are objects needs a case here. A position outside the chosen list comes out as
    // null.
    const NameList& names = question.kind == Tarvelic::LimitKind::binary_product
                                ? file.object_names
                                : file.morphism_names;
    out << "{\"first\": ";
    write_name(out, names, question.first);
    out << ", \"second\": ";
    write_name(out, names, question.second);
    out << "}";
}

void write_answer(std::ostream& out, const CategoryFile& file,
                  const Tarvelic::LimitAnswer<>& answer)
{
    out << "{\"diagram\": ";
    write_question(out, file, answer.question);
    out << ", \"exists\": " << (answer.exists ? "true" : "false");
    // exists says which half of the answer to read: the limit where it is true, the failure where
    // it is false. Only one of the members "limit" and "proof" is written, while the count of
    // cones follows in both cases.
    if (answer.exists) {
        out << ", \"limit\": ";
        write_cone(out, file, answer.limit);
    } else {
        const Tarvelic::LimitFailure<>& failure = answer.failure;
        out << ", \"proof\": {\"fault\": " << json_string(Tarvelic::fault_name(failure.fault))
            << ", \"first\": ";
        write_cone(out, file, failure.first);
        out << ", \"second\": ";
        write_cone(out, file, failure.second);
        out << ", \"mediators\": [";
        // Each entry gives two morphisms together with the cones they go from and onto. With no
        // entries the loop writes nothing, and the brackets around it still make a valid empty
        // list.
        for (std::size_t k = 0; k < failure.mediators.size(); ++k) {
            const Tarvelic::TwoMediators<>& proof = failure.mediators[k];
            out << (k > 0 ? ", " : "") << "{\"onto\": ";
            write_cone(out, file, proof.onto);
            out << ", \"from\": ";
            write_cone(out, file, proof.from);
            out << ", \"first\": ";
            write_name(out, file.morphism_names, proof.first);
            out << ", \"second\": ";
            write_name(out, file.morphism_names, proof.second);
            out << "}";
        }
        out << "], \"sentence\": "
            << json_string(Tarvelic::limit_sentence(answer, file.table, names_of(file))) << "}";
    }
    out << ", \"cones\": " << answer.cones << "}";
}

void write_limit_properties_json(std::ostream& out, const CategoryFile& file,
                                 const Tarvelic::LimitsVerdict& limits)
{
    out << "  \"limits\": [\n";
    // The loop number serves both as the property and as the index into answers and properties, so
    // the enumerators must run from 0 without gaps, in the order of those arrays.
    for (std::size_t p = 0; p < Tarvelic::limit_property_count; ++p) {
        const auto property = static_cast<Tarvelic::LimitProperty>(p);
        const auto& answers = limits.answers[p];
        out << "    {\"property\": " << json_string(Tarvelic::property_statement(property))
            << ", \"verdict\": " << json_string(Tarvelic::verdict_word(limits.properties[p]));
        // A property that was not asked gets its name and verdict only. Leaving out the counts
        // keeps it apart from one that was asked and found 0 limits.
        if (limits.properties[p] != Tarvelic::LawVerdict::not_asked) {
            out << ", \"diagrams\": " << answers.size() << ", \"found\": " << found_in(answers)
                << ", \"answers\": [";
            for (std::size_t k = 0; k < answers.size(); ++k) {
                out << (k > 0 ? ",\n" : "\n") << "      ";
                write_answer(out, file, answers[k]);
            }
            // Each answer starts on a new line, so the bracket goes on a line of its own after
            // them; an empty list closes at once, as [].
            out << (answers.empty() ? "]" : "\n    ]");
        }
        out << "}" << (p + 1 < Tarvelic::limit_property_count ? "," : "") << "\n";
    }
    out << "  ],\n  \"finite\": [\n";
    for (std::size_t k = 0; k < finite_summaries.size(); ++k) {
        const auto summary = finite_summaries[k];
        // The summary is worked out from the verdicts of the limits each time it is written, here
        // and in the text report, and is not stored in the report.
        const Tarvelic::LawVerdict verdict = Tarvelic::finite_limits_verdict(limits, summary);
        out << "    {\"property\": " << json_string(Tarvelic::property_statement(summary))
            << ", \"verdict\": " << json_string(Tarvelic::verdict_word(verdict));
        if (verdict != Tarvelic::LawVerdict::not_asked)
            out << ", \"sentence\": "
                << json_string(Tarvelic::finite_limits_sentence(limits, summary));
        out << "}" << (k + 1 < finite_summaries.size() ? "," : "") << "\n";
    }
    // No newline or comma is written after the bracket, because the caller puts the separator
    // before the next section.
    out << "  ]";
}

// A pair that a morphism does not cancel, or null.
void write_uncancelled(std::ostream& out, const CategoryFile& file, std::size_t first,
                       std::size_t second, std::size_t composite)
{
    // first alone tells whether there is a pair; second and composite are ignored when it is
    // no_morphism.
    if (first == Tarvelic::no_morphism) {
        out << "null";
        return;
    }
    out << "{\"first\": ";
    write_name(out, file.morphism_names, first);
    out << ", \"second\": ";
    write_name(out, file.morphism_names, second);
    out << ", \"composite\": ";
    write_name(out, file.morphism_names, composite);
    out << "}";
}

void write_morphisms_json(std::ostream& out, const CategoryFile& file,
                          const Tarvelic::MorphismsVerdict<>& verdict)
{
    out << "  \"morphisms\": {\"counts\": {";
    for (std::size_t p = 0; p < Tarvelic::morphism_property_count; ++p) {
        out << (p > 0 ? ", " : "")
            << json_string(Tarvelic::property_name(static_cast<Tarvelic::MorphismProperty>(p)))
            << ": " << verdict.counts[p];
    }
    out << "}, \"sentence\": "
        << json_string(Tarvelic::morphisms_sentence(verdict, file.table, names_of(file)))
        << ", \"each\": [";
    // The position in verdict.morphisms is also the morphism's number in the file, so the same f
    // picks the summary, the name and the sentence.
    for (std::size_t f = 0; f < verdict.morphisms.size(); ++f) {
        const Tarvelic::MorphismSummary& s = verdict.morphisms[f];
        out << (f > 0 ? ",\n" : "\n") << "    {\"morphism\": ";
        write_name(out, file.morphism_names, f);
        for (std::size_t p = 0; p < Tarvelic::morphism_property_count; ++p) {
            out << ", "
                << json_string(Tarvelic::property_name(static_cast<Tarvelic::MorphismProperty>(p)))
                << ": " << (s.holds[p] ? "true" : "false");
        }
        out << ", \"not_monic\": ";
        write_uncancelled(out, file, s.monic_first, s.monic_second, s.monic_composite);
        out << ", \"not_epic\": ";
        write_uncancelled(out, file, s.epic_first, s.epic_second, s.epic_composite);
        out << ", \"retraction\": ";
        // The retraction, section and inverse need no test here: write_name writes null for a
        // number that names no morphism.
        write_name(out, file.morphism_names, s.retraction);
        out << ", \"section\": ";
        write_name(out, file.morphism_names, s.section);
        out << ", \"inverse\": ";
        write_name(out, file.morphism_names, s.inverse);
        out << ", \"sentence\": "
            << json_string(Tarvelic::morphism_sentence(verdict, f, file.table, names_of(file)))
            << "}";
    }
    out << (verdict.morphisms.empty() ? "]}" : "\n  ]}");
}

// An answer as the search keeps it, with the legs of its limit or the cones of its proof.
constexpr double answer_bytes = sizeof(Tarvelic::LimitAnswer<>) + 8 * sizeof(std::size_t);

// The diagrams of every property: the terminal and initial objects, the pairs of objects a <= b
// twice, the parallel pairs f < g twice, the cospans and the spans f <= g.
std::size_t diagrams_of(const Tarvelic::CategoryTable& table)
{
    // A chain of 3 objects has 6 morphisms, identities included. That gives 2 + 3 * 4 = 14 for the
    // objects, 1 + 3 + 6 = 10 cospans, 10 spans and no parallel pairs, 34 diagrams in all.
    const std::size_t n = table.object_count();
    const std::size_t m = table.morphism_count();
    std::vector<std::size_t> into(n, 0);
    std::vector<std::size_t> out_of(n, 0);
    std::vector<std::pair<std::size_t, std::size_t>> ends(m);
    for (std::size_t f = 0; f < m; ++f) {
        ++into[table.target(f)];
        ++out_of[table.source(f)];
        ends[f] = {table.source(f), table.target(f)};
    }
    // The pairs a <= b number n * (n + 1) / 2, an object paired with itself included; counted
    // twice, the division by 2 drops out.
    std::size_t diagrams = 2 + n * (n + 1);
    // Two morphisms form a cospan when they share a target and a span when they share a source. So
    // k morphisms into x give k * (k + 1) / 2 cospans there, a morphism paired with itself
    // included: 3 give 6.
    for (std::size_t x = 0; x < n; ++x)
        diagrams += into[x] * (into[x] + 1) / 2 + out_of[x] * (out_of[x] + 1) / 2;
    // Sorting brings morphisms with the same source and target together, which the count of runs
    // below depends on.
    std::sort(ends.begin(), ends.end());
    for (std::size_t f = 0, run = 0; f < m; ++f) {
        // run is the number of earlier morphisms with the same ends, each of which makes one pair
        // f < g with this one. Three parallel morphisms add 0, 1 and 2, so 3 pairs, doubled to 6
        // diagrams.
        run = f > 0 && ends[f] == ends[f - 1] ? run + 1 : 0;
        diagrams += 2 * run;
    }
    return diagrams;
}

} // namespace

bool limits_hold(const LimitsReport& report)
{
    return report.category.valid && report.limits.valid;
}

Fault too_many_cones(std::string_view shown)
{
    // Lines and columns count from 1, so 0 and 0 mark a fault that belongs to the whole file and
    // not to a place in its text.
    return Fault{std::string(shown), 0, 0,
                 "a diagram has more than " + with_commas(Tarvelic::default_most_cones) +
                     " cones, the most that the search for limits keeps"};
}

LimitsReport ask_limits(const CategoryFile& file, const Tarvelic::CategoryVerdict& verdict,
                        std::string_view shown, Tarvelic::Progress progress, double allowed_bytes)
{
    // The search keeps an answer for each diagram, about n^3 / 3 of them for a chain of n: where
    // they would take more than the program may, it is refused before the first is asked.
    if (verdict.valid) {
        const std::size_t diagrams = diagrams_of(file.table);
        // Multiplied as doubles, so that a huge count cannot wrap round to a small need and slip
        // under the limit. A need equal to allowed_bytes is still accepted.
        const double need = static_cast<double>(diagrams) * answer_bytes;
        if (need > allowed_bytes)
            throw Fault{std::string(shown), 0, 0,
                        limits_need_too_much(diagrams, need, allowed_bytes)};
    }
    LimitsReport report;
    report.category = verdict;
    // Each diagram's cones are kept while its limit is decided: a category with a diagram of
    // more than the search keeps is refused, saying so, rather than left to exhaust memory.
    try {
        // The verdict goes in with the table, and the call is made for an invalid category too;
        // only the estimate above is skipped then.
        report.limits = Tarvelic::search_limits(file.table, verdict, {},
                                                Tarvelic::default_most_cones, progress);
    } catch (const std::length_error&) {
        throw too_many_cones(shown);
    }
    report.morphisms = Tarvelic::morphism_properties(file.table, verdict);
    return report;
}

void write_limits_text(std::ostream& out, const CategoryFile& file, const LimitsReport& report,
                       const CheckTimes& times)
{
    write_law_lines(out, file, report.category);
    const Tarvelic::LimitsVerdict& limits = report.limits;
    for (std::size_t p = 0; p < Tarvelic::limit_property_count; ++p) {
        const auto property = static_cast<Tarvelic::LimitProperty>(p);
        out << Tarvelic::property_statement(property) << ": "
            << Tarvelic::verdict_word(limits.properties[p]);
        // Where nothing was asked, the line ends after the verdict, since there is no answer to
        // make a sentence from.
        if (limits.properties[p] != Tarvelic::LawVerdict::not_asked)
            out << ": "
                << Tarvelic::property_sentence(limits, property, file.table, names_of(file));
        out << '\n';
    }
    for (const Tarvelic::FiniteLimits summary : finite_summaries) {
        const Tarvelic::LawVerdict verdict = Tarvelic::finite_limits_verdict(limits, summary);
        out << Tarvelic::property_statement(summary) << ": " << Tarvelic::verdict_word(verdict);
        if (verdict != Tarvelic::LawVerdict::not_asked)
            out << ": " << Tarvelic::finite_limits_sentence(limits, summary);
        out << '\n';
    }
    // Without a valid verdict there are no morphisms to describe, so one line says that they were
    // not asked about.
    if (report.morphisms.valid) {
        out << "morphisms: "
            << Tarvelic::morphisms_sentence(report.morphisms, file.table, names_of(file)) << '\n';
        for (std::size_t f = 0; f < report.morphisms.morphisms.size(); ++f)
            out << "  "
                << Tarvelic::morphism_sentence(report.morphisms, f, file.table, names_of(file))
                << '\n';
    } else {
        out << "morphisms: " << Tarvelic::verdict_word(Tarvelic::LawVerdict::not_asked) << '\n';
    }
    write_figures_text(out, report.category.figures);
    // Carries on the line that write_figures_text began, which must therefore not end it. The
    // lambda is called on the spot to add up the limits found over all properties.
    out << ", limits found " <<
        [&] {
            std::size_t found = 0;
            for (const auto& answers : limits.answers)
                found += found_in(answers);
            return found;
        }()
        << ", cones enumerated " << cones_in(limits) << ", read in "
        << milliseconds_text(times.read) << ", checked in " << milliseconds_text(times.check)
        << ", searched in " << milliseconds_text(times.search) << '\n';
}

void write_limits_json(std::ostream& out, const CategoryFile& file, const LimitsReport& report,
                       const CheckTimes& times)
{
    out << "{\n  \"holds\": " << (limits_hold(report) ? "true" : "false") << ",\n";
    // The figures object must still be open when this returns: the members below are added to it,
    // and the brace after the times closes it.
    write_laws_json(out, file, report.category);
    std::size_t found = 0;
    for (const auto& answers : report.limits.answers)
        found += found_in(answers);
    out << ", \"limits_found\": " << found << ", \"cones_enumerated\": " << cones_in(report.limits)
        << ", ";
    write_times_json(out, times, true);
    out << "},\n";
    write_limit_properties_json(out, file, report.limits);
    out << ",\n";
    write_morphisms_json(out, file, report.morphisms);
    out << "\n}\n";
}

bool limits_hold(const DiagramLimitsReport& report)
{
    return report.limit.valid && report.colimit.valid;
}

DiagramLimitsReport ask_diagram_limits(const FunctorFile& file, std::string_view shown)
{
    DiagramLimitsReport report;
    try {
        // The conditional names one of the two members of the report itself, so the assignment
        // fills that member. If either side runs out of cones, the throw below discards the other
        // side's answer too.
        for (const auto side : {Tarvelic::LimitSide::limit, Tarvelic::LimitSide::colimit}) {
            (side == Tarvelic::LimitSide::limit ? report.limit : report.colimit) =
                Tarvelic::limit_of_diagram(file.source.table, file.target.table, file.object_image,
                                           file.morphism_image, side);
        }
    } catch (const std::length_error&) {
        throw too_many_cones(shown);
    }
    return report;
}

void write_diagram_limits_text(std::ostream& out, const FunctorFile& file,
                               const DiagramLimitsReport& report, const CheckTimes& times)
{
    // Each side carries a verdict on the functor; the one of the limit stands for both in the laws
    // and the figures.
    write_functor_law_lines(out, file, report.limit.functor);
    for (const Tarvelic::DiagramLimitVerdict<>* verdict : {&report.limit, &report.colimit}) {
        const bool asked = verdict->functor.valid;
        // Validity is tested before exists, so an answer that was never sought is reported as not
        // asked and not as a failure.
        out << Tarvelic::diagram_statement(verdict->answer.question.side) << ": "
            << Tarvelic::verdict_word(!asked                   ? Tarvelic::LawVerdict::not_asked
                                      : verdict->answer.exists ? Tarvelic::LawVerdict::holds
                                                               : Tarvelic::LawVerdict::fails);
        // The limit of a diagram lies in the target category, so its objects and morphisms are
        // named from there, not from the source.
        if (asked)
            out << ": "
                << Tarvelic::limit_sentence(verdict->answer, file.target.table,
                                            names_of(file.target));
        out << '\n';
    }
    write_functor_figures(out, report.limit.functor);
    out << ", cones enumerated " << report.limit.answer.cones + report.colimit.answer.cones
        << "; read in " << milliseconds_text(times.read) << ", checked in "
        << milliseconds_text(times.check) << ", searched in " << milliseconds_text(times.search)
        << '\n';
}

void write_diagram_limits_json(std::ostream& out, const FunctorFile& file,
                               const DiagramLimitsReport& report, const CheckTimes& times)
{
    write_functor_json_laws(out, file, report.limit.functor, limits_hold(report));
    for (const Tarvelic::DiagramLimitVerdict<>* verdict : {&report.limit, &report.colimit}) {
        const bool asked = verdict->functor.valid;
        // The key follows the side recorded in the answer, not the place in the loop, so the side
        // must be set even when the functor is invalid.
        const bool limit = verdict->answer.question.side == Tarvelic::LimitSide::limit;
        out << ",\n  \"" << (limit ? "limit" : "colimit") << "\": {\"verdict\": "
            << json_string(Tarvelic::verdict_word(!asked ? Tarvelic::LawVerdict::not_asked
                                                  : verdict->answer.exists
                                                      ? Tarvelic::LawVerdict::holds
                                                      : Tarvelic::LawVerdict::fails));
        if (asked) {
            out << ", \"answer\": ";
            write_answer(out, file.target, verdict->answer);
        }
        out << "}";
    }
    out << ",\n  \"figures\": {\"cones_enumerated\": "
        << report.limit.answer.cones + report.colimit.answer.cones << ", ";
    write_times_json(out, times, true);
    // The first brace closes the figures, the second the outer object that write_functor_json_laws
    // leaves open.
    out << "}\n}\n";
}

} // namespace CategoryCheck
