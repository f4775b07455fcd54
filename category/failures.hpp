// SPDX-License-Identifier: MIT
#pragma once

// What a law finds: Holds, or the first members that break it, as a type that names them. Each
// failure says itself in words (`sentence<Failure>()`), and `law_holds<Failure>` turns a failing
// law into a compile error that spells the failure, and so its members, out:
//
//     static_assert(Tarvelic::law_holds<MyCategory::failure>);
//     // error: ... is_same_v<Tarvelic::NotAssociative<e, f, g>, Tarvelic::Holds> ...

#include "detail/first_failure.hpp"
#include "morphism.hpp"
#include "names.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Tarvelic {

// Every law holds.
struct Holds {
    static constexpr void say(Words& words) { words << "Every law holds."; }
};

// The laws of a category.

// An end of the morphism is no object of the category.
template <class M> struct EndOutside {
    using morphism = M;
    static constexpr void say(Words& words)
    {
        words << "An end of " << name_of<M>() << " is no object of the category.";
    }
};

// The object or morphism states, as `valid`, that it is not well formed.
template <class X> struct Invalid {
    using member = X;
    static constexpr void say(Words& words) { words << name_of<X>() << " is not valid."; }
};

// The object or morphism stands twice in its list: an identity listed again among the arrows,
// say, so that its hom-set would count it twice.
template <class X> struct ListedTwice {
    using member = X;
    static constexpr void say(Words& words) { words << name_of<X>() << " is listed twice."; }
};

namespace detail {

// The composite by the rule of F's category where the ends meet and the rule gives one, else
// NoComposite<F, G>: what a failure names as a side, for any pair it is handed.
template <class F, class G> struct GivenComposite {
    using type = NoComposite<F, G>;
};
template <class F, class G>
requires Composable<F, G> && requires
{
    typename RuleComposite<F, G>;
}
struct GivenComposite<F, G> {
    using type = RuleComposite<F, G>;
};

template <class T> constexpr bool is_no_composite = false;
template <class F, class G> constexpr bool is_no_composite<NoComposite<F, G>> = true;

} // namespace detail

template <class F, class G> using GivenComposite = typename detail::GivenComposite<F, G>::type;

// F then G, one of them an identity, is not the other one: with the identity first, it is not
// neutral on the left. `composite` is what the rule gives, `expected` the other one.
template <class F, class G> struct NotNeutral {
    using first = F;
    using second = G;
    using composite = GivenComposite<F, G>;
    using expected = std::conditional_t<detail::is_identity<F>, G, F>;
    static constexpr void say(Words& words)
    {
        words << name_of<F>() << " then " << name_of<G>() << " is " << name_of<composite>()
              << ", not " << name_of<expected>() << ".";
    }
};

// How F then G breaks closure: the rule gives no composite, or a type that is no morphism of the
// category, or a morphism between other ends than the source of F and the target of G.
enum class Unclosed { no_composite, no_morphism, wrong_ends };

namespace detail {

template <class Given, class Source, class Target> constexpr Unclosed unclosed_by()
{
    if constexpr (is_no_composite<Given>) {
        return Unclosed::no_composite;
    } else if constexpr (!Morphism<Given>) {
        return Unclosed::no_morphism;
    } else if constexpr (!std::is_same_v<typename Given::source, Source> ||
                         !std::is_same_v<typename Given::target, Target>) {
        return Unclosed::wrong_ends;
    } else {
        // Between the right ends, yet named by the closure law: not listed.
        return Unclosed::no_morphism;
    }
}

} // namespace detail

// F then G is no morphism of the category from the source of F to the target of G: `given` is
// what the rule gives, and `how` which of the three ways it fails.
template <class F, class G> struct NotClosed {
    using first = F;
    using second = G;
    using given = GivenComposite<F, G>;
    static constexpr Unclosed how =
        detail::unclosed_by<given, typename F::source, typename G::target>();
    static constexpr void say(Words& words)
    {
        words << name_of<F>() << " then " << name_of<G>() << " is given as ";
        if constexpr (how == Unclosed::no_composite) {
            words << "no composite";
        } else {
            words << name_of<given>();
            if constexpr (how == Unclosed::wrong_ends) {
                words << ", which runs from " << name_of<typename given::source>() << " to "
                      << name_of<typename given::target>() << ", not from "
                      << name_of<typename F::source>() << " to " << name_of<typename G::target>()
                      << ".";
                return;
            }
            words << ", which is no morphism of the category";
        }
        words << ", where a morphism from " << name_of<typename F::source>() << " to "
              << name_of<typename G::target>() << " is expected.";
    }
};

