#pragma once

// The one report the program knows: quantum measurement as a functor, and the quantum category
// with its witness as a cartesian closed category. Every table is constexpr at namespace scope, so
// it is local to the file that includes it and is laid out entirely at compile time.

#include "reporting/descriptions.hpp"

#include <span>

// Both bibliography addresses are on this host.
#define QUANTUM_BIBLIOGRAPHY_SITE "https://velnor.example.org"

constexpr Tarvelic::Reporting::SetDescription quantum_sets[] = {
    {"Quantum category", "Zero and One density matrices", "ZeroToOne and OneToZero unitary gates",
     "A gate is valid only when it is unitary and maps its source state to its target state."},
    {"Measured set category", "Number<0> and Number<1>",
     "ZeroToOne: 0$\\to$1 and OneToZero: 1$\\to$0",
     "Measurement maps quantum states to classical values and gates to functions."},
};

constexpr Tarvelic::Reporting::TraceDescription quantum_forward_trace[] = {
    {"Tarvelic::Compose", "(F = Quantum::ZeroToOne, G = Quantum::OneToZero)",
     "QuantumForwardComposition", "\"Compose(F,G) = Identity<Quantum::Zero>\"", true},
    {"Tarvelic::BinaryComposeImpl", "(F = Quantum::ZeroToOne, G = Quantum::OneToZero)",
     "Tarvelic::Identity<Quantum::Zero>",
     "\"BinaryComposeImpl<F,G>::type = Identity<Quantum::Zero>\"", true},
    {"MeasureMorphism", "(Morphism = QuantumForwardComposition)", "MeasuredForwardComposition",
     "\"MeasureMorphism<Compose(F,G)> = Identity<Number<0>>\"", true},
    {"Tarvelic::Category::compose", "(F = Classical::ZeroToOne, G = Classical::OneToZero)",
     "ClassicalForwardComposition",
     "\"TargetCategory::compose<Measure(F),Measure(G)> = \" \"Identity<Number<0>>\"", true},
    {"Tarvelic::Functor::preserves_composition", "(F = Quantum::ZeroToOne, G = Quantum::OneToZero)",
     "bool", "\"Measure(Compose(F,G)) = Compose(Measure(F),Measure(G))\"", true},
};

constexpr Tarvelic::Reporting::TraceDescription quantum_reverse_trace[] = {
    {"Tarvelic::Compose", "(F = Quantum::OneToZero, G = Quantum::ZeroToOne)",
     "QuantumReverseComposition", "\"Compose(F,G) = Identity<Quantum::One>\"", true},
    {"Tarvelic::BinaryComposeImpl", "(F = Quantum::OneToZero, G = Quantum::ZeroToOne)",
     "Tarvelic::Identity<Quantum::One>",
     "\"BinaryComposeImpl<F,G>::type = Identity<Quantum::One>\"", true},
    {"MeasureMorphism", "(Morphism = QuantumReverseComposition)", "MeasuredReverseComposition",
     "\"MeasureMorphism<Compose(F,G)> = Identity<Number<1>>\"", true},
    {"Tarvelic::Category::compose", "(F = Classical::OneToZero, G = Classical::ZeroToOne)",
     "ClassicalReverseComposition",
     "\"TargetCategory::compose<Measure(F),Measure(G)> = \" \"Identity<Number<1>>\"", true},
    {"Tarvelic::Functor::preserves_composition", "(F = Quantum::OneToZero, G = Quantum::ZeroToOne)",
     "bool", "\"Measure(Compose(F,G)) = Compose(Measure(F),Measure(G))\"", true},
};

constexpr std::span<const Tarvelic::Reporting::TraceDescription> no_trace{};

// Rows: statement, substitutions, explanation, verified, trace, is_code.
constexpr Tarvelic::Reporting::ProofDescription quantum_proofs[] = {
    {"\\mathrm{Category}(QuantumCategory)", "QuantumCategory::valid",
     "The quantum states and unitary gates satisfy the category checks.", true, no_trace, false},
    {"\\mathrm{Category}(Set01)", "Set01::valid",
     "The measured objects and functions form the target category.", true, no_trace, false},
    {"M(id_A)=id_{M(A)}", "Measurement::maps_identities",
     "Measurement preserves identities for every quantum object.", true, no_trace, false},
    {"Measurement::template preserves_composition< Quantum::ZeroToOne, Quantum::OneToZero>",
     "Measurement::template preserves_composition< Quantum::ZeroToOne, Quantum::OneToZero>",
     "The compile-time expression evaluated successfully.", true, quantum_forward_trace, true},
    {"Measurement::template preserves_composition< Quantum::OneToZero, Quantum::ZeroToOne>",
     "Measurement::template preserves_composition< Quantum::OneToZero, Quantum::ZeroToOne>",
     "The compile-time expression evaluated successfully.", true, quantum_reverse_trace, true},
};

constexpr Tarvelic::Reporting::ProofDescription quantum_ccc_proofs[] = {
    {"A terminal object exists", "QuantumCCCWitness::terminal",
     "The chosen terminal object has one morphism from each listed object.", true, no_trace, false},
    {"Binary products exist", "QuantumCCCWitness::products",
     "Product objects and projections satisfy the product witness.", true, no_trace, false},
    {"Exponentials exist", "QuantumCCCWitness::exponentials",
     "Exponential objects satisfy the exponential witness.", true, no_trace, false},
    {"Evaluation exists", "QuantumCCCWitness::evaluation",
     "The evaluation morphism is supplied by the CCC witness.", true, no_trace, false},
    {"Curry and uncurry are inverse", "QuantumCCCWitness::curry_uncurry",
     "The curry/uncurry equations hold for the supplied witness.", true, no_trace, false},
};

constexpr Tarvelic::Reporting::BibitemDescription quantum_bibliography[] = {
    {"motivation", "Motivation: Velnor Logic.",
     QUANTUM_BIBLIOGRAPHY_SITE "/imports/publications/Velnor_logic.pdf"},
    {"brennix", "The Brennix.",
     QUANTUM_BIBLIOGRAPHY_SITE "/imports/src/the_brennix/the_brennix.zip"},
};

#undef QUANTUM_BIBLIOGRAPHY_SITE

constexpr Tarvelic::Reporting::ScenarioDescription quantum_scenario()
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
        .sets = quantum_sets,
        .proofs = quantum_proofs,
        .ccc_proofs = quantum_ccc_proofs,
        .bibliography = quantum_bibliography,
    };
}
