// SPDX-License-Identifier: MIT
#pragma once

// The laws of a functor, each over every object, morphism or composable pair of the source, on
// the tables of two categories.

#include "../failures.hpp"
#include "../morphism.hpp"
#include "../type_list.hpp"
#include "associativity.hpp"
#include "category_laws.hpp"
#include "composites.hpp"
#include "end_table.hpp"
#include "functor_table.hpp"
#include "presupposed.hpp"
#include "type_index.hpp"

#include <cstddef>
#include <type_traits>

namespace Tarvelic::detail {

// A morphism's image; anything else, such as a NoComposite, stays what it is.
template <template <class> class MorphismMap, class M> struct ImageOf {
    using type = M;
};
template <template <class> class MorphismMap, Morphism M> struct ImageOf<MorphismMap, M> {
    using type = MorphismMap<M>;
};

// Whether Image, the image of M, is a morphism of the target from F(A) to F(B), for M: A -> B.
template <class TargetMorphisms, template <class> class ObjectMap, class M, class Image>
constexpr bool maps_between()
{
    if constexpr (!member_of<TargetMorphisms, Image>()) {
        return false;
    } else {
        return std::is_same_v<typename Image::source, ObjectMap<typename M::source>> &&
               std::is_same_v<typename Image::target, ObjectMap<typename M::target>>;
    }
}

template <class Source, class Target, template <class> class ObjectMap> struct MapsObjects {
    static constexpr std::size_t outside = []<class... As>(TypeList<As...>) {
        const std::size_t image[] = {position<typename Target::objects, ObjectMap<As>>..., none};
        return first_image_outside(image, sizeof...(As), Target::objects::size);
    }(typename Source::objects{});
    using failure = typename FailureAt<ObjectOutside, typename Source::objects, outside>::type;
};

// The image of M lies outside the target: MorphismOutside with the image and the ends it should
// have.
template <template <class> class ObjectMap, template <class> class MorphismMap, class M>
using MorphismOutsideOf = MorphismOutside<M, MorphismMap<M>, ObjectMap<typename M::source>,
                                          ObjectMap<typename M::target>>;

// F(f then g) and F(f) then F(g), for morphisms F and G of the source whose ends meet and whose
// images are morphisms of the target.
template <template <class> class MorphismMap, class F, class G>
using CompositionNotPreservedOf =
    CompositionNotPreserved<F, G, MorphismMap<TryCompose<F, G>>,
                            TryCompose<MorphismMap<F>, MorphismMap<G>>>;

// The functor as positions over the tables of two categories, for the walks of
// functor_table.hpp: objects by their numbers among the ends, morphisms by where they are listed.
// Asked only where source and target are categories and every object maps inside.
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct FunctorTables {
    using SourceMorphisms = typename Source::morphisms;
    using TargetMorphisms = typename Target::morphisms;
    using Pairs = Composites<SourceMorphisms>;
    using TargetPairs = Composites<TargetMorphisms>;

    // The image of each object of the source, by its number, as a number of the target.
    static constexpr auto object_image = []<class... Xs>(TypeList<Xs...>) {
        return Array<std::size_t, sizeof...(Xs)>{
            {end_number<TargetMorphisms, ObjectMap<Xs>>..., none}};
    }(typename EndsOf<SourceMorphisms>::Objects{});
    // Where each morphism's image is listed in the target.
    static constexpr auto image = []<class... Ms>(TypeList<Ms...>) {
        return Array<std::size_t, sizeof...(Ms)>{{position<TargetMorphisms, MorphismMap<Ms>>...}};
    }(SourceMorphisms{});
    static constexpr FunctorTable table{&Pairs::law_table, &TargetPairs::law_table, object_image.at,
                                        image.at};
};

template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct MapsMorphisms {
    using Tables = FunctorTables<Source, Target, ObjectMap, MorphismMap>;
    static constexpr std::size_t outside = first_morphism_outside(Tables::table);
    static constexpr auto failure_of()
    {
        if constexpr (outside == none) {
            return std::type_identity<Holds>{};
        } else {
            return std::type_identity<MorphismOutsideOf<ObjectMap, MorphismMap,
                                                        At<typename Source::morphisms, outside>>>{};
        }
    }
    using failure = typename decltype(failure_of())::type;
};

// Walked in the order of the source's objects, each by its number among the ends.
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct MapsIdentities {
    using Tables = FunctorTables<Source, Target, ObjectMap, MorphismMap>;
    static constexpr std::size_t unpreserved = []<class... As>(TypeList<As...>) {
        const std::size_t order[] = {end_number<typename Source::morphisms, As>..., none};
        return first_identity_unpreserved(Tables::table, order, sizeof...(As));
    }(typename Source::objects{});
    template <class A> using NotPreservedAt = IdentityNotPreserved<A, MorphismMap<Identity<A>>>;
    using failure = typename FailureAt<NotPreservedAt, typename Source::objects, unpreserved>::type;
};

// The first pair named is the first, in the order of the source's pairs (f-major, in the order of
// the list), whose second is a generator or an identity and that fails.
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct CompositionWalk {
    using Tables = FunctorTables<Source, Target, ObjectMap, MorphismMap>;
    using SourceMorphisms = typename Source::morphisms;
    using Pairs = typename Tables::Pairs;
    static constexpr std::size_t unpreserved = [] {
        const Unpreserved found = first_composition_unpreserved(
            Tables::table, Generators<typename Source::morphisms>::generator.at, 0, Pairs::m);
        return found.found() ? Pairs::law_table.pair(found.f, found.g) : none;
    }();
};

template <class Tables, template <class> class MorphismMap, std::size_t P>
struct CompositionNotPreservedAt {
    using Morphisms = typename Tables::SourceMorphisms;
    using type = CompositionNotPreservedOf<MorphismMap, At<Morphisms, Tables::Pairs::first_of(P)>,
                                           At<Morphisms, Tables::Pairs::second_of(P)>>;
};
template <class Tables, template <class> class MorphismMap>
struct CompositionNotPreservedAt<Tables, MorphismMap, none> {
    using type = Holds;
};

// The law over all composable pairs; objects and morphisms mapping inside the target are
// presupposed.
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct PreservesComposition {
    using Walk = CompositionWalk<Source, Target, ObjectMap, MorphismMap>;
    using failure = typename CompositionNotPreservedAt<Walk, MorphismMap, Walk::unpreserved>::type;
};

// The law at one pair, on the pair alone: F and G are morphisms of the source whose ends meet,
// their images are morphisms of the target, and F(f then g) = F(f) then F(g).
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap, class F, class G>
struct PreservesCompositionAt {
    using Morphisms = typename Source::morphisms;
    static constexpr auto pair_failure()
    {
        if constexpr (!member_of<Morphisms, F>() || !member_of<Morphisms, G>() ||
                      !Composable<F, G>) {
            return std::type_identity<NotAPair<F, G>>{};
        } else if constexpr (!maps_between<typename Target::morphisms, ObjectMap, F,
                                           MorphismMap<F>>()) {
            return std::type_identity<MorphismOutsideOf<ObjectMap, MorphismMap, F>>{};
        } else if constexpr (!maps_between<typename Target::morphisms, ObjectMap, G,
                                           MorphismMap<G>>()) {
            return std::type_identity<MorphismOutsideOf<ObjectMap, MorphismMap, G>>{};
        } else if constexpr (!std::is_same_v<MorphismMap<TryCompose<F, G>>,
                                             TryCompose<MorphismMap<F>, MorphismMap<G>>>) {
            return std::type_identity<CompositionNotPreservedOf<MorphismMap, F, G>>{};
        } else {
            return std::type_identity<Holds>{};
        }
    }
    using failure = typename decltype(pair_failure())::type;
};

// "First then Second" on objects and morphisms, and the identity, as the maps of a Functor.
template <class First, class Second> struct ThenMaps {
    template <class X>
    using object = typename Second::template object<typename First::template object<X>>;
    template <class M>
    using morphism = typename Second::template morphism<typename First::template morphism<M>>;
};
template <class X> using SameObject = X;
template <class M> using SameMorphism = M;

} // namespace Tarvelic::detail
