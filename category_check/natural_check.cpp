// SPDX-License-Identifier: MIT
#include "category_check/natural_check.hpp"

#include "category/category_sentences.hpp"
#include "category/functor_table.hpp"
#include "category_check/json_string.hpp"
#include "category_check/read_functor.hpp"
#include "category_check/read_natural.hpp"

#include <filesystem>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

namespace CategoryCheck {
namespace {

using Clock = std::chrono::steady_clock;

// Turns a reader's result into its value or an exception: a Fault held by the variant is thrown,
// and otherwise the value is moved out. The callers can then be written for success alone. The
// variant is an rvalue that is emptied either way, so it must not be used afterwards.
template <class Read> Read or_throw(std::variant<Read, Fault>&& read)
{
    if (auto* fault = std::get_if<Fault>(&read))
        throw std::move(*fault);
    return std::move(std::get<Read>(read));
}

// The folder the paths of a file are relative to: its own, or the working folder for standard
// input.
std::filesystem::path folder_of(const std::string& file)
{
    // A bare file name has an empty parent path too, so "f.json" and standard input both give the
    // working folder, while "data/f.json" gives "data".
    return file == standard_input_name ? std::filesystem::path()
                                       : std::filesystem::path(file).parent_path();
}

// The duration counts seconds as a double, and clock differences convert to it without a cast.
// 0.01234 seconds is written as "12.3 ms".
std::string milliseconds(std::chrono::duration<double> time)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << time.count() * 1000 << " ms";
    return text.str();
}

std::string text_figures(const Tarvelic::CategoryFigures& figures)
{
    std::ostringstream out;
    out << "objects " << figures.objects << ", morphisms " << figures.morphisms
        << ", composable pairs " << figures.pairs << ", generators ";
    // For a thin category the generators figure is not printed at all, and "none needed" stands in
    // its place.
    if (figures.thin)
        out << "none needed";
    else
        out << figures.generators;
    out << ", triples walked " << figures.triples_walked;
    return out.str();
}

// What a functor writer writes, with its last line, the figures and times, left out.
template <class Write> std::string without_last_line(Write write)
{
    std::ostringstream out;
    write(out);
    std::string text = out.str();
    // The closing newline has to go first: rfind would otherwise find that one, and the erase
    // below would remove nothing.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    // Cuts after the last newline left, so the text kept still ends its own last line: "a\nb\n"
    // becomes "a\nb" and then "a\n". A text of a single line has no newline left and is erased
    // whole.
    text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    return text;
}

// Each line of `text` after `prefix`; with `categories` false, those of the laws of the source
// and target (which both functors share) left out, and with `functor` false, the functor's.
std::string prefixed(const std::string& text, std::string_view prefix, bool categories = true,
                     bool functor = true)
{
    // Works line by line, so a last line that had no newline gains one. The JSON writer counts on
    // this to put a closing brace on a line of its own.
    std::string lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // The kind of a line is told by its beginning alone, so these two words must stay as the
        // functor's text report writes them. A change there would put category lines under a
        // functor's prefix.
        const bool of_a_category = line.starts_with("source: ") || line.starts_with("target: ");
        if (of_a_category ? categories : functor)
            lines += std::string(prefix) + line + '\n';
    }
    return lines;
}

// A name of the list as a JSON string, or null where i names none.
std::string position(const NameList& names, std::size_t i)
{
    // Any number past the end of the list counts as naming nothing, so a caller can pass a field
    // of a failure that was not filled with a valid position and get null.
    return i < names.size() ? json_string(names[i]) : std::string("null");
}

