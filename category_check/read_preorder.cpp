// SPDX-License-Identifier: MIT
#include "category_check/read_preorder.hpp"

#include "category_check/json_string.hpp"
#include "category_check/name_numbers.hpp"

#include <array>
#include <string>

namespace CategoryCheck::detail {

std::vector<std::pair<std::size_t, std::size_t>> read_order(const JsonValues& values,
                                                            ondemand::value& value,
                                                            const Names& objects,
                                                            const ReadLimits& limits)
{
    const std::size_t at = values.offset_of(value);
    const std::size_t n = objects.list->size();
    // The rows of bits, a word for each 64 objects of each object, as the pairs' table would.
    const std::size_t words = (n + 63) / 64;
    if (words != 0 && n > limits.max_pairs / words)
        values.fail(at, "an order on " + std::to_string(n) +
                            " objects, whose rows of bits would take more than the " +
                            std::to_string(limits.max_pairs) +
                            " words that fit in memory here; expected fewer objects");
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::size_t next_report = bytes_per_report;
    for (auto element : values.as_array(value, "an array of pairs [x, y], x <= y")) {
        ondemand::value pair = values.next_of(std::move(element), value);
        const std::size_t pair_at = values.offset_of(pair);
        if (pair_at >= next_report) [[unlikely]] {
            next_report = pair_at + bytes_per_report;
            values.report_read(pair_at);
        }
        std::array<std::size_t, 2> ends{};
        std::size_t k = 0;
        for (auto entry : values.as_array(pair, "a pair [x, y] of objects, x <= y")) {
            ondemand::value object = values.take(std::move(entry), pair_at);
            if (k == 2)
                values.fail(values.offset_of(object), "a third entry; expected two, [x, y]");
            ends[k++] = values.reference(object, objects);
        }
        if (k != 2)
            values.fail(pair_at, std::to_string(k) + (k == 1 ? " entry" : " entries") +
                                     "; expected two, [x, y]");
        pairs.push_back({ends[0], ends[1]});
    }
    return pairs;
}

PreorderForm close_order(std::size_t objects,
                         std::vector<std::pair<std::size_t, std::size_t>> pairs)
{
    Tarvelic::Preorder order = Tarvelic::preorder_closure(objects, pairs);
    return {std::move(order), std::move(pairs)};
}

namespace {

// A functor file maps a morphism by its name x<=y, which is one name for two morphisms where
// an object's name holds "<=" (a <= <=a and a<= <= a are both a<=<=a): refused at `at`, for no
// file could map each of them. Without "<=" in a name, x<=y holds it once and tells x and y.
void refuse_names_that_collide(const CategoryFile& file, const Refusal& refuse)
{
    const NameList& objects = file.object_names;
    bool may_collide = false;
    for (std::size_t x = 0; x < objects.size() && !may_collide; ++x)
        may_collide = objects[x].find("<=") != std::string_view::npos;
    if (!may_collide)
        return;
    const NameList& names = file.morphism_names;
    NameNumbers numbers;
    reserve_names(numbers, names.size());
    for (std::size_t f = 0; f < names.size(); ++f) {
        const std::size_t first = add_number(numbers, names, names[f], f);
        if (first == f)
            continue;
        const auto ends = [&](std::size_t g) {
            return "from " + json_string(objects[file.table.source(g)]) + " to " +
                   json_string(objects[file.table.target(g)]);
        };
        refuse("two morphisms named " + json_string(names[f]) + ", " + ends(first) + " and " +
               ends(f) + "; expected objects whose names x<=y tell each morphism apart");
    }
}

} // namespace

void order_to_table(CategoryFile& file, const ReadLimits& limits, std::size_t name_bytes,
                    std::string_view holder, const Refusal& refuse)
{
    const Tarvelic::Preorder& order = file.preorder->order;
    const std::size_t n = order.object_count();
    const std::size_t pairs = order.pair_count();
    if (pairs > limits.max_pairs)
        refuse("a category by its order with " + std::to_string(pairs) +
               " composable pairs, more than the " + std::to_string(limits.max_pairs) + " that " +
               std::string(holder) + " may hold here; expected a smaller order");
    // The names are made here, not copied from the text, so a short file can make them long: held
    // to what a file's text may take, as the names of a file by lists are.
    std::size_t bytes = 0;
    for (std::size_t x = 0; x < n; ++x)
        for (std::size_t y = 0; y < n; ++y)
            if (order.below(x, y))
                bytes += file.object_names[x].size() + file.object_names[y].size() + 2;
    if (bytes > name_bytes)
        refuse("a category by its order whose names x<=y of its morphisms would take " +
               std::to_string(bytes) + " bytes, more than the " + std::to_string(name_bytes) +
               " that a file may take here; expected shorter names or a smaller order");
    Tarvelic::CategoryBuilder builder(n);
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t y = 0; y < n; ++y) {
            if (!order.below(x, y))
                continue;
            const std::size_t f = builder.add_morphism(x, y);
            if (x == y)
                builder.set_identity(x, f);
            std::string name(file.object_names[x]);
            name += "<=";
            name += file.object_names[y];
            file.morphism_names.push_back(name);
        }
    }
    builder.imply_composites();
    file.table = std::move(builder).finish();
    file.preorder.reset();
    refuse_names_that_collide(file, refuse);
}

void order_as_table(const JsonValues& values, std::size_t at, CategoryFile& file,
                    const ReadLimits& limits, std::size_t name_bytes)
{
    order_to_table(file, limits, name_bytes, "a functor's table",
                   [&](const std::string& what) { values.fail(at, what); });
}

} // namespace CategoryCheck::detail
