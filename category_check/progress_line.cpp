// SPDX-License-Identifier: MIT
#include "category_check/progress_line.hpp"

namespace CategoryCheck {
namespace {

void draw(void* context, std::string_view stage, std::size_t done, std::size_t total)
{
    auto& line = *static_cast<ProgressLine*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (stage != line.stage) {
        line.stage = stage;
        line.stage_start = now;
    }
    // Redrawn a few times a second, which a terminal shows smoothly and cheaply.
    if (now - line.start < line.delay || now - line.last_drawn < std::chrono::milliseconds(200))
        return;
    line.last_drawn = now;
    line.shown = true;
    const double seconds = std::chrono::duration<double>(now - line.stage_start).count();
    const double percent =
        total == 0 ? 100.0 : 100.0 * static_cast<double>(done) / static_cast<double>(total);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
    // \r returns to the line's start, and \033[K clears what a longer line left behind.
    std::fprintf(line.terminal, "\rcategory_check: %.*s: %zu of %zu (%.0f%%), %.3g a second\033[K",
                 static_cast<int>(stage.size()), stage.data(), done, total, percent, rate);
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