// A category file in the form of lists, every composite given but those an identity implies.
void write_category_lists(std::ostream& out, const CategoryFile& file, std::string_view indent)
{
    // Writes one JSON object whose first line carries no indent, because it follows a key, while
    // each later line starts with `indent`. The closing brace has no newline after it, so the
    // caller can go on with a comma.
    const Tarvelic::CategoryTable& t = file.table;
    const NameList& objects = file.object_names;
    const NameList& morphisms = file.morphism_names;
    out << "{\n" << indent << "  \"objects\": [";
    for (std::size_t x = 0; x < objects.size(); ++x)
        out << (x ? ", " : "") << json_string(objects[x]);
    out << "],\n" << indent << "  \"morphisms\": [";
    for (std::size_t f = 0; f < morphisms.size(); ++f)
        out << (f ? "," : "") << "\n"
            << indent << "    {\"name\": " << json_string(morphisms[f])
            << ", \"source\": " << json_string(objects[t.source(f)])
            << ", \"target\": " << json_string(objects[t.target(f)]) << "}";
    // The bracket moves to a line of its own only after a morphism was written; an empty list
    // stays "[]".
    if (!morphisms.empty())
        out << '\n' << indent << "  ";
    out << "],\n" << indent << "  \"identities\": {";
    bool first = true;
    for (std::size_t x = 0; x < objects.size(); ++x) {
        // An object whose identity is no morphism of the table is left out. The comma therefore
        // hangs on `first` and not on x, which may have skipped the objects before.
        if (t.identity(x) >= morphisms.size())
            continue;
        out << (first ? "" : ", ") << json_string(objects[x]) << ": "
            << json_string(morphisms[t.identity(x)]);
        first = false;
    }
    out << "},\n" << indent << "  \"composites\": [";
    first = true;
    for (std::size_t f = 0; f < morphisms.size(); ++f) {
        // The morphisms out of f's target are those that can follow f, so these two loops visit
        // each composable pair once, and h is "f then g".
        for (const std::size_t g : t.out_of(t.target(f))) {
            const std::size_t h = t.composite(f, g);
            // A composite is implied when f is the identity of its own source and h is g, or when
            // g is the identity of f's target and h is f. The result is compared as well, so a
            // pair with an identity that gives anything else would still be written out.
            const bool implied = (t.identity(t.source(f)) == f && h == g) ||
                                 (t.identity(t.target(f)) == g && h == f);
            // A number past the morphisms means that the table holds no composite for this pair,
            // and there is no name to write.
            if (h >= morphisms.size() || implied)
                continue;
            out << (first ? "\n" : ",\n") << indent << "    [" << json_string(morphisms[f]) << ", "
                << json_string(morphisms[g]) << ", " << json_string(morphisms[h]) << "]";
            first = false;
        }
    }
    // `first` is still true where no composite was written, as in a category with identities
    // alone, and the list then closes as "[]".
    if (!first)
        out << '\n' << indent << "  ";
    out << "]\n" << indent << "}";
}

// Writes a JSON object from each name of `from` to the name its image has in `to`. `image` must
// have an entry for each name of `from`. The two lists may be of different kinds: the inverses of
// a natural isomorphism go from source objects to target morphisms.
void write_images(std::ostream& out, const NameList& from, const NameList& to,
                  const std::vector<std::size_t>& image)
{
    out << "{";
    for (std::size_t i = 0; i < from.size(); ++i)
        out << (i ? ", " : "") << json_string(from[i]) << ": " << position(to, image[i]);
    out << "}";
}

} // namespace

NaturalCheck check_natural_input(const Options& options, const MemoryPolicy& memory,
                                 InputText& text, ProgressLine& line)
{
    NaturalFile file =
        or_throw(read_natural(text, {shown_name(options.file), folder_of(options.file), memory.read,
                                     memory.size_limit, true, progress_on(line)}));
    // The name lists hold copies of the names, so the text can be dropped here, before the check
    // begins, and its memory is not held during it.
    text = InputText{};
    // Taken after the text is let go, so that this counts as reading and the check's time starts
    // clean.
    const auto read_end = Clock::now();
    // Only the first functor's categories are passed: the second has the same source and target,
    // and its images are numbers in those same tables.
    const Tarvelic::NaturalVerdict verdict = Tarvelic::check_natural(
        file.first.source.table, file.first.target.table, map_of(file.first), map_of(file.second),
        file.components, progress_on(line));
    // Stays empty where the transformation is not natural. Both writers take an empty value to
    // mean that the question was not asked, and write nothing about isomorphism.
    std::optional<Tarvelic::NaturalInverses> inverses;
    if (verdict.valid)
        inverses = Tarvelic::natural_inverses(file.first.target.table, file.components);
    end_progress(line);
    // Reading is counted from the start of the progress line, and checking includes the search for
    // inverses. The second clock reading comes after the progress line is ended.
    const CheckTimes times{read_end - line.start, Clock::now() - read_end};
    return {std::move(file), verdict, std::move(inverses), times};
}

