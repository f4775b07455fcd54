// SPDX-License-Identifier: MIT
// category_check: reads a finite category, or a functor between two, from a JSON file and checks
// their laws.

#include "category/closed_table.hpp"
#include "category/functor_table.hpp"
#include "category/preorder.hpp"
#include "category_check/adjunction_run.hpp"
#include "category_check/check_output.hpp"
#include "category_check/fault.hpp"
#include "category_check/generator_functor_check.hpp"
#include "category_check/input_text.hpp"
#include "category_check/limits_report.hpp"
#include "category_check/memory_policy.hpp"
#include "category_check/natural_check.hpp"
#include "category_check/options.hpp"
#include "category_check/present_category.hpp"
#include "category_check/presentation_run.hpp"
#include "category_check/progress_line.hpp"
#include "category_check/read_category.hpp"
#include "category_check/read_functor.hpp"
#include "category_check/read_preorder.hpp"
#include "category_check/search_memory.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <unistd.h>

#ifndef CATEGORY_CHECK_VERSION
#error "CATEGORY_CHECK_VERSION: the version, defined by the build"
#endif

namespace {

using namespace CategoryCheck;
using Clock = std::chrono::steady_clock;

constexpr int all_laws_hold = 0;
constexpr int a_law_fails = 1;
constexpr int bad_usage_or_input = 2;

int usage_fault(const std::string& what)
{
    std::cerr << "category_check: " << what
              << "\nTry 'category_check --help' for more information.\n";
    return bad_usage_or_input;
}

int refuse(const Fault& fault)
{
    std::cerr << "category_check: " << fault_message(fault) << '\n';
    return bad_usage_or_input;
}

// What a reader gives, or its fault thrown, to be printed by main.
template <class Read> Read or_stop(std::variant<Read, Fault>&& read)
{
    if (auto* fault = std::get_if<Fault>(&read))
        throw std::move(*fault);
    return std::move(std::get<Read>(read));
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

// The functor of `text` and its two categories, checked and reported. The text is let go once
// read: the check may want its memory.
int check_functor_file(const Options& options, const MemoryPolicy& memory, InputText& text,
                       ProgressLine& line)
{
    // The paths of its categories are relative to the functor file's folder, or to the working
    // folder for standard input.
    const std::filesystem::path folder = options.file == standard_input_name
                                             ? std::filesystem::path()
                                             : std::filesystem::path(options.file).parent_path();
    const FunctorFile file = or_stop(
        read_functor(text, {shown_name(options.file), folder, memory.read, memory.size_limit, true,
                            progress_on(line), completion_limits(options)}));
    text = InputText{};
    const auto read_end = Clock::now();
    if (options.limits) {
        const DiagramLimitsReport report = ask_diagram_limits(file, shown_name(options.file));
        end_progress(line);
        // The functor's laws and its limits are decided in one call: the check's time is theirs.
        const CheckTimes times{read_end - line.start, {}, Clock::now() - read_end};
        return write_report(limits_hold(report), [&](std::ostream& out) {
            if (options.form == OutputForm::json)
                write_diagram_limits_json(out, file, report, times);
            else
                write_diagram_limits_text(out, file, report, times);
        });
    }
    Tarvelic::FunctorVerdict verdict =
        Tarvelic::check_functor(file.source.table, file.target.table, file.object_image,
                                file.morphism_image, progress_on(line));
    // A functor given on generators is decided on them (generator_functor_check.hpp); the laws
    // on every morphism are walked too, as a check.
    const auto on_generators = check_on_generators(file, verdict);
    end_progress(line);
    const CheckTimes times{read_end - line.start, Clock::now() - read_end};
    if (on_generators)
        verdict.valid = verdict.valid && on_generators->valid;
    return write_report(verdict.valid, [&](std::ostream& out) {
        if (options.form == OutputForm::json)
            write_functor_json(out, file, verdict, times,
                               on_generators ? &*on_generators : nullptr);
        else {
            write_presentation_head(out, file.source, "source: ");
            write_presentation_head(out, file.target, "target: ");
            write_functor_text(out, file, verdict, times,
                               on_generators ? generator_laws_writer(file, *on_generators)
                                             : std::function<void(std::ostream&)>());
            write_presentation_figures(out, file.source, "source ");
            write_presentation_figures(out, file.target, "target ");
        }
    });
}

// The category of `text` checked, searched where asked, and reported.
int check_category_file(const Options& options, const MemoryPolicy& memory, InputText& text,
                        ProgressLine& line)
{
    CategoryFile file =
        or_stop(read_category(text, shown_name(options.file), memory.read, progress_on(line)));
    text = InputText{};
    // A presentation is completed before its check, or answers a question of its own.
    require_presentation(options, file);
    const auto completion_start = Clock::now();
    if (file.presentation)
        if (const auto answer = run_presentation(options, file, memory.read.max_pairs, line))
            return write_report(true, answer->write) == all_laws_hold ? answer->status
                                                                      : bad_usage_or_input;
    // The search for limits asks of a table: a category by its order is made one first, each
    // pair x <= y a morphism named x<=y.
    if (options.limits && file.preorder)
        detail::order_to_table(file, memory.read, memory.size_limit,
                               "the table of the search for limits", [&](const std::string& what) {
                                   throw Fault{shown_name(options.file), 0, 0, what};
                               });
    const auto read_end = Clock::now();
    const Tarvelic::CategoryVerdict verdict = with_category(file, [&](const auto& category) {
        return Tarvelic::check_category(category, progress_on(line));
    });
    const auto check_end = Clock::now();
    if (options.limits) {
        const LimitsReport report =
            ask_limits(file, verdict, shown_name(options.file), progress_on(line),
                       static_cast<double>(memory.search_pairs) * sizeof(std::size_t));
        end_progress(line);
        const CheckTimes times{read_end - line.start, check_end - read_end,
                               Clock::now() - check_end};
        return write_report(limits_hold(report), [&](std::ostream& out) {
            if (options.form == OutputForm::json)
                write_limits_json(out, file, report, times);
            else
                write_limits_text(out, file, report, times);
        });
    }
    // The properties presuppose a category: where a law fails they are not asked.
    std::optional<Tarvelic::ClosedVerdict<>> closed;
    if (options.cartesian_closed) {
        // The search decides its terminal object and whether the table is thin from the
        // out-lists; its bitsets, made before the first pair is asked, take up to four words for
        // each pair of objects that it may keep, and where they would take more it is refused
        // there, before any pair is asked. Its products and exponentials then keep a word for
        // each pair of objects they find: a category of many objects whose first pairs hold is
        // refused where it would keep more than memory allows, rather than left to exhaust it;
        // one that fails early is decided. Either refusal says what it would need.
        try {
            closed = with_category(file, [&](const auto& category) {
                return Tarvelic::search_cartesian_closed(category, verdict, progress_on(line),
                                                         memory.search_pairs);
            });
        } catch (const std::length_error&) {
            constexpr double word = sizeof(std::size_t);
            const std::size_t n = file.object_names.size();
            // A preorder held by its bits keeps no in-lists of morphisms.
            const std::size_t scratch =
                file.preorder ? Tarvelic::preorder_search_words(n)
                              : Tarvelic::closed_search_words(n, file.table.morphism_count());
            const double objects = static_cast<double>(n);
            throw Fault{
                shown_name(options.file), 0, 0,
                scratch / 4 > memory.search_pairs
                    ? search_needs_too_much(n, word * static_cast<double>(scratch),
                                            word * 4 * static_cast<double>(memory.search_pairs))
                    : structure_needs_too_much(n, word * 2 * objects * objects,
                                               word * 2 *
                                                   static_cast<double>(memory.search_pairs))};
        }
    }
    end_progress(line);
    const CheckTimes times{completion_start - line.start, check_end - read_end,
                           Clock::now() - check_end};
    const Tarvelic::ClosedVerdict<>* const asked = closed ? &*closed : nullptr;
    return write_report(verdict.valid && (!closed || closed->valid), [&](std::ostream& out) {
        switch (options.form) {
        case OutputForm::text:
            write_presentation_head(out, file);
            write_text(out, file, verdict, asked, times);
            write_presentation_figures(out, file);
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

// Reads the file and checks it; a fault is thrown to main, the progress line cleared first.
int run(const Options& options, std::chrono::duration<double> progress_delay)
{
    ProgressLine line{::isatty(STDERR_FILENO) ? stderr : nullptr, progress_delay};
    try {
        const MemoryPolicy memory = memory_policy(physical_memory());
        if (options.compose) {
            const Composite composite = composite_functor_file(options, memory, line);
            if (!composite.holds) {
                std::cerr << "category_check: " << composite.text << '\n';
                return a_law_fails;
            }
            return write_report(true, [&](std::ostream& out) { out << composite.text; });
        }
        InputText text = or_stop(read_input(options.file, memory.size_limit, InputKind::any));
        if (options.adjunction || options.right_adjoint) {
            const Report report = options.adjunction
                                      ? check_adjunction_file(options, memory, text, line)
                                      : search_right_adjoint_file(options, memory, text, line);
            return write_report(report.holds, report.write);
        }
        if (options.natural) {
            const NaturalCheck check = check_natural_input(options, memory, text, line);
            return write_report(check.verdict.valid, [&](std::ostream& out) {
                if (options.form == OutputForm::json)
                    write_natural_json(out, check);
                else
                    write_natural_text(out, check);
            });
        }
        return options.functor ? check_functor_file(options, memory, text, line)
                               : check_category_file(options, memory, text, line);
    } catch (...) {
        end_progress(line);
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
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
    const auto& options = std::get<Options>(parsed);
    try {
        return run(options, std::get<std::chrono::duration<double>>(delay));
    } catch (const Fault& fault) {
        return refuse(fault);
    } catch (const NotFinite& answer) {
        // A category of a functor file that is no finite one: the answer, not a fault.
        std::cout << answer.what << '\n';
        std::cout.flush();
        return answer.status == Tarvelic::PresentationStatus::infinite ? presentation_infinite
                                                                       : presentation_undecided;
    } catch (const std::bad_alloc&) {
        return refuse(
            {shown_name(options.file), 0, 0, "the check does not fit in the memory available"});
    }
}
