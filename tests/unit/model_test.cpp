// SPDX-License-Identifier: MIT
// The report's verdicts follow the model: a broken gate, measurement or witness changes what the
// written document says, end to end through print_latex. Each broken model is the built-in one
// with one part replaced, and gets the program's own tables.

#include "reporting/latex_report.hpp"
#include "scenario/quantum_scenario.hpp"
#include "tests/unit/document_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>

// Each model below declares only what it replaces; the tables find the rest of the built-in
// model at the outer level.

// The built-in model itself, through the same inclusion as the broken ones.
namespace built_in {
#include "tests/unit/model_report.hpp"
} // namespace built_in

// Gates that take each state to the other and are each other's inverse, so that they compose as
// the bit flips do, but are not unitary.
namespace gate_not_unitary {
namespace Quantum {
using namespace ::Quantum;
using ZeroToOne = Gate<Zero, One, real_matrix(0, 1, 1, 1)>;
using OneToZero = Gate<One, Zero, real_matrix(-1, 1, 1, 0)>;
} // namespace Quantum
#include "tests/unit/model_over_gates.hpp"
} // namespace gate_not_unitary

// A unitary gate that misses its target: the identity matrix leaves |0><0| where it is.
namespace gate_misses_its_target {
namespace Quantum {
using namespace ::Quantum;
using ZeroToOne = Gate<Zero, One, identity_matrix>;
} // namespace Quantum
#include "tests/unit/model_over_gates.hpp"
} // namespace gate_misses_its_target

// A state whose matrix is not |1><1| but |0><0|, so that the bit flip that should join the two
// misses its target.
namespace state_matrix_wrong {
namespace Quantum {
using namespace ::Quantum;
struct One : State<basis_state(0)> {};
using ZeroToOne = Gate<Zero, One, pauli_x>;
using OneToZero = Gate<One, Zero, pauli_x>;
} // namespace Quantum
#include "tests/unit/model_over_gates.hpp"
} // namespace state_matrix_wrong

// A measurement that reads 0 off every state, One included.
namespace measurement_sends_one_to_zero {
template <class State> using MeasureObject = Classical::Number<0>;
template <class Morphism>
using MeasureMorphism = Quantum::MeasuredFunction<MeasureObject, Morphism>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
#include "tests/unit/model_report.hpp"
} // namespace measurement_sends_one_to_zero

// A measurement that reads a value that the classical category does not have.
namespace measurement_outside_the_values {
template <class State> using MeasureObject = Classical::Number<2>;
template <class Morphism>
using MeasureMorphism = Quantum::MeasuredFunction<MeasureObject, Morphism>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
#include "tests/unit/model_report.hpp"
} // namespace measurement_outside_the_values

// A witness whose terminal object is no object of the category, so nothing reaches it.
namespace terminal_unreachable {
using QuantumCCCWitness =
    Tarvelic::CartesianClosed<QuantumCategory,
                              Quantum::CodiscreteWitness<QuantumCategory, Classical::Number<0>>>;
#include "tests/unit/model_report.hpp"
} // namespace terminal_unreachable

// States that the bit flips take to each other, but that are no density matrices: a trace of 6,
// and a matrix that is not Hermitian. Either way no outcome of measuring them is certain.
namespace state_trace_not_one {
namespace Quantum {
using namespace ::Quantum;
struct Zero : State<real_matrix(1, 0, 0, 5)> {};
struct One : State<real_matrix(5, 0, 0, 1)> {};
using ZeroToOne = Gate<Zero, One, pauli_x>;
using OneToZero = Gate<One, Zero, pauli_x>;
} // namespace Quantum
#include "tests/unit/model_over_gates.hpp"
} // namespace state_trace_not_one

namespace state_not_hermitian {
namespace Quantum {
using namespace ::Quantum;
struct Zero : State<real_matrix(1, 7, 0, 3)> {};
struct One : State<real_matrix(3, 0, 7, 1)> {};
using ZeroToOne = Gate<Zero, One, pauli_x>;
using OneToZero = Gate<One, Zero, pauli_x>;
} // namespace Quantum
#include "tests/unit/model_over_gates.hpp"
} // namespace state_not_hermitian

// OneToZero listed with the ends of ZeroToOne: the same gate twice, and no pair that composes.
namespace gate_with_wrong_ends {
namespace Quantum {
using namespace ::Quantum;
using OneToZero = Gate<Zero, One, pauli_x>;
} // namespace Quantum
#include "tests/unit/model_over_gates.hpp"
} // namespace gate_with_wrong_ends

