// SPDX-License-Identifier: MIT
#include "category_check/read_functor.hpp"

#include "category/generator_functor.hpp"
#include "category_check/json_values.hpp"
#include "category_check/read_members.hpp"
#include "category_check/read_presentation.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace CategoryCheck {
namespace {

using namespace detail;
using ondemand::json_type;

// The order is that of member_names, so one number serves as the index of a member's name, of its
// entries in `seen` and `waiting`, and as the case in read_member. A new member goes into both
// lists at the same place, before member_count, which sizes the arrays.
enum Member : std::size_t { schema, description, source, target, objects, morphisms, member_count };
constexpr std::array<std::string_view, member_count> member_names{
    "$schema", "description", "source", "target", "objects", "morphisms"};
constexpr std::string_view functor_members =
    "a functor: members source, target, objects and morphisms";

struct Reader : JsonValues {
    const FunctorPlace& place;
    FunctorFile file{};

    // The image of each source object or morphism, by its name in the source, as a target
    // object or morphism, by name or index; those not given stay no_morphism.
    // Morphisms of a presented target may be written as paths of its generators, too.
    std::vector<std::size_t> images(ondemand::value& value, Names from, Names to,
                                    bool morphisms = false) const
    {
        const std::string kind(from.kind.substr(0, from.kind.find(' ')));
        return read_by_name(
            *this, value, from,
            "an object that maps each " + kind + " of the source to one of the target",
            [&](std::string_view key) {
                return "the image of an unknown " + std::string(from.kind) + " " +
                       json_string(key) + "; expected the name of " + with_article(from.kind);
            },
            [&](std::string_view key) {
                return "the image of " + json_string(key) + " given twice; expected one for each " +
                       kind;
            },
            [&](ondemand::value& member) {
                return morphisms ? target_morphism(member, to) : reference(member, to);
            });
    }

    // A morphism of the target by name or index; where the target is a presentation, also a path
    // of its generators written as its morphisms are named ("s1;s2"), taken to its normal form.
    std::size_t target_morphism(ondemand::value& value, const Names& to) const
    {
        const auto* presented = file.target.presentation.get();
        if (presented == nullptr || type_of(value) != json_type::string)
            return reference(value, to);
        const std::size_t at = offset_of(value);
        const std::string_view name = take(value.get_string(), at);
        if (const std::size_t m = number_of(to.numbers, *to.list, name); m != no_name)
            return m;
        auto path = path_of(name, *presented, file.target.object_names);
        if (const auto* wrong = std::get_if<std::string>(&path))
            fail(at, "the path " + json_string(name) + " of the target: " + *wrong +
                         "; expected a morphism of the target or a path of its generators");
        return Tarvelic::morphism_of(presented->presented, std::get<Tarvelic::Path>(path));
    }

    // The image of each generator of a presented source: a morphism of the target, or a path of
    // them in "then" order, composed in the target.
    std::vector<std::size_t> generator_images(ondemand::value& value)
    {
        Names from = names_of("generator of the source", file.source.presentation->generator_names);
        const Names to = names_of("morphism of the target", file.target.morphism_names);
        return read_by_name(
            *this, value, from,
            "an object that maps each generator of the source to a morphism of the target, or a "
            "path of them",
            [&](std::string_view key) {
                return "the image of an unknown generator of the source " + json_string(key) +
                       "; expected the name of a generator";
            },
            [&](std::string_view key) {
                return "the image of " + json_string(key) +
                       " given twice; expected one for each generator";
            },
            [&](ondemand::value& member) { return generator_image(member, to); });
    }

    // A morphism of the target, or a path of them composed in the target.
    std::size_t generator_image(ondemand::value& member, const Names& to) const
    {
        if (type_of(member) != json_type::array)
            return target_morphism(member, to);
        const std::size_t member_at = offset_of(member);
        const auto& target = file.target.table;
        std::size_t slot = Tarvelic::no_morphism;
        for (auto element : as_array(member, "a path of morphisms of the target")) {
            ondemand::value step = next_of(std::move(element), member);
            const std::size_t step_at = offset_of(step);
            const std::size_t m = target_morphism(step, to);
            if (slot == Tarvelic::no_morphism) {
                slot = m;
                continue;
            }
            if (target.target(slot) != target.source(m))
                fail(step_at, json_string(file.target.morphism_names[slot]) + " ends at " +
                                  json_string(file.target.object_names[target.target(slot)]) +
                                  " and " + json_string(file.target.morphism_names[m]) +
                                  " starts at " +
                                  json_string(file.target.object_names[target.source(m)]) +
                                  "; expected morphisms of the target that meet");
            // A target that is no category may lack the composite, which the path needs.
            const std::size_t composite = target.composite(slot, m);
            if (composite == Tarvelic::no_morphism)
                fail(step_at, json_string(file.target.morphism_names[slot]) + " then " +
                                  json_string(file.target.morphism_names[m]) +
                                  " is not given in the target; expected a path whose "
                                  "composite the target gives");
            slot = composite;
        }
        if (slot == Tarvelic::no_morphism)
            fail(member_at, "an empty path; expected a morphism of the target, or a path of "
                            "one or more");
        return slot;
    }

