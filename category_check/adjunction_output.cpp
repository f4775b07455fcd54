// SPDX-License-Identifier: MIT
#include "category_check/adjunction_output.hpp"

#include "category/adjunction_sentences.hpp"
#include "category_check/json_string.hpp"

#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace CategoryCheck {
namespace {

using Tarvelic::LawVerdict;

// Takes seconds as a double and gives one decimal: 0.01234 s becomes "12.3 ms". The text is built
// in a stream of its own because std::fixed and the precision stick to a stream and would change
// how the caller's later numbers print.
std::string milliseconds(std::chrono::duration<double> time)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << time.count() * 1000 << " ms";
    return text.str();
}

// One part of the report: each law's statement, verdict and, for the first that fails, its
// counterexample in words.
struct Line {
    // A view, so the text behind law_statement must outlive the line. The sentence is put together
    // for one failure and is therefore owned.
    std::string_view statement;
    LawVerdict verdict;
    std::string sentence; // empty but for the first failure
};

std::vector<Line> category_lines(const CategoryFile& file, const Tarvelic::CategoryVerdict& v)
{
    std::vector<Line> lines;
    // The index k is both the position in v.laws and the value of the law's enumerator, so the
    // enumerators must count from 0 in the order of that array. The functor, natural and triangle
    // lines rest on the same rule.
    for (std::size_t k = 0; k < v.laws.size(); ++k)
        lines.push_back({Tarvelic::law_statement(static_cast<Tarvelic::CategoryLaw>(k)), v.laws[k],
                         v.laws[k] == LawVerdict::fails
                             ? Tarvelic::failure_sentence(v.failure, file.table, names_of(file))
                             : std::string()});
    return lines;
}

// Checks nothing itself: the verdicts come ready in v, and the tables, names and map serve only
// the sentence. `from` and `to` must be given in the map's own direction, since its images are
// positions in `to`.
std::vector<Line> functor_lines(const CategoryFile& from, const CategoryFile& to,
                                const Tarvelic::FunctorMap& map, const Tarvelic::FunctorVerdict& v)
{
    std::vector<Line> lines;
    for (std::size_t k = 0; k < v.laws.size(); ++k) {
        const auto law = static_cast<Tarvelic::FunctorLaw>(k);
        // v carries a single failure, so a law gets the sentence only if it fails and that failure
        // is its own. If laws 1 and 2 both fail and failure.law is 1, the line of law 2 says that
        // it fails but has no counterexample.
        const bool first = v.laws[k] == LawVerdict::fails && v.failure.law == law;
        lines.push_back(
            {Tarvelic::law_statement(law), v.laws[k],
             first ? Tarvelic::failure_sentence(v.failure, from.table, names_of(from), to.table,
                                                names_of(to), map.objects, map.morphisms)
                   : std::string()});
    }
    return lines;
}

// A template because one side is an identity and the other a composite, which adjunction_parts
// builds by different helpers. Both functors go from `of` to itself, which is why its table and
// names are passed twice.
template <class First, class Second>
std::vector<Line> natural_lines(const CategoryFile& of, const First& first, const Second& second,
                                const Tarvelic::NaturalVerdict& v)
{
    std::vector<Line> lines;
    for (std::size_t k = 0; k < v.laws.size(); ++k) {
        const auto law = static_cast<Tarvelic::NaturalLaw>(k);
        const bool fails = v.laws[k] == LawVerdict::fails && v.failure.law == law;
        lines.push_back({Tarvelic::law_statement(law), v.laws[k],
                         fails ? Tarvelic::failure_sentence(v.failure, of.table, names_of(of),
                                                            of.table, names_of(of), first, second)
                               : std::string()});
    }
    return lines;
}

std::vector<Line> triangle_lines(const AdjunctionFile& file, const Tarvelic::TriangleVerdict& v)
{
    std::vector<Line> lines;
    for (std::size_t k = 0; k < v.laws.size(); ++k) {
        const auto law = static_cast<Tarvelic::TriangleLaw>(k);
        const bool fails = v.laws[k] == LawVerdict::fails && v.failure.law == law;
        // One triangle identity is an equation between morphisms of D and the other between
        // morphisms of C, so the sentence needs the tables and names of both, C first.
        const CategoryFile& c = file.left.source;
        const CategoryFile& d = file.left.target;
        lines.push_back({Tarvelic::law_statement(law), v.laws[k],
                         fails ? Tarvelic::failure_sentence(v.failure, c.table, names_of(c),
                                                            d.table, names_of(d))
                               : std::string()});
    }
    return lines;
}