// A measurement that sends ZeroToOne to a function from 0 to 1 that the classical category does
// not have.
namespace measurement_image_outside_the_target {
struct StrayFunction {
    using source = Classical::Number<0>;
    using target = Classical::Number<1>;
};
template <class Morphism>
using MeasureMorphism =
    std::conditional_t<std::is_same_v<Morphism, Quantum::ZeroToOne>, StrayFunction,
                       Quantum::MeasuredFunction<MeasureObject, Morphism>>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
#include "tests/unit/model_report.hpp"
} // namespace measurement_image_outside_the_target

// A measurement that sends the identity of One to a function from 1 to itself that the classical
// category does not have: the pair that composes to that identity is not preserved, the other is.
namespace measurement_moves_an_identity {
template <class Morphism>
using MeasureMorphism =
    std::conditional_t<std::is_same_v<Morphism, Tarvelic::Identity<Quantum::One>>,
                       Classical::Function<Classical::Number<1>, Classical::Number<1>>,
                       Quantum::MeasuredFunction<MeasureObject, Morphism>>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
#include "tests/unit/model_report.hpp"
} // namespace measurement_moves_an_identity

// A classical category without the function from 1 to 0: a category still, but measurement needs
// that function for OneToZero.
namespace target_lacks_a_function {
using Set01 = Tarvelic::Category<Tarvelic::TypeList<Classical::Number<0>, Classical::Number<1>>,
                                 Tarvelic::TypeList<Classical::ZeroToOne>>;
using Measurement = Tarvelic::Functor<QuantumCategory, Set01, MeasureObject, MeasureMorphism>;
#include "tests/unit/model_report.hpp"
} // namespace target_lacks_a_function

