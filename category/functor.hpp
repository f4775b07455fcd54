#pragma once

// A functor between two finite categories, given by what it does to objects and to morphisms,
// and the laws that make it one, each checked over every object, morphism or composable pair.
// The laws are about the maps; whether Source and Target are categories is their own `valid`.

#include "category.hpp"
#include "morphism.hpp"
#include "type_list.hpp"

#include <type_traits>

namespace Tarvelic {

namespace detail {

// A morphism's image; anything else, such as a NoComposite, stays what it is.
template <template <class> class MorphismMap, class M> struct ImageOf {
    using type = M;
};
template <template <class> class MorphismMap, Morphism M> struct ImageOf<MorphismMap, M> {
    using type = MorphismMap<M>;
};

} // namespace detail

template <FiniteCategory Source, FiniteCategory Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct Functor {
    using SourceCategory = Source;
    using TargetCategory = Target;

    template <class Object> using object = ObjectMap<Object>;
    template <class M> using morphism = typename detail::ImageOf<MorphismMap, M>::type;

    // F(A) is an object of the target, for every object A.
    static constexpr bool maps_objects =
        all_of(typename Source::objects{}, []<class A>(std::type_identity<A>) {
            return contains<typename Target::objects, ObjectMap<A>>;
        });

    // F(f) is a morphism of the target from F(A) to F(B), for a morphism f: A -> B of the source.
    template <class M>
    static constexpr bool maps_morphism = [] {
        using Image = MorphismMap<M>;
        if constexpr (!contains<typename Target::morphisms, Image>) {
            return false;
        } else {
            return std::is_same_v<typename Image::source, ObjectMap<typename M::source>> &&
                   std::is_same_v<typename Image::target, ObjectMap<typename M::target>>;
        }
    }();

    // Every morphism of the source goes to a morphism of the target between the images of its
    // ends.
    static constexpr bool maps_morphisms =
        all_of(typename Source::morphisms{},
               []<class M>(std::type_identity<M>) { return maps_morphism<M>; });

    // F(id_A) is the identity of the target category on F(A), for every object A.
    static constexpr bool maps_identities =
        all_of(typename Source::objects{}, []<class A>(std::type_identity<A>) {
            using Image = MorphismMap<Identity<A>>;
            return std::is_same_v<Image, Identity<ObjectMap<A>>> &&
                   contains<typename Target::morphisms, Image>;
        });

    // F and G are morphisms of the source that compose, their images are morphisms of the target,
    // and F(f then g) is F(f) then F(g). Any other pair is false, not a build error.
    template <class F, class G>
    static constexpr bool preserves_composition = [] {
        using Morphisms = typename Source::morphisms;
        if constexpr (!contains<Morphisms, F> || !contains<Morphisms, G> || !Composable<F, G>) {
            return false;
        } else if constexpr (!maps_morphism<F> || !maps_morphism<G>) {
            return false;
        } else {
            return std::is_same_v<morphism<TryCompose<F, G>>,
                                  TryCompose<MorphismMap<F>, MorphismMap<G>>>;
        }
    }();

    // F(f then g) is F(f) then F(g) for every composable pair of the source.
    static constexpr bool preserves_all_compositions =
        all_of(ComposablePairs<typename Source::morphisms>{}, []<class P>(std::type_identity<P>) {
            return preserves_composition<typename P::first, typename P::second>;
        });

    static constexpr bool valid =
        maps_objects && maps_morphisms && maps_identities && preserves_all_compositions;
};

} // namespace Tarvelic
