// SPDX-License-Identifier: MIT
#include "category_check/read_category.hpp"

#include "category_check/huge_pages.hpp"
#include "category_check/json_values.hpp"
#include "category_check/read_preorder.hpp"
#include "category_check/read_presentation.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace CategoryCheck {
namespace {

using namespace detail;

using ondemand::json_type;

// A name in a table whose elements' names come later in the file, looked up at the end.
struct PendingName {
    // Row f and column g of the table entry that waits for its name. The name is a view and not a
    // copy, so it must be resolved while the parser is alive, which finish_table does; the offset
    // lets an unknown name be reported where it stood.
    std::size_t f;
    std::size_t g;
    std::string_view name;
    std::size_t offset;
};

// A reference read before the list it refers to: an index, or a name looked up at the end.
struct LateReference {
    std::size_t index;
    std::string_view name; // empty: the index stands
    std::size_t offset;
};

// The members of the top level, of both forms.
enum Member : std::size_t {
    // The positions matter as well as the names. They must match member_names, read_top takes
    // those below `generators` as readable here, and finish_presentation refuses the whole range
    // from `morphisms` up to `generators`. A new member of another form placed in that range is
    // refused in a presentation without further code.
    schema,
    description,
    objects,
    morphisms,
    identities,
    composites,
    multiplication,
    object,
    elements,
    identity,
    order,
    generators, // a presentation's, read by read_presentation.cpp
    equations,
    member_count
};
constexpr std::array<std::string_view, member_count> member_names{
    "$schema", "description", "objects",  "morphisms", "identities", "composites", "multiplication",
    "object",  "elements",    "identity", "order",     "generators", "equations"};
// The two names are spelled both here and in presentation_members, so the build stops if their
// spelling or order drifts apart.
static_assert(member_names[generators] == presentation_members[0] &&
              member_names[equations] == presentation_members[1]);
constexpr std::string_view category_members =
    "a category: members objects, morphisms, identities and composites, or multiplication, or "
    "objects and order, or objects, generators and equations";

// Reads each form of a category with one set of members. read_top reads what it can in file order,
// then picks the form by the members it saw: a presentation, an order, a multiplication table or
// lists. The Names below point into this object's own `file`, so a copied or moved Reader would
// still refer to the lists of the old one.
struct Reader : JsonValues {
    const ReadLimits& limits;
    CategoryFile file{};
    // The category by lists, and by a multiplication table: a file gives one or the other.
    Tarvelic::CategoryBuilder lists{0};
    // Stands in until start_table replaces it, once the first row has told the size.
    Tarvelic::CategoryBuilder table{Tarvelic::CategoryBuilder::monoid(0)};
    Names object_names{"object", &file.object_names};
    Names morphism_names{"morphism", &file.morphism_names};
    // Elements share the list of morphism names, since a multiplication table is a category with
    // one object whose morphisms are the elements. The kind differs so that faults speak of
    // elements.
    Names element_names{"element", &file.morphism_names};
    // Set once start_composites has run, so that a second call does nothing.
    bool numbered = false;
    std::vector<PendingName> pending{};
    std::string_view object_name{};
    std::optional<LateReference> identity_reference{};
    // The pairs of an order, where the file gives one.
    std::vector<std::pair<std::size_t, std::size_t>> order_pairs{};
    // The byte offset at which the read next tells the progress how far it has come.
    std::size_t next_report = bytes_per_report;

    // The read has come to the byte offset `at` of an element of a long list.
    [[gnu::always_inline]] void reached(std::size_t at)
    {
        // This runs for each element of long lists, so the usual path is one comparison and the
        // report itself is kept out of line.
        if (at >= next_report) [[unlikely]]
            report_from(at);
    }
    [[gnu::cold]] [[gnu::noinline]] void report_from(std::size_t at)
    {
        // Counted from `at` and not from the old threshold, so a long jump gives one report. With
        // a step of 100 and a read that lands on 350, the next report is due at 450.
        next_report = at + bytes_per_report;
        report_read(at);
    }

