// SPDX-License-Identifier: MIT
#include "category_check/adjunction_run.hpp"

#include "category/adjunction_table.hpp"
#include "category_check/adjunction_output.hpp"
#include "category_check/read_adjunction.hpp"
#include "category_check/read_functor.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace CategoryCheck {
namespace {

using Clock = std::chrono::steady_clock;

// Turns a reader's result into a value or an exception. get_if gives null unless the variant holds
// a Fault, so the last line is reached only with a Read inside, which is moved out rather than
// copied.
template <class Read> Read or_stop(std::variant<Read, Fault>&& read)
{
    if (auto* fault = std::get_if<Fault>(&read))
        throw std::move(*fault);
    return std::move(std::get<Read>(read));
}

// As for a functor file: the paths of its categories are relative to the file's folder, or to
// the working folder for standard input.
FunctorPlace place_of(const Options& options, const MemoryPolicy& memory, ProgressLine& line)
{
    // For "data/f.json" the folder is "data"; for standard input it is an empty path, which leaves
    // relative paths to the working folder.
    const std::filesystem::path folder = options.file == standard_input_name
                                             ? std::filesystem::path()
                                             : std::filesystem::path(options.file).parent_path();
    return {shown_name(options.file), folder, memory.read,
            memory.size_limit,        true,   progress_on(line)};
}

// `write` into the file `name` of the folder the user gave; the folder must be one already.
template <class Write> void write_into(const std::string& folder, const char* name, Write write)
{
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code error;
    // With an error code the test does not throw: a path that is missing, unreadable or a plain
    // file gives false and ends in the same fault.
    if (!std::filesystem::is_directory(folder, error))
        throw Fault{folder, 0, 0,
                    "no folder to write the right adjoint into; expected an "
                    "existing folder after --right-adjoint="};
    // Replaces a file of that name if there is one. Binary mode keeps the line ends as they are
    // written on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        write(out);
    // Output may still sit in the stream's buffer, so an error such as a full disk can show only
    // on flushing. The flush must come before the last test of the stream.
    if (out)
        out.flush();
    if (!out)
        throw Fault{path.string(), 0, 0,
                    std::string("cannot write the file") +
                        (errno ? std::string(": ") + std::strerror(errno) : std::string())};
}

} // namespace

Report check_adjunction_file(const Options& options, const MemoryPolicy& memory, InputText& text,
                             ProgressLine& line)
{
    // Shared because the report's `write` runs after this function has returned and, being a
    // std::function, must be copyable. Its copies then share one file and one verdict.
    auto file = std::make_shared<const AdjunctionFile>(
        or_stop(read_adjunction(text, place_of(options, memory, line))));
    // Empties the caller's text; from here on only `file` is used.
    text = InputText{};
    const auto read_end = Clock::now();
    const auto verdict =
        std::make_shared<const Tarvelic::AdjunctionVerdict>(Tarvelic::check_adjunction(
            file->left.source.table, file->left.target.table, left_map(file->left), file->right,
            file->unit, file->counit, progress_on(line)));
    // Ends the progress line before the caller can write the report.
    end_progress(line);
    const CheckTimes times{read_end - line.start, Clock::now() - read_end};
    const bool json = options.form == OutputForm::json;
    return {verdict->valid, [file, verdict, times, json](std::ostream& out) {
                if (json)
                    write_adjunction_json(out, *file, *verdict, times);
                else
                    write_adjunction_text(out, *file, *verdict, times);
            }};
}

Report search_right_adjoint_file(const Options& options, const MemoryPolicy& memory,
                                 InputText& text, ProgressLine& line)
{
    auto file = std::make_shared<const FunctorFile>(
        or_stop(read_functor(text, place_of(options, memory, line))));
    text = InputText{};
    const auto read_end = Clock::now();
    const Tarvelic::FunctorMap left = left_map(*file);
    const auto found =
        std::make_shared<const Tarvelic::RightAdjoint>(Tarvelic::search_right_adjoint(
            file->source.table, file->target.table, left, progress_on(line)));
    end_progress(line);
    // Taken before any file is written, so the search time does not include the writing.
    const auto search_end = Clock::now();
    // The search has no check of its own to time apart: the categories' and F's laws are asked
    // within it.
    const CheckTimes times{read_end - line.start, std::chrono::duration<double>(0),
                           search_end - read_end};
    // The writers need a G that was found. A fault in one of them leaves this function at once:
    // the files before it stay, and no report is returned.
    if (found->verdict.found && !options.adjoint_folder.empty()) {
        write_into(options.adjoint_folder, "right-adjoint.json",
                   [&](std::ostream& out) { write_right_adjoint_file(out, *file, *found); });
        write_into(options.adjoint_folder, "unit.json",
                   [&](std::ostream& out) { write_unit_file(out, *file, *found); });
        write_into(options.adjoint_folder, "counit.json",
                   [&](std::ostream& out) { write_counit_file(out, *file, *found); });
        write_into(options.adjoint_folder, "adjunction.json",
                   [&](std::ostream& out) { write_adjunction_file(out, *file, *found); });
    }
    const bool json = options.form == OutputForm::json;
    // `json` is captured by value instead of `options`, so the report does not depend on how long
    // the options live.
    return {found->verdict.found, [file, found, times, json](std::ostream& out) {
                if (json)
                    write_search_json(out, *file, *found, times);
                else
                    write_search_text(out, *file, *found, times);
            }};
}

} // namespace CategoryCheck