void write_natural_text(std::ostream& out, const NaturalCheck& check)
{
    const NaturalFile& file = check.file;
    const Tarvelic::NaturalVerdict& verdict = check.verdict;
    // Zero times are enough, for the functor writer puts them on its last line, which is cut off
    // below. The real times are written once, at the end.
    const CheckTimes no_times{};
    const std::string first = without_last_line(
        [&](std::ostream& o) { write_functor_text(o, file.first, verdict.first, no_times); });
    const std::string second = without_last_line(
        [&](std::ostream& o) { write_functor_text(o, file.second, verdict.second, no_times); });
    // Source and target once, then each functor's laws marked with the functor.
    out << prefixed(first, "", true, false) << prefixed(first, "first: ", false, true)
        << prefixed(second, "second: ", false, true);
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        // The verdicts stand in the order of the NaturalLaw values, so a position in `laws` is
        // itself the law.
        const auto law = static_cast<Tarvelic::NaturalLaw>(k);
        out << Tarvelic::law_statement(law) << ": " << Tarvelic::verdict_word(verdict.laws[k]);
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails)
            out << ": " << failure_sentence(file, verdict.failure);
        out << '\n';
    }
    const CategoryFile& source = file.first.source;
    const CategoryFile& target = file.first.target;
    if (check.inverses) {
        out << "natural isomorphism: ";
        if (check.inverses->valid) {
            out << "yes: "
                << Tarvelic::inverses_sentence(check.inverses->inverses, source.table,
                                               names_of(source), target.table, names_of(target));
        } else {
            out << "no: "
                << Tarvelic::inverse_sentence(check.inverses->failure, source.table,
                                              names_of(source), target.table, names_of(target));
        }
        out << '\n';
    }
    // The first functor's verdict has the figures for both, as the two functors share their source
    // and target.
    out << "source " << text_figures(verdict.first.source.figures) << "; target "
        << text_figures(verdict.first.target.figures) << "; read in "
        << milliseconds(check.times.read) << ", checked in " << milliseconds(check.times.check)
        << '\n';
}

void write_natural_json(std::ostream& out, const NaturalCheck& check)
{
    const NaturalFile& file = check.file;
    const Tarvelic::NaturalVerdict& verdict = check.verdict;
    const CategoryFile& source = file.first.source;
    const CategoryFile& target = file.first.target;
    const CheckTimes no_times{};
    out << "{\n  \"holds\": " << (verdict.valid ? "true" : "false") << ",\n";
    // The tuples hold pointers, so neither files nor verdicts are copied. Both have the same type,
    // since "first" and "second" decay to plain character pointers, and that lets them stand in
    // one braced list.
    for (const auto& [name, functor, functor_verdict] :
         {std::tuple{"first", &file.first, &verdict.first},
          std::tuple{"second", &file.second, &verdict.second}}) {
        std::ostringstream report;
        write_functor_json(report, *functor, *functor_verdict, no_times);
        std::string text = report.str();
        // The functor's report without its figures, which are the times of this check.
        const std::size_t figures = text.rfind(",\n  \"figures\"");
        // The key must be spelled just as write_functor_json writes it, comma, newline and indent
        // included: erase throws std::out_of_range where rfind found nothing. The cut runs to the
        // end of the report, so it takes the closing brace too.
        text.erase(figures);
        // Each line of the report is moved in by two blanks, then substr(2) takes them off the
        // first line, which follows the key. The brace lost in the cut is written again here.
        out << "  \"" << name << "\": " << prefixed(text, "  ").substr(2) << "  },\n";
    }
    out << "  \"laws\": [\n";
    const auto& failure = verdict.failure;
    for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
        out << "    {\"law\": "
            << json_string(Tarvelic::law_statement(static_cast<Tarvelic::NaturalLaw>(k)))
            << ", \"verdict\": " << json_string(Tarvelic::verdict_word(verdict.laws[k]));
        if (verdict.laws[k] == Tarvelic::LawVerdict::fails) {
            // Positions of the source (object, f), then of the target.
            out << ", \"counterexample\": {\"object\": "
                << position(source.object_names, failure.object)
                << ", \"f\": " << position(source.morphism_names, failure.f)
                << ", \"component\": " << position(target.morphism_names, failure.component)
                << ", \"f_image\": " << position(target.morphism_names, failure.f_image)
                << ", \"later_component\": "
                << position(target.morphism_names, failure.later_component)
                << ", \"second_image\": " << position(target.morphism_names, failure.second_image)
                << ", \"left\": " << position(target.morphism_names, failure.left)
                << ", \"right\": " << position(target.morphism_names, failure.right)
                << ", \"sentence\": " << json_string(failure_sentence(file, failure)) << "}";
        }
        out << "}" << (k + 1 < verdict.laws.size() ? "," : "") << "\n";
    }
    out << "  ],\n";
    // The key is left out altogether where the transformation is not natural, so a reader of the
    // output must not expect it always.
    if (check.inverses) {
        const Tarvelic::NaturalInverses& inverses = *check.inverses;
        out << "  \"isomorphism\": {\"holds\": " << (inverses.valid ? "true" : "false");
        if (inverses.valid) {
            out << ", \"inverses\": ";
            write_images(out, source.object_names, target.morphism_names, inverses.inverses);
        } else {
            out << ", \"counterexample\": {\"object\": "
                << position(source.object_names, inverses.failure.object) << ", \"component\": "
                << position(target.morphism_names, inverses.failure.component) << ", \"sentence\": "
                << json_string(Tarvelic::inverse_sentence(inverses.failure, source.table,
                                                          names_of(source), target.table,
                                                          names_of(target)))
                << "}";
        }
        out << "},\n";
    }
    // Plain seconds, without the rounding or the unit of the text form.
    out << "  \"figures\": {\"read_seconds\": " << check.times.read.count()
        << ", \"check_seconds\": " << check.times.check.count() << "}\n}\n";
}