    // A morphism's number is its place in the array: each element adds one name and one morphism
    // to the builder, which keeps the two numberings in step. The ends refer to objects, so these
    // must be read first.
    void read_morphisms(ondemand::value& value)
    {
        static constexpr std::array<std::string_view, 3> names{"name", "source", "target"};
        for (auto element : as_array(value, "an array of morphisms")) {
            ondemand::value morphism = next_of(std::move(element), value);
            const std::size_t at = offset_of(morphism);
            reached(at);
            // no_morphism marks an end not given yet, whichever order the members come in.
            std::array<std::size_t, 2> ends{Tarvelic::no_morphism, Tarvelic::no_morphism};
            bool named = false;
            each_member(as_object(morphism, "a morphism: an object with name, source and target"),
                        at, names, [&](std::size_t k, ondemand::value& member) {
                            if (k == 0) {
                                add_name(morphism_names, member);
                                named = true;
                            } else {
                                // Member 1, the source, goes to ends[0], and member 2, the target,
                                // to ends[1].
                                ends[k - 1] = reference(member, object_names);
                            }
                        });
            // The name has its own flag and the ends have their marker. For a morphism with name
            // and source alone, k = 2 finds ends[1] still unset and the fault names the target.
            for (std::size_t k = 0; k < 3; ++k)
                if (k == 0 ? !named : ends[k - 1] == Tarvelic::no_morphism)
                    fail(at, "no member " + json_string(names[k]) +
                                 "; expected a morphism's name, source and target");
            lists.add_morphism(ends[0], ends[1]);
        }
    }

    // Needs the objects for its keys and the morphisms for its values. An object left out is not
    // noticed here; read_top looks for that once all is read.
    void read_identities(ondemand::value& value)
    {
        const std::size_t at = offset_of(value);
        for (auto field_result :
             as_object(value, "an object that names the identity of each object")) {
            auto field = take(std::move(field_result), at);
            // The key is taken before the value, in the order in which the parser goes through the
            // text.
            const std::string_view key = take(field.unescaped_key(), at);
            ondemand::value morphism = field.value();
            const std::size_t member_at = offset_of(morphism);
            reached(member_at);
            const std::size_t object = number_of(object_names.numbers, file.object_names, key);
            if (object == no_name)
                fail(member_at, "the identity of an unknown object " + json_string(key) +
                                    "; expected the names of objects");
            // The builder itself remembers what was given, so a repeated key shows as an identity
            // already set.
            if (lists.identity(object) != Tarvelic::no_morphism)
                fail(member_at, "the identity of " + json_string(key) +
                                    " given twice; expected one for each object");
            lists.set_identity(object, reference(morphism, morphism_names));
        }
    }

    // Counted before they are numbered, so that a table too large is refused before it is made.
    void start_composites(std::size_t at)
    {
        // Called before the first composite, and again by read_top for files that give no
        // composites. The morphisms must all be in `lists` by then, because the pairs are counted
        // from them.
        if (numbered)
            return;
        numbered = true;
        if (!lists.pair_count_within(limits.max_pairs))
            fail(at, "more composable pairs than the " + std::to_string(limits.max_pairs) +
                         " that fit in memory here; expected a smaller category");
        lists.start_composites(ask_for_huge_pages);
    }

    std::string morphism_text(std::size_t f) const { return json_string(file.morphism_names[f]); }

