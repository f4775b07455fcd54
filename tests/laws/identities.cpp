// SPDX-License-Identifier: MIT
// A composition rule that states only the composites of the listed morphisms, given the
// identities' by WithIdentities: on categories that are not thin, each a compile-time fact. The
// same rule written out without WithIdentities is still held to the neutral law.

#include "category/category.hpp"
#include "category/failures.hpp"

#include <type_traits>

namespace Identities {

using Tarvelic::Category;
using Tarvelic::Compose;
using Tarvelic::Holds;
using Tarvelic::Identity;
using Tarvelic::NotClosed;
using Tarvelic::NotNeutral;
using Tarvelic::TypeList;
using Tarvelic::WithIdentities;

// The walking pair of arrows: two objects and two parallel arrows between them, so that no two
// arrows compose and the rule is never asked; it need not even name `compose`.
struct AskedOfNothing {};
struct From {
    using composition = WithIdentities<AskedOfNothing>;
};
struct To {
    using composition = WithIdentities<AskedOfNothing>;
};
template <int N> struct Parallel {
    using source = From;
    using target = To;
};
using WalkingPair = Category<TypeList<From, To>, TypeList<Parallel<0>, Parallel<1>>>;
static_assert(std::is_same_v<WalkingPair::failure, Holds>);
static_assert(WalkingPair::hom<From, To>::size == 2 && WalkingPair::hom<To, From>::size == 0);
static_assert(std::is_same_v<Compose<Identity<From>, Parallel<1>>, Parallel<1>> &&
              std::is_same_v<Compose<Parallel<0>, Identity<To>>, Parallel<0>>);

// Two-element monoids on one object: the group of order two, where the flip undoes itself, and
// the monoid where the listed element is idempotent.
template <class Square> struct SquareIs {
    template <class F, class G> using compose = Square;
};
template <bool Idempotent> struct Dot;
template <bool Idempotent> struct Element {
    using source = Dot<Idempotent>;
    using target = Dot<Idempotent>;
};
template <bool Idempotent> struct Dot {
    using composition = WithIdentities<
        SquareIs<std::conditional_t<Idempotent, Element<Idempotent>, Identity<Dot<Idempotent>>>>>;
};
template <bool Idempotent>
using Monoid = Category<TypeList<Dot<Idempotent>>, TypeList<Element<Idempotent>>>;
static_assert(std::is_same_v<Monoid<false>::failure, Holds> &&
              std::is_same_v<Monoid<true>::failure, Holds>);
// The identity's composites are the other member, the rule's only where neither is an identity.
static_assert(
    std::is_same_v<Compose<Identity<Dot<true>>, Identity<Dot<true>>>, Identity<Dot<true>>>);
static_assert(std::is_same_v<Compose<Element<true>, Identity<Dot<true>>>, Element<true>> &&
              std::is_same_v<Compose<Identity<Dot<true>>, Element<true>>, Element<true>>);
static_assert(std::is_same_v<Compose<Element<false>, Element<false>>, Identity<Dot<false>>> &&
              std::is_same_v<Compose<Element<true>, Element<true>>, Element<true>>);

// The same rule as the whole rule, asked of the identities too, gives the element as the
// identity's composite with itself: the neutral law is still checked, and fails.
struct Bare;
struct Loop {
    using source = Bare;
    using target = Bare;
};
struct Bare {
    using composition = SquareIs<Loop>;
};
static_assert(std::is_same_v<Category<TypeList<Bare>, TypeList<Loop>>::failure,
                             NotNeutral<Identity<Bare>, Identity<Bare>>>);

// The other laws still hold the listed composites to account: a square that is no morphism of the
// category.
struct Stray {
    using source = Dot<false>;
    using target = Dot<false>;
};
struct Open {
    using composition = WithIdentities<SquareIs<Stray>>;
};
struct OpenLoop {
    using source = Open;
    using target = Open;
};
static_assert(std::is_same_v<Category<TypeList<Open>, TypeList<OpenLoop>>::failure,
                             NotClosed<OpenLoop, OpenLoop>>);

} // namespace Identities
