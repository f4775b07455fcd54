#pragma once

// A functor between two finite categories, given by what it does to objects and to morphisms.

#include "category/morphism.hpp"
#include "category/type_list.hpp"

#include <type_traits>

namespace Tarvelic {

template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct Functor {
    using SourceCategory = Source;
    using TargetCategory = Target;

    template <class Object> using object = ObjectMap<Object>;
    template <class M> using morphism = MorphismMap<M>;

    // F(id_A) is the identity of the target category on F(A), for every object A.
    static constexpr bool maps_identities =
        all_of(typename Source::objects{}, []<class A>(std::type_identity<A>) {
            using Image = MorphismMap<Identity<A>>;
            return std::is_same_v<Image, Identity<ObjectMap<A>>> &&
                   contains<typename Target::morphisms, Image>;
        });

    // F(f then g) is F(f) then F(g); false where F(f) and F(g) do not even compose.
    template <class F, class G>
    static constexpr bool preserves_composition = [] {
        static_assert(Composable<F, G>, "Tarvelic::Functor::preserves_composition<F, G>: G "
                                        "cannot follow F in the source category");
        return std::is_same_v<MorphismMap<Compose<F, G>>,
                              TryCompose<MorphismMap<F>, MorphismMap<G>>>;
    }();
};

} // namespace Tarvelic
