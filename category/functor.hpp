// SPDX-License-Identifier: MIT
#pragma once

// A functor between two finite categories, given by what it does to objects and to morphisms,
// and the laws that make it one. Each law presupposes that source and target are categories, and
// names the first failure of its own:
//   F(A) is an object of the target, for every object A               ObjectOutside<A>
//   F(f) is a morphism of the target from F(A) to F(B), f: A -> B     MorphismOutside<f, F(f),
//                                                                       F(A), F(B)>
//   F(id_A) = id_F(A)                                                 IdentityNotPreserved<A,
//   F(id_A)> F(f then g) = F(f) then F(g), for every composable pair CompositionNotPreserved<f,
//                                                                       g, F(f then g),
//                                                                       F(f) then F(g)>
// where the source or the target is no category, NotACategory<its failure>, and where a law
// before it fails, Presupposes<that failure>. Over all composable pairs, the law is decided on
// the tables of both categories; at one pair, on that pair alone.

#include "category.hpp"
#include "detail/functor_laws.hpp"
#include "failures.hpp"
#include "morphism.hpp"
#include "type_list.hpp"

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Tarvelic {

namespace detail {

// What a functor's map gives X where it gives a type, else NoImage<X>, which lies in no category:
// the laws read it, quietly, once the build has stopped at the one error that names the map.
template <class X> struct NoImage {
};
template <template <class> class Map, class X> constexpr bool map_gives_a_type = requires
{
    typename Map<X>;
};
template <template <class> class Map, class X> struct FormedImage {
    using type = NoImage<X>;
};
template <template <class> class Map, class X>
requires map_gives_a_type<Map, X>
struct FormedImage<Map, X> {
    using type = Map<X>;
};

template <template <class> class Map, class A> constexpr bool object_map_gives_a_type = false;
template <template <class> class Map, class M> constexpr bool morphism_map_gives_a_type = false;

// True, after one error naming the map and the first object, or morphism, it gives no type.
template <template <class> class Map, class A>
constexpr bool object_map_stated = [] {
    static_assert(object_map_gives_a_type<Map, A>,
                  "the functor's object map, ObjectMap<A>, gives no type for this object A of "
                  "the source");
    return true;
}();
template <template <class> class Map, class M>
constexpr bool morphism_map_stated = [] {
    static_assert(morphism_map_gives_a_type<Map, M>,
                  "the functor's morphism map, MorphismMap<M>, gives no type for this morphism M "
                  "of the source");
    return true;
}();

// True, after one error where a map gives no type for a member of the source: objects in their
// order, then morphisms, identities among them.
template <class Source, template <class> class ObjectMap, template <class> class MorphismMap>
constexpr bool require_maps_form = []<class... As, class... Ms>(TypeList<As...>, TypeList<Ms...>) {
    constexpr std::size_t object = first_false({map_gives_a_type<ObjectMap, As>..., false});
    constexpr std::size_t morphism = first_false({map_gives_a_type<MorphismMap, Ms>..., false});
    if constexpr (object < sizeof...(As)) {
        return object_map_stated<ObjectMap, At<TypeList<As...>, object>>;
    } else if constexpr (morphism < sizeof...(Ms)) {
        return morphism_map_stated<MorphismMap, At<TypeList<Ms...>, morphism>>;
    } else {
        return true;
    }
}(typename Source::objects{}, typename Source::morphisms{});

} // namespace detail

// A functor F from Source to Target. Minimal definition: two alias templates, ObjectMap<A> for
// every object A of Source and MorphismMap<M> for every morphism M. Laws, with F(A) = ObjectMap<A>
// and F(f) = MorphismMap<f>:
//   F(A) is an object of Target, for every object A
//   F(f): F(A) -> F(B) is a morphism of Target, for every f: A -> B
//   F(id_A) = id_F(A), for every object A
//   F(f then g) = F(f) then F(g), for every f: A -> B and g: B -> C
// Each law's verdict is whether its failure is Holds.
template <FiniteCategory Source, FiniteCategory Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct Functor {
    using SourceCategory = Source;
    using TargetCategory = Target;

    template <class Object> using object = ObjectMap<Object>;
    template <class M> using morphism = typename detail::ImageOf<MorphismMap, M>::type;

    // Where a map gives no type for a member of the source, the build stops here, at one error
    // that names the map and the member.
    static_assert(detail::require_maps_form<Source, ObjectMap, MorphismMap>);

  private:
    template <class A> using FormedObject = typename detail::FormedImage<ObjectMap, A>::type;
    template <class M> using FormedMorphism = typename detail::FormedImage<MorphismMap, M>::type;
    template <class... Laws>
    using first_failure = typename detail::FirstFailure<detail::IsACategory<Source>,
                                                        detail::IsACategory<Target>, Laws...>::type;
    template <class Law> using Presupposed = detail::Presupposed<Law>;
    using Objects = detail::MapsObjects<Source, Target, FormedObject>;
    using Morphisms = detail::MapsMorphisms<Source, Target, FormedObject, FormedMorphism>;
    using Identities = detail::MapsIdentities<Source, Target, FormedObject, FormedMorphism>;
    using Compositions = detail::PreservesComposition<Source, Target, FormedObject, FormedMorphism>;

  public:
    // The first failure of each law, with source and target categories first; Holds where the
    // law holds. The images of objects and morphisms are presupposed in that order: where one
    // law fails, the later ones name its failure as Presupposes<Failure>. The identity and
    // composition laws do not presuppose each other: each is asked wherever the images are.
    using objects_failure = first_failure<Objects>;
    using morphisms_failure = first_failure<Presupposed<Objects>, Morphisms>;
    using identities_failure =
        first_failure<Presupposed<Objects>, Presupposed<Morphisms>, Identities>;
    using composition_failure =
        first_failure<Presupposed<Objects>, Presupposed<Morphisms>, Compositions>;
    template <class F, class G>
    using composition_failure_at = first_failure<
        detail::PreservesCompositionAt<Source, Target, FormedObject, FormedMorphism, F, G>>;
    // The first failure of all of them, in the order above.
    using failure = first_failure<Objects, Morphisms, Identities, Compositions>;

    // F(A) is an object of the target, for every object A.
    static constexpr bool maps_objects = std::is_same_v<objects_failure, Holds>;
    // Every morphism of the source goes to a morphism of the target between the images of its
    // ends.
    static constexpr bool maps_morphisms = std::is_same_v<morphisms_failure, Holds>;
    // F(id_A) is the identity of the target category on F(A), for every object A.
    static constexpr bool maps_identities = std::is_same_v<identities_failure, Holds>;
    // F(f then g) is F(f) then F(g) for every composable pair of the source.
    static constexpr bool preserves_all_compositions = std::is_same_v<composition_failure, Holds>;
    // F and G are morphisms of the source that compose, their images are morphisms of the target,
    // and F(f then g) is F(f) then F(g). Any other pair is false, not a build error.
    template <class F, class G>
    static constexpr bool preserves_composition =
        std::is_same_v<composition_failure_at<F, G>, Holds>;

    static constexpr bool valid = std::is_same_v<failure, Holds>;
};

// The identity functor of Category: each object and morphism to itself.
template <FiniteCategory Category>
using IdentityFunctor = Functor<Category, Category, detail::SameObject, detail::SameMorphism>;

// The composite "First then Second" of First: C -> D and Second: D -> E, X to Second(First(X)),
// a Functor from C to E whose laws are asked as any functor's.
template <class First, class Second>
requires std::same_as<typename First::TargetCategory, typename Second::SourceCategory>
using CompositeFunctor = Functor<typename First::SourceCategory, typename Second::TargetCategory,
                                 detail::ThenMaps<First, Second>::template object,
                                 detail::ThenMaps<First, Second>::template morphism>;

} // namespace Tarvelic
