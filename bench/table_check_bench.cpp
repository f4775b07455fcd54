// SPDX-License-Identifier: MIT
// The run-time check of categories given as tables, against one pass over the same composable
// pairs; each model's check and floor in the same run, so that their ratio is read off one run.

#include "bench/table_models.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

// The bytes of the table's composites: an entry for each pair, or a bit for a thin table.
std::size_t composite_bytes(const Tarvelic::CategoryTable& table)
{
    using Tarvelic::detail::CompositeStorage;
    switch (Tarvelic::detail::TableAccess::storage(table)) {
    case CompositeStorage::thin:
        return table.pair_count() / 8 + 8;
    case CompositeStorage::two_bytes:
        return 2 * table.pair_count();
    case CompositeStorage::four_bytes:
        return 4 * table.pair_count();
    case CompositeStorage::eight_bytes:
        break;
    }
    return 8 * table.pair_count();
}

void check(benchmark::State& state, const TableModels::Model& model)
{
    const Tarvelic::CategoryTable table = model.make();
    Tarvelic::CategoryVerdict verdict{};
    for (auto _ : state) {
        verdict = Tarvelic::check_category(table);
        benchmark::DoNotOptimize(verdict);
    }
    if (!verdict.valid) {
        state.SkipWithError("the model is no category");
    }
    state.counters["pairs"] = static_cast<double>(verdict.figures.pairs);
    state.counters["generators"] = static_cast<double>(verdict.figures.generators);
    state.counters["triples"] = static_cast<double>(verdict.figures.triples_walked);
    // What the check holds besides the table: the numbering and its scratch, against the table.
    const std::size_t m = table.morphism_count();
    const std::size_t o = table.object_count();
    const double extra = static_cast<double>(
        sizeof(std::size_t) * (5 * m + o + 2 + Tarvelic::detail::scratch_words(m, o)) +
        Tarvelic::detail::scratch_flags(m, o));
    const double own =
        static_cast<double>(composite_bytes(table) + sizeof(std::size_t) * (2 * m + o));
    state.counters["memory_over_table"] = extra / own;
}

void floor(benchmark::State& state, const TableModels::Model& model)
{
    const Tarvelic::CategoryTable table = model.make();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TableModels::one_pass(table));
    }
}

const bool registered = [] {
    for (const TableModels::Model& model : TableModels::models) {
        const std::string name(model.name);
        benchmark::RegisterBenchmark(("check/" + name).c_str(), check, model)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor/" + name).c_str(), floor, model)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