namespace {

// Why the functor of `file` is none, or nothing where it is one.
std::optional<std::string> not_a_functor(const FunctorFile& file)
{
    // The check of a functor gives verdicts on its two categories as well, so one call answers
    // everything asked below.
    const Tarvelic::FunctorVerdict verdict = Tarvelic::check_functor(
        file.source.table, file.target.table, file.object_image, file.morphism_image);
    if (verdict.valid)
        return std::nullopt;
    // The categories come before the functor's own laws, as a fault in one of them is the more
    // basic reason. Where both are wrong, only the source is named.
    for (const auto& [end, category, category_verdict] :
         {std::tuple{"source", &file.source, &verdict.source},
          std::tuple{"target", &file.target, &verdict.target}}) {
        if (!category_verdict->valid)
            return std::string("its ") + end + " is not a category: " +
                   Tarvelic::category_sentence(*category_verdict, category->table,
                                               names_of(*category));
    }
    return "it is not a functor: " + failure_sentence(file, verdict.failure);
}

} // namespace

Composite composite_functor_file(const Options& options, const MemoryPolicy& memory,
                                 ProgressLine& line)
{
    // Each file has its paths taken relative to its own folder, so the two may lie in different
    // places. The text is local and is freed before the next file is read.
    auto read = [&](const std::string& name) {
        InputText text = or_throw(read_input(name, memory.size_limit, InputKind::any));
        return or_throw(read_functor(text, {shown_name(name), folder_of(name), memory.read,
                                            memory.size_limit, true, progress_on(line)}));
    };
    const FunctorFile first = read(options.file);
    const FunctorFile second = read(options.second_file);
    end_progress(line);
    // Checked before any law, and thrown as a fault of the second file: with different categories
    // in the middle, the first functor's images would mean nothing to the second. Line and column
    // are given as 0, for the disagreement lies at no one place.
    if (!same_category(first.target, second.source))
        throw Fault{shown_name(options.second_file), 0, 0,
                    "its source is not the target of " + shown_name(options.file) +
                        "; expected the same category, its names, ends, identities and "
                        "composites"};
    // A composite is written only of two functors: of anything else it would be no functor.
    for (const auto& [name, file] :
         {std::pair{&options.file, &first}, std::pair{&options.second_file, &second}}) {
        // This is an answer and not a fault, so it is returned with `holds` false. The first
        // functor is tried first, and the second is not checked where the first fails.
        if (const auto why = not_a_functor(*file))
            return {false, shown_name(*name) + ": " + *why +
                               "; expected a functor, so no "
                               "composite is written"};
    }
    const Tarvelic::FunctorMap composite =
        Tarvelic::compose_functors(map_of(first), map_of(second));
    std::ostringstream out;
    out << "{\n  \"description\": "
        << json_string("the composite of " + shown_name(options.file) + " then " +
                       shown_name(options.second_file))
        << ",\n  \"source\": ";
    write_category_lists(out, first.source, "  ");
    out << ",\n  \"target\": ";
    write_category_lists(out, second.target, "  ");
    out << ",\n  \"objects\": ";
    // The composite goes from the first functor's source straight to the second's target, so the
    // category in the middle appears nowhere in the output.
    write_images(out, first.source.object_names, second.target.object_names, composite.objects);
    out << ",\n  \"morphisms\": ";
    write_images(out, first.source.morphism_names, second.target.morphism_names,
                 composite.morphisms);
    out << "\n}\n";
    // The whole file is built in memory and handed back, so nothing of it is written before both
    // functors have passed.
    return {true, out.str()};
}

} // namespace CategoryCheck
