// SPDX-License-Identifier: MIT
#include "category_check/progress_line.hpp"

#include "category_check/counts.hpp"

#include <cmath>
#include <string>

namespace CategoryCheck {
namespace {

void draw(void* context, std::string_view stage, std::size_t done, std::size_t total)
{
    auto& line = *static_cast<ProgressLine*>(context);
    const auto now = std::chrono::steady_clock::now();
    // The first stage, the read, runs from the start; a later one from its first report.
    const bool new_stage = stage != line.stage;
    if (new_stage) {
        line.stage_start = line.stage.empty() ? line.start : now;
        line.stage = stage;
    }
    // Redrawn a few times a second, which a terminal shows smoothly and cheaply, and at once for
    // a new stage, however short.
    if (now - line.start < line.delay ||
        (!new_stage && now - line.last_drawn < std::chrono::milliseconds(200)))
        return;
    line.last_drawn = now;
    line.shown = true;
    const double seconds = std::chrono::duration<double>(now - line.stage_start).count();
    const double percent =
        total == 0 ? 100.0 : 100.0 * static_cast<double>(done) / static_cast<double>(total);
    // A stage just begun has no rate yet.
    const std::string rate = seconds > 0 ? ", " +
                                               with_commas(static_cast<std::size_t>(std::llround(
                                                   static_cast<double>(done) / seconds))) +
                                               " a second"
                                         : std::string();
    // \r returns to the line's start, and \033[K clears what a longer line left behind.
    std::fprintf(line.terminal, "\rcategory_check: %.*s: %s of %s (%.0f%%)%s\033[K",
                 static_cast<int>(stage.size()), stage.data(), with_commas(done).c_str(),
                 with_commas(total).c_str(), percent, rate.c_str());
    std::fflush(line.terminal);
}

} // namespace

Tarvelic::Progress progress_on(ProgressLine& line)
{
    if (!line.terminal)
        return {};
    return {&draw, &line};
}

void end_progress(ProgressLine& line)
{
    if (line.shown) {
        std::fputs("\r\033[K", line.terminal);
        std::fflush(line.terminal);
    }
}

} // namespace CategoryCheck