namespace {

using namespace Tarvelic::Reporting;
using namespace Tarvelic::Reporting::Testing;
using Tarvelic::IdentityNotPreserved;
using Tarvelic::Invalid;
using Tarvelic::ListedTwice;
using Tarvelic::MorphismOutside;
using Tarvelic::ObjectOutside;
using Tarvelic::Presupposes;
// The image of F under a model's measurement, outside the values' category.
template <template <class> class Object, template <class> class Morphism, class F>
using OutsideOf =
    MorphismOutside<F, Morphism<F>, Object<typename F::source>, Object<typename F::target>>;
using Tarvelic::NotAnObject;
using Tarvelic::sentence;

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
    // That QuantumCategory and Set01 are categories and Measurement a functor between them.
    bool whole_category_claim;
    // Category checks 1 to 3, check 4 and its five steps, check 5 and its five steps.
    std::string_view category;
    std::string_view ccc;
    std::string_view conclusion;
    // A sentence that the report must now hold.
    std::string_view explanation;
    // What the first failed check names, as the library says it; empty where none fails.
    std::string_view counterexample;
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

// The first failed check names its counterexample after its explanation, escaped; a verified one
// names none.
TEST_P(BrokenModel, NamesTheCounterexample)
{
    const ModelCase& c = GetParam();
    std::string_view named;
    bool failed = false;
    for (const auto checks : {c.scenario.proofs, c.scenario.ccc_proofs}) {
        for (const ProofDescription& check : checks) {
            if (check.verified) {
                EXPECT_TRUE(check.counterexample.empty()) << check.substitutions;
            } else if (!failed) {
                failed = true;
                named = check.counterexample;
            }
        }
    }
    EXPECT_EQ(named, c.counterexample);
    if (failed) {
        std::ostringstream line;
        line << ' ';
        write_latex_text(line, c.counterexample);
        line << '\n';
        EXPECT_NE(render(c.scenario).find(line.str()), std::string::npos) << line.str();
    }
}

// The category checks of the report, together, decide no less and no more than the claim.
TEST_P(BrokenModel, CategoryChecksDecideTheWholeClaim)
{
    const ModelCase& c = GetParam();
    const bool all_verified = std::ranges::all_of(
        c.scenario.proofs, [](const ProofDescription& check) { return check.verified; });
    EXPECT_EQ(all_verified, c.whole_category_claim);
}

constexpr std::string_view both_true =
    "The category proposition is \\textbf{true}. The CCC proposition is \\textbf{true}.";
constexpr std::string_view category_false =
    "The category proposition is \\textbf{false}. The CCC proposition is \\textbf{true}.";
constexpr std::string_view both_false =
    "The category proposition is \\textbf{false}. The CCC proposition is \\textbf{false}.";

// The name of a model's namespace, its report and its whole claim.
#define MODEL(name) #name, name::quantum_scenario(), name::whole_category_claim

INSTANTIATE_TEST_SUITE_P(
    OnePartReplaced, BrokenModel,
    testing::Values(
        ModelCase{MODEL(built_in), "VVV VVVVVV VVVVVV", "VVVVV", both_true,
                  "The compile-time expression evaluated successfully.", ""},
        // Functor and CCC checks presuppose categories: they fail with the category.
        ModelCase{MODEL(gate_not_unitary), "FVF FVVVVF FVVVVF", "FFFFF", both_false,
                  "The quantum states and unitary gates fail the category checks.",
                  sentence<Invalid<gate_not_unitary::Quantum::ZeroToOne>>()},
        ModelCase{MODEL(gate_misses_its_target), "FVF FFFFFF FFFFFF", "FFFFF", both_false,
                  "The quantum states and unitary gates fail the category checks.",
                  sentence<Invalid<gate_misses_its_target::Quantum::ZeroToOne>>()},
        ModelCase{MODEL(state_matrix_wrong), "FVF F????F F????F", "FFFFF", both_false,
                  "The quantum states and unitary gates fail the category checks.",
                  sentence<Invalid<state_matrix_wrong::Quantum::ZeroToOne>>()},
        ModelCase{MODEL(state_trace_not_one), "FVF FVVFFF FVVFFF", "FFFFF", both_false,
                  "Measurement does not preserve identities for every quantum object.",
                  sentence<Invalid<state_trace_not_one::Quantum::Zero>>()},
        ModelCase{MODEL(state_not_hermitian), "FVF FVVFFF FVVFFF", "FFFFF", both_false,
                  "The quantum states and unitary gates fail the category checks.",
                  sentence<Invalid<state_not_hermitian::Quantum::Zero>>()},
        ModelCase{MODEL(gate_with_wrong_ends), "FVF FFFFFF FFFFFF", "FFFFF", both_false,
                  "The compile-time expression evaluated to false.",
                  sentence<ListedTwice<gate_with_wrong_ends::Quantum::ZeroToOne>>()},
        ModelCase{
            MODEL(measurement_sends_one_to_zero), "VVF FVVVFF FVVFFF", "VVVVV", category_false,
            "The compile-time expression evaluated to false.",
            sentence<Presupposes<
                OutsideOf<measurement_sends_one_to_zero::MeasureObject,
                          measurement_sends_one_to_zero::MeasureMorphism, Quantum::ZeroToOne>>>()},
        ModelCase{MODEL(measurement_outside_the_values), "VVF F????? F?????", "VVVVV",
                  category_false,
                  "Measurement does not preserve identities for every quantum object.",
                  sentence<Presupposes<ObjectOutside<Quantum::Zero>>>()},
        ModelCase{
            MODEL(measurement_image_outside_the_target), "VVF FVVVVF FVVVVF", "VVVVV",
            category_false, "The compile-time expression evaluated to false.",
            sentence<Presupposes<
                OutsideOf<::MeasureObject, measurement_image_outside_the_target::MeasureMorphism,
                          Quantum::ZeroToOne>>>()},
        ModelCase{MODEL(measurement_moves_an_identity), "VVF VVVVVV FVVFVF", "VVVVV",
                  category_false,
                  "Measurement does not preserve identities for every quantum object.",
                  sentence<Presupposes<
                      OutsideOf<::MeasureObject, measurement_moves_an_identity::MeasureMorphism,
                                Tarvelic::Identity<Quantum::One>>>>()},
        ModelCase{
            MODEL(target_lacks_a_function), "VVF FVVVVF FVVVVF", "VVVVV", category_false,
            "The compile-time expression evaluated to false.",
            sentence<
                Presupposes<OutsideOf<::MeasureObject, ::MeasureMorphism, Quantum::OneToZero>>>()},
        ModelCase{MODEL(terminal_unreachable), "VVV VVVVVV VVVVVV", "FFFFF",
                  "The category proposition is \\textbf{true}. The CCC proposition is "
                  "\\textbf{false}.",
                  "The chosen terminal object does not have exactly one morphism from each "
                  "listed object.",
                  sentence<NotAnObject<Classical::Number<0>>>()}),
    [](const testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

#undef MODEL

// The other half of the linkage test: this file's scenario views this file's tables.
TEST(ScenarioLinkage, ViewsTheModelTestsTables)
{
    EXPECT_EQ(::quantum_scenario().proofs.data(), ::quantum_proofs);
    EXPECT_EQ(built_in::quantum_scenario().proofs.data(), built_in::quantum_proofs);
}

} // namespace
