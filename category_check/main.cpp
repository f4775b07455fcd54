// SPDX-License-Identifier: MIT
// category_check: reads a finite category, or a functor between two, from a JSON file and checks
// their laws.

#include "category/functor_table.hpp"
#include "category_check/check_output.hpp"
#include "category_check/input_text.hpp"
#include "category_check/options.hpp"
#include "category_check/progress_line.hpp"
#include "category_check/read_category.hpp"
#include "category_check/read_functor.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#ifndef CATEGORY_CHECK_VERSION
#error "CATEGORY_CHECK_VERSION: the version, defined by the build"
#endif

namespace {

constexpr int all_laws_hold = 0;
constexpr int a_law_fails = 1;
constexpr int bad_usage_or_input = 2;

// The memory of this machine, as far as it can be found.
std::size_t physical_memory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page_size = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0)
        return std::size_t{1} << 32;
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page_size);
}

int usage_fault(const std::string& what)
{
    std::cerr << "category_check: " << what
              << "\nTry 'category_check --help' for more information.\n";
    return bad_usage_or_input;
}

// Writes what `write` writes, and says so where the output cannot take it.
template <class Write> int write_report(bool holds, Write write)
{
    // The reason is the first failed write's: a long text may fail before the flush.
    errno = 0;
    write(std::cout);
    if (std::cout) {
        errno = 0;
        std::cout.flush();
    }
    if (!std::cout) {
        std::cerr << "category_check: cannot write the output"
                  << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
        return bad_usage_or_input;
    }
    return holds ? all_laws_hold : a_law_fails;
}

int run(const CategoryCheck::Options& options, std::chrono::duration<double> progress_delay)
{
    using namespace CategoryCheck;
    using clock = std::chrono::steady_clock;
    const std::string shown_name =
        options.file == standard_input_name ? "standard input" : options.file;
    const auto start = clock::now();

    // The parser's index of the text takes up to four bytes for each of its bytes, the table it
    // holds more: a file is refused beyond what that leaves room for, and beyond the 4 GiB that
    // simdjson reads.
    const std::size_t memory = physical_memory();
    const std::size_t size_limit =
        std::min<std::size_t>(memory / 10, simdjson::SIMDJSON_MAXSIZE_BYTES);
    // Each composable pair takes a word in the table, and the check a few more.
    const ReadLimits limits{memory / (4 * sizeof(std::size_t))};
    auto text = read_input(options.file, size_limit);
    if (const auto* fault = std::get_if<ReadFault>(&text)) {
        std::cerr << "category_check: " << shown_name << " " << fault->what << '\n';
        return bad_usage_or_input;
    }
    ProgressLine line{::isatty(STDERR_FILENO) ? stderr : nullptr, progress_delay};
    line.start = start;
    const auto& json = std::get<simdjson::padded_string>(text);

    if (options.functor) {
        // The paths of its categories are relative to the functor file's folder, or to the
        // working folder for standard input.
        const std::filesystem::path folder =
            options.file == standard_input_name ? std::filesystem::path()
                                                : std::filesystem::path(options.file).parent_path();
        auto read = read_functor(json, {shown_name, folder, limits, size_limit, true});
        if (const auto* fault = std::get_if<FunctorFault>(&read)) {
            std::cerr << "category_check: " << fault->message << '\n';
            return bad_usage_or_input;
        }
        text = ReadFault{};
        const FunctorFile& file = std::get<FunctorFile>(read);
        const auto read_end = clock::now();
        const Tarvelic::FunctorVerdict verdict =
            Tarvelic::check_functor(file.source.table, file.target.table, file.object_image,
                                    file.morphism_image, progress_on(line));
        end_progress(line);
        const CheckTimes times{read_end - start, clock::now() - read_end};
        return write_report(verdict.valid, [&](std::ostream& out) {
            if (options.form == OutputForm::json)
                write_functor_json(out, file, verdict, times);
            else
                write_functor_text(out, file, verdict, times);
        });
    }

    auto read = read_category(json, limits);
    if (const auto* fault = std::get_if<InputFault>(&read)) {
        std::cerr << "category_check: " << shown_name << ":" << fault->where << ": " << fault->what
                  << '\n';
        return bad_usage_or_input;
    }
    // The text is read; the check may want its memory.
    text = ReadFault{};
    const CategoryFile& file = std::get<CategoryFile>(read);
    const auto read_end = clock::now();
    const Tarvelic::CategoryVerdict verdict =
        Tarvelic::check_category(file.table, progress_on(line));
    const auto check_end = clock::now();
    // The properties presuppose a category: where a law fails they are not asked.
    std::optional<Tarvelic::ClosedVerdict<>> closed;
    if (options.cartesian_closed) {
        // Its products and exponentials keep a word for each pair of objects they find: a
        // category of many objects whose first pairs hold is refused where it would keep more
        // than memory allows, rather than left to exhaust it; one that fails early is decided.
        try {
            closed = Tarvelic::search_cartesian_closed(file.table, verdict, progress_on(line),
                                                       limits.max_pairs);
        } catch (const std::length_error&) {
            end_progress(line);
            std::cerr << "category_check: " << shown_name << ": " << file.table.object_count()
                      << " objects: more pairs of objects than the " << limits.max_pairs
                      << " that the search for a cartesian closed structure can keep in "
                         "memory here; expected fewer objects\n";
            return bad_usage_or_input;
        }
    }
    end_progress(line);
    const CheckTimes times{read_end - start, check_end - read_end, clock::now() - check_end};
    const Tarvelic::ClosedVerdict<>* const asked = closed ? &*closed : nullptr;
    return write_report(verdict.valid && (!closed || closed->valid), [&](std::ostream& out) {
        switch (options.form) {
        case OutputForm::text:
            write_text(out, file, verdict, asked, times);
            break;
        case OutputForm::json:
            write_json(out, file, verdict, asked, times);
            break;
        case OutputForm::dot:
            write_dot(out, file, verdict);
            break;
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    using namespace CategoryCheck;
    std::ios_base::sync_with_stdio(false);
    const auto parsed = parse_options({argv + 1, argv + argc});
    if (const auto* fault = std::get_if<UsageFault>(&parsed))
        return usage_fault(fault->what);
    if (std::holds_alternative<ShowHelp>(parsed))
        return write_report(true, [](std::ostream& out) { out << help_text(); });
    if (std::holds_alternative<ShowVersion>(parsed)) {
        return write_report(true, [](std::ostream& out) {
            out << "category_check (quantum_report) " CATEGORY_CHECK_VERSION "\n"
                   "Copyright (c) 2026 The quantum_report developers\n"
                   "License: MIT.\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.\n";
        });
    }
    // Refused before any reading, whether or not a progress line would show.
    const auto delay = progress_delay(std::getenv("CATEGORY_CHECK_PROGRESS_DELAY"));
    if (const auto* fault = std::get_if<UsageFault>(&delay))
        return usage_fault(fault->what);
    try {
        return run(std::get<Options>(parsed), std::get<std::chrono::duration<double>>(delay));
    } catch (const std::bad_alloc&) {
        std::cerr << "category_check: the check does not fit in the memory available\n";
        return bad_usage_or_input;
    }
}
