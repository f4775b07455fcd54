// SPDX-License-Identifier: MIT
#include "category_check/read_adjunction.hpp"

#include "category_check/json_values.hpp"
#include "category_check/read_members.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace CategoryCheck {
namespace {

using namespace detail;
using ondemand::json_type;

// The order carries meaning. each_member hands a member over as its position in member_names, so
// the two lists must agree entry by entry, and read_top takes everything from `objects` on as
// needing both categories. A new member that needs no category belongs before `objects`.
enum Member : std::size_t {
    schema,
    description,
    source,
    target,
    objects,
    morphisms,
    right,
    unit,
    counit,
    member_count
};
constexpr std::array<std::string_view, member_count> member_names{
    "$schema",   "description", "source", "target", "objects",
    "morphisms", "right",       "unit",   "counit"};
constexpr std::string_view adjunction_members =
    "an adjunction: members source, target, objects, morphisms, right, unit and counit";
// Position 0 is objects and 1 is morphisms; read_right branches on these positions.
constexpr std::array<std::string_view, 2> right_names{"objects", "morphisms"};

// Fills `file` member by member. read_top decides the order, read_member stores one member, and
// the complete_ methods find or fill the gaps that are still marked no_morphism.
struct Reader : JsonValues {
    const FunctorPlace& place;
    AdjunctionFile file{};

    // For each member of `from` by name, a member of `to` by name or index; `what` says what the
    // map is ("F", "G", "the unit"), those not given stay no_morphism.
    std::vector<std::size_t> images(ondemand::value& value, Names from, Names to,
                                    std::string_view what) const
    {
        // The result is indexed by the number of the member of `from`, so images[2] belongs to the
        // third name of that list. The two lambdas word the faults for an unknown key and for a
        // repeated one.
        return read_by_name(
            *this, value, from,
            std::string(what) + " as an object that maps each " + std::string(from.kind) + " to " +
                with_article(to.kind),
            [&](std::string_view key) {
                return "an unknown " + std::string(from.kind) + " " + json_string(key) + " in " +
                       std::string(what) + "; expected the name of " + with_article(from.kind);
            },
            [&](std::string_view key) {
                return json_string(key) + " given twice in " + std::string(what) +
                       "; expected it once";
            },
            [&](ondemand::value& member) { return reference(member, to); });
    }

    // C is the functor's source and D its target. Both are references into `file`, so assigning
    // through them stores the category.
    CategoryFile& c() { return file.left.source; }
    CategoryFile& d() { return file.left.target; }

    // G runs from D to C, so the keys are names of D and the values refer to C, the reverse of F.
    // Both categories must have been read before this runs.
    void read_right(ondemand::value& value)
    {
        // The offset is taken before the value is consumed, as the parser moves forward while
        // reading and later faults still need the place.
        const std::size_t at = offset_of(value);
        bool seen[2] = {false, false};
        each_member(as_object(value, "the right adjoint: members objects and morphisms"), at,
                    right_names, [&](std::size_t k, ondemand::value& member) {
                        seen[k] = true;
                        if (k == 0)
                            file.right.objects =
                                images(member, names_of("object of D", d().object_names),
                                       names_of("object of C", c().object_names), "G");
                        else
                            file.right.morphisms =
                                images(member, names_of("morphism of D", d().morphism_names),
                                       names_of("morphism of C", c().morphism_names), "G");
                    });
        // Has to come before complete_map, which indexes both vectors: a member left out would
        // leave its vector empty.
        for (std::size_t k = 0; k < 2; ++k)
            if (!seen[k])
                fail(at, "no member " + json_string(right_names[k]) +
                             "; expected the right adjoint: members objects and morphisms");
        complete_map(file.right, d(), c(), at, "G");
    }

    // Each object has an image; so has each morphism, but that of an identity may be left out:
    // it is the identity of its object's image.
    void complete_map(Tarvelic::FunctorMap& map, const CategoryFile& from, const CategoryFile& to,
                      std::size_t at, std::string_view what) const
    {
        // Objects come first because the image of an omitted identity is worked out below from its
        // object's image.
        for (std::size_t x = 0; x < from.table.object_count(); ++x)
            if (map.objects[x] == Tarvelic::no_morphism)
                fail(at, "no image under " + std::string(what) + " for the object " +
                             json_string(from.object_names[x]) + "; expected one for each object");
        for (std::size_t f = 0; f < from.morphism_names.size(); ++f) {
            if (map.morphisms[f] != Tarvelic::no_morphism)
                continue;
            // An identity starts at its own object, so comparing f with the identity of its source
            // settles whether f is one. If f is the identity of x and x goes to y, the gap is
            // filled with the identity of y.
            const std::size_t x = from.table.source(f);
            if (from.table.identity(x) != f)
                fail(at, "no image under " + std::string(what) + " for the morphism " +
                             json_string(from.morphism_names[f]) +
                             "; expected one for each morphism other than the identities");
            map.morphisms[f] = to.table.identity(map.objects[x]);
        }
    }

