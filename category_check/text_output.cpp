// SPDX-License-Identifier: MIT
#include "category_check/check_output.hpp"
#include "category_check/law_sentences.hpp"

#include <iomanip>
#include <sstream>

namespace CategoryCheck {

namespace {

std::string milliseconds(std::chrono::duration<double> time)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << time.count() * 1000 << " ms";
    return text.str();
}

} // namespace

void write_text(std::ostream& out, const CategoryFile& file, const Tarvelic::TableVerdict& verdict,
                const CheckTimes& times)
{
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        const auto law = static_cast<Tarvelic::TableLaw>(k);
        out << law_statement(law) << ": " << verdict_word(verdict.laws[k]);
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails)
            out << ": " << failure_sentence(file, verdict.failure);
        out << '\n';
    }
    const auto& figures = verdict.figures;
    out << "objects " << figures.objects << ", morphisms " << figures.morphisms
        << ", composable pairs " << figures.pairs << ", generators " << figures.generators
        << ", triples walked " << figures.triples_walked << ", read in " << milliseconds(times.read)
        << ", checked in " << milliseconds(times.check) << '\n';
}

} // namespace CategoryCheck