// Every part of an adjunction's report, by its mark.
struct Part {
    // The prefix of each line in the text report and the key in the JSON report. The key is
    // written between quotes without escaping, so a mark must not contain a quote or a backslash.
    std::string_view mark;
    std::vector<Line> lines;
};

// Gathers the parts in the order in which both reports print them. The laws of C and D are taken
// from the verdict on F, which carries those of its source and target, so they appear once
// although G has the same two categories.
std::vector<Part> adjunction_parts(const AdjunctionFile& file,
                                   const Tarvelic::AdjunctionVerdict& verdict)
{
    const CategoryFile& c = file.left.source;
    const CategoryFile& d = file.left.target;
    const Tarvelic::FunctorMap left = left_map(file.left);
    // The identity functors of C and D as images, sized by each category's own counts. They are
    // the side of the unit and of the counit that is not a composite.
    const auto c_id =
        Tarvelic::detail::identity_images(c.table.object_count(), c.table.morphism_count());
    const auto d_id =
        Tarvelic::detail::identity_images(d.table.object_count(), d.table.morphism_count());
    // Direction decides the order of arguments. F runs from C to D, so G takes d before c. The
    // unit goes from the identity to F then G, both on C; the counit goes from G then F to the
    // identity, both on D. Swapping the arguments of then_images would look up positions of one
    // category among the images of the other.
    return {
        {"C", category_lines(c, verdict.left.source)},
        {"D", category_lines(d, verdict.left.target)},
        {"F", functor_lines(c, d, left, verdict.left)},
        {"G", functor_lines(d, c, file.right, verdict.right)},
        {"unit",
         natural_lines(c, c_id, Tarvelic::detail::then_images(left, file.right), verdict.unit)},
        {"counit",
         natural_lines(d, Tarvelic::detail::then_images(file.right, left), d_id, verdict.counit)},
        {"triangles", triangle_lines(file, verdict.triangles)},
    };
}

// An empty mark drops the prefix and an empty sentence drops the ending, so a line has the form
// "F: statement: verdict" or "F: statement: verdict: sentence".
void write_lines(std::ostream& out, std::string_view mark, const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        if (!mark.empty())
            out << mark << ": ";
        out << line.statement << ": " << Tarvelic::verdict_word(line.verdict);
        if (!line.sentence.empty())
            out << ": " << line.sentence;
        out << '\n';
    }
}

// Starts right after a key already written and stops at the closing bracket without a comma or
// line end, which are left to the caller. `indent` is that of the line with the key: the entries
// go two spaces deeper and the bracket lines up with it.
void write_json_lines(std::ostream& out, const std::vector<Line>& lines, std::string_view indent)
{
    out << "[\n";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        out << indent << "  {\"law\": " << json_string(lines[k].statement)
            << ", \"verdict\": " << json_string(Tarvelic::verdict_word(lines[k].verdict));
        if (!lines[k].sentence.empty())
            out << ", \"counterexample\": {\"sentence\": " << json_string(lines[k].sentence) << "}";
        // JSON allows no comma after the last entry: of three lines, k = 0 and k = 1 get one and k
        // = 2 does not.
        out << "}" << (k + 1 < lines.size() ? "," : "") << "\n";
    }
    out << indent << "]";
}

// Ends without a line end, since the callers put the figures of C, those of D and the times on one
// line.
void write_figures(std::ostream& out, std::string_view mark,
                   const Tarvelic::CategoryFigures& figures)
{
    out << mark << " objects " << figures.objects << ", morphisms " << figures.morphisms
        << ", composable pairs " << figures.pairs;
}

// A position outside the list, such as the no_object and no_morphism that write_search_json
// passes, becomes a bare null, without quotes, so a reader can tell it from an object that is
// named "null".
void write_position(std::ostream& out, const NameList& names, std::size_t i)
{
    if (i < names.size())
        out << json_string(names[i]);
    else
        out << "null";
}

// The search's verdict in words, and whether it was asked.
std::string search_sentence(const FunctorFile& file, const Tarvelic::RightAdjoint& found)
{
    return Tarvelic::right_adjoint_sentence(found.verdict, file.source.table, names_of(file.source),
                                            file.target.table, names_of(file.target),
                                            file.object_image, file.morphism_image);
}

std::string_view search_word(const Tarvelic::RightAdjoint& found)
{
    // The order of the tests matters: "none" is reached only when the search ran without finding
    // anything, and "not asked" only when neither flag is set. In that last case the reports add
    // no counterexample.
    return found.verdict.found ? "found" : found.verdict.searched ? "none" : "not asked";
}

