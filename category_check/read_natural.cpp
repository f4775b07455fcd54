// SPDX-License-Identifier: MIT
#include "category_check/read_natural.hpp"

#include "category_check/json_values.hpp"
#include "category_check/read_members.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace CategoryCheck {
namespace {

using namespace detail;
using ondemand::json_type;

// Reads a natural transformation from JSON text into a NaturalFile. read_natural hands the text to
// read_document with Reader, whose read_top walks the top object once, passes members to
// read_member and then demands first, second and components. A functor is read in place or from a
// file of its own. The components are resolved against names held in the first functor, so both
// functors must be read and pass same_ends before components_of runs. The enumerators index
// member_names and `seen`, so their order must match that of the names.
enum Member : std::size_t { schema, description, first, second, components, member_count };
constexpr std::array<std::string_view, member_count> member_names{"$schema", "description", "first",
                                                                  "second", "components"};
constexpr std::string_view natural_members =
    "a natural transformation: members first, second and components";

// `place` is a reference, so the caller's FunctorPlace must outlive the reader. `file` fills as
// the members are read, and later steps look up what earlier ones put there.
struct Reader : JsonValues {
    const FunctorPlace& place;
    NaturalFile file{};

    // The JSON type picks the form. A string is a path for functor_file to open; an object is read
    // with the same `place`, so paths inside it start from this file's folder. The offset is taken
    // before reading moves the parser on.
    FunctorFile functor(ondemand::value& value, std::string_view which)
    {
        const std::size_t at = offset_of(value);
        switch (type_of(value)) {
        case json_type::string:
            return functor_file(as_name(value, "the path of a functor file"), at, which);
        case json_type::object:
            return read_functor_value(*this, value, place);
        default:
            wrong_type(value, "the path of a functor file, or a functor");
        }
    }

    FunctorFile functor_file(std::string_view name, std::size_t at, std::string_view which) const
    {
        auto [path, text] = read_beside(*this, place, name, at,
                                        "the " + std::string(which) + " functor", "functor");
        // Only file and folder change in the copy. Paths inside the functor file are thus relative
        // to its own folder: for a/b/f.json that is a/b.
        FunctorPlace inner = place;
        inner.file = path;
        inner.folder = std::filesystem::path(path).parent_path();
        auto read = read_functor(text, inner);
        // read_functor returns its fault as a value. It is thrown on unchanged, so it still names
        // the file it was found in.
        if (auto* fault = std::get_if<Fault>(&read))
            throw std::move(*fault);
        return std::move(std::get<FunctorFile>(read));
    }

    // The component at each object of the source, by its name, as a morphism of the target by
    // name or index.
    std::vector<std::size_t> components_of(ondemand::value& value)
    {
        // Kept for the missing-component fault below, which has no member of its own to point at.
        const std::size_t at = offset_of(value);
        CategoryFile& source = file.first.source;
        const Names morphisms =
            names_of("morphism of the target", file.first.target.morphism_names);
        // The result is indexed by object number, whatever the order of the keys, and a slot that
        // no key fills holds no_morphism. With objects A and B, {"B": "g"} fills component[1] and
        // leaves component[0] unset, so the loop below refuses it for A.
        std::vector<std::size_t> component = read_by_name(
            *this, value, names_of("object of the source", source.object_names),
            "an object that gives for each object of the source its component, a morphism of the "
            "target",
            [](std::string_view key) {
                return "a component for an unknown object " + json_string(key) +
                       "; expected the name of an object of the source";
            },
            [](std::string_view key) {
                return "the component for " + json_string(key) +
                       " given twice; expected one for each object";
            },
            [&](ondemand::value& member) { return reference(member, morphisms); });
        for (std::size_t x = 0; x < component.size(); ++x)
            if (component[x] == Tarvelic::no_morphism)
                fail(at, "no component for the object " + json_string(source.object_names[x]) +
                             "; expected one for each object of the source");
        return component;
    }

