// SPDX-License-Identifier: MIT
// The refusals of a category by its order that depend on the memory the program allows, which
// the corpus cannot pin for every machine: the rows of bits of the closure, and the table a
// functor file makes of it. Each case is a text, the words it may take, and what is said.
#include "category_check/read_category.hpp"
#include "category_check/read_functor.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <variant>

namespace {

using namespace CategoryCheck;

// A chain on n objects by its covering pairs.
std::string chain(std::size_t n)
{
    std::string text = "{\"objects\": [";
    for (std::size_t x = 0; x < n; ++x) {
        text += x == 0 ? "\"" : ", \"";
        text += std::to_string(x);
        text += '"';
    }
    text += "], \"order\": [";
    for (std::size_t x = 0; x + 1 < n; ++x) {
        text += x == 0 ? "[" : ", [";
        text += std::to_string(x);
        text += ", ";
        text += std::to_string(x + 1);
        text += ']';
    }
    text += "]}";
    return text;
}

// Where the member order's value starts, as a message places it.
std::string order_place(std::size_t n)
{
    return "order.json:1:" + std::to_string(chain(n).find("[[") + 1) + ": ";
}

std::string said(const std::variant<CategoryFile, Fault>& read)
{
    const auto* fault = std::get_if<Fault>(&read);
    return fault == nullptr ? "read" : fault_message(*fault);
}

struct Case {
    std::size_t objects;
    std::size_t words;
    std::string said;
};

// 300 objects take 300 rows of 5 words.
TEST(ReadPreorder, RefusesRowsThatDoNotFit)
{
    const Case cases[] = {
        {300, 1499,
         order_place(300) + "an order on 300 objects, whose rows of bits would take more than "
                            "the 1499 words that fit in memory here; expected fewer objects"},
        {300, 1500, "read"},
        {64, 64, "read"},
        {65, 129,
         order_place(65) + "an order on 65 objects, whose rows of bits would take more than the "
                           "129 words that fit in memory here; expected fewer objects"},
    };
    for (const Case& c : cases) {
        const simdjson::padded_string text(chain(c.objects));
        EXPECT_EQ(said(read_category(text, "order.json", ReadLimits{c.words})), c.said)
            << c.objects << " objects in " << c.words << " words";
    }
}

// A functor file takes its order as a table, a pair of morphisms for each composable pair: the
// chain of 20 has 1,540.
TEST(ReadPreorder, RefusesAFunctorsTableThatDoesNotFit)
{
    for (const auto& [pairs, refused] : {std::pair{1539, true}, std::pair{1540, false}}) {
        const simdjson::padded_string text("{\"source\": " + chain(20) + ", \"target\": " +
                                           chain(1) + ", \"objects\": {}, \"morphisms\": {}}");
        const auto read = read_functor(
            text,
            {"functor.json", {}, ReadLimits{static_cast<std::size_t>(pairs)}, 1 << 20, false});
        const auto* fault = std::get_if<Fault>(&read);
        ASSERT_EQ(fault != nullptr, true) << pairs; // refused either way: no images
        const std::string table_refusal =
            "functor.json:1:12: a category by its order with 1540 composable pairs, more than the "
            "1539 that a functor's table may hold here; expected a smaller order";
        EXPECT_EQ(fault_message(*fault) == table_refusal, refused) << fault_message(*fault);
    }
}

// A functor file names the morphisms x<=y, whose names a short file can make long: two objects
// of 100 letters each give three names of 202 bytes, 606 in all, held to the bytes a file may
// take.
TEST(ReadPreorder, RefusesNamesThatDoNotFit)
{
    const std::string a(100, 'a');
    const std::string b(100, 'b');
    const std::string source = "{\"objects\": [\"" + a + "\", \"" + b + "\"], \"order\": [[0, 1]]}";
    for (const auto& [bytes, refused] : {std::pair{605, true}, std::pair{606, false}}) {
        const simdjson::padded_string text("{\"source\": " + source + ", \"target\": " + chain(1) +
                                           ", \"objects\": {}, \"morphisms\": {}}");
        const auto read = read_functor(
            text, {"functor.json", {}, ReadLimits{1000}, static_cast<std::size_t>(bytes), false});
        const auto* fault = std::get_if<Fault>(&read);
        ASSERT_EQ(fault != nullptr, true) << bytes; // refused either way: no images
        const std::string names_refusal =
            "functor.json:1:12: a category by its order whose names x<=y of its morphisms would "
            "take 606 bytes, more than the 605 that a file may take here; expected shorter names "
            "or a smaller order";
        EXPECT_EQ(fault_message(*fault) == names_refusal, refused) << fault_message(*fault);
    }
}

} // namespace
