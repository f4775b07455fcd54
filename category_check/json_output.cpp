// SPDX-License-Identifier: MIT
#include "category/closed_sentences.hpp"
#include "category/generator_functor_sentences.hpp"
#include "category/preorder_sentences.hpp"
#include "category_check/check_output.hpp"
#include "category_check/generator_functor_check.hpp"
#include "category_check/json_string.hpp"
#include "category_check/presentation_file.hpp"
#include "category_check/presentation_run.hpp"

#include <string_view>
#include <tuple>
#include <vector>

namespace CategoryCheck {
namespace {

// Writes the results of a category check or a functor check as JSON text straight to a stream,
// piece by piece. The helpers write bare values or members, and some leave braces and commas to
// their callers, so the pieces are valid JSON only in the order in which the entry points put them
// together. Above all, write_laws leaves its "figures" object open, so that counts and times can
// join it before the caller closes it. Names and sentences pass through json_string, and a
// position that names nothing becomes null.
void write_position(std::ostream& out, const NameList& names, std::size_t i)
{
    // With three names, 2 gives the third and 3 gives null, so callers need not test for an absent
    // position first.
    if (i < names.size())
        out << json_string(names[i]);
    else
        out << "null";
}

// Only no_morphism becomes null here; any other f must be a position in morphism_names, as it is
// not compared with the size.
void write_morphism(std::ostream& out, const CategoryFile& file, std::size_t f)
{
    if (f == Tarvelic::no_morphism)
        out << "null";
    else
        out << json_string(file.morphism_names[f]);
}

// Every law's counterexample has the same members, null where the law names none, as the
// functor's has: a reader need not know the law to find them.
void write_counterexample(std::ostream& out, const CategoryFile& file,
                          const Tarvelic::CategoryFailure& failure)
{
    out << "{\"object\": ";
    write_position(out, file.object_names, failure.object);
    out << ", \"f\": ";
    write_morphism(out, file, failure.f);
    out << ", \"g\": ";
    write_morphism(out, file, failure.g);
    out << ", \"h\": ";
    write_morphism(out, file, failure.h);
    out << ", \"left\": ";
    write_morphism(out, file, failure.left);
    out << ", \"right\": ";
    write_morphism(out, file, failure.right);
    // The sentence words the same failure that the members above give as data.
    out << ", \"sentence\": "
        << json_string(Tarvelic::failure_sentence(failure, file.table, names_of(file))) << "}";
}

// The laws of a category, a member "laws" and "figures" at the given indent, for the report of
// a category or of each category a functor joins.
void write_laws(std::ostream& out, const CategoryFile& file,
                const Tarvelic::CategoryVerdict& verdict, std::string_view indent)
{
    out << indent << "\"laws\": [\n";
    // The place in the array is the law: k is cast back to CategoryLaw, so verdict.laws must keep
    // the order of the enumerators.
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        out << indent << "  {\"law\": "
            << json_string(Tarvelic::law_statement(static_cast<Tarvelic::CategoryLaw>(k)))
            << ", \"verdict\": " << json_string(Tarvelic::verdict_word(verdict.laws[k]));
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails) {
            out << ", \"counterexample\": ";
            write_counterexample(out, file, verdict.failure);
        } else if (verdict.laws[k] == Tarvelic::LawVerdict::holds && file.preorder) {
            // A law that holds is given a reason only where file.preorder is set; a failing law
            // has its counterexample instead, so the two members never stand in one entry.
            out << ", \"reason\": "
                << json_string(
                       Tarvelic::preorder_law_reason(static_cast<Tarvelic::CategoryLaw>(k)));
        }
        // Of three laws, the first two entries end in a comma and the third does not, since JSON
        // allows none before ']'.
        out << "}" << (k + 1 < verdict.laws.size() ? "," : "") << "\n";
    }
    const auto& figures = verdict.figures;
    // The "figures" object is opened here and not closed: the caller may add members, each with a
    // comma before it, and must write the brace.
    out << indent << "],\n"
        << indent << "\"figures\": {\"objects\": " << figures.objects
        << ", \"morphisms\": " << figures.morphisms << ", \"composable_pairs\": " << figures.pairs
        << ", \"generators\": " << figures.generators
        << ", \"thin\": " << (figures.thin ? "true" : "false")
        << ", \"triples_walked\": " << figures.triples_walked;
    // These two members are there only for a category given as a preorder, so a reader must allow
    // for their absence.
    if (file.preorder)
        out << ", \"pairs_given\": " << file.preorder->pairs.size()
            << ", \"isomorphism_classes\": " << file.preorder->order.class_count();
}

// Writes members without braces or a leading comma, so that they can come first in an object, as
// in write_functor_json, or follow others, as in write_json.
void write_times(std::ostream& out, const CheckTimes& times, bool searched = false)
{
    out << "\"read_seconds\": " << times.read.count()
        << ", \"check_seconds\": " << times.check.count();
    // Without a search the member is left out rather than written as zero.
    if (searched)
        out << ", \"search_seconds\": " << times.search.count();
}

