// SPDX-License-Identifier: MIT
#pragma once

// The records that describe one report. They own nothing: every text is a view of constant text
// and every list a view of a constant table, so a report is built once from constant data and only
// read afterwards.

#include <span>
#include <string_view>

namespace Tarvelic::Reporting {

// One category of the category list. Its fields are written unchanged, so they may hold LaTeX.
struct SetDescription {
    std::string_view name;
    std::string_view objects;
    std::string_view morphisms;
    std::string_view description;
};

// One step of a check's evaluation trace; all four texts are escaped and set in typewriter type.
struct TraceDescription {
    std::string_view name;
    std::string_view inputs;
    std::string_view output;
    std::string_view condition;
    bool verified;
};

// One check. `is_code` marks `statement` and `substitutions` as source expressions (typewriter
// type, text escaping) rather than formulas or sentences. A `counterexample`, where the check
// names one, follows the explanation as escaped text.
struct ProofDescription {
    std::string_view statement;
    std::string_view substitutions;
    std::string_view explanation;
    bool verified;
    std::span<const TraceDescription> trace;
    bool is_code;
    std::string_view counterexample = {};
};

// One bibliography entry; an empty `url` leaves the address out.
struct BibitemDescription {
    std::string_view key;
    std::string_view title;
    std::string_view url;
};

// One whole report. The prose fields are written unchanged and may carry LaTeX markup; an empty
// `functor_definition` leaves the Functor box out.
struct ScenarioDescription {
    std::string_view author;
    std::string_view abstract;
    std::string_view introduction;
    std::string_view proposition;
    std::string_view category_definition;
    std::string_view functor_definition;
    std::string_view ccc_definition;
    std::string_view title;
    std::span<const SetDescription> sets;
    std::span<const ProofDescription> proofs;
    std::span<const ProofDescription> ccc_proofs;
    std::span<const BibitemDescription> bibliography;
};

} // namespace Tarvelic::Reporting
