// The report's verdicts follow the model: a broken gate, measurement or witness changes what the
// written document says, end to end through print_latex. Each broken model is the built-in one
// with one part replaced, and gets the program's own tables.

#include "reporting/latex_report.hpp"
#include "scenario/quantum_scenario.hpp"
#include "tests/document_text.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

// Each model below declares only what it replaces; the tables find the rest of the built-in
// model at the outer level.

// The rest of the model, rebuilt over other states and gates.
template <class Zero, class One, class ZeroToOne, class OneToZero> struct OverGates {
    using Category =
        Tarvelic::Category<Tarvelic::TypeList<Zero, One>, Tarvelic::TypeList<ZeroToOne, OneToZero>>;
    using Measurement = Tarvelic::Functor<Category, Set01, MeasureObject, MeasureMorphism>;
    using Witness = Tarvelic::CartesianClosed<Category, Quantum::CodiscreteWitness<Category, Zero>>;
};

// The built-in model itself, through the same inclusion as the broken ones.
namespace built_in {
#include "scenario/quantum_tables.hpp"
} // namespace built_in

// Gates that take each state to the other and are each other's inverse, so that they compose as
// the bit flips do, but are not unitary.
namespace gate_not_unitary {
namespace Quantum {
using namespace ::Quantum;
using ZeroToOne = Gate<Zero, One, real_matrix(0, 1, 1, 1)>;
using OneToZero = Gate<One, Zero, real_matrix(-1, 1, 1, 0)>;
} // namespace Quantum
using Rebuilt = OverGates<Quantum::Zero, Quantum::One, Quantum::ZeroToOne, Quantum::OneToZero>;
using QuantumCategory = Rebuilt::Category;
using Measurement = Rebuilt::Measurement;
using QuantumCCCWitness = Rebuilt::Witness;
#include "scenario/quantum_tables.hpp"
} // namespace gate_not_unitary

// A unitary gate that misses its target: the identity matrix leaves |0><0| where it is.
namespace gate_misses_its_target {
namespace Quantum {
using namespace ::Quantum;
using ZeroToOne = Gate<Zero, One, identity_matrix>;
} // namespace Quantum
using Rebuilt = OverGates<Quantum::Zero, Quantum::One, Quantum::ZeroToOne, Quantum::OneToZero>;
using QuantumCategory = Rebuilt::Category;
using Measurement = Rebuilt::Measurement;
using QuantumCCCWitness = Rebuilt::Witness;
#include "scenario/quantum_tables.hpp"
} // namespace gate_misses_its_target

// A state whose matrix is not |1><1| but |0><0|, so that both states are the same and the bit
// flip that should join them misses its target.
namespace state_matrix_wrong {
namespace Quantum {
using namespace ::Quantum;
using One = State<basis_state(0)>;
using ZeroToOne = Gate<Zero, One, pauli_x>;
using OneToZero = Gate<One, Zero, pauli_x>;
} // namespace Quantum
using Rebuilt = OverGates<Quantum::Zero, Quantum::One, Quantum::ZeroToOne, Quantum::OneToZero>;
using QuantumCategory = Rebuilt::Category;
using Measurement = Rebuilt::Measurement;
using QuantumCCCWitness = Rebuilt::Witness;
#include "scenario/quantum_tables.hpp"
} // namespace state_matrix_wrong

// A measurement that reads 0 off every state, One included.
namespace measurement_sends_one_to_zero {
template <class State> using MeasureObject = Classical::Number<0>;
template <class Morphism>
using MeasureMorphism = Quantum::MeasuredFunction<MeasureObject, Morphism>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
#include "scenario/quantum_tables.hpp"
} // namespace measurement_sends_one_to_zero

// A measurement that reads a value that the classical category does not have.
namespace measurement_outside_the_values {
template <class State> using MeasureObject = Classical::Number<2>;
template <class Morphism>
using MeasureMorphism = Quantum::MeasuredFunction<MeasureObject, Morphism>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
#include "scenario/quantum_tables.hpp"
} // namespace measurement_outside_the_values

// A witness whose terminal object is no object of the category, so nothing reaches it.
namespace terminal_unreachable {
using QuantumCCCWitness =
    Tarvelic::CartesianClosed<QuantumCategory,
                              Quantum::CodiscreteWitness<QuantumCategory, Classical::Number<0>>>;
#include "scenario/quantum_tables.hpp"
} // namespace terminal_unreachable

