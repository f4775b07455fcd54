// SPDX-License-Identifier: MIT
// The report's verdicts follow the model: a broken gate, measurement or witness changes what the
// written document says, end to end through print_latex. Each broken model is the built-in one
// with some of its parts replaced, and gets the program's own tables.

#include "quantum/quantum_model.hpp"
#include "reporting/latex_report.hpp"
#include "scenario/quantum_tables.hpp"
#include "tests/unit/document_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>

// ModelOf completes the parts of each model into the whole that the tables are written against.
using Quantum::BuiltInModel;
using Quantum::BuiltInParts;
using Quantum::ModelOf;

namespace models {

using built_in = BuiltInModel;

// Gates that take each state to the other and are each other's inverse, so that they compose as
// the bit flips do, but are not unitary.
struct GateNotUnitaryParts : BuiltInParts {
    using ZeroToOne = Quantum::Gate<Zero, One, Quantum::real_matrix(0, 1, 1, 1)>;
    using OneToZero = Quantum::Gate<One, Zero, Quantum::real_matrix(-1, 1, 1, 0)>;
};
using gate_not_unitary = ModelOf<GateNotUnitaryParts>;

// A unitary gate that misses its target: the identity matrix leaves |0><0| where it is.
struct GateMissesItsTargetParts : BuiltInParts {
    using ZeroToOne = Quantum::Gate<Zero, One, Quantum::identity_matrix>;
};
using gate_misses_its_target = ModelOf<GateMissesItsTargetParts>;

// A state whose matrix is not |1><1| but |0><0|, so that the bit flip that should join the two
// misses its target.
struct StateMatrixWrongParts : BuiltInParts {
    struct One : Quantum::State<Quantum::basis_state(0)> {};
    using ZeroToOne = Quantum::Gate<Zero, One, Quantum::pauli_x>;
    using OneToZero = Quantum::Gate<One, Zero, Quantum::pauli_x>;
};
using state_matrix_wrong = ModelOf<StateMatrixWrongParts>;

// States that the bit flips take to each other, but that are no density matrices: a trace of 6,
// and a matrix that is not Hermitian. Either way no outcome of measuring them is certain.
template <Quantum::Matrix ZeroDensity, Quantum::Matrix OneDensity>
struct StatesNotDensityParts : BuiltInParts {
    struct Zero : Quantum::State<ZeroDensity> {};
    struct One : Quantum::State<OneDensity> {};
    using ZeroToOne = Quantum::Gate<Zero, One, Quantum::pauli_x>;
    using OneToZero = Quantum::Gate<One, Zero, Quantum::pauli_x>;
};
using state_trace_not_one = ModelOf<
    StatesNotDensityParts<Quantum::real_matrix(1, 0, 0, 5), Quantum::real_matrix(5, 0, 0, 1)>>;
using state_not_hermitian = ModelOf<
    StatesNotDensityParts<Quantum::real_matrix(1, 7, 0, 3), Quantum::real_matrix(3, 0, 7, 1)>>;

// OneToZero listed with the ends of ZeroToOne: the same gate twice, and no pair that composes.
struct GateWithWrongEndsParts : BuiltInParts {
    using OneToZero = Quantum::Gate<Zero, One, Quantum::pauli_x>;
};
using gate_with_wrong_ends = ModelOf<GateWithWrongEndsParts>;

// A measurement that reads one value off every state.
template <int Value> struct MeasuresConstantParts : BuiltInParts {
    template <class State> using MeasureObject = Classical::Number<Value>;
    template <class Morphism>
    using MeasureMorphism = Quantum::MeasuredFunction<MeasureObject, Morphism>;
};
// Reads 0 off One too.
using measurement_sends_one_to_zero = ModelOf<MeasuresConstantParts<0>>;
// Reads a value that the classical category does not have.
using measurement_outside_the_values = ModelOf<MeasuresConstantParts<2>>;

// A measurement that sends ZeroToOne to a function from 0 to 1 that the classical category does
// not have.
struct StrayFunction {
    using source = Classical::Number<0>;
    using target = Classical::Number<1>;
};
struct MeasurementImageOutsideTheTargetParts : BuiltInParts {
    template <class Morphism>
    using MeasureMorphism =
        std::conditional_t<std::is_same_v<Morphism, Quantum::ZeroToOne>, StrayFunction,
                           BuiltInParts::MeasureMorphism<Morphism>>;
};
using measurement_image_outside_the_target = ModelOf<MeasurementImageOutsideTheTargetParts>;

// A measurement that sends the identity of One to a function from 1 to itself that the classical
// category does not have: the pair that composes to that identity is not preserved, the other is.
struct MeasurementMovesAnIdentityParts : BuiltInParts {
    template <class Morphism>
    using MeasureMorphism =
        std::conditional_t<std::is_same_v<Morphism, Tarvelic::Identity<Quantum::One>>,
                           Classical::Function<Classical::Number<1>, Classical::Number<1>>,
                           BuiltInParts::MeasureMorphism<Morphism>>;
};
using measurement_moves_an_identity = ModelOf<MeasurementMovesAnIdentityParts>;

// A classical category without the function from 1 to 0: a category still, but measurement needs
// that function for OneToZero.
struct TargetLacksAFunctionParts : BuiltInParts {
    using Set01 = Tarvelic::Category<Tarvelic::TypeList<Classical::Number<0>, Classical::Number<1>>,
                                     Tarvelic::TypeList<Classical::ZeroToOne>>;
};
using target_lacks_a_function = ModelOf<TargetLacksAFunctionParts>;

// A witness whose terminal object is no object of the category, so nothing reaches it.
struct TerminalUnreachableParts : BuiltInParts {
    using Witness = Quantum::CodiscreteWitness<BuiltInModel::QuantumCategory, Classical::Number<0>>;
};
using terminal_unreachable = ModelOf<TerminalUnreachableParts>;

// A witness whose second projections, evaluations and curried morphisms have the wrong ends, so
// that each of these properties fails with a counterexample of its own.
struct WitnessWithWrongEnds
    : Quantum::CodiscreteWitness<BuiltInModel::QuantumCategory, Quantum::Zero> {
    template <class A, class B> using second = Tarvelic::Identity<A>;
    template <class A, class B> using evaluation = Tarvelic::Identity<A>;
    template <class X, class A, class B, class F> using curry = Tarvelic::Identity<X>;
};
struct WitnessWithWrongEndsParts : BuiltInParts {
    using Witness = WitnessWithWrongEnds;
};
using witness_with_wrong_ends = ModelOf<WitnessWithWrongEndsParts>;

} // namespace models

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
using Tarvelic::NotAProjection;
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

