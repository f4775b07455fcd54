// SPDX-License-Identifier: MIT
#pragma once

// What a law finds: Holds, or the first members that break it, as a type that names them. Each
// failure says itself in words (`sentence<Failure>()`), and `law_holds<Failure>` turns a failing
// law into a compile error that spells the failure, and so its members, out:
//
//     static_assert(Tarvelic::law_holds<MyCategory::failure>);
//     // error: ... LawHolds<Tarvelic::NotAssociative<e, f, g>> ...

#include "detail/first_failure.hpp"
#include "morphism.hpp"
#include "names.hpp"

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

// The image of F: A -> B is no morphism of the target from the image of A to that of B.
template <class F> struct MorphismOutside {
    using morphism = F;
    static constexpr void say(Words& words)
    {
        words << "The image of " << name_of<F>()
              << " is no morphism of the target between the images of its ends.";
    }
};

// The image of the identity of A is not the target's identity of the image of A.
template <class A> struct IdentityNotPreserved {
    using object = A;
    static constexpr void say(Words& words)
    {
        words << "The image of the identity of " << name_of<A>()
              << " is not the identity of the image of " << name_of<A>() << ".";
    }
};

// The image of F then G is not the image of F then that of G.
template <class F, class G> struct CompositionNotPreserved {
    using first = F;
    using second = G;
    static constexpr void say(Words& words)
    {
        words << "The image of " << name_of<F>() << " then " << name_of<G>()
              << " is not the image of " << name_of<F>() << " then the image of " << name_of<G>()
              << ".";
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

// The laws of a cartesian closed structure.

// What the witness names is no object of the category.
template <class X> struct NotAnObject {
    using object = X;
    static constexpr void say(Words& words)
    {
        words << name_of<X>() << ", named by the witness, is no object of the category.";
    }
};

// What the witness names is no morphism of the category from From to To.
template <class M, class From, class To> struct NotAMorphism {
    using morphism = M;
    using source = From;
    using target = To;
    static constexpr void say(Words& words)
    {
        words << name_of<M>() << ", named by the witness, is no morphism of the category from "
              << name_of<From>() << " to " << name_of<To>() << ".";
    }
};

// X has not exactly one morphism to the chosen terminal object.
template <class X> struct NotTerminal {
    using object = X;
    static constexpr void say(Words& words)
    {
        words << name_of<X>() << " has not exactly one morphism to the chosen terminal object.";
    }
};

// For some f: X -> A and g: X -> B, X has no or several morphisms h into the chosen A x B with
// h then first = f and h then second = g.
template <class A, class B, class X> struct NotAProduct {
    using first = A;
    using second = B;
    using object = X;
    static constexpr void say(Words& words)
    {
        words << name_of<X>()
              << " has no or several mediating morphisms into the chosen product of "
              << name_of<A>() << " and " << name_of<B>() << ".";
    }
};

// For some f: X x A -> B, there are no or several g: X -> B^A with (g x id_A) then evaluation
// = f.
template <class A, class B, class X> struct NotAnExponential {
    using first = A;
    using second = B;
    using object = X;
    static constexpr void say(Words& words)
    {
        words << "A morphism from the product of " << name_of<X>() << " and " << name_of<A>()
              << " to " << name_of<B>() << " has no or several transposes from " << name_of<X>()
              << " to the chosen exponential of " << name_of<A>() << " and " << name_of<B>() << ".";
    }
};

// The witness names no evaluation from B^A x A to B, or B^A or B^A x A is no object.
template <class A, class B> struct NoEvaluation {
    using first = A;
    using second = B;
    static constexpr void say(Words& words)
    {
        words << "The witness gives no evaluation for the exponential of " << name_of<A>()
              << " and " << name_of<B>() << ".";
    }
};

// F, a morphism X x A -> B or X -> B^A, is not given back by curry then uncurry, or uncurry then
// curry, within the two hom-sets.
template <class X, class A, class B, class F> struct CurryNotInverse {
    using object = X;
    using first = A;
    using second = B;
    using morphism = F;
    static constexpr void say(Words& words)
    {
        words << "Curry and uncurry for " << name_of<X>() << ", " << name_of<A>() << " and "
              << name_of<B>() << " do not give back " << name_of<F>() << ".";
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

// True where the law holds; a failing law stops the build with its failure in the message.
template <class Failure> struct LawHolds {
    static_assert(std::is_same_v<Failure, Holds>,
                  "a law fails: its counterexample is the failure this LawHolds is given");
    static constexpr bool value = true;
};
template <class Failure> constexpr bool law_holds = LawHolds<Failure>::value;

} // namespace Tarvelic