    // k is a Member. The schema and the description are checked to be strings and then dropped.
    // The components case reads file.first, so it must not run before that is filled.
    void read_member(std::size_t k, ondemand::value& value)
    {
        switch (k) {
        case schema:
            as_string(value, "the schema's address as a string");
            break;
        case description:
            as_string(value, "a description as a string");
            break;
        case first:
            file.first = functor(value, "first");
            break;
        case second:
            file.second = functor(value, "second");
            break;
        case components:
            file.components = components_of(value);
            break;
        }
    }

    // Both functors run between the same two categories.
    void same_ends(std::size_t second_at) const
    {
        // The categories are compared by content, since each functor holds its own copies. The
        // fault points at the second functor, because the first one sets the ends.
        if (!same_category(file.first.source, file.second.source))
            fail(second_at, "the second functor's source is not the first's; expected the same "
                            "category, its names, ends, identities and composites");
        if (!same_category(file.first.target, file.second.target))
            fail(second_at, "the second functor's target is not the first's; expected the same "
                            "category, its names, ends, identities and composites");
    }

    // The functors first, then the components, which need their names: components that come
    // before them wait, and are found again at the end.
    void read_top(ondemand::document& document, ondemand::value& root)
    {
        const std::size_t root_at = offset_of(root);
        ondemand::object top = as_object(root, natural_members);
        // The offset of each member by its Member index. An empty slot means the member is absent;
        // a filled one later serves as the place of a fault.
        std::array<std::optional<std::size_t>, member_count> seen{};
        bool waiting = false;
        each_member(top, root_at, member_names, [&](std::size_t k, ondemand::value& value) {
            seen[k] = offset_of(value);
            // One functor is not enough: in the order first, components, second the components
            // still wait, since same_ends needs both.
            if (k == components && !(seen[first] && seen[second])) {
                waiting = true;
                return;
            }
            // Compared before the components are read, so a mismatch is reported as such and not
            // as an unknown name among the components.
            if (k == components)
                same_ends(*seen[second]);
            read_member(k, value);
        });
        const char* rest = nullptr;
        // current_location succeeds only while text is left, so success after the walk means
        // content behind the top object. This has to be asked before the lookup below moves the
        // parser back.
        if (document.current_location().get(rest) == simdjson::SUCCESS)
            broken(simdjson::TRAILING_CONTENT, static_cast<std::size_t>(rest - text.data()));
        for (const std::size_t k : {first, second, components})
            if (!seen[k])
                fail(root_at, "no member " + json_string(member_names[k]) + "; expected " +
                                  std::string(natural_members));
        if (waiting) {
            same_ends(*seen[second]);
            ondemand::value value =
                take(top.find_field_unordered(member_names[components]), *seen[components]);
            read_member(components, value);
        }
    }
};

bool same_names(const NameList& a, const NameList& b)
{
    // Both parts are needed: the names AB, C and A, BC share the text ABC and differ only in where
    // each name ends.
    return a.text == b.text && a.ends == b.ends;
}

} // namespace

bool same_category(const CategoryFile& a, const CategoryFile& b)
{
    const Tarvelic::CategoryTable& s = a.table;
    const Tarvelic::CategoryTable& t = b.table;
    // The counts come first, so that the loops below can use the numbers of s to index t. Objects
    // and morphisms are matched by number, so the same names in another order make a different
    // category.
    if (!same_names(a.object_names, b.object_names) ||
        !same_names(a.morphism_names, b.morphism_names) || s.object_count() != t.object_count() ||
        s.morphism_count() != t.morphism_count())
        return false;
    for (std::size_t x = 0; x < s.object_count(); ++x)
        if (s.identity(x) != t.identity(x))
            return false;
    for (std::size_t f = 0; f < s.morphism_count(); ++f)
        if (s.source(f) != t.source(f) || s.target(f) != t.target(f))
            return false;
    // out_of(s.target(f)) gives the g that start where f ends. The ends are already known to
    // agree, so each such pair is composable in t as well.
    for (std::size_t f = 0; f < s.morphism_count(); ++f)
        for (const std::size_t g : s.out_of(s.target(f)))
            if (s.composite(f, g) != t.composite(f, g))
                return false;
    return true;
}

std::variant<NaturalFile, Fault> read_natural(simdjson::padded_string_view text,
                                              const FunctorPlace& place)
{
    return read_document<Reader>(text, place, natural_members);
}

} // namespace CategoryCheck
