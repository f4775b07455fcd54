// SPDX-License-Identifier: MIT
#pragma once

// A law asked as one that a later law presupposes: its failure, if any, as Presupposes<Failure>.

#include "../failures.hpp"

namespace Tarvelic::detail {

template <class Failure> struct PresupposedFailure {
    using type = Presupposes<Failure>;
};
template <> struct PresupposedFailure<Holds> {
    using type = Holds;
};

// Law with a member `failure`, for FirstFailure, where a later law is asked.
template <class Law> struct Presupposed {
    using failure = typename PresupposedFailure<typename Law::failure>::type;
};

} // namespace Tarvelic::detail
