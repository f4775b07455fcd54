// SPDX-License-Identifier: MIT
// One model's check or floor, for bench/table_cost.sh to count the instructions of under
// callgrind: `table_cost MODEL check|floor`, MODEL one of bench/table_models.hpp's names.

#include "bench/table_models.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>

// Apart and not inlined, so that callgrind counts exactly these.
[[gnu::noinline]] Tarvelic::CategoryVerdict measured_check(const Tarvelic::CategoryTable& table)
{
    return Tarvelic::check_category(table);
}
[[gnu::noinline]] std::size_t measured_floor(const Tarvelic::CategoryTable& table)
{
    return TableModels::one_pass(table);
}

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[2], "check") != 0 && std::strcmp(argv[2], "floor") != 0)) {
        std::fprintf(stderr, "usage: table_cost MODEL check|floor\n");
        return 2;
    }
    for (const TableModels::Model& model : TableModels::models) {
        if (model.name != std::string_view(argv[1])) {
            continue;
        }
        const Tarvelic::CategoryTable table = model.make();
        if (std::strcmp(argv[2], "floor") == 0) {
            std::printf("%zu\n", measured_floor(table));
            return 0;
        }
        const Tarvelic::CategoryVerdict v = measured_check(table);
        std::printf("%s pairs %zu generators %zu triples %zu\n", v.valid ? "holds" : "fails",
                    v.figures.pairs, v.figures.generators, v.figures.triples_walked);
        return v.valid ? 0 : 1;
    }
    std::fprintf(stderr, "table_cost: no model named '%s'\n", argv[1]);
    return 2;
}
