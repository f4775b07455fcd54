#pragma once

// A functor between two finite categories, given by what it does to objects and to morphisms,
// and the laws that make it one, each checked over every object, morphism or composable pair.
// The laws are about the maps; whether Source and Target are categories is their own `valid`.
// Over all composable pairs, the law is decided on the tables of both categories.

#include "category.hpp"
#include "law_tables.hpp"
#include "morphism.hpp"
#include "reference_laws.hpp"
#include "type_index.hpp"
#include "type_list.hpp"

#include <type_traits>

namespace Tarvelic {

namespace detail {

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

// The images of the source's morphisms in the target's list, and the law over composable pairs on
// the tables, for lists that the tables decide.
template <class Source, class Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct FunctorTables {
    using SourceMorphisms = typename Source::morphisms;
    using TargetMorphisms = typename Target::morphisms;
    using Reference = reference::FunctorLaws<Source, Target, ObjectMap, MorphismMap>;
    using Pairs = Composites<SourceMorphisms>;
    static constexpr const EndTable<TargetMorphisms::size>& target_ends =
        EndsOf<TargetMorphisms>::table;

    // Where each morphism's image is listed in the target; none where it is not.
    static constexpr auto image = []<class... Ms>(TypeList<Ms...>) {
        return Array<std::size_t, sizeof...(Ms)>{{position<TargetMorphisms, MorphismMap<Ms>>...}};
    }(SourceMorphisms{});

    // Whether each morphism goes to a morphism of the target between the images of its ends.
    static constexpr auto maps = []<class... Ms>(TypeList<Ms...>) {
        return Array<bool, sizeof...(Ms)>{
            {maps_between<TargetMorphisms, ObjectMap, Ms, MorphismMap<Ms>>()...}};
    }(SourceMorphisms{});

    // Where F(f) then F(g) is listed in the target, for each composable pair (f, g) of the source.
    template <std::size_t... Ps>
    static constexpr Array<std::size_t, Pairs::pair_count>
    compose_images(std::index_sequence<Ps...>)
    {
        return {{position<TargetMorphisms,
                          TryCompose<MorphismMap<At<SourceMorphisms, Pairs::first_of(Ps)>>,
                                     MorphismMap<At<SourceMorphisms, Pairs::second_of(Ps)>>>>...}};
    }
    static constexpr Array<std::size_t, Pairs::pair_count> image_composite =
        compose_images(std::make_index_sequence<Pairs::pair_count>{});

    // F(f then g) against F(f) then F(g) for pair p, both of whose morphisms map into the target.
    static constexpr Verdict preserves_at(std::size_t p)
    {
        const auto [f, g] = Pairs::pairs.at[p];
        if (!maps.at[f] || !maps.at[g]) {
            return Verdict::no;
        }
        const std::size_t composite = Pairs::composite.at[p];
        // The image of a composite that is not listed is known only as a type.
        const Value of_composite =
            composite == none ? Value{Kind::unknown} : listed(image.at[composite]);
        const bool images_meet = target_ends.target[image.at[f]] == target_ends.source[image.at[g]];
        const Value composite_of_images = images_meet
                                              ? listed(image_composite.at[p])
                                              : Value{Kind::no_composite, image.at[f], image.at[g]};
        return same_type(of_composite, composite_of_images);
    }

    // Every morphism of the source goes to a morphism of the target between the images of its
    // ends.
    static constexpr bool maps_all = all_true(maps.at, SourceMorphisms::size);

    // Where both categories compose associatively, with every composite listed and well ended,
    // and every morphism maps between the images of its ends, F(f then g) = F(f) then F(g) for
    // the pairs whose second is among the source's generators gives it for every pair: for
    // g = r then s, F(f then (r then s)) = F((f then r) then s) = (F(f) then F(r)) then F(s)
    // = F(f) then (F(r) then F(s)) = F(f) then F(r then s). Both sides are then read off the two
    // composite tables, without a type.
    static constexpr bool by_generators = [] {
        if constexpr (Pairs::well_ended && Pairs::associative && maps_all) {
            return Composites<TargetMorphisms>::well_ended &&
                   Composites<TargetMorphisms>::associative;
        } else {
            return false;
        }
    }();

    struct Walk {
        bool fails = false;
        std::size_t undecided = 0;
    };
    static constexpr Walk walk = [] {
        Walk result{};
        if constexpr (by_generators) {
            const auto& target = Composites<TargetMorphisms>::table;
            for (std::size_t p = 0; p < Pairs::pair_count; ++p) {
                const auto [f, g] = Pairs::pairs.at[p];
                if (Pairs::generator.at[g] && image.at[Pairs::composite.at[p]] !=
                                                  target.composite_of(image.at[f], image.at[g])) {
                    result.fails = true;
                }
            }
        } else {
            for (std::size_t p = 0; p < Pairs::pair_count; ++p) {
                const Verdict verdict = preserves_at(p);
                result.fails = result.fails || verdict == Verdict::no;
                result.undecided += verdict == Verdict::unknown ? 1 : 0;
            }
        }
        return result;
    }();
    static constexpr Array<std::size_t, walk.undecided> undecided = [] {
        Array<std::size_t, walk.undecided> pairs{};
        if constexpr (!by_generators) {
            std::size_t count = 0;
            for (std::size_t p = 0; p < Pairs::pair_count; ++p) {
                if (preserves_at(p) == Verdict::unknown) {
                    pairs.at[count++] = p;
                }
            }
        }
        return pairs;
    }();

    template <std::size_t... Us> static constexpr bool undecided_hold(std::index_sequence<Us...>)
    {
        return all_of_values({Reference::template preserves_composition<
            At<SourceMorphisms, Pairs::first_of(undecided.at[Us])>,
            At<SourceMorphisms, Pairs::second_of(undecided.at[Us])>>...});
    }

    static constexpr bool preserves_all_compositions = [] {
        if constexpr (walk.fails) {
            return false;
        } else {
            return undecided_hold(std::make_index_sequence<walk.undecided>{});
        }
    }();
};

} // namespace detail

template <FiniteCategory Source, FiniteCategory Target, template <class> class ObjectMap,
          template <class> class MorphismMap>
struct Functor {
    using SourceCategory = Source;
    using TargetCategory = Target;

