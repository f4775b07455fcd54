// SPDX-License-Identifier: MIT
#include "category_check/read_presentation.hpp"

#include <utility>

namespace CategoryCheck {
namespace {

using namespace detail;
using ondemand::json_type;

// Turns the generators and equations of a presentation into numbered form, and parses a path
// written as plain text. read_presentation runs Reader over an object whose members were located
// earlier: generators first, because the paths in equations refer to them by number, then the
// equations if there are any. Reader gathers its results in one PresentationFile, and its
// `generators` resolver looks names up in that file's own list. path_of works apart from Reader on
// a finished PresentationFile, and returns what is wrong as a string instead of failing through
// JsonValues.
constexpr std::string_view path_expected =
    "a path: an array of generators in \"then\" order, or {\"identity\": OBJECT} for the empty "
    "path of an object";

// `generators` points at file.generator_names inside this same object, so a Reader must stay where
// it was built: a copy would go on resolving names in the original's list.
struct Reader {
    const JsonValues& values;
    const Names& objects;
    PresentationFile file{};
    Names generators{"generator", &file.generator_names};

    std::string object_text(std::size_t x) const { return json_string((*objects.list)[x]); }
    std::string generator_text(std::size_t g) const { return json_string(file.generator_names[g]); }

    void read_generators(ondemand::value& value)
    {
        static constexpr std::array<std::string_view, 3> names{"name", "source", "target"};
        auto& presentation = file.presentation;
        for (auto element : values.as_array(value, "an array of generators")) {
            ondemand::value generator = values.next_of(std::move(element), value);
            const std::size_t at = values.offset_of(generator);
            // no_morphism marks an end that has not been read yet, although the slots hold object
            // numbers. The check after the members looks for it.
            std::array<std::size_t, 2> ends{Tarvelic::no_morphism, Tarvelic::no_morphism};
            bool named = false;
            values.each_member(
                values.as_object(generator, "a generator: an object with name, source and target"),
                at, names, [&](std::size_t k, ondemand::value& member) {
                    // k follows `names`: 0 is the name, while 1 and 2 are source and target,
                    // stored in ends[0] and ends[1].
                    if (k == 0) {
                        values.add_name(generators, member);
                        named = true;
                    } else {
                        ends[k - 1] = values.reference(member, objects);
                    }
                });
            // Reports the first absent member in the order name, source, target: a generator with
            // only a name is refused for its source.
            for (std::size_t k = 0; k < 3; ++k)
                if (k == 0 ? !named : ends[k - 1] == Tarvelic::no_morphism)
                    values.fail(at, "no member " + json_string(names[k]) +
                                        "; expected a generator's name, source and target");
            // One entry goes in for each name added above, so a generator's number indexes both
            // generator_names and presentation.generators. Skipping either step would shift the
            // numbers that follow.
            presentation.generators.push_back({ends[0], ends[1]});
        }
    }

    // A path of generators, each meeting the one before it, or the empty path of an object.
    Tarvelic::Path read_path(ondemand::value& value)
    {
        const std::size_t at = values.offset_of(value);
        const auto& presentation = file.presentation;
        Tarvelic::Path path;
        // The object form returns from inside this block with path.generators empty and
        // path.object saying whose identity it is. What comes after deals with the array form
        // alone.
        if (values.type_of(value) == json_type::object) {
            static constexpr std::array<std::string_view, 1> names{"identity"};
            bool given = false;
            values.each_member(values.as_object(value, path_expected), at, names,
                               [&](std::size_t, ondemand::value& member) {
                                   path.object = values.reference(member, objects);
                                   given = true;
                               });
            if (!given)
                values.fail(at, "no member \"identity\"; expected {\"identity\": OBJECT} for the "
                                "empty path of an object");
            return path;
        }
        for (auto element : values.as_array(value, path_expected)) {
            ondemand::value generator = values.next_of(std::move(element), value);
            const std::size_t generator_at = values.offset_of(generator);
            const std::size_t g = values.reference(generator, generators);
            // With f from A to B and g from B to C, [f, g] passes because f ends at B, where g
            // starts. [g, f] is refused at f, since g ends at C and f starts at A. The first
            // generator has nothing before it to meet.
            if (!path.generators.empty()) {
                const std::size_t before = path.generators.back();
                const std::size_t meets = presentation.generators[before].target;
                if (presentation.generators[g].source != meets)
                    values.fail(generator_at, generator_text(before) + " ends at " +
                                                  object_text(meets) + " and " + generator_text(g) +
                                                  " starts at " +
                                                  object_text(presentation.generators[g].source) +
                                                  "; expected consecutive generators that meet");
            }
            path.generators.push_back(g);
        }
        // Only an array without entries gets here with no generators, and it does not say which
        // object it belongs to.
        if (path.generators.empty()) {
            // With one object, the empty path can be none but its identity.
            if (presentation.objects != 1)
                values.fail(at, "an empty path without an object; expected {\"identity\": "
                                "OBJECT} for the empty path of an object");
            // The sole object has number 0.
            path.object = 0;
        }
        return path;
    }

