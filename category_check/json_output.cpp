// SPDX-License-Identifier: MIT
#include "category_check/check_output.hpp"
#include "category_check/law_sentences.hpp"

#include <string_view>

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

} // namespace

void write_json(std::ostream& out, const CategoryFile& file, const Tarvelic::TableVerdict& verdict,
                const CheckTimes& times)
{
    out << "{\n  \"holds\": " << (verdict.holds ? "true" : "false") << ",\n  \"laws\": [\n";
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        out << "    {\"law\": " << Quoted{law_statement(static_cast<Tarvelic::TableLaw>(k))}
            << ", \"verdict\": " << Quoted{verdict_word(verdict.laws[k])};
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails) {
            out << ", \"counterexample\": ";
            write_counterexample(out, file, verdict.failure);
        }
        out << "}" << (k + 1 < verdict.laws.size() ? "," : "") << "\n";
    }
    const auto& figures = verdict.figures;
    out << "  ],\n  \"figures\": {\"objects\": " << figures.objects
        << ", \"morphisms\": " << figures.morphisms << ", \"composable_pairs\": " << figures.pairs
        << ", \"generators\": " << figures.generators
        << ", \"triples_walked\": " << figures.triples_walked
        << ", \"read_seconds\": " << times.read.count()
        << ", \"check_seconds\": " << times.check.count() << "}\n}\n";
}

} // namespace CategoryCheck