// The properties, the first failure and the structure found, as members "properties" and
// "structure".
void write_properties(std::ostream& out, const CategoryFile& file,
                      const Tarvelic::ClosedVerdict<>& closed)
{
    const auto& names = file.object_names;
    out << "  \"properties\": [\n";
    for (std::size_t k = 0; k < closed.properties.size(); ++k) {
        // As with the laws, the index is the property, so closed.properties must keep the order of
        // the enumerators.
        const auto property = static_cast<Tarvelic::ClosedProperty>(k);
        out << "    {\"property\": " << json_string(Tarvelic::property_statement(property))
            << ", \"verdict\": " << json_string(Tarvelic::verdict_word(closed.properties[k]));
        if (closed.properties[k] == Tarvelic::LawVerdict::fails) {
            const auto& failure = closed.failure;
            out << ", \"counterexample\": {\"fault\": "
                << json_string(Tarvelic::fault_name(failure.fault));
            // All four members are written whatever the fault is, so the counterexample keeps its
            // shape; a position outside the names comes out as null.
            for (const auto& [member, object] : {std::pair{"a", failure.a},
                                                 {"b", failure.b},
                                                 {"c", failure.c},
                                                 {"d", failure.d}}) {
                out << ", \"" << member << "\": ";
                write_position(out, names, object);
            }
            // The count belongs to this fault alone; with any other fault the member is absent,
            // not null.
            if (failure.fault == Tarvelic::ClosedFault::not_a_preorder)
                out << ", \"count\": " << failure.count;
            // The lambda takes the category as auto, so one body serves whatever type
            // with_category passes to it.
            out << ", \"sentence\": " << json_string(with_category(file, [&](const auto& category) {
                return Tarvelic::failure_sentence(failure, category, names_of(file));
            })) << "}";
        }
        out << "}" << (k + 1 < closed.properties.size() ? "," : "") << "\n";
    }
    // Products and exponentials of each pair of objects, a before b, where found.
    const std::size_t n = names.size();
    // `found` is a table of n rows of n cells, stored row by row: cell i is the pair a = i / n, b
    // = i % n. With n = 3, cell 5 is a = 1 and b = 2.
    const auto write_pairs = [&](const std::vector<std::size_t>& found, std::string_view what) {
        // Cells may be skipped, so the index cannot tell whether a comma is due; this flag does.
        bool first = true;
        // The test of n keeps the divisions below from dividing by zero where there are no
        // objects.
        for (std::size_t i = 0; i < found.size() && n > 0; ++i) {
            // A cell holds the position of an object, though the mark for "none found" is
            // no_morphism; such pairs are left out of the list.
            if (found[i] == Tarvelic::no_morphism)
                continue;
            out << (first ? "\n" : ",\n") << "      {\"a\": ";
            write_position(out, names, i / n);
            out << ", \"b\": ";
            write_position(out, names, i % n);
            out << ", \"" << what << "\": ";
            write_position(out, names, found[i]);
            out << "}";
            first = false;
        }
        // An empty list closes at once as "[]"; otherwise the bracket gets a line of its own below
        // the entries.
        out << (first ? "]" : "\n    ]");
    };
    out << "  ],\n  \"structure\": {\n    \"terminal\": ";
    write_position(out, names, closed.terminal);
    out << ",\n    \"products\": [";
    write_pairs(closed.product, "product");
    out << ",\n    \"exponentials\": [";
    write_pairs(closed.exponential, "exponential");
    out << "\n  }";
}

// A functor given on generators: its two laws there, the counterexample naming the generator or
// the equation (by its index in the file) and both images.
void write_generator_laws(std::ostream& out, const FunctorFile& file,
                          const Tarvelic::GeneratorFunctorVerdict& verdict)
{
    // The presentation of the source is read without a test, so on_generators may be passed only
    // for a functor whose source has one.
    const auto& generators = file.source.presentation->generator_names;
    out << "  \"generator_laws\": [\n";
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        out << "    {\"law\": "
            << json_string(Tarvelic::law_statement(static_cast<Tarvelic::GeneratorFunctorLaw>(k)))
            << ", \"verdict\": " << json_string(Tarvelic::verdict_word(verdict.laws[k]));
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails) {
            const auto& failure = verdict.failure;
            out << ", \"counterexample\": {\"generator\": ";
            write_position(out, generators, failure.generator);
            out << ", \"equation\": ";
            // An equation has no name, so its index is written as a number; no_morphism says that
            // the failure is not about an equation.
            if (failure.equation == Tarvelic::no_morphism)
                out << "null";
            else
                out << failure.equation;
            // The generator above is named from the source, but both images are morphisms of the
            // target.
            out << ", \"left\": ";
            write_position(out, file.target.morphism_names, failure.left);
            out << ", \"right\": ";
            write_position(out, file.target.morphism_names, failure.right);
            out << ", \"sentence\": " << json_string(generator_failure_sentence(file, verdict))
                << "}";
        }
        out << "}" << (k + 1 < verdict.laws.size() ? "," : "") << "\n";
    }
    // The comma belongs to this piece because "laws" follows it in write_functor_json_laws.
    out << "  ],\n";
}

} // namespace