    void read_composites(ondemand::value& value)
    {
        // Room for the composites must be there before the first is placed.
        start_composites(offset_of(value));
        for (auto element : as_array(value, "an array of composites [f, g, f then g]")) {
            ondemand::value composite = next_of(std::move(element), value);
            const std::size_t at = offset_of(composite);
            reached(at);
            std::array<std::size_t, 3> named{};
            std::size_t k = 0;
            for (auto entry : as_array(composite, "a composite [f, g, f then g]")) {
                ondemand::value morphism = take(std::move(entry), at);
                // Refused before the entry is stored, since `named` has room for three.
                if (k == 3)
                    fail(offset_of(morphism), "a fourth entry; expected three, [f, g, f then g]");
                named[k++] = reference(morphism, morphism_names);
            }
            // More than three were refused above, so k is 0, 1 or 2 here.
            if (k != 3)
                fail(at, std::to_string(k) + " entries; expected three, [f, g, f then g]");
            place_composite(named[0], named[1], named[2], at);
        }
    }

    // Places h as f then g, refusing a pair that does not compose and a second composite.
    void place_composite(std::size_t f, std::size_t g, std::size_t h, std::size_t at)
    {
        // The builder judges the pair and the answer is turned into a fault here. With f from A to
        // B and g from C to D, f does not end where g starts, and the message names B and C.
        const Tarvelic::CompositeResult placed = lists.add_composite(f, g, h);
        if (placed.answer == Tarvelic::CompositeAnswer::does_not_compose)
            fail(at, morphism_text(f) + " ends at " +
                         json_string(file.object_names[lists.target(f)]) + " and " +
                         morphism_text(g) + " starts at " +
                         json_string(file.object_names[lists.source(g)]) +
                         "; expected a pair that composes");
        // `before` is the composite placed earlier for the same pair, shown beside the new one so
        // that the reader of the fault sees both.
        if (placed.answer == Tarvelic::CompositeAnswer::given_before)
            fail(at, morphism_text(f) + " then " + morphism_text(g) + " is given as " +
                         morphism_text(h) + " and before as " + morphism_text(placed.before) +
                         "; expected one composite");
    }

    // The rows of a multiplication table: the first row's length is the number of elements.
    // The first entry of a table out of range, held while the rest of the table is read, so that
    // a table whose entries count from 1 is told so; a later fault gives way to it.
    struct OutOfRange {
        // Place and value of the first entry out of range. The count beside them is the row length
        // it was measured against.
        std::size_t offset = 0;
        std::uint64_t index = 0;
        std::size_t count = 0;
        bool found = false;
        // The largest of the indices out of range, not of the whole table; read_rows compares it
        // with the row length.
        std::uint64_t largest = 0;
    };

    // Runs the read proper and then decides which fault to report. An index out of range does not
    // stop the read, so what is known at the end tells a stray index from a table that counts from
    // 1.
    void read_rows(ondemand::value& value)
    {
        OutOfRange first{};
        // Starts at the maximum so that a table with no index in range still passes the test for
        // counting from 1. In the table [[1]], the one entry is out of range for length 1,
        // `smallest` stays untouched, and the hint is given.
        std::uint64_t smallest = std::numeric_limits<std::uint64_t>::max();
        try {
            read_rows(value, first, smallest);
        } catch (const Fault&) {
            // With no index out of range found, the fault is the first one and goes on as it is.
            // Otherwise it is dropped, and the held one is reported below.
            if (!first.found)
                throw;
        }
        if (!first.found)
            return;
        std::string what = "the index " + std::to_string(first.index) +
                           ", out of range; expected " + expected_reference("element", first.count);
        // In [[1, 2], [2, 1]] the length is 2, the smallest index in range is 1 and the largest
        // out of range is 2, so the hint is added. A single 0 among the entries read makes
        // `smallest` 0 and leaves the hint out, and so does a largest index of 3.
        if (smallest >= 1 && first.largest == first.count)
            what += ": entries count from 0, and this table's run from 1 to " +
                    std::to_string(first.largest);
        fail(first.offset, std::move(what));
    }

