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
        const bool inside[] = {member_of<typename Target::objects, ObjectMap<As>>()..., true};
        return first_false(inside);
    }(typename Source::objects{});
    using failure = typename FailureAt<ObjectOutside, typename Source::objects, outside>::type;
};

template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct MapsMorphisms {
    static constexpr std::size_t outside = []<class... Ms>(TypeList<Ms...>) {
        const bool inside[] = {
            maps_between<typename Target::morphisms, ObjectMap, Ms, MorphismMap<Ms>>()..., true};
        return first_false(inside);
    }(typename Source::morphisms{});
    using failure = typename FailureAt<MorphismOutside, typename Source::morphisms, outside>::type;
};

template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct MapsIdentities {
    static constexpr std::size_t unpreserved = []<class... As>(TypeList<As...>) {
        const bool preserved[] = {
            (std::is_same_v<MorphismMap<Identity<As>>, Identity<ObjectMap<As>>> &&
             member_of<typename Target::morphisms, Identity<ObjectMap<As>>>())...,
            true};
        return first_false(preserved);
    }(typename Source::objects{});
    using failure =
        typename FailureAt<IdentityNotPreserved, typename Source::objects, unpreserved>::type;
};

// The images of the source's morphisms in the target's list, and the law over composable pairs,
// on the tables of two categories.
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct FunctorTables {
    using SourceMorphisms = typename Source::morphisms;
    using TargetMorphisms = typename Target::morphisms;
    using Pairs = Composites<SourceMorphisms>;
    using TargetPairs = Composites<TargetMorphisms>;

    // Where each morphism's image is listed in the target; none where it is not.
    static constexpr auto image = []<class... Ms>(TypeList<Ms...>) {
        return Array<std::size_t, sizeof...(Ms)>{{position<TargetMorphisms, MorphismMap<Ms>>...}};
    }(SourceMorphisms{});

    // Whether each morphism goes to a morphism of the target between the images of its ends.
    static constexpr auto maps = []<class... Ms>(TypeList<Ms...>) {
        return Array<bool, sizeof...(Ms)>{
            {maps_between<TargetMorphisms, ObjectMap, Ms, MorphismMap<Ms>>()...}};
    }(SourceMorphisms{});

    static constexpr bool maps_all = [] {
        for (std::size_t i = 0; i < SourceMorphisms::size; ++i) {
            if (!maps.at[i]) {
                return false;
            }
        }
        return true;
    }();

    // F(f then g) = F(f) then F(g) for pair p. Both categories are closed: f then g is listed, and
    // so is F(f) then F(g) where F(f) and F(g) are morphisms of the target that meet; so the two
    // sides are positions.
    static constexpr bool preserves_at(std::size_t p)
    {
        const auto [f, g] = Pairs::pairs.at[p];
        return maps.at[f] && maps.at[g] &&
               image.at[Pairs::composite.at[p]] ==
                   TargetPairs::table.composite_of(image.at[f], image.at[g]);
    }

    // Where every morphism maps between the images of its ends, F(f then g) = F(f) then F(g) for
    // the pairs whose second is among the source's generators gives it for every pair: for
    // g = r then s, F(f then (r then s)) = F((f then r) then s) = (F(f) then F(r)) then F(s)
    // = F(f) then (F(r) then F(s)) = F(f) then F(r then s).
    static constexpr std::size_t unpreserved = [] {
        for (std::size_t p = 0; p < Pairs::pair_count; ++p) {
            if ((!maps_all ||
                 Generators<SourceMorphisms>::generator.at[Pairs::pairs.at[p].second]) &&
                !preserves_at(p)) {
                return p;
            }
        }
        return none;
    }();
};

template <class Tables, std::size_t P> struct CompositionNotPreservedAt {
    using Morphisms = typename Tables::SourceMorphisms;
    using type = CompositionNotPreserved<At<Morphisms, Tables::Pairs::first_of(P)>,
                                         At<Morphisms, Tables::Pairs::second_of(P)>>;
};
template <class Tables> struct CompositionNotPreservedAt<Tables, none> {
    using type = Holds;
};

template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct PreservesComposition {
    using Tables = FunctorTables<Source, Target, ObjectMap, MorphismMap>;
    using failure = typename CompositionNotPreservedAt<Tables, Tables::unpreserved>::type;
};

// The law at one pair: F and G are morphisms of the source whose ends meet, their images are
// morphisms of the target, and F(f then g) = F(f) then F(g).
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap, class F, class G>
struct PreservesCompositionAt {
    using Morphisms = typename Source::morphisms;
    using Tables = FunctorTables<Source, Target, ObjectMap, MorphismMap>;
    static constexpr auto pair_failure()
    {
        if constexpr (!member_of<Morphisms, F>() || !member_of<Morphisms, G>() ||
                      !Composable<F, G>) {
            return std::type_identity<NotAPair<F, G>>{};
        } else if constexpr (!maps_between<typename Target::morphisms, ObjectMap, F,
                                           MorphismMap<F>>()) {
            return std::type_identity<MorphismOutside<F>>{};
        } else if constexpr (!maps_between<typename Target::morphisms, ObjectMap, G,
                                           MorphismMap<G>>()) {
            return std::type_identity<MorphismOutside<G>>{};
        } else if constexpr (!Tables::preserves_at(Tables::Pairs::table.pair(
                                 position<Morphisms, F>, position<Morphisms, G>))) {
            return std::type_identity<CompositionNotPreserved<F, G>>{};
        } else {
            return std::type_identity<Holds>{};
        }
    }
    using failure = typename decltype(pair_failure())::type;
};

} // namespace Tarvelic::detail