// A category in the lists form of a category file, its composites with an identity left out.
void write_category(std::ostream& out, const CategoryFile& file, std::string_view indent)
{
    // The names must run parallel to the table: objects[x] names object x and morphisms[f] names
    // morphism f, with no bounds check here. The table must also be filled; for a category kept as
    // a preorder it is empty, and so would be the lists written.
    const auto& t = file.table;
    const auto& objects = file.object_names;
    const auto& morphisms = file.morphism_names;
    out << "{\n" << indent << "  \"objects\": [";
    for (std::size_t x = 0; x < t.object_count(); ++x)
        out << (x ? ", " : "") << json_string(objects[x]);
    out << "],\n" << indent << "  \"morphisms\": [";
    for (std::size_t f = 0; f < t.morphism_count(); ++f)
        out << (f ? "," : "") << "\n"
            << indent << "    {\"name\": " << json_string(morphisms[f])
            << ", \"source\": " << json_string(objects[t.source(f)])
            << ", \"target\": " << json_string(objects[t.target(f)]) << "}";
    out << "\n" << indent << "  ],\n" << indent << "  \"identities\": {";
    for (std::size_t x = 0; x < t.object_count(); ++x)
        out << (x ? ", " : "") << json_string(objects[x]) << ": "
            << json_string(morphisms[t.identity(x)]);
    out << "},\n" << indent << "  \"composites\": [";
    bool first = true;
    for (std::size_t f = 0; f < t.morphism_count(); ++f) {
        // A morphism is an identity exactly when it is the identity of its own source. Composing
        // with it gives back the other morphism, so the skipped entries can be worked out from
        // "identities".
        if (t.identity(t.source(f)) == f)
            continue;
        // Only morphisms that leave the target of f can follow it, so out_of confines the loop to
        // composable pairs. An entry lists f, then g, then their composite: with f from a to b and
        // g from b to c, the third name is a morphism from a to c.
        for (const std::size_t g : t.out_of(t.target(f))) {
            if (t.identity(t.source(g)) == g)
                continue;
            out << (first ? "\n" : ",\n") << indent << "    [" << json_string(morphisms[f]) << ", "
                << json_string(morphisms[g]) << ", " << json_string(morphisms[t.composite(f, g)])
                << "]";
            first = false;
        }
    }
    // If `first` is still true, no entry was written and the list closes on the same line as "[]".
    // Otherwise the bracket goes on a line of its own.
    out << (first ? "]" : "\n" + std::string(indent) + "  ]") << "\n" << indent << "}";
}

// A map's images as an object by name: "objects" and "morphisms", identities left out.
void write_images(std::ostream& out, const CategoryFile& from, const CategoryFile& to,
                  const Tarvelic::FunctorMap& map, std::string_view indent)
{
    // Writes two members without braces around them, so the caller supplies the braces and any
    // comma. With objects {1, 0}, source names a, b and target names p, q, the first member reads
    // {"a": "q", "b": "p"}.
    out << indent << "\"objects\": {";
    for (std::size_t x = 0; x < map.objects.size(); ++x)
        out << (x ? ", " : "") << json_string(from.object_names[x]) << ": "
            << json_string(to.object_names[map.objects[x]]);
    out << "},\n" << indent << "\"morphisms\": {";
    bool first = true;
    for (std::size_t f = 0; f < map.morphisms.size(); ++f) {
        // A functor sends the identity of x to the identity of the image of x, so the object
        // images already settle these entries.
        if (from.table.identity(from.table.source(f)) == f)
            continue;
        out << (first ? "" : ", ") << json_string(from.morphism_names[f]) << ": "
            << json_string(to.morphism_names[map.morphisms[f]]);
        first = false;
    }
    out << "}";
}

// components[x] is the position of a morphism and x that of an object, both in `of`. This suits
// the unit, whose components are morphisms of C indexed by objects of C, and the counit, which is
// the same for D.
void write_components(std::ostream& out, const CategoryFile& of,
                      const std::vector<std::size_t>& components)
{
    out << "{";
    for (std::size_t x = 0; x < components.size(); ++x)
        out << (x ? ", " : "") << json_string(of.object_names[x]) << ": "
            << json_string(of.morphism_names[components[x]]);
    out << "}";
}

// A functor inline: its categories inline and its images, at the indent given.
void write_functor(std::ostream& out, const CategoryFile& from, const CategoryFile& to,
                   const Tarvelic::FunctorMap& map, const std::string& indent)
{
    // The opening brace has no indent because it follows a key on its line. Only the members and
    // the closing brace use `indent`, and each nested part is passed two spaces more.
    out << "{\n" << indent << "  \"source\": ";
    write_category(out, from, indent + "  ");
    out << ",\n" << indent << "  \"target\": ";
    write_category(out, to, indent + "  ");
    out << ",\n";
    write_images(out, from, to, map, indent + "  ");
    out << "\n" << indent << "}";
}