    // Reads the rows into `table` and notes indices out of range in `first` without placing them.
    // The table is incomplete when `first.found` is set, and the caller must then fail.
    void read_rows(ondemand::value& value, OutOfRange& first, std::uint64_t& smallest)
    {
        const std::size_t table_at = offset_of(value);
        std::size_t f = 0;
        std::size_t n = 0;
        for (auto row_result : as_array(value, "an array of rows")) {
            ondemand::value row = take(std::move(row_result), table_at);
            const std::size_t row_at = offset_of(row);
            reached(row_at);
            ondemand::array entries = as_array(row, "a row: an array of elements");
            if (f == 0) {
                // The first row is counted ahead of reading, because the table must be made before
                // its first entry is placed. Counting leaves the array at its start, so the loop
                // below still sees each entry.
                n = take(entries.count_elements(), row_at);
                // This also keeps zero from start_table, which divides by n.
                if (n == 0)
                    fail(row_at, "an empty row; expected one entry for each element");
                start_table(n, row_at);
            } else if (f == n) {
                // Found as soon as row n + 1 begins, before anything is written past the last row.
                fail(row_at, "row " + std::to_string(n + 1) +
                                 " of a table whose rows have length " + std::to_string(n) +
                                 "; expected as many rows as elements");
            }
            std::size_t g = 0;
            for (auto entry_result : entries) {
                ondemand::value entry = take(std::move(entry_result), row_at);
                // Checked before the entry is placed, so g stays below n in the writes below.
                if (g == n)
                    fail(row_at, "a row longer than " + std::to_string(n) + "; expected length " +
                                     std::to_string(n) + ", one for each element");
                std::uint64_t index = 0;
                // The common case, an index in range, at once.
                const bool plain = entry.get_uint64().get(index) == simdjson::SUCCESS;
                if (plain && index < n) [[likely]] {
                    smallest = std::min(smallest, index);
                    table.set_product(f, g, static_cast<std::size_t>(index));
                } else if (plain) {
                    // The first one is kept with its place; later ones only raise `largest`.
                    if (!first.found)
                        first = {offset_of(entry), index, n, true};
                    first.largest = std::max(first.largest, index);
                } else {
                    // Strings, and numbers that are no unsigned 64-bit integer, come this way;
                    // read_entry asks the same value for its type.
                    read_entry(entry, f, g, n);
                }
                ++g;
            }
            if (g != n)
                fail(row_at, "a row of length " + std::to_string(g) + "; expected length " +
                                 std::to_string(n) + ", one for each element");
            ++f;
        }
        if (f == 0)
            fail(table_at, "no rows; expected one row for each element, the identity among them");
        // Too many rows were refused in the loop, so here there are fewer rows than the length of
        // a row.
        if (f != n)
            fail(table_at, std::to_string(f) + " rows of length " + std::to_string(n) +
                               "; expected as many rows as elements");
    }

    void start_table(std::size_t n, std::size_t at)
    {
        // The same as asking whether n * n exceeds the limit, but without a product that could
        // overflow. With a limit of 10, n = 3 passes, as 10 / 3 is 3, and n = 4 is refused, as 10
        // / 4 is 2. n must not be 0.
        if (n > limits.max_pairs / n)
            fail(at, "a row of length " + std::to_string(n) + ": more composable pairs than the " +
                         std::to_string(limits.max_pairs) +
                         " that fit in memory here; expected a smaller table");
        table = Tarvelic::CategoryBuilder::monoid(n, 0, ask_for_huge_pages);
    }

    // An entry that is not an index in range: a name, now or once the names are read.
    void read_entry(ondemand::value& entry, std::size_t f, std::size_t g, std::size_t n)
    {
        const std::size_t at = offset_of(entry);
        switch (type_of(entry)) {
        case json_type::string: {
            const std::string_view name = take(entry.get_string(), at);
            // No names yet means that the elements come later in the file or not at all, so the
            // entry waits for finish_table. Otherwise the name is looked up at once.
            if (file.morphism_names.empty())
                pending.push_back({f, g, name, at});
            else
                table.set_product(f, g, look_up(element_names, name, at));
            return;
        }
        case json_type::number:
            // Such a number was not readable as an unsigned integer, for example -1 or 1.5, and
            // index_below judges it.
            table.set_product(f, g, index_below(entry, n, "element"));
            return;
        default:
            wrong_type(entry, expected_reference("element", n));
        }
    }

