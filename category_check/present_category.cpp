// SPDX-License-Identifier: MIT
#include "category_check/present_category.hpp"

#include "category/presentation_table.hpp"
#include "category_check/counts.hpp"
#include "category_check/fault.hpp"

#include <algorithm>
#include <utility>

namespace CategoryCheck {

// Runs a presentation through completion, enumeration and table making, each step fed by the one
// before, and stores what it finds in `file` as it goes. The rewriting system from completion is
// moved into enumeration, whose result gives the figures, the number of composable pairs and at
// last the table and the names. A run that does not end as complete returns its status early, and
// one with too many pairs throws; in both cases the figures are already stored, while the table
// and the morphism names are as they came. `file` must hold a presentation.
Tarvelic::PresentationStatus complete_category(CategoryFile& file, std::string_view name,
                                               const Tarvelic::CompletionLimits& limits,
                                               std::size_t max_pairs, Tarvelic::Progress progress,
                                               std::string_view instead)
{
    using Clock = std::chrono::steady_clock;
    PresentationFile& presented = *file.presentation;
    const auto start = Clock::now();
    Tarvelic::RewritingSystem system =
        Tarvelic::complete_presentation(presented.presentation, limits, progress);
    const auto completed = Clock::now();
    // The time limit is of both together: enumeration has what completion left of it.
    Tarvelic::CompletionLimits rest = limits;
    // A limit of 0 means no limit, so the remainder must never fall to 0 or below, which is why it
    // is held at 1e-9 or more. With 60 seconds given and 45 spent, 15 are left; with 61 spent,
    // 1e-9 is left and not -1.
    if (rest.seconds > 0)
        rest.seconds =
            std::max(rest.seconds - std::chrono::duration<double>(completed - start).count(), 1e-9);
    presented.presented = Tarvelic::enumerate_presentation(std::move(system), rest, progress);
    const auto enumerated = Clock::now();
    presented.figures.completion = completed - start;
    presented.figures.enumeration = enumerated - completed;
    const Tarvelic::PresentedCategory& category = presented.presented;
    presented.figures.counts = Tarvelic::presentation_figures(presented.presentation, category);
    // The count reached when enumeration stopped stands in for the total, which is known only for
    // a complete category.
    if (category.status != Tarvelic::PresentationStatus::complete)
        presented.figures.counts.morphisms = category.counted;
    if (category.status != Tarvelic::PresentationStatus::complete)
        return category.status;
    // Refused before the table is made, as a file of too many pairs is before it is read; what
    // the completion found is said, for it is an answer too.
    if (const std::size_t pairs = Tarvelic::presented_pairs(category); pairs > max_pairs) {
        // Exactly `max_pairs` pairs still pass; one more is refused.
        const Tarvelic::PresentationFigures& counts = presented.figures.counts;
        throw Fault{std::string(name), presented.line, presented.column,
                    "the category presented has " + with_commas(counts.morphisms) +
                        " morphisms and " + with_commas(pairs) +
                        " composable pairs, more than the " + with_commas(max_pairs) +
                        " that fit in memory here: its completion ended (generators " +
                        with_commas(counts.generators) + ", equations " +
                        with_commas(counts.equations) + ", rules " + with_commas(counts.rules) +
                        ", largest hom-set " + with_commas(counts.largest_hom_set) +
                        ", completed in " + milliseconds(presented.figures.completion) +
                        ", enumerated in " + milliseconds(presented.figures.enumeration) +
                        "), but its table is not made nor its laws walked; expected a smaller "
                        "category" +
                        std::string(instead)};
    }
    file.table = Tarvelic::presented_table(category);
    // Names go by morphism index, the table's own numbering, so old ones are cleared first:
    // appending to them would shift every name away from its morphism.
    file.morphism_names.clear();
    for (std::size_t m = 0; m < category.source.size(); ++m)
        file.morphism_names.push_back(path_text(Tarvelic::morphism_path(category, m),
                                                file.object_names, presented.generator_names));
    return category.status;
}

} // namespace CategoryCheck