Tarvelic::FunctorMap identity_map(const CategoryFile& file)
{
    return Tarvelic::identity_functor(file.table);
}

// A natural transformation file: both functors inline, then the components.
void write_transformation(std::ostream& out, std::string_view description, const CategoryFile& from,
                          const CategoryFile& to, const Tarvelic::FunctorMap& first,
                          const Tarvelic::FunctorMap& second,
                          const std::vector<std::size_t>& components)
{
    out << "{\n  \"description\": " << json_string(description) << ",\n  \"first\": ";
    write_functor(out, from, to, first, "  ");
    out << ",\n  \"second\": ";
    write_functor(out, from, to, second, "  ");
    out << ",\n  \"components\": ";
    // `to` supplies the keys as well as the values, so it must have the same objects as `from`.
    // Both callers pass one category for the two.
    write_components(out, to, components);
    out << "\n}\n";
}

} // namespace

// Needs a search that found G, since the images and components are read without a look at the
// verdict; search_right_adjoint_file calls it only then. F goes from C to D and G back, so the
// composite starts and ends in C, as the identity does.
void write_unit_file(std::ostream& out, const FunctorFile& file,
                     const Tarvelic::RightAdjoint& found)
{
    write_transformation(out, "the unit of an adjunction found by category_check", file.source,
                         file.source, identity_map(file.source),
                         Tarvelic::compose_functors(left_map(file), found.right), found.unit);
}

// The composite comes first here and the identity second, because a component of the counit goes
// from F(G(y)) to y for an object y of D. As for the unit, G must have been found.
void write_counit_file(std::ostream& out, const FunctorFile& file,
                       const Tarvelic::RightAdjoint& found)
{
    write_transformation(out, "the counit of an adjunction found by category_check", file.target,
                         file.target, Tarvelic::compose_functors(found.right, left_map(file)),
                         identity_map(file.target), found.counit);
}

void write_adjunction_text(std::ostream& out, const AdjunctionFile& file,
                           const Tarvelic::AdjunctionVerdict& verdict, const CheckTimes& times)
{
    // The lines of the triangles lose their mark in the text, while the JSON report keeps it
    // because each part needs a key there.
    for (const Part& part : adjunction_parts(file, verdict))
        write_lines(out, part.mark == "triangles" ? "" : part.mark, part.lines);
    write_figures(out, "C", verdict.left.source.figures);
    out << "; ";
    write_figures(out, "D", verdict.left.target.figures);
    out << "; read in " << milliseconds(times.read) << ", checked in " << milliseconds(times.check)
        << '\n';
}

void write_adjunction_json(std::ostream& out, const AdjunctionFile& file,
                           const Tarvelic::AdjunctionVerdict& verdict, const CheckTimes& times)
{
    out << "{\n  \"holds\": " << (verdict.valid ? "true" : "false") << ",\n";
    for (const Part& part : adjunction_parts(file, verdict)) {
        out << "  \"" << part.mark << "\": ";
        write_json_lines(out, part.lines, "  ");
        // The comma needs no test for the last part, because "figures" always follows.
        out << ",\n";
    }
    out << "  \"figures\": {\"read_seconds\": " << times.read.count()
        << ", \"check_seconds\": " << times.check.count() << "}\n}\n";
}

void write_search_text(std::ostream& out, const FunctorFile& file,
                       const Tarvelic::RightAdjoint& found, const CheckTimes& times)
{
    const Tarvelic::FunctorVerdict& functor = found.verdict.functor;
    write_lines(out, "C", category_lines(file.source, functor.source));
    write_lines(out, "D", category_lines(file.target, functor.target));
    write_lines(out, "F", functor_lines(file.source, file.target, left_map(file), functor));
    out << "right adjoint: " << search_word(found);
    if (found.verdict.found) {
        // The position y runs over the objects of D, and its image is a position in C. With images
        // {1, 0} this reads "G takes d0 to c1, d1 to c0".
        out << ": G takes";
        for (std::size_t y = 0; y < found.right.objects.size(); ++y)
            out << (y ? ", " : " ") << file.target.object_names[y] << " to "
                << file.source.object_names[found.right.objects[y]];
    } else if (found.verdict.searched) {
        out << ": " << search_sentence(file, found);
    }
    out << '\n';
    write_figures(out, "C", functor.source.figures);
    out << "; ";
    write_figures(out, "D", functor.target.figures);
    out << "; read in " << milliseconds(times.read) << ", checked in " << milliseconds(times.check)
        << ", searched in " << milliseconds(times.search) << '\n';
}