    void read_member(std::size_t k, ondemand::value& value)
    {
        switch (k) {
        case schema:
            as_string(value, "the schema's address as a string");
            break;
        case description:
            as_string(value, "a description as a string");
            break;
        case source:
            file.source = read_category_member(*this, value, "source", place);
            break;
        case target:
            file.target = read_category_member(*this, value, "target", place);
            break;
        case objects:
            file.object_image =
                images(value, names_of("object of the source", file.source.object_names),
                       names_of("object of the target", file.target.object_names));
            break;
        case morphisms:
            if (file.source.presentation) {
                file.generator_image = generator_images(value);
                break;
            }
            file.morphism_image =
                images(value, names_of("morphism of the source", file.source.morphism_names),
                       names_of("morphism of the target", file.target.morphism_names), true);
            break;
        }
    }

    // Each source object has an image; so has each morphism, but that of an identity may be left
    // out: it is the identity of its object's image.
    void complete_images(std::size_t objects_at, std::size_t morphisms_at)
    {
        const auto& s = file.source;
        for (std::size_t x = 0; x < s.table.object_count(); ++x)
            if (file.object_image[x] == Tarvelic::no_morphism)
                fail(objects_at, "no image for the object " + json_string(s.object_names[x]) +
                                     "; expected one for each object of the source");
        if (s.presentation) {
            const auto& generators = s.presentation->generator_names;
            for (std::size_t g = 0; g < generators.size(); ++g)
                if (file.generator_image[g] == Tarvelic::no_morphism)
                    fail(morphisms_at, "no image for the generator " + json_string(generators[g]) +
                                           "; expected one for each generator of the source");
            // Each morphism's image is its normal form's.
            file.morphism_image =
                Tarvelic::morphism_images(s.presentation->presented, file.target.table,
                                          file.object_image, file.generator_image);
            return;
        }
        for (std::size_t f = 0; f < s.morphism_names.size(); ++f) {
            if (file.morphism_image[f] != Tarvelic::no_morphism)
                continue;
            const std::size_t x = s.table.source(f);
            if (s.table.identity(x) != f)
                fail(morphisms_at, "no image for the morphism " + json_string(s.morphism_names[f]) +
                                       "; expected one for each morphism of the source other "
                                       "than its identities");
            file.morphism_image[f] = file.target.table.identity(file.object_image[x]);
        }
    }

    void read_top(ondemand::document& document, ondemand::value& root)
    {
        read_top(&document, root);
    }

    // The categories first, then the images, which need their names: an image that comes before
    // them waits, and is found again at the end. A functor inside another file has no document
    // of its own, whose end would be checked.
    void read_top(ondemand::document* document, ondemand::value& root)
    {
        const std::size_t root_at = offset_of(root);
        ondemand::object top = as_object(root, functor_members);
        std::array<std::optional<std::size_t>, member_count> seen{};
        std::array<bool, member_count> waiting{};
        each_member(top, root_at, member_names, [&](std::size_t k, ondemand::value& value) {
            seen[k] = offset_of(value);
            waiting[k] = (k == objects || k == morphisms) && !(seen[source] && seen[target]);
            if (!waiting[k])
                read_member(k, value);
        });
        const char* rest = nullptr;
        if (document != nullptr && document->current_location().get(rest) == simdjson::SUCCESS)
            broken(simdjson::TRAILING_CONTENT, static_cast<std::size_t>(rest - text.data()));
        for (const std::size_t k : {source, target, objects, morphisms})
            if (!seen[k])
                fail(root_at, "no member " + json_string(member_names[k]) + "; expected " +
                                  std::string(functor_members));
        for (const std::size_t k : {objects, morphisms}) {
            if (!waiting[k])
                continue;
            ondemand::value value = take(top.find_field_unordered(member_names[k]), *seen[k]);
            read_member(k, value);
        }
        complete_images(*seen[objects], *seen[morphisms]);
    }
};

} // namespace

std::variant<FunctorFile, Fault> read_functor(simdjson::padded_string_view text,
                                              const FunctorPlace& place)
{
    return read_document<Reader>(text, place, functor_members);
}

FunctorFile detail::read_functor_value(const JsonValues& values, ondemand::value& value,
                                       const FunctorPlace& place)
{
    Reader reader{values, place};
    reader.read_top(nullptr, value);
    return std::move(reader.file);
}

} // namespace CategoryCheck