    template <class Object> using object = ObjectMap<Object>;
    template <class M> using morphism = typename detail::reference::ImageOf<MorphismMap, M>::type;

    // F(A) is an object of the target, for every object A.
    static constexpr bool maps_objects =
        all_of(typename Source::objects{}, []<class A>(std::type_identity<A>) {
            return contains<typename Target::objects, ObjectMap<A>>;
        });

    // F(f) is a morphism of the target from F(A) to F(B), for a morphism f: A -> B of the source.
    template <class M>
    static constexpr bool maps_morphism =
        detail::maps_between<typename Target::morphisms, ObjectMap, M, MorphismMap<M>>();

    // Every morphism of the source goes to a morphism of the target between the images of its
    // ends.
    static constexpr bool maps_morphisms = []<class... Ms>(TypeList<Ms...>) {
        return detail::all_of_values({maps_morphism<Ms>...});
    }(typename Source::morphisms{});

    // F(id_A) is the identity of the target category on F(A), for every object A.
    static constexpr bool maps_identities =
        all_of(typename Source::objects{}, []<class A>(std::type_identity<A>) {
            using Image = MorphismMap<Identity<A>>;
            return std::is_same_v<Image, Identity<ObjectMap<A>>> &&
                   detail::member_of<typename Target::morphisms, Image>();
        });

    // F and G are morphisms of the source that compose, their images are morphisms of the target,
    // and F(f then g) is F(f) then F(g). Any other pair is false, not a build error.
    template <class F, class G>
    static constexpr bool preserves_composition = [] {
        using Morphisms = typename Source::morphisms;
        if constexpr (!detail::member_of<Morphisms, F>() || !detail::member_of<Morphisms, G>() ||
                      !Composable<F, G>) {
            return false;
        } else if constexpr (!maps_morphism<F> || !maps_morphism<G>) {
            return false;
        } else {
            return std::is_same_v<morphism<TryCompose<F, G>>,
                                  TryCompose<MorphismMap<F>, MorphismMap<G>>>;
        }
    }();

    // F(f then g) is F(f) then F(g) for every composable pair of the source.
    static constexpr bool preserves_all_compositions = [] {
        using Tables = detail::FunctorTables<Source, Target, ObjectMap, MorphismMap>;
        if constexpr (detail::tabled<typename Source::morphisms> &&
                      detail::tabled<typename Target::morphisms>) {
            return Tables::preserves_all_compositions;
        } else {
            return Tables::Reference::preserves_all_compositions;
        }
    }();

    static constexpr bool valid =
        maps_objects && maps_morphisms && maps_identities && preserves_all_compositions;
};

} // namespace Tarvelic