    // The identity may come before the table and the names, so an index is taken here without a
    // bound from the table, and resolve checks its range later.
    LateReference late_reference(ondemand::value& value, const Names& names) const
    {
        const std::size_t at = offset_of(value);
        switch (type_of(value)) {
        case json_type::string:
            return {0, as_name(value, expected_reference(names.kind, any_count)), at};
        case json_type::number:
            return {index_below(value, any_count, names.kind), {}, at};
        default:
            wrong_type(value, expected_reference(names.kind, any_count));
        }
    }

    std::size_t resolve(const LateReference& reference, const Names& names) const
    {
        if (!reference.name.empty())
            return look_up(names, reference.name, reference.offset);
        // Called when the name list is full, so its size is the number of elements. With three
        // elements, index 3 is refused and index 2 stands.
        if (reference.index >= names.list->size())
            fail(reference.offset, "the index " + std::to_string(reference.index) +
                                       ", out of range; expected " + expected_reference(names));
        return reference.index;
    }

    // Reads one member whose needs are already met; read_top sees to that. Generators and
    // equations have no case here, as finish_presentation hands them on.
    void read_member(std::size_t k, ondemand::value& value)
    {
        switch (k) {
        case schema:
            as_string(value, "the schema's address as a string");
            break;
        case description:
            as_string(value, "a description as a string");
            break;
        case objects:
            for (auto element : as_array(value, "an array of names")) {
                ondemand::value name = next_of(std::move(element), value);
                add_name(object_names, name);
            }
            // The builder is made anew now that the number of objects is known. Morphisms added
            // earlier would be lost, which is why they wait for the objects.
            lists = Tarvelic::CategoryBuilder(file.object_names.size());
            break;
        case morphisms:
            read_morphisms(value);
            break;
        case identities:
            read_identities(value);
            break;
        case composites:
            read_composites(value);
            break;
        case multiplication:
            read_rows(value);
            break;
        case object:
            object_name = as_name(value, "the object's name");
            break;
        case elements:
            for (auto element : as_array(value, "an array of names")) {
                ondemand::value name = next_of(std::move(element), value);
                add_name(element_names, name);
            }
            break;
        case identity:
            identity_reference = late_reference(value, element_names);
            break;
        case order:
            // The pairs refer to objects by name or index, so the objects must be in.
            order_pairs = read_order(*this, value, object_names, limits);
            break;
        }
    }

