// SPDX-License-Identifier: MIT
#pragma once

// The questions of limits and colimits asked of a category given as a table, one driver for run
// time (category/limits_table.hpp) and constant expressions (category/limits_data.hpp): the named
// kinds as diagrams in a view of the table (its opposite for a colimit), each decided by
// limit_search.hpp, or on the bitsets of limit_meets.hpp where the table is a preorder, and the
// answers in the public types.

#include "../limits.hpp"
#include "limit_buffer.hpp"
#include "limit_meets.hpp"
#include "limit_search.hpp"

#include <cstddef>

namespace Tarvelic::detail {

template <std::size_t Legs> constexpr Cone<Legs> cone_of(const ConeStore& s, std::size_t c)
{
    Cone<Legs> cone;
    if (c == no_index) {
        return cone;
    }
    cone.apex = s.apex[c];
    const std::size_t* legs = s.legs_of(c);
    if constexpr (Legs == legs_at_run_time) {
        cone.legs.assign(legs, legs + s.legs);
    } else {
        for (std::size_t j = 0; j < s.legs && j < Legs; ++j) {
            cone.legs[j] = legs[j];
        }
    }
    return cone;
}

template <std::size_t Legs>
constexpr LimitAnswer<Legs> answer_of(const ConeSearch& s, const LimitQuestion& question)
{
    LimitAnswer<Legs> answer;
    answer.question = question;
    answer.exists = s.exists;
    answer.cones = s.enumerated;
    if (s.exists) {
        answer.limit = cone_of<Legs>(s.cones, s.limit);
        return answer;
    }
    answer.failure.fault = s.fault;
    answer.failure.first = cone_of<Legs>(s.cones, s.first);
    answer.failure.second = cone_of<Legs>(s.cones, s.second);
    answer.failure.weakly_terminal = s.proofs.size();
    for (std::size_t i = 0; i < s.proofs.size(); ++i) {
        const MediatorProof& p = s.proofs[i];
        const TwoMediators<Legs> proof{cone_of<Legs>(s.cones, p.onto),
                                       cone_of<Legs>(s.cones, p.from), p.first, p.second};
        if constexpr (Legs == legs_at_run_time) {
            answer.failure.mediators.push_back(proof);
        } else if (i < proofs_at_compile_time) {
            answer.failure.mediators[i] = proof;
        }
    }
    return answer;
}

// A named kind as a diagram of at most three objects and two arrows, in a view.
struct NamedDiagram {
    std::size_t object[3]{};
    std::size_t source[2]{};
    std::size_t target[2]{};
    std::size_t image[2]{};
    std::size_t objects = 0;
    std::size_t arrows = 0;