// That QuantumCategory and Set01 are categories and Measurement a functor between them.
template <class Model>
constexpr bool whole_category_claim = (Model::QuantumCategory::valid && Model::Set01::valid &&
                                       Model::Measurement::valid);

// The failure of each check's own law, in the order of the report's rows: the five category
// checks, then the five CCC checks.
using OwnFailures = std::array<std::string_view, 10>;
template <class Model> constexpr OwnFailures own_failures()
{
    using Measurement = typename Model::Measurement;
    using Closed = typename Model::QuantumCCCWitness;
    using Z = typename Model::ZeroToOne;
    using O = typename Model::OneToZero;
    return {sentence<typename Model::QuantumCategory::failure>(),
            sentence<typename Model::Set01::failure>(),
            sentence<typename Measurement::identities_failure>(),
            sentence<typename Measurement::template composition_failure_at<Z, O>>(),
            sentence<typename Measurement::template composition_failure_at<O, Z>>(),
            sentence<typename Closed::failures::terminal>(),
            sentence<typename Closed::failures::products>(),
            sentence<typename Closed::failures::exponentials>(),
            sentence<typename Closed::failures::evaluation>(),
            sentence<typename Closed::failures::curry_uncurry>()};
}

struct ModelCase {
    const char* name;
    ScenarioDescription scenario;
    bool whole_category_claim;
    OwnFailures own_failures;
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

// Every failed check, not only the first, names the counterexample of its own law.
TEST_P(BrokenModel, EveryFailedCheckNamesItsOwnCounterexample)
{
    const ModelCase& c = GetParam();
    std::size_t row = 0;
    for (const auto checks : {c.scenario.proofs, c.scenario.ccc_proofs}) {
        for (const ProofDescription& check : checks) {
            ASSERT_LT(row, c.own_failures.size());
            if (!check.verified) {
                EXPECT_EQ(check.counterexample, c.own_failures[row]) << "row " << row;
            }
            ++row;
        }
    }
    EXPECT_EQ(row, c.own_failures.size());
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

// The name of a model, its report, its whole claim and its laws' own failures.
#define MODEL(name)                                                                                \
#name, Scenario::quantum_scenario_of < models::name>(), whole_category_claim < models::name>,  \
        own_failures < models::name>()

INSTANTIATE_TEST_SUITE_P(
    OnePartReplaced, BrokenModel,
    testing::Values(
        ModelCase{MODEL(built_in), "VVV VVVVVV VVVVVV", "VVVVV", both_true,
                  "The compile-time expression evaluated successfully.", ""},
        // Functor and CCC checks presuppose categories: they fail with the category.
        ModelCase{MODEL(gate_not_unitary), "FVF FVVVVF FVVVVF", "FFFFF", both_false,
                  "The quantum states and unitary gates fail the category checks.",
                  sentence<Invalid<models::gate_not_unitary::ZeroToOne>>()},
        ModelCase{MODEL(gate_misses_its_target), "FVF FFFFFF FFFFFF", "FFFFF", both_false,
                  "The quantum states and unitary gates fail the category checks.",
                  sentence<Invalid<models::gate_misses_its_target::ZeroToOne>>()},
        ModelCase{MODEL(state_matrix_wrong), "FVF F????F F????F", "FFFFF", both_false,
                  "The quantum states and unitary gates fail the category checks.",
                  sentence<Invalid<models::state_matrix_wrong::ZeroToOne>>()},
        ModelCase{MODEL(state_trace_not_one), "FVF FVVFFF FVVFFF", "FFFFF", both_false,
                  "Measurement does not preserve identities for every quantum object.",
                  sentence<Invalid<models::state_trace_not_one::Zero>>()},
        ModelCase{MODEL(state_not_hermitian), "FVF FVVFFF FVVFFF", "FFFFF", both_false,
                  "The quantum states and unitary gates fail the category checks.",
                  sentence<Invalid<models::state_not_hermitian::Zero>>()},
        ModelCase{MODEL(gate_with_wrong_ends), "FVF FFFFFF FFFFFF", "FFFFF", both_false,
                  "The compile-time expression evaluated to false.",
                  sentence<ListedTwice<models::gate_with_wrong_ends::ZeroToOne>>()},
        ModelCase{
            MODEL(measurement_sends_one_to_zero), "VVF FVVVFF FVVFFF", "VVVVV", category_false,
            "The compile-time expression evaluated to false.",
            sentence<Presupposes<OutsideOf<models::measurement_sends_one_to_zero::MeasureObject,
                                           models::measurement_sends_one_to_zero::MeasureMorphism,
                                           Quantum::ZeroToOne>>>()},
        ModelCase{MODEL(measurement_outside_the_values), "VVF F????? F?????", "VVVVV",
                  category_false,
                  "Measurement does not preserve identities for every quantum object.",
                  sentence<Presupposes<ObjectOutside<Quantum::Zero>>>()},
        ModelCase{
            MODEL(measurement_image_outside_the_target), "VVF FVVVVF FVVVVF", "VVVVV",
            category_false, "The compile-time expression evaluated to false.",
            sentence<Presupposes<OutsideOf<
                ::MeasureObject, models::measurement_image_outside_the_target::MeasureMorphism,
                Quantum::ZeroToOne>>>()},
        ModelCase{
            MODEL(measurement_moves_an_identity), "VVF VVVVVV FVVFVF", "VVVVV", category_false,
            "Measurement does not preserve identities for every quantum object.",
            sentence<Presupposes<
                OutsideOf<::MeasureObject, models::measurement_moves_an_identity::MeasureMorphism,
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
                  sentence<NotAnObject<Classical::Number<0>>>()},
        ModelCase{
            MODEL(witness_with_wrong_ends), "VVV VVVVVV VVVVVV", "VFFFF",
            "The category proposition is \\textbf{true}. The CCC proposition is "
            "\\textbf{false}.",
            "Product objects and projections fail the product witness.",
            sentence<NotAProjection<Quantum::Zero, Quantum::One, Tarvelic::Identity<Quantum::Zero>,
                                    Quantum::Zero, Quantum::One>>()}),
    [](const testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

#undef MODEL

} // namespace