    // The members of the top level, each read once what it refers to is read: one that comes
    // before those it needs waits, and is found again at the end.
    // The document, where the category is a whole text, to refuse what follows the category.
    void read_top(ondemand::value& root, ondemand::document* document)
    {
        const std::size_t root_at = offset_of(root);
        ondemand::object top = as_object(root, category_members);
        std::array<std::optional<std::size_t>, member_count> seen{};
        std::array<bool, member_count> waiting{};
        // Seen and not waiting: a member that was met but put off does not count as read.
        const auto read = [&](std::size_t k) { return seen[k] && !waiting[k]; };
        each_member(top, root_at, member_names, [&](std::size_t k, ondemand::value& value) {
            seen[k] = offset_of(value);
            // In a file ordered composites, morphisms, objects, the first waits for the morphisms,
            // the second waits for the objects, and the objects are read. Identities after that
            // still wait, because the morphisms are seen but not read. Generators and equations
            // fail the last test and so wait in each file.
            const bool ready = k == morphisms || k == order         ? read(objects)
                               : k == identities || k == composites ? read(morphisms)
                                                                    : k < generators;
            if (ready)
                read_member(k, value);
            else
                waiting[k] = true;
        });
        const char* rest = nullptr;
        // A category inside another file comes with no document, since text after it belongs to
        // the file around it. The check comes before waiting members are looked up, as the lookup
        // moves the parser.
        if (document && document->current_location().get(rest) == simdjson::SUCCESS)
            broken(simdjson::TRAILING_CONTENT, static_cast<std::size_t>(rest - text.data()));

        // A file with generators or equations is a presentation, its objects read above.
        if (seen[generators] || seen[equations]) {
            finish_presentation(top, root_at, seen);
            return;
        }
        // The form is settled in turn: presentation, order, multiplication, lists. Each finishing
        // step refuses members of the forms tested after it, so a mixed file gets a fault and not
        // a silent choice.
        if (seen[order]) {
            finish_order(top, root_at, seen, waiting);
            return;
        }
        if (seen[multiplication]) {
            for (const std::size_t k : {objects, morphisms, identities, composites})
                if (seen[k])
                    fail(*seen[k], "the member " + json_string(member_names[k]) +
                                       " beside multiplication; expected either a multiplication "
                                       "table or objects and morphisms");
            // Must run before finish(), as it places the entries that waited for names and sets a
            // given identity.
            finish_table(seen[elements]);
            file.table = std::move(table).finish();
            return;
        }
        for (const std::size_t k : {object, elements, identity})
            if (seen[k])
                fail(*seen[k], "the member " + json_string(member_names[k]) +
                                   " without multiplication; expected it only with a "
                                   "multiplication table");
        // Composites are not required: a category whose composable pairs each include an identity
        // needs none.
        for (const std::size_t k : {objects, morphisms, identities})
            if (!seen[k])
                fail(root_at, "no member " + json_string(member_names[k]) + "; expected " +
                                  std::string(category_members));
        // The order of this list is the order of need: identities and composites refer to
        // morphisms. Objects never wait, so they are read by now.
        for (const std::size_t k : {morphisms, identities, composites}) {
            if (!waiting[k])
                continue;
            ondemand::value value = take(top.find_field_unordered(member_names[k]), *seen[k]);
            read_member(k, value);
        }
        // Does nothing if composites were read. Without them, this is where the size is checked
        // and the room made.
        start_composites(root_at);
        // Checked before the identity composites are completed, since that step relies on an
        // identity for each object.
        for (std::size_t x = 0; x < lists.object_count(); ++x)
            if (lists.identity(x) == Tarvelic::no_morphism)
                fail(*seen[identities], "no identity for the object " +
                                            json_string(file.object_names[x]) +
                                            "; expected one for each object");
        // Composable pairs with an identity, not given in the file, compose to the other member.
        lists.complete_identity_composites();
        file.table = std::move(lists).finish();
    }

    void finish_presentation(ondemand::object& top, std::size_t root_at,
                             const std::array<std::optional<std::size_t>, member_count>& seen)
    {
        // The range runs from morphisms to order, so the schema, the description and the objects
        // may stand beside generators.
        for (std::size_t k = morphisms; k < generators; ++k)
            if (seen[k])
                fail(*seen[k], "the member " + json_string(member_names[k]) +
                                   " beside generators; expected a presentation: members objects, "
                                   "generators and equations");
        // Equations may be left out; their offset is then passed on empty.
        for (const std::size_t k : {objects, generators})
            if (!seen[k])
                fail(root_at, "no member " + json_string(member_names[k]) +
                                  "; expected a presentation: members objects, generators and "
                                  "equations");
        file.presentation = std::make_shared<PresentationFile>(
            read_presentation(*this, top, object_names, *seen[generators], seen[equations]));
        // Where the category's own object begins in the text, which for a category inside another
        // file is not the start of that file.
        const TextPosition begins = position_of(text, root_at);
        file.presentation->line = begins.line;
        file.presentation->column = begins.column;
    }