// (F then G) then H is not F then (G then H): `left` and `right` are the two composites.
template <class F, class G, class H> struct NotAssociative {
    using first = F;
    using second = G;
    using third = H;
    using left = GivenComposite<GivenComposite<F, G>, H>;
    using right = GivenComposite<F, GivenComposite<G, H>>;
    static constexpr void say(Words& words)
    {
        words << "(" << name_of<F>() << " then " << name_of<G>() << ") then " << name_of<H>()
              << " is " << name_of<left>() << ", but " << name_of<F>() << " then (" << name_of<G>()
              << " then " << name_of<H>() << ") is " << name_of<right>() << ".";
    }
};

// The laws of a functor.

// The category, the source or the target of a functor, or the category of a cartesian closed
// structure, fails its own laws, here the first of them.
template <class Failure> struct NotACategory {
    using failure = Failure;
    static constexpr void say(Words& words)
    {
        words << "Not a category: ";
        Failure::say(words);
    }
};

// The image of object A is no object of the target.
template <class A> struct ObjectOutside {
    using object = A;
    static constexpr void say(Words& words)
    {
        words << "The image of " << name_of<A>() << " is no object of the target.";
    }
};

// The image of F: A -> B, Image, is no morphism of the target from F(A), From, to F(B), To.
template <class F, class Image, class From, class To> struct MorphismOutside {
    using morphism = F;
    using image = Image;
    using source = From;
    using target = To;
    static constexpr void say(Words& words)
    {
        words << "The image of " << name_of<F>() << ", " << name_of<Image>()
              << ", is no morphism of the target from " << name_of<From>() << " to "
              << name_of<To>() << ".";
    }
};

// The image of the identity of A, Image, is not the target's identity of the image of A.
template <class A, class Image> struct IdentityNotPreserved {
    using object = A;
    using image = Image;
    static constexpr void say(Words& words)
    {
        words << "The image of the identity of " << name_of<A>() << " is " << name_of<Image>()
              << ", not the identity of the image of " << name_of<A>() << ".";
    }
};

// The image of F then G, Left, is not the image of F then that of G, Right.
template <class F, class G, class Left, class Right> struct CompositionNotPreserved {
    using first = F;
    using second = G;
    using left = Left;
    using right = Right;
    static constexpr void say(Words& words)
    {
        words << "The image of " << name_of<F>() << " then " << name_of<G>() << " is "
              << name_of<Left>() << ", but the image of " << name_of<F>() << " then the image of "
              << name_of<G>() << " is " << name_of<Right>() << ".";
    }
};

// F then G, asked about, is no pair of morphisms of the source whose ends meet.
template <class F, class G> struct NotAPair {
    using first = F;
    using second = G;
    static constexpr void say(Words& words)
    {
        words << name_of<F>() << " then " << name_of<G>()
              << " is no composable pair of the source.";
    }
};

// The laws of a natural transformation a: F => G.

// The first functor, F, fails its laws (or its source or target is no category), with Failure.
template <class Failure> struct FirstFunctorFails {
    using failure = Failure;
    static constexpr void say(Words& words)
    {
        words << "The first functor fails: ";
        Failure::say(words);
    }
};

// The second functor, G, fails its laws, with Failure.
template <class Failure> struct SecondFunctorFails {
    using failure = Failure;
    static constexpr void say(Words& words)
    {
        words << "The second functor fails: ";
        Failure::say(words);
    }
};

// The component at X, Component, is no morphism of the target from F(X), From, to G(X), To.
template <class X, class Component, class From, class To> struct ComponentOutside {
    using object = X;
    using component = Component;
    using source = From;
    using target = To;
    static constexpr void say(Words& words)
    {
        words << "The component at " << name_of<X>() << ", " << name_of<Component>()
              << ", is no morphism of the target from " << name_of<From>() << " to "
              << name_of<To>() << ".";
    }
};

// The square of F: X -> Y does not commute: F(f) then a_Y (Image then Later) is Left, but a_X then
// G(f) (Component then SecondImage) is Right.
template <class F, class Image, class Later, class Component, class SecondImage, class Left,
          class Right>
struct SquareDoesNotCommute {
    using morphism = F;
    using first_image = Image;
    using later_component = Later;
    using component = Component;
    using second_image = SecondImage;
    using left = Left;
    using right = Right;
    static constexpr void say(Words& words)
    {
        words << "The square of " << name_of<F>() << " does not commute: " << name_of<Image>()
              << " then " << name_of<Later>() << " is " << name_of<Left>() << ", but "
              << name_of<Component>() << " then " << name_of<SecondImage>() << " is "
              << name_of<Right>() << ".";
    }
};

// The laws of an adjunction of F: C -> D and G: D -> C.

