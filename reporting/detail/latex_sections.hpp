// SPDX-License-Identifier: MIT
#pragma once

// The parts of the document that follow the category list, each written by its own file.

#include "../descriptions.hpp"

#include <ostream>

namespace Tarvelic::Reporting {

// The category checks, the CCC definition box and the CCC checks.
void write_verification_sections(std::ostream& os, const ScenarioDescription& scenario);

// The two aggregate verdicts and the bibliography.
void write_conclusion(std::ostream& os, const ScenarioDescription& scenario);

} // namespace Tarvelic::Reporting