namespace {

using namespace Tarvelic::Reporting;
using namespace Tarvelic::Reporting::Testing;

// The verdict words of one part of the document, in order, one letter each: V for Verified, F for
// Failed.
std::string verdicts(const std::string& part)
{
    static const std::regex word(R"(\\(?:paragraph\{|item\[)(Verified|Failed))");
    std::string letters;
    for (std::sregex_iterator it(part.begin(), part.end(), word), end; it != end; ++it) {
        letters += (*it)[1] == "Verified" ? 'V' : 'F';
    }
    return letters;
}

// `?` in an expected list matches either verdict, since what a case pins down is the broken
// part's own checks; spaces only group the letters.
bool matches(std::string_view expected, std::string_view actual)
{
    std::size_t at = 0;
    for (const char letter : expected) {
        if (letter == ' ') {
            continue;
        }
        if (at == actual.size() || (letter != '?' && letter != actual[at])) {
            return false;
        }
        ++at;
    }
    return at == actual.size();
}

struct ModelCase {
    const char* name;
    ScenarioDescription scenario;
    // Category checks 1 to 3, check 4 and its five steps, check 5 and its five steps.
    std::string_view category;
    std::string_view ccc;
    std::string_view conclusion;
    // A sentence that the report must now hold.
    std::string_view explanation;
};

void PrintTo(const ModelCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenModel : public testing::TestWithParam<ModelCase> {};

TEST_P(BrokenModel, ChangesTheVerdicts)
{
    const ModelCase& c = GetParam();
    const std::string doc = render(c.scenario);
    const std::string category = verdicts(between(doc, "considered.\n", "\\subsection{CCC"));
    const std::string ccc = verdicts(between(doc, "universal properties.\n", "\\section{Conc"));
    EXPECT_TRUE(matches(c.category, category)) << "category checks: " << category;
    EXPECT_TRUE(matches(c.ccc, ccc)) << "CCC checks: " << ccc;
    EXPECT_EQ(between(doc, "\\section{Conclusion}\n", "\n"), c.conclusion);
    EXPECT_NE(doc.find(c.explanation), std::string::npos) << c.explanation;
}

constexpr std::string_view both_true =
    "The category proposition is \\textbf{true}. The CCC proposition is \\textbf{true}.";
constexpr std::string_view category_false =
    "The category proposition is \\textbf{false}. The CCC proposition is \\textbf{false}.";

INSTANTIATE_TEST_SUITE_P(
    OnePartReplaced, BrokenModel,
    testing::Values(
        ModelCase{"built_in", built_in::quantum_scenario(), "VVV VVVVVV VVVVVV", "VVVVV", both_true,
                  "The compile-time expression evaluated successfully."},
        ModelCase{"gate_not_unitary", gate_not_unitary::quantum_scenario(), "FVV VVVVVV VVVVVV",
                  "VVVVV",
                  "The category proposition is \\textbf{false}. The CCC proposition is "
                  "\\textbf{true}.",
                  "The quantum states and unitary gates fail the category checks."},
        ModelCase{"gate_misses_its_target", gate_misses_its_target::quantum_scenario(),
                  "FVV FFFFFF VFFFFV", "?????", category_false,
                  "The quantum states and unitary gates fail the category checks."},
        ModelCase{"state_matrix_wrong", state_matrix_wrong::quantum_scenario(), "FVV ?????? ??????",
                  "?????", category_false,
                  "The quantum states and unitary gates fail the category checks."},
        ModelCase{"measurement_sends_one_to_zero",
                  measurement_sends_one_to_zero::quantum_scenario(), "VVV FVVVFF FVVFFF", "VVVVV",
                  "The category proposition is \\textbf{false}. The CCC proposition is "
                  "\\textbf{true}.",
                  "The compile-time expression evaluated to false."},
        ModelCase{"measurement_outside_the_values",
                  measurement_outside_the_values::quantum_scenario(), "VVF F????? F?????", "VVVVV",
                  "The category proposition is \\textbf{false}. The CCC proposition is "
                  "\\textbf{true}.",
                  "Measurement does not preserve identities for every quantum object."},
        ModelCase{"terminal_unreachable", terminal_unreachable::quantum_scenario(),
                  "VVV VVVVVV VVVVVV", "FVVVV",
                  "The category proposition is \\textbf{true}. The CCC proposition is "
                  "\\textbf{false}.",
                  "The chosen terminal object does not have exactly one morphism from each "
                  "listed object."}),
    [](const testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

// The other half of the linkage test: this file's scenario views this file's tables.
TEST(ScenarioLinkage, ViewsTheModelTestsTables)
{
    EXPECT_EQ(::quantum_scenario().proofs.data(), ::quantum_proofs);
    EXPECT_EQ(built_in::quantum_scenario().proofs.data(), built_in::quantum_proofs);
}

} // namespace