// The left adjoint F fails its laws (or C or D is no category), with Failure.
template <class Failure> struct LeftAdjointFails {
    using failure = Failure;
    static constexpr void say(Words& words)
    {
        words << "F is not a functor: ";
        Failure::say(words);
    }
};

// The right adjoint G fails its laws, with Failure.
template <class Failure> struct RightAdjointFails {
    using failure = Failure;
    static constexpr void say(Words& words)
    {
        words << "G is not a functor: ";
        Failure::say(words);
    }
};

// The unit is no natural transformation from the identity of C to F then G, with the failure of
// its NaturalTransformation.
template <class Failure> struct UnitNotNatural {
    using failure = Failure;
    static constexpr void say(Words& words)
    {
        words << "The unit is not natural: ";
        Failure::say(words);
    }
};

// The counit is no natural transformation from G then F to the identity of D.
template <class Failure> struct CounitNotNatural {
    using failure = Failure;
    static constexpr void say(Words& words)
    {
        words << "The counit is not natural: ";
        Failure::say(words);
    }
};

// At the object X of C, F(eta_X) then eps_F(X) (First then Second) is Composite, not the identity
// of F(X), Identity.
template <class X, class First, class Second, class Composite, class Identity>
struct LeftTriangleFails {
    using object = X;
    using first = First;
    using second = Second;
    using composite = Composite;
    using identity = Identity;
    static constexpr void say(Words& words)
    {
        words << "At " << name_of<X>() << ", F(eta_X) then eps_F(X), " << name_of<First>()
              << " then " << name_of<Second>() << ", is " << name_of<Composite>()
              << ", not the identity " << name_of<Identity>() << ".";
    }
};

// At the object Y of D, eta_G(Y) then G(eps_Y) (First then Second) is Composite, not the identity
// of G(Y), Identity.
template <class Y, class First, class Second, class Composite, class Identity>
struct RightTriangleFails {
    using object = Y;
    using first = First;
    using second = Second;
    using composite = Composite;
    using identity = Identity;
    static constexpr void say(Words& words)
    {
        words << "At " << name_of<Y>() << ", eta_G(Y) then G(eps_Y), " << name_of<First>()
              << " then " << name_of<Second>() << ", is " << name_of<Composite>()
              << ", not the identity " << name_of<Identity>() << ".";
    }
};

// The laws of a cartesian closed structure.

// A law that this one presupposes fails, with Failure: the laws of a functor or of a cartesian
// closed structure are asked only where those before them hold, and otherwise name the first
// failure of those (never wrapped twice).
template <class Failure> struct Presupposes {
    using failure = Failure;
    static constexpr void say(Words& words)
    {
        words << "A law this one presupposes fails: ";
        Failure::say(words);
    }
};

// What the witness names is no object of the category.
template <class X> struct NotAnObject {
    using object = X;
    static constexpr void say(Words& words)
    {
        words << name_of<X>() << ", named by the witness, is no object of the category.";
    }
};

// X has Count morphisms to the chosen terminal object, none or more than one.
template <class X, std::size_t Count> struct NotTerminal {
    using object = X;
    static constexpr std::size_t count = Count;
    static constexpr void say(Words& words)
    {
        words << name_of<X>() << " has ";
        if constexpr (Count == 0) {
            words << "no morphism";
        } else {
            words << static_cast<std::intmax_t>(Count) << " morphisms";
        }
        words << " to the chosen terminal object, where exactly one is needed.";
    }
};

// P, the witness's product of A and B, is no object of the category.
template <class A, class B, class P> struct NoProductObject {
    using first = A;
    using second = B;
    using object = P;
    static constexpr void say(Words& words)
    {
        words << name_of<P>() << ", named by the witness as the product of " << name_of<A>()
              << " and " << name_of<B>() << ", is no object of the category.";
    }
};

// M, a projection the witness names for the product of A and B, is no morphism of the category
// from From, the product, to To, A or B.
template <class A, class B, class M, class From, class To> struct NotAProjection {
    using first = A;
    using second = B;
    using morphism = M;
    using source = From;
    using target = To;
    static constexpr void say(Words& words)
    {
        words << name_of<M>() << ", named by the witness as a projection of the product of "
              << name_of<A>() << " and " << name_of<B>() << ", is no morphism of the category from "
              << name_of<From>() << " to " << name_of<To>() << ".";
    }
};

namespace detail {

// "no <what>", or "N <what>s, Example among them,".
template <std::size_t Count, class Example>
constexpr void say_count(Words& words, std::string_view what)
{
    if constexpr (Count == 0) {
        words << "no " << what;
    } else {
        words << static_cast<std::intmax_t>(Count) << " " << what << "s, " << name_of<Example>()
              << " among them,";
    }
}

} // namespace detail