    // A file by its order: the objects and the pairs alone (read_preorder.cpp).
    void finish_order(ondemand::object& top, std::size_t root_at,
                      const std::array<std::optional<std::size_t>, member_count>& seen,
                      const std::array<bool, member_count>& waiting)
    {
        // The schema, the description and the objects are what may stand beside an order.
        for (const std::size_t k :
             {morphisms, identities, composites, multiplication, object, elements, identity})
            if (seen[k])
                fail(*seen[k], "the member " + json_string(member_names[k]) +
                                   " beside order; expected only objects with an order");
        if (!seen[objects])
            fail(root_at, "no member \"objects\"; expected the objects of the order");
        // True when the order came before the objects in the file; its pairs can be resolved now
        // that the objects are read.
        if (waiting[order]) {
            ondemand::value value =
                take(top.find_field_unordered(member_names[order]), *seen[order]);
            read_member(order, value);
        }
        file.preorder = close_order(file.object_names.size(), std::move(order_pairs));
    }

    void finish_table(std::optional<std::size_t> elements_at)
    {
        // The table has its final size here, as its rows are read whenever the multiplication is
        // met.
        const std::size_t n = table.morphism_count();
        if (elements_at && file.morphism_names.size() != n)
            fail(*elements_at, std::to_string(file.morphism_names.size()) + " names for " +
                                   std::to_string(n) + " rows; expected one name for each row");
        if (!elements_at) {
            // Without names, the elements are called by their indices.
            reserve_names(element_names.numbers, n);
            for (std::size_t i = 0; i < n; ++i) {
                // The names are numbered as well as stored, so a quoted entry resolves too: in a
                // table of three without names, the string "2" waited as a pending name and is
                // found here as element 2.
                file.morphism_names.push_back(std::to_string(i));
                add_number(element_names.numbers, file.morphism_names, file.morphism_names[i], i);
            }
        }
        // Comes after the names are in, given or made up, since the lookup goes through them.
        for (const PendingName& name : pending)
            table.set_product(name.f, name.g, look_up(element_names, name.name, name.offset));
        // The 0 is the one object of the table's category. The reference is resolved this late so
        // that its index is checked against the full list.
        if (identity_reference)
            table.set_identity(0, resolve(*identity_reference, element_names));
        file.object_names.clear();
        // The one object takes the name given by the member object, or a star if there was none.
        file.object_names.push_back(object_name.empty() ? "*" : object_name);
    }
};

} // namespace

std::variant<CategoryFile, Fault> read_category(simdjson::padded_string_view text,
                                                std::string_view file, const ReadLimits& limits,
                                                Tarvelic::Progress progress)
{
    return detail::read_json<CategoryFile>(file, [&]() -> CategoryFile {
        Reader reader{{text, file, progress}, limits};
        // The parser holds the memory that the document and the string views use, so it has to
        // live until read_top has returned.
        ondemand::parser parser;
        ondemand::document document = reader.take(parser.iterate(text), 0);
        // A document that is a bare number, string, boolean or null cannot be taken as a value by
        // get_value, so it is turned away first with a fault of its own.
        if (reader.take(document.is_scalar(), 0)) [[unlikely]]
            reader.scalar_document(document, category_members);
        ondemand::value root = reader.take(document.get_value(), 0);
        reader.read_top(root, &document);
        return std::move(reader.file);
    });
}

// Reads a category that stands inside another file. The reader takes over the text and file of the
// outer one, so offsets in faults refer to the whole file, and a fault is thrown on to the caller
// instead of being returned.
CategoryFile detail::read_category_value(const JsonValues& values, ondemand::value& value,
                                         const ReadLimits& limits)
{
    Reader reader{values, limits};
    reader.read_top(value, nullptr);
    return std::move(reader.file);
}

} // namespace CategoryCheck
