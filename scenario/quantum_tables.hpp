// SPDX-License-Identifier: MIT
#pragma once

// The report's tables and the scenario built from them, over a model that names its parts (see
// quantum/quantum_model.hpp): the states Zero and One, the gates ZeroToOne and OneToZero,
// QuantumCategory, Set01, MeasureObject, MeasureMorphism, Measurement and QuantumCCCWitness. The
// program writes them for the built-in model; a test writes them for a broken one.

#include "category/category.hpp"
#include "category/names.hpp"
#include "category/type_list.hpp"
#include "quantum/classical_functions.hpp"
#include "reporting/check_rows.hpp"
#include "reporting/descriptions.hpp"

#include <type_traits>

namespace Scenario {

using Tarvelic::Reporting::code_check;
using Tarvelic::Reporting::formula_check;

template <class Model> struct QuantumTables {
    // The report spells each check's expression as its source text, with the gates as
    // Quantum::ZeroToOne. Named so, this class is the current instantiation, whose members need
    // no `typename`; the namespace of the built-in model is ::Quantum in here.
    using Quantum = QuantumTables;
    using Zero = typename Model::Zero;
    using One = typename Model::One;
    using ZeroToOne = typename Model::ZeroToOne;
    using OneToZero = typename Model::OneToZero;
    using QuantumCategory = typename Model::QuantumCategory;
    using Set01 = typename Model::Set01;
    template <class Morphism>
    using MeasureMorphism = typename Model::template MeasureMorphism<Morphism>;
    using Measurement = typename Model::Measurement;
    using QuantumCCCWitness = typename Model::QuantumCCCWitness;

    // The report traces the two composable pairs of gates; those are all there are to check only
    // while the gates are the two bit flips, each the other's way back. A category that is no
    // category already fails the first check, whatever its gates.
    static constexpr bool traces_cover_the_category =
        !QuantumCategory::valid ||
        (Tarvelic::same_members<typename QuantumCategory::arrows,
                                Tarvelic::TypeList<ZeroToOne, OneToZero>> &&
         Tarvelic::same_members<
             Tarvelic::ComposablePairs<typename QuantumCategory::arrows>,
             Tarvelic::TypeList<Tarvelic::ComposablePair<ZeroToOne, OneToZero>,
                                Tarvelic::ComposablePair<OneToZero, ZeroToOne>>>);
    static_assert(traces_cover_the_category,
                  "the report traces the pairs (ZeroToOne, OneToZero) and (OneToZero, ZeroToOne) "
                  "only: its category checks do not cover a QuantumCategory with other gates or "
                  "other composable pairs");

    // Each check's row names, where the check fails, the counterexample the law found: its failure
    // in words, from the same walk as the verdict.

    // The values that the traces show, as the compiler works them out. The step named after the
    // composite's implementation reads it through TryCompose, which gives it. Gates whose ends do
    // not meet have no composite, and the steps that ask for one fail.
    using QuantumForwardComposition = Tarvelic::TryCompose<Quantum::ZeroToOne, Quantum::OneToZero>;
    using MeasuredForwardComposition =
        typename Measurement::template morphism<QuantumForwardComposition>;
    using ClassicalForwardComposition = Tarvelic::TryCompose<MeasureMorphism<Quantum::ZeroToOne>,
                                                             MeasureMorphism<Quantum::OneToZero>>;

    using QuantumReverseComposition = Tarvelic::TryCompose<Quantum::OneToZero, Quantum::ZeroToOne>;
    using MeasuredReverseComposition =
        typename Measurement::template morphism<QuantumReverseComposition>;
    using ClassicalReverseComposition = Tarvelic::TryCompose<MeasureMorphism<Quantum::OneToZero>,
                                                             MeasureMorphism<Quantum::ZeroToOne>>;

    // Rows: name, inputs, output, condition, and the condition as the compiler decides it.
    static constexpr Tarvelic::Reporting::TraceDescription forward_trace[] = {
        {"Tarvelic::Compose", "(F = Quantum::ZeroToOne, G = Quantum::OneToZero)",
         "QuantumForwardComposition", "\"Compose(F,G) = Identity<Quantum::Zero>\"",
         std::is_same_v<QuantumForwardComposition, Tarvelic::Identity<Quantum::Zero>>},
        {"Tarvelic::BinaryComposeImpl", "(F = Quantum::ZeroToOne, G = Quantum::OneToZero)",
         "Tarvelic::Identity<Quantum::Zero>",
         "\"BinaryComposeImpl<F,G>::type = Identity<Quantum::Zero>\"",
         std::is_same_v<Tarvelic::TryCompose<Quantum::ZeroToOne, Quantum::OneToZero>,
                        Tarvelic::Identity<Quantum::Zero>>},
        {"MeasureMorphism", "(Morphism = QuantumForwardComposition)", "MeasuredForwardComposition",
         "\"MeasureMorphism<Compose(F,G)> = Identity<Number<0>>\"",
         std::is_same_v<MeasuredForwardComposition, Tarvelic::Identity<Classical::Number<0>>>},
        {"Tarvelic::Category::compose", "(F = Classical::ZeroToOne, G = Classical::OneToZero)",
         "ClassicalForwardComposition",
         "\"TargetCategory::compose<Measure(F),Measure(G)> = \" \"Identity<Number<0>>\"",
         std::is_same_v<ClassicalForwardComposition, Tarvelic::Identity<Classical::Number<0>>>},
        {"Tarvelic::Functor::preserves_composition",
         "(F = Quantum::ZeroToOne, G = Quantum::OneToZero)", "bool",
         "\"Measure(Compose(F,G)) = Compose(Measure(F),Measure(G))\"",
         Measurement::template preserves_composition<Quantum::ZeroToOne, Quantum::OneToZero>},
    };

    static constexpr Tarvelic::Reporting::TraceDescription reverse_trace[] = {
        {"Tarvelic::Compose", "(F = Quantum::OneToZero, G = Quantum::ZeroToOne)",
         "QuantumReverseComposition", "\"Compose(F,G) = Identity<Quantum::One>\"",
         std::is_same_v<QuantumReverseComposition, Tarvelic::Identity<Quantum::One>>},
        {"Tarvelic::BinaryComposeImpl", "(F = Quantum::OneToZero, G = Quantum::ZeroToOne)",
         "Tarvelic::Identity<Quantum::One>",
         "\"BinaryComposeImpl<F,G>::type = Identity<Quantum::One>\"",
         std::is_same_v<Tarvelic::TryCompose<Quantum::OneToZero, Quantum::ZeroToOne>,
                        Tarvelic::Identity<Quantum::One>>},
        {"MeasureMorphism", "(Morphism = QuantumReverseComposition)", "MeasuredReverseComposition",
         "\"MeasureMorphism<Compose(F,G)> = Identity<Number<1>>\"",
         std::is_same_v<MeasuredReverseComposition, Tarvelic::Identity<Classical::Number<1>>>},
        {"Tarvelic::Category::compose", "(F = Classical::OneToZero, G = Classical::ZeroToOne)",
         "ClassicalReverseComposition",
         "\"TargetCategory::compose<Measure(F),Measure(G)> = \" \"Identity<Number<1>>\"",
         std::is_same_v<ClassicalReverseComposition, Tarvelic::Identity<Classical::Number<1>>>},
        {"Tarvelic::Functor::preserves_composition",
         "(F = Quantum::OneToZero, G = Quantum::ZeroToOne)", "bool",
         "\"Measure(Compose(F,G)) = Compose(Measure(F),Measure(G))\"",
         Measurement::template preserves_composition<Quantum::OneToZero, Quantum::ZeroToOne>},
    };

    static constexpr Tarvelic::Reporting::SetDescription sets[] = {
        {"Quantum category", "Zero and One density matrices",
         "ZeroToOne and OneToZero unitary gates",
         "A gate is valid only when it is unitary and maps its source state to its target state."},
        {"Measured set category", "Number<0> and Number<1>",
         "ZeroToOne: 0$\\to$1 and OneToZero: 1$\\to$0",
         "Measurement maps quantum states to classical values and gates to functions."},
    };

    // The spacing inside the template argument lists is the report's.
    // clang-format off
    static constexpr Tarvelic::Reporting::ProofDescription proofs[] = {
        formula_check("\\mathrm{Category}(QuantumCategory)", TARVELIC_CHECK(QuantumCategory::valid),
                      {"The quantum states and unitary gates satisfy the category checks.",
                       "The quantum states and unitary gates fail the category checks."},
                      Tarvelic::sentence<typename QuantumCategory::failure>()),
        formula_check("\\mathrm{Category}(Set01)", TARVELIC_CHECK(Set01::valid),
                      {"The measured objects and functions form the target category.",
                       "The measured objects and functions do not form a category."},
                      Tarvelic::sentence<typename Set01::failure>()),
        formula_check("M(id_A)=id_{M(A)}", TARVELIC_CHECK(Measurement::maps_identities),
                      {"Measurement preserves identities for every quantum object.",
                       "Measurement does not preserve identities for every quantum object."},
                      Tarvelic::sentence<typename Measurement::identities_failure>()),
        code_check(TARVELIC_CHECK(Measurement::template preserves_composition< Quantum::ZeroToOne, Quantum::OneToZero>),
                   {"The compile-time expression evaluated successfully.",
                    "The compile-time expression evaluated to false."},
                   forward_trace,
                   Tarvelic::sentence<typename Measurement::template composition_failure_at<Quantum::ZeroToOne, Quantum::OneToZero>>()),
        code_check(TARVELIC_CHECK(Measurement::template preserves_composition< Quantum::OneToZero, Quantum::ZeroToOne>),
                   {"The compile-time expression evaluated successfully.",
                    "The compile-time expression evaluated to false."},
                   reverse_trace,
                   Tarvelic::sentence<typename Measurement::template composition_failure_at<Quantum::OneToZero, Quantum::ZeroToOne>>()),
    };
    // clang-format on

    static constexpr Tarvelic::Reporting::ProofDescription ccc_proofs[] = {
        formula_check("A terminal object exists", TARVELIC_CHECK(QuantumCCCWitness::terminal),
                      {"The chosen terminal object has one morphism from each listed object.",
                       "The chosen terminal object does not have exactly one morphism from each "
                       "listed object."},
                      Tarvelic::sentence<typename QuantumCCCWitness::failures::terminal>()),
        formula_check("Binary products exist", TARVELIC_CHECK(QuantumCCCWitness::products),
                      {"Product objects and projections satisfy the product witness.",
                       "Product objects and projections fail the product witness."},
                      Tarvelic::sentence<typename QuantumCCCWitness::failures::products>()),
        formula_check("Exponentials exist", TARVELIC_CHECK(QuantumCCCWitness::exponentials),
                      {"Exponential objects satisfy the exponential witness.",
                       "Exponential objects fail the exponential witness."},
                      Tarvelic::sentence<typename QuantumCCCWitness::failures::exponentials>()),
        formula_check("Evaluation exists", TARVELIC_CHECK(QuantumCCCWitness::evaluation),
                      {"The evaluation morphism is supplied by the CCC witness.",
                       "The CCC witness supplies no evaluation morphism of the right type."},
                      Tarvelic::sentence<typename QuantumCCCWitness::failures::evaluation>()),
        formula_check("Curry and uncurry are inverse",
                      TARVELIC_CHECK(QuantumCCCWitness::curry_uncurry),
                      {"The curry/uncurry equations hold for the supplied witness.",
                       "The curry/uncurry equations fail for the supplied witness."},
                      Tarvelic::sentence<typename QuantumCCCWitness::failures::curry_uncurry>()),
    };

    // Both bibliography addresses are on this host.
#define QUANTUM_BIBLIOGRAPHY_SITE "https://velnor.example.org"

    static constexpr Tarvelic::Reporting::BibitemDescription bibliography[] = {
        {"motivation", "Motivation: Velnor Logic.",
         QUANTUM_BIBLIOGRAPHY_SITE "/imports/publications/Velnor_logic.pdf"},
        {"brennix", "The Brennix.",
         QUANTUM_BIBLIOGRAPHY_SITE "/imports/src/the_brennix/the_brennix.zip"},
    };

#undef QUANTUM_BIBLIOGRAPHY_SITE
};

// The report about a model.
template <class Model> constexpr Tarvelic::Reporting::ScenarioDescription quantum_scenario_of()
{
    return {
        .author = "Ébrin Tasko",
        .abstract = "A compile-time verification of quantum measurement and closure.",
        .introduction = "This report checks a quantum category, its measurement functor, and the "
                        "supplied CCC witnesses.",
        .proposition = "Measurement is a functor, and the supplied quantum category is CCC.",
        .category_definition =
            "A category consists of objects, morphisms between objects, an identity morphism for "
            "every object, and a composition operation. If $f:A\\to B$ and $g:B\\to C$, their "
            "composite is $g\\circ f:A\\to C$. Composition is associative, and identities satisfy "
            "$id_B\\circ f=f$ and $f\\circ id_A=f$.",
        .functor_definition =
            "A functor $F$ maps every object $A$ to $F(A)$ and every morphism $f:A\\to B$ to "
            "$F(f):F(A)\\to F(B)$. It preserves identities $F(id_A)=id_{F(A)}$ and composition "
            "$F(g\\circ f)=F(g)\\circ F(f)$.",
        .ccc_definition = "A cartesian closed category has a terminal object, binary products, "
                          "exponentials, evaluation, and compatible curry/uncurry operations.",
        .title = "Quantum measurement functor proof",
        .sets = QuantumTables<Model>::sets,
        .proofs = QuantumTables<Model>::proofs,
        .ccc_proofs = QuantumTables<Model>::ccc_proofs,
        .bibliography = QuantumTables<Model>::bibliography,
    };
}

} // namespace Scenario
