// SPDX-License-Identifier: MIT
#include "category_check/check_output.hpp"
#include "category_check/functor_sentences.hpp"
#include "category_check/law_sentences.hpp"

#include <string_view>
#include <tuple>
#include <vector>

namespace CategoryCheck {
namespace {

// A JSON string. Names hold no control characters (the reader refuses them); the sentences are
// made of names and plain words.
struct Quoted {
    std::string_view text;
};

std::ostream& operator<<(std::ostream& out, Quoted quoted)
{
    out << '"';
    for (const char c : quoted.text) {
        if (c == '"' || c == '\\')
            out << '\\';
        out << c;
    }
    return out << '"';
}

void write_morphism(std::ostream& out, const CategoryFile& file, std::size_t f)
{
    if (f == Tarvelic::no_morphism)
        out << "null";
    else
        out << Quoted{file.morphism_names[f]};
}

void write_counterexample(std::ostream& out, const CategoryFile& file,
                          const Tarvelic::TableFailure& failure)
{
    out << "{\"f\": ";
    write_morphism(out, file, failure.f);
    out << ", \"g\": ";
    write_morphism(out, file, failure.g);
    out << ", \"h\": ";
    write_morphism(out, file, failure.h);
    out << ", \"left\": ";
    write_morphism(out, file, failure.left);
    out << ", \"right\": ";
    write_morphism(out, file, failure.right);
    out << ", \"sentence\": " << Quoted{failure_sentence(file, failure)} << "}";
}

// The laws of a category, a member "laws" and "figures" at the given indent, for the report of
// a category or of each category a functor joins.
void write_laws(std::ostream& out, const CategoryFile& file, const Tarvelic::TableVerdict& verdict,
                std::string_view indent)
{
    out << indent << "\"laws\": [\n";
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        out << indent << "  {\"law\": " << Quoted{law_statement(static_cast<Tarvelic::TableLaw>(k))}
            << ", \"verdict\": " << Quoted{verdict_word(verdict.laws[k])};
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails) {
            out << ", \"counterexample\": ";
            write_counterexample(out, file, verdict.failure);
        }
        out << "}" << (k + 1 < verdict.laws.size() ? "," : "") << "\n";
    }
    const auto& figures = verdict.figures;
    out << indent << "],\n"
        << indent << "\"figures\": {\"objects\": " << figures.objects
        << ", \"morphisms\": " << figures.morphisms << ", \"composable_pairs\": " << figures.pairs
        << ", \"generators\": " << figures.generators
        << ", \"triples_walked\": " << figures.triples_walked;
}

void write_times(std::ostream& out, const CheckTimes& times)
{
    out << "\"read_seconds\": " << times.read.count()
        << ", \"check_seconds\": " << times.check.count();
}

void write_position(std::ostream& out, const std::vector<std::string>& names, std::size_t i)
{
    if (i < names.size())
        out << Quoted{names[i]};
    else
        out << "null";
}

} // namespace

void write_json(std::ostream& out, const CategoryFile& file, const Tarvelic::TableVerdict& verdict,
                const CheckTimes& times)
{
    out << "{\n  \"holds\": " << (verdict.holds ? "true" : "false") << ",\n";
    write_laws(out, file, verdict, "  ");
    out << ", ";
    write_times(out, times);
    out << "}\n}\n";
}

void write_functor_json(std::ostream& out, const FunctorFile& file,
                        const Tarvelic::FunctorVerdict& verdict, const CheckTimes& times)
{
    out << "{\n  \"holds\": " << (verdict.holds ? "true" : "false") << ",\n";
    for (const auto& [name, category, category_verdict] :
         {std::tuple{"source", &file.source, &verdict.source},
          std::tuple{"target", &file.target, &verdict.target}}) {
        out << "  \"" << name
            << "\": {\n    \"holds\": " << (category_verdict->holds ? "true" : "false") << ",\n";
        write_laws(out, *category, *category_verdict, "    ");
        out << "}\n  },\n";
    }
    out << "  \"laws\": [\n";
    const auto& failure = verdict.failure;
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        out << "    {\"law\": "
            << Quoted{functor_law_statement(static_cast<Tarvelic::FunctorLaw>(k))}
            << ", \"verdict\": " << Quoted{verdict_word(verdict.laws[k])};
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
            out << ", \"left\": ";
            write_position(out, file.target.morphism_names, failure.left);
            out << ", \"right\": ";
            write_position(out, file.target.morphism_names, failure.right);
            out << ", \"sentence\": " << Quoted{functor_failure_sentence(file, failure)} << "}";
        }
        out << "}" << (k + 1 < verdict.laws.size() ? "," : "") << "\n";
    }
    out << "  ],\n  \"figures\": {";
    write_times(out, times);
    out << "}\n}\n";
}

} // namespace CategoryCheck
