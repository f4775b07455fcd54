// SPDX-License-Identifier: MIT
// Must not compile: ZeroToOne ends on One, and ZeroToOne does not start there.

#include "quantum/quantum_model.hpp"

using Mismatched = Tarvelic::Compose<Quantum::ZeroToOne, Quantum::ZeroToOne>;
Mismatched* mismatched = nullptr;