void write_search_json(std::ostream& out, const FunctorFile& file,
                       const Tarvelic::RightAdjoint& found, const CheckTimes& times)
{
    const Tarvelic::FunctorVerdict& functor = found.verdict.functor;
    out << "{\n  \"holds\": " << (found.verdict.found ? "true" : "false") << ",\n  \"C\": ";
    write_json_lines(out, category_lines(file.source, functor.source), "  ");
    out << ",\n  \"D\": ";
    write_json_lines(out, category_lines(file.target, functor.target), "  ");
    out << ",\n  \"F\": ";
    write_json_lines(out, functor_lines(file.source, file.target, left_map(file), functor), "  ");
    out << ",\n  \"right_adjoint\": {\"verdict\": " << json_string(search_word(found));
    if (found.verdict.found) {
        out << ", \"objects\": {";
        for (std::size_t y = 0; y < found.right.objects.size(); ++y)
            out << (y ? ", " : "") << json_string(file.target.object_names[y]) << ": "
                << json_string(file.source.object_names[found.right.objects[y]]);
        out << "}";
    } else if (found.verdict.searched) {
        const Tarvelic::UniversalArrowFailure& f = found.verdict.failure;
        // The fields `object`, `arrow` and the mediators are written only for this gap. For
        // another one "from" and "from_arrow" are null and "mediators" is an empty list, so the
        // keys stay the same for every counterexample.
        const bool terminal = f.gap == Tarvelic::UniversalArrowGap::no_terminal_arrow;
        out << ", \"counterexample\": {\"object\": ";
        write_position(out, file.target.object_names, f.target_object);
        out << ", \"comma_objects\": " << f.candidates << ", \"candidate\": ";
        write_position(out, file.source.object_names, f.candidate_object);
        out << ", \"candidate_arrow\": ";
        write_position(out, file.target.morphism_names, f.candidate_arrow);
        out << ", \"from\": ";
        write_position(out, file.source.object_names, terminal ? f.object : Tarvelic::no_object);
        out << ", \"from_arrow\": ";
        write_position(out, file.target.morphism_names, terminal ? f.arrow : Tarvelic::no_morphism);
        out << ", \"mediators\": [";
        // Only two mediators are named, as they show that the arrow through the candidate is not
        // unique. With any other count the list stays empty.
        if (terminal && f.mediators == 2) {
            write_position(out, file.source.morphism_names, f.first);
            out << ", ";
            write_position(out, file.source.morphism_names, f.second);
        }
        out << "], \"sentence\": " << json_string(search_sentence(file, found)) << "}";
    }
    // Closes "right_adjoint" for all three outcomes; when the search was not asked, the object
    // holds the verdict alone.
    out << "},\n  \"figures\": {\"read_seconds\": " << times.read.count()
        << ", \"check_seconds\": " << times.check.count()
        << ", \"search_seconds\": " << times.search.count() << "}\n}\n";
}

void write_right_adjoint_file(std::ostream& out, const FunctorFile& file,
                              const Tarvelic::RightAdjoint& found)
{
    // G runs the other way from F, so the target of `file` is written as the source here and its
    // source as the target.
    out << "{\n  \"description\": \"a right adjoint found by category_check\",\n  \"source\": ";
    write_category(out, file.target, "  ");
    out << ",\n  \"target\": ";
    write_category(out, file.source, "  ");
    out << ",\n";
    write_images(out, file.target, file.source, found.right, "  ");
    out << "\n}\n";
}

void write_adjunction_file(std::ostream& out, const FunctorFile& file,
                           const Tarvelic::RightAdjoint& found)
{
    out << "{\n  \"description\": \"an adjunction found by category_check\",\n  \"source\": ";
    write_category(out, file.source, "  ");
    out << ",\n  \"target\": ";
    write_category(out, file.target, "  ");
    out << ",\n";
    // The images of F stand at the top level, beside the source and target they belong to. Those
    // of G go inside "right" without categories of their own, as they are the same two in reverse.
    write_images(out, file.source, file.target, left_map(file), "  ");
    out << ",\n  \"right\": {\n";
    write_images(out, file.target, file.source, found.right, "    ");
    out << "\n  },\n  \"unit\": ";
    write_components(out, file.source, found.unit);
    out << ",\n  \"counit\": ";
    write_components(out, file.target, found.counit);
    out << "\n}\n";
}

} // namespace CategoryCheck