// For F: X -> A and G: X -> B, X has Count morphisms h into the chosen A x B with h then first
// = F and h then second = G, none or more than one; H is one of them where there are several,
// void where there is none.
template <class A, class B, class X, class F, class G, std::size_t Count, class H>
struct NotAProduct {
    using first = A;
    using second = B;
    using object = X;
    using left = F;
    using right = G;
    static constexpr std::size_t count = Count;
    using mediating = H;
    static constexpr void say(Words& words)
    {
        words << name_of<X>() << " has ";
        detail::say_count<Count, H>(words, "mediating morphism");
        words << " for " << name_of<F>() << " and " << name_of<G>()
              << " into the chosen product of " << name_of<A>() << " and " << name_of<B>() << ".";
    }
};

// F: X x A -> B has Count morphisms g: X -> B^A with (g x id_A) then evaluation = F, none or
// more than one; G is one of them where there are several, void where there is none.
template <class A, class B, class X, class F, std::size_t Count, class G> struct NotAnExponential {
    using first = A;
    using second = B;
    using object = X;
    using morphism = F;
    static constexpr std::size_t count = Count;
    using transpose = G;
    static constexpr void say(Words& words)
    {
        words << name_of<F>() << ", from the product of " << name_of<X>() << " and " << name_of<A>()
              << " to " << name_of<B>() << ", has ";
        detail::say_count<Count, G>(words, "transpose");
        words << " from " << name_of<X>() << " to the chosen exponential " << name_of<B>() << "^"
              << name_of<A>() << ", " << name_of<B>() << " to the power " << name_of<A>() << ".";
    }
};

// The witness's exponential B^A, E, is no object, or its evaluation, Ev, is no morphism from the
// witness's product of E and A to B.
template <class A, class B, class E, class Ev> struct NoEvaluation {
    using first = A;
    using second = B;
    using exponential = E;
    using evaluation = Ev;
    static constexpr void say(Words& words)
    {
        words << "The witness gives " << name_of<E>() << " as the exponential " << name_of<B>()
              << "^" << name_of<A>() << " (" << name_of<B>() << " to the power " << name_of<A>()
              << ") and " << name_of<Ev>() << " as its evaluation, but " << name_of<Ev>()
              << " is no morphism of the category from the product of " << name_of<E>() << " and "
              << name_of<A>() << " to " << name_of<B>() << ".";
    }
};

// Which way CurryNotInverse went: curry first, from a morphism X x A -> B, or uncurry first, from
// a morphism X -> B^A that curry does not reach.
enum class CurryWay { curry_first, uncurry_first };

// F, a morphism X x A -> B or X -> B^A, is not given back by curry then uncurry, or uncurry then
// curry, within the two hom-sets: the first gives Given, and the second gives Given back as Back.
template <class X, class A, class B, class F, CurryWay Way, class Given, class Back>
struct CurryNotInverse {
    using object = X;
    using first = A;
    using second = B;
    using morphism = F;
    static constexpr CurryWay way = Way;
    using given = Given;
    using back = Back;
    static constexpr void say(Words& words)
    {
        constexpr std::string_view there = Way == CurryWay::curry_first ? "curry" : "uncurry";
        constexpr std::string_view back = Way == CurryWay::curry_first ? "uncurry" : "curry";
        words << "Curry and uncurry for " << name_of<X>() << ", " << name_of<A>() << " and "
              << name_of<B>() << " are not inverse bijections at " << name_of<F>() << ": " << there
              << " of " << name_of<F>() << " is " << name_of<Given>() << ", and " << back << " of "
              << name_of<Given>() << " is " << name_of<Back>() << ".";
    }
};

// Failure is of the kind Kind, whatever it names: failure_is<NotClosed, C::failure>.
template <template <class...> class Kind, class Failure> constexpr bool failure_is = false;
template <template <class...> class Kind, class... Members>
constexpr bool failure_is<Kind, Kind<Members...>> = true;

// The failure in words.
template <class Failure> constexpr std::string_view sentence()
{
    return text_of<Failure>();
}

// True where the law holds; a failing law stops the build with one error whose message spells
// its failure out, as the first type in `is_same_v<..., Tarvelic::Holds>`. The assertion stands in
// a lambda: clang reports a class whose assertion fails again where its value is read.
template <class Failure>
constexpr bool law_holds = [] {
    static_assert(std::is_same_v<Failure, Holds>,
                  "a law fails: its counterexample is the failure that law_holds is given");
    return true;
}();
template <class Failure> struct LawHolds {
    static constexpr bool value = law_holds<Failure>;
};

} // namespace Tarvelic
