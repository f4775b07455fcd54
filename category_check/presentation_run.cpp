// SPDX-License-Identifier: MIT
#include "category_check/presentation_run.hpp"

#include "category/presentation_table.hpp"
#include "category/presented_sentences.hpp"
#include "category_check/counts.hpp"
#include "category_check/fault.hpp"
#include "category_check/input_text.hpp"
#include "category_check/json_string.hpp"
#include "category_check/present_category.hpp"
#include "category_check/read_presentation.hpp"

#include <array>
#include <string>
#include <unordered_map>
#include <variant>

namespace CategoryCheck {
namespace {

// Answers what can be asked of a presentation and writes its figures as text or JSON.
// `run_presentation` picks the path: a drawing needs only the generators, a comparison of two
// paths needs completion alone, and the rest needs the whole category from `complete_category`. An
// answer is an exit status with a function that writes it later; several of these functions hold
// `file` by reference, so it must outlive them. Where no answer is returned, the file's table and
// names are filled and the caller goes on with them. Most helpers dereference the presentation
// unchecked, so the file must hold one.
const PresentationFile& presented(const CategoryFile& file)
{
    return *file.presentation;
}

// The loop is part of what `complete_category` stores, so this is read only after it has run.
std::string loop_text(const CategoryFile& file)
{
    return path_text(presented(file).presented.loop, file.object_names,
                     presented(file).generator_names);
}

// The objects, and each generator an arrow between its ends under its name: the graph whose
// paths the morphisms are.
void write_generators_dot(std::ostream& out, const CategoryFile& file)
{
    // A quote or a backslash in a name would end or alter the DOT string, so each gets a backslash
    // before it: a"b is written "a\"b".
    const auto quoted = [](std::string_view name) {
        std::string text = "\"";
        for (const char c : name) {
            if (c == '"' || c == '\\')
                text += '\\';
            text += c;
        }
        return text + '"';
    };
    const PresentationFile& p = presented(file);
    out << "digraph category {\n    // The objects, and the generators of the presentation.\n";
    // Objects are written as nodes of their own, so one that no generator touches still appears in
    // the graph.
    for (std::size_t x = 0; x < file.object_names.size(); ++x)
        out << "    " << quoted(file.object_names[x]) << ";\n";
    for (std::size_t g = 0; g < p.generator_names.size(); ++g) {
        const Tarvelic::Generator& generator = p.presentation.generators[g];
        out << "    " << quoted(file.object_names[generator.source]) << " -> "
            << quoted(file.object_names[generator.target])
            << " [label=" << quoted(p.generator_names[g]) << "];\n";
    }
    out << "}\n";
}

// Two morphisms of one name would make the file written one that is refused, or another category.
void require_distinct_names(const CategoryFile& file, std::string_view shown)
{
    // Names can collide because they are built by joining: a generator named "f;g" reads the same
    // as the path f then g, and one named "1_A" the same as the identity of A. `emplace` keeps the
    // first holder of a name, and a failed insertion is the collision.
    std::unordered_map<std::string_view, std::size_t> seen;
    for (std::size_t m = 0; m < file.morphism_names.size(); ++m)
        if (const auto [at, fresh] = seen.emplace(file.morphism_names[m], m); !fresh)
            throw Fault{std::string(shown), presented(file).line, presented(file).column,
                        "two morphisms would both be named " + json_string(at->first) +
                            " in the category file; expected generator names without ';' and "
                            "none like an identity, 1_OBJECT"};
}

// The category as a category file: a multiplication table for one object, else by lists; every
// reference by index, the composites with an identity left out, as the reader implies them.
void write_category_file(std::ostream& out, const CategoryFile& file)
{
    const Tarvelic::CategoryTable& table = file.table;
    const std::size_t n = table.morphism_count();
    const auto names = [&](const NameList& list) {
        std::string text = "[";
        for (std::size_t i = 0; i < list.size(); ++i)
            text += (i ? ", " : "") + json_string(list[i]);
        return text + "]";
    };
    // With one object every pair of morphisms composes, so a full square of n by n entries has no
    // gaps. Row f, column g holds the index of f then g.
    if (table.object_count() == 1) {
        out << "{\n  \"object\": " << json_string(file.object_names[0])
            << ",\n  \"elements\": " << names(file.morphism_names)
            << ",\n  \"identity\": " << table.identity(0) << ",\n  \"multiplication\": [";
        for (std::size_t f = 0; f < n; ++f) {
            out << (f ? ",\n    [" : "\n    [");
            for (std::size_t g = 0; g < n; ++g)
                out << (g ? ", " : "") << table.composite(f, g);
            out << ']';
        }
        out << "\n  ]\n}\n";
        return;
    }
    out << "{\n  \"objects\": " << names(file.object_names) << ",\n  \"morphisms\": [";
    for (std::size_t f = 0; f < n; ++f)
        out << (f ? ",\n    " : "\n    ") << "{\"name\": " << json_string(file.morphism_names[f])
            << ", \"source\": " << table.source(f) << ", \"target\": " << table.target(f) << '}';
    // Each object has an identity, so there are no morphisms only where there are no objects; the
    // list then closes on its own line as [].
    out << (n == 0 ? "],\n  \"identities\": {" : "\n  ],\n  \"identities\": {");
    for (std::size_t x = 0; x < table.object_count(); ++x)
        out << (x ? ", " : "") << json_string(file.object_names[x]) << ": " << table.identity(x);
    out << "},\n  \"composites\": [";
    // Whether a comma is due cannot be told from f or g, since identities are skipped, so the flag
    // records whether a triple has been written. It also picks the closing form for a list that
    // stayed empty.
    bool first = true;
    for (std::size_t f = 0; f < n; ++f) {
        if (table.identity(table.source(f)) == f)
            continue;
        // Only morphisms leaving the target of f can follow it. For objects A, B, C with f from A
        // to B, g from B to C and their composite, ten pairs compose, but nine involve an
        // identity, so the one triple written is f, g and f;g.
        for (const std::size_t g : table.out_of(table.target(f))) {
            if (table.identity(table.source(g)) == g)
                continue;
            out << (first ? "\n    [" : ",\n    [") << f << ", " << g << ", "
                << table.composite(f, g) << ']';
            first = false;
        }
    }
    out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

// Meant for a status other than complete: whatever is not infinite comes out as undecided.
int status_of(Tarvelic::PresentationStatus status)
{
    return status == Tarvelic::PresentationStatus::infinite ? presentation_infinite
                                                            : presentation_undecided;
}

// Whether the two paths of --same are one morphism: by their normal forms, which a complete
// system decides whether or not the category is finite.
PresentationAnswer same_morphism(const Options& options, CategoryFile& file, ProgressLine& line)
{
    const PresentationFile& p = presented(file);
    std::array<Tarvelic::Path, 2> paths;
    // `options.same` must hold two paths. Both are read before completion starts, so a path that
    // cannot be read fails at once and not after a long run. The fault gives 0, 0 for its place
    // because the path comes from the command line and not from a line of the file.
    for (std::size_t k = 0; k < 2; ++k) {
        auto path = path_of(options.same[k], p, file.object_names);
        if (const auto* wrong = std::get_if<std::string>(&path))
            throw Fault{shown_name(options.file), 0, 0,
                        "the path " + json_string(options.same[k]) + ": " + *wrong +
                            "; expected generators of the presentation joined by ';'"};
        paths[k] = std::get<Tarvelic::Path>(std::move(path));
    }
    const Tarvelic::CompletionLimits limits = completion_limits(options);
    // Completion has the whole time limit here, as no enumeration follows. The system stays local:
    // nothing is stored in the file's presented category or its figures.
    Tarvelic::RewritingSystem system =
        Tarvelic::complete_presentation(p.presentation, limits, progress_on(line));
    end_progress(line);
    const Tarvelic::PathComparison compared = Tarvelic::compare_paths(system, paths[0], paths[1]);
    const std::array<std::string, 2> forms{
        path_text(compared.left, file.object_names, p.generator_names),
        path_text(compared.right, file.object_names, p.generator_names)};
    const bool same = compared.answer == Tarvelic::WordAnswer::same;
    std::string text;
    for (std::size_t k = 0; k < 2; ++k)
        text += Tarvelic::normal_form_sentence(
                    path_text(paths[k], file.object_names, p.generator_names), forms[k],
                    system.status == Tarvelic::PresentationStatus::complete) +
                '\n';
    // Rules are consequences of the equations, so paths rewritten to one form are one morphism
    // even where completion stopped; forms that differ then decide nothing.
    if (compared.answer == Tarvelic::WordAnswer::undecided) {
        Tarvelic::PresentedCategory stopped;
        // Status and limit are copied before the system is moved from. No enumeration has run, so
        // there is no loop to name and the answer gets an empty one.
        stopped.status = system.status;
        stopped.limit = system.limit;
        stopped.system = std::move(system);
        text += Tarvelic::presentation_answer(stopped, limits, "") + '\n';
        return {presentation_undecided, [text](std::ostream& out) { out << text; }};
    }
    text += Tarvelic::same_answer(same, forms[0], forms[1],
                                  system.status == Tarvelic::PresentationStatus::complete) +
            '\n';
    // The exit status carries the verdict too: 0 for one morphism, 1 for two different ones. The
    // text is captured by value, since it is written after this function has returned.
    return {same ? 0 : 1, [text](std::ostream& out) { out << text; }};
}

} // namespace

Tarvelic::CompletionLimits completion_limits(const Options& options)
{
    // Filled by position, so the order must stay that of the members: rules, morphisms, seconds.
    // The first two have the same type, and swapping them would still compile.
    return {options.max_rules, options.max_morphisms, options.max_seconds};
}

void require_presentation(const Options& options, const CategoryFile& file)
{
    // Passes any presentation, and any other category where neither option was given. With both
    // given, the message names --write-category.
    if (file.presentation || (!options.write_category && options.same.empty()))
        return;
    throw Fault{shown_name(options.file), 0, 0,
                std::string(options.write_category ? "--write-category" : "--same") +
                    " asks a presentation, and this is a category of another form; expected "
                    "members objects, generators and equations"};
}

std::optional<PresentationAnswer> run_presentation(const Options& options, CategoryFile& file,
                                                   std::size_t max_pairs, ProgressLine& line)
{
    // The generators need no completion to be drawn.
    if (options.form == OutputForm::dot)
        return PresentationAnswer{0,
                                  [&file](std::ostream& out) { write_generators_dot(out, file); }};
    // This comes before `complete_category` because comparing two paths needs no enumeration, so
    // an infinite category can still get a yes or a no.
    if (!options.same.empty())
        return same_morphism(options, file, line);
    const Tarvelic::CompletionLimits limits = completion_limits(options);
    const Tarvelic::PresentationStatus status =
        complete_category(file, shown_name(options.file), limits, max_pairs, progress_on(line),
                          ", or what needs no table: its word problem, --same=PATH given twice");
    if (status != Tarvelic::PresentationStatus::complete) {
        end_progress(line);
        // The sentence is built now and copied into the writer, while the figures are read from
        // `file` when the writer runs.
        const std::string answer =
            Tarvelic::presentation_answer(presented(file).presented, limits, loop_text(file));
        if (options.form == OutputForm::json)
            return PresentationAnswer{status_of(status), [answer, &file](std::ostream& out) {
                                          out << "{\n  \"holds\": false,\n  \"answer\": "
                                              << json_string(answer) << ",\n";
                                          // This writes one member without a comma or newline
                                          // after it, so the braces and the separators around it
                                          // are the caller's to write.
                                          write_presentation_json(out, file);
                                          out << "\n}\n";
                                      }};
        return PresentationAnswer{status_of(status), [answer, &file](std::ostream& out) {
                                      out << answer << '\n';
                                      write_presentation_figures(out, file);
                                  }};
    }
    if (options.write_category) {
        end_progress(line);
        // Checked before the writer is handed back, so a name clash throws while nothing of the
        // category file has been written.
        require_distinct_names(file, shown_name(options.file));
        return PresentationAnswer{0,
                                  [&file](std::ostream& out) { write_category_file(out, file); }};
    }
    // The category is complete and no option has used it up, so the caller continues with the
    // filled table. The progress line has not been ended on this path.
    return std::nullopt;
}

void write_presentation_json(std::ostream& out, const CategoryFile& file)
{
    const PresentationFile& p = presented(file);
    // The status decides how the morphism count below is to be read: a total where it is complete,
    // a partial count where it is undecided, and null where it is infinite.
    const auto status = p.presented.status;
    out << "  \"presentation\": {\"status\": " << json_string(Tarvelic::status_word(status))
        << ", \"objects\": " << p.presentation.objects
        << ", \"generators\": " << p.presentation.generators.size()
        << ", \"equations\": " << p.presentation.equations.size()
        << ", \"rules\": " << p.figures.counts.rules << ", \"morphisms\": ";
    // Those found by then where it is undecided; none counted where it is infinite.
    if (status == Tarvelic::PresentationStatus::infinite)
        out << "null";
    else
        out << p.figures.counts.morphisms;
    out << ", \"largest_hom_set\": " << p.figures.counts.largest_hom_set
        << ", \"completion_seconds\": " << p.figures.completion.count()
        << ", \"enumeration_seconds\": " << p.figures.enumeration.count() << "}";
}

void write_presentation_head(std::ostream& out, const CategoryFile& file, std::string_view prefix)
{
    // Writes nothing for a category of another form, so it can be called for any category file.
    if (file.presentation)
        out << prefix << "presented: " << Tarvelic::presented_laws_hold << '\n';
}

void write_presentation_figures(std::ostream& out, const CategoryFile& file,
                                std::string_view prefix)
{
    // The same silence as in `write_presentation_head`; past this point the completion must have
    // run, or the status and figures would be those of an untouched file.
    if (!file.presentation)
        return;
    const PresentationFile& p = presented(file);
    out << prefix << "presentation: objects " << p.presentation.objects << ", generators "
        << p.presentation.generators.size() << ", equations " << p.presentation.equations.size()
        << ", rules " << p.figures.counts.rules << ", morphisms ";
    // An infinite category's morphisms are not counted; an undecided one's, as far as they were.
    switch (p.presented.status) {
    case Tarvelic::PresentationStatus::complete:
        out << p.figures.counts.morphisms;
        break;
    case Tarvelic::PresentationStatus::infinite:
        out << "infinitely many";
        break;
    case Tarvelic::PresentationStatus::undecided:
        out << "found " << p.figures.counts.morphisms;
        break;
    }
    out << ", largest hom-set " << p.figures.counts.largest_hom_set << ", completed in "
        << milliseconds(p.figures.completion) << ", enumerated in "
        << milliseconds(p.figures.enumeration) << '\n';
}

} // namespace CategoryCheck
