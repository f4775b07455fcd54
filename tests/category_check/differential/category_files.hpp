// SPDX-License-Identifier: MIT
#pragma once

// Category files and functor files as JSON text, in the forms the format allows, chosen at
// random: references by name or by index, members in any order, composites with an identity
// left out, a table's optional members given or left to their defaults.

#include "tests/category_check/differential/random_categories.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace Differential {

// Writes categories and functors as JSON text, with random choices among spellings that mean the
// same. A builder turns each member into a string, and members_in_some_order joins the strings
// into an object. category_file picks the table or the lists form from the category itself, and
// functor_file calls it for a category that stands inline. All draws come from the caller's
// Random, so the text depends on the order of the draws, and adding or moving one changes what
// follows for a given seed.
inline std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// A reference to the i-th of names: by name or by index, as the file's style has it.
struct Reference {
    Random& random;
    unsigned by_index_percent;
    std::string operator()(const std::vector<std::string>& names, std::size_t i) const
    {
        return random.chance(by_index_percent) ? std::to_string(i) : quoted(names[i]);
    }
};

// Takes the members by value, so shuffling them leaves the caller's list alone. About three
// objects in ten come out shuffled, the others in the order they were built.
inline std::string members_in_some_order(Random& random, std::vector<std::string> members)
{
    if (random.chance(30))
        std::shuffle(members.begin(), members.end(), random.engine);
    std::string out = "{";
    for (std::size_t k = 0; k < members.size(); ++k)
        out += (k == 0 ? "\n  " : ",\n  ") + members[k];
    return out + "\n}";
}

// True when the morphisms are named "0", "1", "2" and so on by their own positions, the one case
// in which table_file may leave the element names out.
inline bool default_element_names(const StatedCategory& c)
{
    for (std::size_t i = 0; i < c.morphism_count(); ++i)
        if (c.morphisms[i] != std::to_string(i))
            return false;
    return true;
}

// Writes a one-object category as a multiplication table. It reads identity[0] and objects[0], so
// the category must have its object.
inline std::string table_file(Random& random, const StatedCategory& c)
{
    const std::size_t m = c.morphism_count();
    const bool names = !default_element_names(c) || random.chance(30);
    // Without an "elements" member the file gives no names to refer to, so the share of index
    // references is then 100 percent.
    const Reference refer{random, names ? static_cast<unsigned>(random.below(101)) : 100};
    std::vector<std::string> members;
    if (names) {
        std::string elements = "\"elements\": [";
        for (std::size_t i = 0; i < m; ++i)
            elements += (i == 0 ? "" : ", ") + quoted(c.morphisms[i]);
        members.push_back(elements + "]");
    }
    // The member is left out only for an identity at position 0, and even then it is written in
    // about three files of ten.
    if (c.identity[0] != 0 || random.chance(30))
        members.push_back("\"identity\": " + refer(c.morphisms, c.identity[0]));
    if (c.objects[0] != "*" || random.chance(30))
        members.push_back("\"object\": " + quoted(c.objects[0]));
    std::string table = "\"multiplication\": [";
    // Row i, column j holds the composite of i then j. With m = 3, row 1, column 2 is stated[5].
    for (std::size_t i = 0; i < m; ++i) {
        table += i == 0 ? "\n    [" : ",\n    [";
        for (std::size_t j = 0; j < m; ++j)
            table += (j == 0 ? "" : ", ") + refer(c.morphisms, c.stated[i * m + j]);
        table += "]";
    }
    members.push_back(table + "\n  ]");
    if (random.chance(20))
        members.push_back("\"description\": \"a monoid\"");
    return members_in_some_order(random, members);
}