// Writes the whole report on one category. `closed` may be null: "holds" then rests on the laws
// alone, and the properties, the structure and the search time are left out.
void write_json(std::ostream& out, const CategoryFile& file,
                const Tarvelic::CategoryVerdict& verdict, const Tarvelic::ClosedVerdict<>* closed,
                const CheckTimes& times)
{
    const bool holds = verdict.valid && (closed == nullptr || closed->valid);
    out << "{\n  \"holds\": " << (holds ? "true" : "false") << ",\n";
    write_laws(out, file, verdict, "  ");
    // This is still inside the "figures" object that write_laws left open; the times join it too,
    // before the brace below closes it.
    if (closed != nullptr)
        out << ", \"products_found\": " << Tarvelic::products_found(*closed)
            << ", \"exponentials_found\": " << Tarvelic::exponentials_found(*closed);
    out << ", ";
    write_times(out, times, closed != nullptr);
    out << "}";
    // Each optional part brings the comma before it, so the object stays valid with both, one or
    // neither.
    if (closed != nullptr) {
        out << ",\n";
        write_properties(out, file, *closed);
    }
    if (file.presentation) {
        out << ",\n";
        write_presentation_json(out, file);
    }
    out << "\n}\n";
}

// Writes the report on a functor up to the end of its "laws" and leaves the outer object open, for
// the caller to add members and the last brace. The outcome is the argument `holds`, not
// verdict.valid, so a caller can report one of its own. With a null on_generators,
// "generator_laws" is left out.
void write_functor_json_laws(std::ostream& out, const FunctorFile& file,
                             const Tarvelic::FunctorVerdict& verdict, bool holds,
                             const Tarvelic::GeneratorFunctorVerdict* on_generators)
{
    out << "{\n  \"holds\": " << (holds ? "true" : "false") << ",\n";
    // The tuples hold pointers, so neither the files nor the verdicts are copied into the list.
    for (const auto& [name, category, category_verdict] :
         {std::tuple{"source", &file.source, &verdict.source},
          std::tuple{"target", &file.target, &verdict.target}}) {
        out << "  \"" << name
            << "\": {\n    \"holds\": " << (category_verdict->valid ? "true" : "false") << ",\n";
        write_laws(out, *category, *category_verdict, "    ");
        // The first brace ends the "figures" that write_laws left open, the second the member
        // "source" or "target". The comma is right after both, as more members follow.
        out << "}\n  },\n";
    }
    if (on_generators != nullptr)
        write_generator_laws(out, file, *on_generators);
    out << "  \"laws\": [\n";
    const auto& failure = verdict.failure;
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        out << "    {\"law\": "
            << json_string(Tarvelic::law_statement(static_cast<Tarvelic::FunctorLaw>(k)))
            << ", \"verdict\": " << json_string(Tarvelic::verdict_word(verdict.laws[k]));
        // Only the first failure has its counterexample.
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails &&
            failure.law == static_cast<Tarvelic::FunctorLaw>(k)) {
            // Positions of the source, then of the target.
            out << ", \"counterexample\": {\"object\": ";
            write_position(out, file.source.object_names, failure.object);
            out << ", \"f\": ";
            write_position(out, file.source.morphism_names, failure.f);
            out << ", \"g\": ";
            write_position(out, file.source.morphism_names, failure.g);
            // left is an object of the target where the objects' law fails, else a morphism.
            out << ", \"left\": ";
            write_position(out,
                           failure.law == Tarvelic::FunctorLaw::objects_map_inside
                               ? file.target.object_names
                               : file.target.morphism_names,
                           failure.left);
            out << ", \"right\": ";
            write_position(out, file.target.morphism_names, failure.right);
            out << ", \"sentence\": " << json_string(failure_sentence(file, failure)) << "}";
        }
        out << "}" << (k + 1 < verdict.laws.size() ? "," : "") << "\n";
    }
    out << "  ]";
}

// Writes the complete report on a functor. Its own "figures" hold only times, as the counts stand
// with each category under "source" and "target".
void write_functor_json(std::ostream& out, const FunctorFile& file,
                        const Tarvelic::FunctorVerdict& verdict, const CheckTimes& times,
                        const Tarvelic::GeneratorFunctorVerdict* on_generators)
{
    // The outcome passed on is verdict.valid alone; on_generators adds its laws to the report
    // without changing "holds".
    write_functor_json_laws(out, file, verdict, verdict.valid, on_generators);
    out << ",\n  \"figures\": {";
    write_times(out, times);
    out << "}\n}\n";
}

// Gives callers outside this file the local write_laws, at the indent write_json uses; "figures"
// is left open for them to close.
void write_laws_json(std::ostream& out, const CategoryFile& file,
                     const Tarvelic::CategoryVerdict& verdict)
{
    write_laws(out, file, verdict, "  ");
}

// Like write_times, it writes no comma first, so a caller that adds the times to other members
// must write one.
void write_times_json(std::ostream& out, const CheckTimes& times, bool searched)
{
    write_times(out, times, searched);
}

} // namespace CategoryCheck