    void read_equations(ondemand::value& value)
    {
        auto& presentation = file.presentation;
        for (auto element : values.as_array(value, "an array of equations [left, right]")) {
            ondemand::value equation = values.next_of(std::move(element), value);
            const std::size_t at = values.offset_of(equation);
            std::array<Tarvelic::Path, 2> sides{};
            std::size_t k = 0;
            for (auto entry : values.as_array(equation, "an equation [left, right] of two paths")) {
                ondemand::value side = values.take(std::move(entry), at);
                // Tested before the store, so a third entry is refused at its own offset and
                // sides[2] is never written.
                if (k == 2)
                    values.fail(values.offset_of(side),
                                "a third entry; expected two paths, [left, right]");
                sides[k++] = read_path(side);
            }
            // A third entry was refused above, so k is 0 or 1 here.
            if (k != 2)
                values.fail(at, std::to_string(k) + (k == 1 ? " entry" : " entries") +
                                    "; expected two paths, [left, right]");
            const auto ends = [&](const Tarvelic::Path& path) {
                return object_text(path_source(presentation, path)) + " to " +
                       object_text(path_target(presentation, path));
            };
            // Two sides can be equal only as morphisms between the same objects. With f from A to
            // B and g from B to A, [f, g] may be equated with the identity of A, as both run from
            // A to A, but not with f alone.
            if (path_source(presentation, sides[0]) != path_source(presentation, sides[1]) ||
                path_target(presentation, sides[0]) != path_target(presentation, sides[1]))
                values.fail(at, "the left side runs from " + ends(sides[0]) +
                                    " and the right side from " + ends(sides[1]) +
                                    "; expected two sides with the same ends");
            presentation.equations.push_back({std::move(sides[0]), std::move(sides[1])});
        }
    }
};

} // namespace

PresentationFile detail::read_presentation(const JsonValues& values, ondemand::object& top,
                                           const Names& objects, std::size_t generators_at,
                                           std::optional<std::size_t> equations_at)
{
    Reader reader{values, objects};
    // Set before any path is read, because read_path asks this count whether an empty array can
    // stand for an identity.
    reader.file.presentation.objects = objects.list->size();
    // The members are looked up by name, so the generators are read before the equations even
    // where the text has them the other way round.
    ondemand::value generators =
        values.take(top.find_field_unordered(presentation_members[0]), generators_at);
    reader.read_generators(generators);
    if (equations_at) {
        ondemand::value equations =
            values.take(top.find_field_unordered(presentation_members[1]), *equations_at);
        reader.read_equations(equations);
    }
    // A member of a local variable is not moved implicitly on return; without std::move the whole
    // file would be copied.
    return std::move(reader.file);
}

std::variant<Tarvelic::Path, std::string>
path_of(std::string_view text, const PresentationFile& file, const NameList& objects)
{
    const auto& presentation = file.presentation;
    Tarvelic::Path path;
    // A generator's name first, so that one named like an identity is itself.
    const auto generator_named = [&](std::string_view name) {
        for (std::size_t g = 0; g < file.generator_names.size(); ++g)
            if (file.generator_names[g] == name)
                return g;
        return no_name;
    };
    if (text.starts_with(identity_prefix) && generator_named(text) == no_name) {
        // All that follows the prefix is taken as the object's name: 1_A gives A.
        const std::string_view object = text.substr(identity_prefix.size());
        for (std::size_t x = 0; x < objects.size(); ++x)
            if (objects[x] == object) {
                path.object = x;
                return path;
            }
        return "the identity of an unknown object " + json_string(object);
    }
    // Without this test the loop below would look up one empty name and report an unknown
    // generator.
    if (text.empty())
        return std::string("an empty path; expected generators joined by ';', or 1_OBJECT for an "
                           "identity");
    // Each turn takes the name up to the next separator; min turns "not found" into the rest's
    // full length. For f;g the first end is 1, f is kept and two characters are dropped, then g
    // fills the rest and the loop stops. For f; the rest becomes empty and is still looked up, as
    // an empty name.
    for (std::string_view rest = text;;) {
        const std::size_t end = std::min(rest.find(path_separator), rest.size());
        const std::string_view name = rest.substr(0, end);
        const std::size_t g = generator_named(name);
        if (g == no_name)
            return "unknown generator " + json_string(name);
        // The same rule as in read_path, with the fault returned as text. The names come from
        // `file` and `objects`, so both must belong to the presentation the numbers refer to.
        if (!path.generators.empty()) {
            const std::size_t before = path.generators.back();
            const std::size_t meets = presentation.generators[before].target;
            if (presentation.generators[g].source != meets)
                return json_string(file.generator_names[before]) + " ends at " +
                       json_string(objects[meets]) + " and " + json_string(name) + " starts at " +
                       json_string(objects[presentation.generators[g].source]) +
                       "; expected consecutive generators that meet";
        }
        path.generators.push_back(g);
        // Tested after the generator is stored, so that the last name is kept too.
        if (end == rest.size())
            break;
        rest.remove_prefix(end + path_separator.size());
    }
    return path;
}

} // namespace CategoryCheck