// Writes objects, morphisms with their ends, identities and composites as separate lists, the form
// for a category with several objects.
inline std::string lists_file(Random& random, const StatedCategory& c)
{
    const std::size_t m = c.morphism_count();
    // One share serves the whole file: names alone, a mixture, or indices alone. The 0 stands
    // twice to favour names.
    const Reference refer{
        random, static_cast<unsigned>(random.pick(std::vector<std::size_t>{0, 0, 50, 100}))};
    std::vector<std::string> members;
    std::string objects = "\"objects\": [";
    for (std::size_t x = 0; x < c.object_count(); ++x)
        objects += (x == 0 ? "" : ", ") + quoted(c.objects[x]);
    members.push_back(objects + "]");
    std::string morphisms = "\"morphisms\": [";
    for (std::size_t f = 0; f < m; ++f) {
        // One draw after the other, whatever order the compiler evaluates operands in.
        const std::string from = refer(c.objects, c.source[f]);
        const std::string to = refer(c.objects, c.target[f]);
        morphisms += std::string(f == 0 ? "\n    " : ",\n    ") +
                     "{\"name\": " + quoted(c.morphisms[f]) + ", \"source\": " + from +
                     ", \"target\": " + to + "}";
    }
    members.push_back(morphisms + "\n  ]");
    std::string identities = "\"identities\": {";
    // The keys are JSON member names and so are written as object names; only the value goes
    // through refer.
    for (std::size_t x = 0; x < c.object_count(); ++x)
        identities +=
            (x == 0 ? "" : ", ") + quoted(c.objects[x]) + ": " + refer(c.morphisms, c.identity[x]);
    members.push_back(identities + "}");
    std::vector<std::string> triples;
    // A pair with no stated composite gets no triple, so entries taken out of the table earlier
    // are absent from the file too.
    for (std::size_t f = 0; f < m; ++f)
        for (std::size_t g = 0; g < m; ++g)
            if (c.stated[f * m + g] != none) {
                // The three references are drawn in separate statements, so the order of the draws
                // is fixed.
                const std::string first = refer(c.morphisms, f);
                const std::string second = refer(c.morphisms, g);
                const std::string composite = refer(c.morphisms, c.stated[f * m + g]);
                triples.push_back("[" + first + ", " + second + ", " + composite + "]");
            }
    if (random.chance(30))
        std::shuffle(triples.begin(), triples.end(), random.engine);
    // With no triples, the member is left out in about half of the files and written as an empty
    // list in the others.
    if (!triples.empty() || random.chance(50)) {
        std::string composites = "\"composites\": [";
        for (std::size_t k = 0; k < triples.size(); ++k)
            composites += (k == 0 ? "\n    " : ",\n    ") + triples[k];
        members.push_back(composites + "\n  ]");
    }
    return members_in_some_order(random, members);
}

// A preorder by its order: the objects and pairs whose reflexive-transitive closure is c's order
// (c a preorder_category), references by name or index.
inline std::string order_file(Random& random, const StatedCategory& c,
                              const std::vector<std::pair<std::size_t, std::size_t>>& pairs)
{
    const Reference refer{
        random, static_cast<unsigned>(random.pick(std::vector<std::size_t>{0, 0, 50, 100}))};
    std::vector<std::string> members;
    std::string objects = "\"objects\": [";
    for (std::size_t x = 0; x < c.object_count(); ++x)
        objects += (x == 0 ? "" : ", ") + quoted(c.objects[x]);
    members.push_back(objects + "]");
    std::string order = "\"order\": [";
    // The pairs go out as given, with repeats and reflexive pairs kept, and without those that
    // follow by closure.
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::string from = refer(c.objects, pairs[k].first);
        const std::string to = refer(c.objects, pairs[k].second);
        order += k == 0 ? "[" : ", [";
        order += from;
        order += ", ";
        order += to;
        order += "]";
    }
    members.push_back(order + "]");
    return members_in_some_order(random, members);
}

// The form is a property of the category and not a draw here: table_form decides it.
inline std::string category_file(Random& random, const StatedCategory& c)
{
    return c.table_form ? table_file(random, c) : lists_file(random, c);
}

// A functor file; each category inline, or, where `source_path`/`target_path` is not empty, in
// the file of that name beside it (written by the caller).
inline std::string functor_file(Random& random, const StatedFunctor& functor,
                                const std::string& source_path, const std::string& target_path)
{
    const Reference refer{random, static_cast<unsigned>(random.below(101))};
    std::vector<std::string> members;
    members.push_back("\"source\": " + (source_path.empty() ? category_file(random, functor.source)
                                                            : quoted(source_path)));
    members.push_back("\"target\": " + (target_path.empty() ? category_file(random, functor.target)
                                                            : quoted(target_path)));
    std::string objects = "\"objects\": {";
    for (std::size_t x = 0; x < functor.object_image.size(); ++x)
        objects += (x == 0 ? "" : ", ") + quoted(functor.source.objects[x]) + ": " +
                   refer(functor.target.objects, functor.object_image[x]);
    members.push_back(objects + "}");
    std::string morphisms = "\"morphisms\": {";
    // A flag instead of f == 0 places the commas, because the first morphisms may be the ones
    // skipped.
    bool first = true;
    for (std::size_t f = 0; f < functor.morphism_image.size(); ++f) {
        // A morphism without a stated image is left out of the file and not written as null.
        if (functor.morphism_image[f] == none)
            continue;
        morphisms += (first ? "" : ", ") + quoted(functor.source.morphisms[f]) + ": " +
                     refer(functor.target.morphisms, functor.morphism_image[f]);
        first = false;
    }
    members.push_back(morphisms + "}");
    return members_in_some_order(random, members);
}

} // namespace Differential