    constexpr LimitDiagram diagram() const
    {
        return {objects, object, arrows, source, target, image};
    }
};

// The diagram of a question of kind terminal_object, binary_product, equalizer or pullback: the
// legs of a coequalizer of f, g: A -> B are from A then B, as the equalizer's go to A then B, and
// those of a pushout of f: C -> A, g: C -> B from A, B and C.
template <class View> constexpr NamedDiagram named_diagram(const View& v, const LimitQuestion& q)
{
    NamedDiagram d;
    const std::size_t f = q.first;
    const std::size_t g = q.second;
    switch (q.kind) {
    case LimitKind::terminal_object:
    case LimitKind::diagram:
        break;
    case LimitKind::binary_product:
        d.objects = 2;
        d.object[0] = f;
        d.object[1] = g;
        break;
    case LimitKind::equalizer: {
        d.objects = 2;
        d.arrows = 2;
        const std::size_t from = v.opposite ? 1 : 0;
        d.object[from] = v.source(f);
        d.object[1 - from] = v.target(f);
        d.source[0] = d.source[1] = from;
        d.target[0] = d.target[1] = 1 - from;
        d.image[0] = f;
        d.image[1] = g;
        break;
    }
    case LimitKind::pullback:
        d.objects = 3;
        d.arrows = 2;
        d.object[0] = v.source(f);
        d.object[1] = v.source(g);
        d.object[2] = v.target(f);
        d.source[0] = 0;
        d.source[1] = 1;
        d.target[0] = d.target[1] = 2;
        d.image[0] = f;
        d.image[1] = g;
        break;
    }
    return d;
}

// One diagram decided: on the meets of a preorder where `rows` is given, else by its cones.
template <class View>
constexpr ConeSearch decide_diagram(const View& v, const MeetRows* rows, const LimitDiagram& d,
                                    std::size_t most)
{
    // Not a conditional expression: GCC destroys the arms' temporaries twice in constant
    // evaluation.
    if (rows != nullptr) {
        return search_meets(v, *rows, d);
    }
    return search_cones(v, d, most);
}

constexpr LimitSide side_of(LimitProperty property)
{
    return static_cast<std::size_t>(property) >= 4 ? LimitSide::colimit : LimitSide::limit;
}
constexpr LimitKind kind_of(LimitProperty property)
{
    return static_cast<LimitKind>(static_cast<std::size_t>(property) % 4);
}

// How many diagrams a property has: 1, the pairs a <= b, the pairs f < g of each hom-set, the
// pairs f <= g of each group of morphisms with one end in the view.
template <class Table> constexpr std::size_t diagram_count(const Table& t, LimitProperty property)
{
    const std::size_t n = t.object_count;
    std::size_t count = 0;
    switch (kind_of(property)) {
    case LimitKind::terminal_object:
    case LimitKind::diagram:
        return 1;
    case LimitKind::binary_product:
        return n * (n + 1) / 2;
    case LimitKind::equalizer:
        for (std::size_t x = 0; x < n; ++x) {
            std::size_t run = 0;
            for (std::size_t k = t.out_begin[x]; k < t.out_begin[x + 1]; ++k) {
                run = k > t.out_begin[x] && t.out_target[k] == t.out_target[k - 1] ? run + 1 : 0;
                count += run;
            }
        }
        return count;
    case LimitKind::pullback:
        if (side_of(property) == LimitSide::colimit) {
            for (std::size_t x = 0; x < n; ++x) {
                const std::size_t d = t.out_count(x);
                count += d * (d + 1) / 2;
            }
            return count;
        }
        {
            LimitBuffer<std::size_t> into(n);
            for (std::size_t f = 0; f < t.morphism_count; ++f) {
                ++into[t.target[f]];
            }
            for (std::size_t x = 0; x < n; ++x) {
                count += into[x] * (into[x] + 1) / 2;
            }
        }
        return count;
    }
    return count;
}

// Every diagram of each property asked, in the order limits.hpp states, handed to
// sink.answer(property, question, search), after sink.start(property, diagram_count) for each
// property. `use_meets` lets a preorder take the bitset route.
template <class Table, class Sink>
constexpr void search_limit_properties(const Table& t, const LimitProperties& which, Sink& sink,
                                       std::size_t most, bool use_meets = true)
{
    const std::size_t n = t.object_count;
    const std::size_t m = t.morphism_count;
    const bool preorder = use_meets && is_preorder_table(t);
    for (std::size_t p = 0; p < limit_property_count; ++p) {
        if (!which.asked[p]) {
            continue;
        }
        const LimitProperty property = static_cast<LimitProperty>(p);
        sink.start(property, diagram_count(t, property));
        const LimitSide side = side_of(property);
        const LimitView<Table> v{&t, side == LimitSide::colimit};
        MeetRows rows;
        if (preorder) {
            rows = meet_rows(v);
        }
        auto ask = [&](const LimitQuestion& q) {
            const NamedDiagram d = named_diagram(v, q);
            sink.answer(property, q,
                        decide_diagram(v, preorder ? &rows : nullptr, d.diagram(), most));
        };
        switch (kind_of(property)) {
        case LimitKind::terminal_object:
        case LimitKind::diagram:
            ask({LimitKind::terminal_object, side});
            break;
        case LimitKind::binary_product:
            for (std::size_t a = 0; a < n; ++a) {
                for (std::size_t b = a; b < n; ++b) {
                    ask({LimitKind::binary_product, side, a, b});
                }
            }
            break;
        case LimitKind::equalizer:
            for (std::size_t f = 0; f < m; ++f) {
                const Range r = hom_in_out_list(t, t.source[f], t.target[f]);
                for (std::size_t k = r.first; k < r.last; ++k) {
                    if (t.out[k] > f) {
                        ask({LimitKind::equalizer, side, f, t.out[k]});
                    }
                }
            }
            break;
        case LimitKind::pullback: {
            // The morphisms by their end in the view (target for a cospan, source for a span),
            // each group in ascending order.
            LimitBuffer<std::size_t> begin(n + 2);
            LimitBuffer<std::size_t> by_end(m);
            for (std::size_t f = 0; f < m; ++f) {
                ++begin[v.target(f) + 2];
            }
            for (std::size_t y = 0; y < n; ++y) {
                begin[y + 2] += begin[y + 1];
            }
            for (std::size_t f = 0; f < m; ++f) {
                by_end[begin[v.target(f) + 1]++] = f;
            }
            for (std::size_t f = 0; f < m; ++f) {
                const std::size_t c = v.target(f);
                for (std::size_t k = begin[c]; k < begin[c + 1]; ++k) {
                    if (by_end[k] >= f) {
                        ask({LimitKind::pullback, side, f, by_end[k]});
                    }
                }
            }
            break;
        }
        }
    }
}

// A functor from a shape category as a diagram in a view: the image of every object, and of
// every morphism of the shape that is not an identity as an arrow, reversed for a colimit.
struct FunctorDiagram {
    LimitBuffer<std::size_t> object;
    LimitBuffer<std::size_t> source;
    LimitBuffer<std::size_t> target;
    LimitBuffer<std::size_t> image;

    constexpr LimitDiagram diagram() const
    {
        return {object.size(), object.data(), image.size(),
                source.data(), target.data(), image.data()};
    }
};

template <class Shape>
constexpr FunctorDiagram functor_diagram(const Shape& shape, const std::size_t* object_image,
                                         const std::size_t* morphism_image, LimitSide side)
{
    FunctorDiagram d;
    for (std::size_t j = 0; j < shape.object_count; ++j) {
        d.object.push_back(object_image[j]);
    }
    for (std::size_t u = 0; u < shape.morphism_count; ++u) {
        if (shape.is_identity(u)) {
            continue;
        }
        const bool reversed = side == LimitSide::colimit;
        d.source.push_back(reversed ? shape.target[u] : shape.source[u]);
        d.target.push_back(reversed ? shape.source[u] : shape.target[u]);
        d.image.push_back(morphism_image[u]);
    }
    return d;
}

} // namespace Tarvelic::detail