    // Unlike the image of an identity, a component cannot be derived from the others, so a gap
    // here is a fault and not something to fill.
    void complete_components(const std::vector<std::size_t>& components, const CategoryFile& of,
                             std::size_t at, std::string_view what) const
    {
        for (std::size_t x = 0; x < components.size(); ++x)
            if (components[x] == Tarvelic::no_morphism)
                fail(at, "no component of " + std::string(what) + " at " +
                             json_string(of.object_names[x]) + "; expected one for each object");
    }

    // Reads one member into `file`. From `objects` on, the cases look names up in C and D, so
    // read_top calls them once both are read.
    void read_member(std::size_t k, ondemand::value& value)
    {
        const std::size_t at = offset_of(value);
        switch (k) {
        case schema:
            as_string(value, "the schema's address as a string");
            break;
        case description:
            as_string(value, "a description as a string");
            break;
        case source:
            c() = read_category_member(*this, value, "source", place);
            break;
        case target:
            d() = read_category_member(*this, value, "target", place);
            break;
        case objects:
            // Gaps in F's two maps are left as no_morphism here, since objects and morphisms may
            // come in either order; read_top completes them when both are in.
            file.left.object_image = images(value, names_of("object of C", c().object_names),
                                            names_of("object of D", d().object_names), "F");
            break;
        case morphisms:
            file.left.morphism_image = images(value, names_of("morphism of C", c().morphism_names),
                                              names_of("morphism of D", d().morphism_names), "F");
            break;
        case right:
            read_right(value);
            break;
        // The unit gives each object of C a morphism of C, and the counit below does the same
        // within D. What is settled here is that each component is given and names a morphism, not
        // where that morphism starts or ends.
        case unit:
            file.unit = images(value, names_of("object of C", c().object_names),
                               names_of("morphism of C", c().morphism_names), "the unit");
            complete_components(file.unit, c(), at, "the unit");
            break;
        case counit:
            file.counit = images(value, names_of("object of D", d().object_names),
                                 names_of("morphism of D", d().morphism_names), "the counit");
            complete_components(file.counit, d(), at, "the counit");
            break;
        }
    }

    // The categories first, then the rest, which needs their names: a member that comes before
    // them waits, and is found again at the end. F's images wait for the right adjoint's check
    // of its own: both are completed where read.
    void read_top(ondemand::document& document, ondemand::value& root)
    {
        const std::size_t root_at = offset_of(root);
        ondemand::object top = as_object(root, adjunction_members);
        std::array<std::optional<std::size_t>, member_count> seen{};
        std::array<bool, member_count> waiting{};
        each_member(top, root_at, member_names, [&](std::size_t k, ondemand::value& value) {
            // Recorded before the member is read, so when a later member finds source and target
            // both seen, both have already been stored.
            seen[k] = offset_of(value);
            // In a file ordered source, unit, target, the unit waits because the target has not
            // been seen; a counit after the target is read at once.
            waiting[k] = k >= objects && !(seen[source] && seen[target]);
            if (!waiting[k])
                read_member(k, value);
        });
        // A current location after the root object means that more text follows it. This is asked
        // before the waiting members are looked up, since that search moves the parser away from
        // the end.
        const char* rest = nullptr;
        if (document.current_location().get(rest) == simdjson::SUCCESS)
            broken(simdjson::TRAILING_CONTENT, static_cast<std::size_t>(rest - text.data()));
        // The schema and the description may be absent. The others must be there, which also makes
        // the dereferences of `seen` below valid.
        for (const std::size_t k : {source, target, objects, morphisms, right, unit, counit})
            if (!seen[k])
                fail(root_at, "no member " + json_string(member_names[k]) + "; expected " +
                                  std::string(adjunction_members));
        // Waiting members are read in the order of Member, not in the order of the file.
        for (std::size_t k = objects; k < member_count; ++k) {
            if (!waiting[k])
                continue;
            ondemand::value value = take(top.find_field_unordered(member_names[k]), *seen[k]);
            read_member(k, value);
        }
        // F is completed last, so a missing image of F is reported after any fault in the right
        // adjoint, the unit or the counit. complete_map works on a FunctorMap, so the two vectors
        // are put into one and moved back. A gap in either is reported at the member objects.
        Tarvelic::FunctorMap left{file.left.object_image, file.left.morphism_image};
        complete_map(left, c(), d(), *seen[objects], "F");
        file.left.object_image = std::move(left.objects);
        file.left.morphism_image = std::move(left.morphisms);
    }
};

} // namespace

std::variant<AdjunctionFile, Fault> read_adjunction(simdjson::padded_string_view text,
                                                    const FunctorPlace& place)
{
    return read_document<Reader>(text, place, adjunction_members);
}

} // namespace CategoryCheck
