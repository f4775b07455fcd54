// SPDX-License-Identifier: MIT
// category_check against a reference written from the definitions alone: random small
// categories (tables of monoids, preorders and lattices, subcategories of finite sets, free
// categories on graphs, disjoint unions, a terminal object added) and functors between them, each
// also with one entry changed, written as files and checked by the program in text, --json, --dot
// and --cartesian-closed and --limits, functors by --functor and --limits --functor, and a
// transformation of each functor that holds to itself by --natural; preorders by their order
// likewise; every verdict, exit status and counterexample is held to the reference's.
//
//     category_check_differential PROGRAM [--seed N] [--first K] [--count N]
//
// A failing case prints the seed and its number, and the command that runs it alone.

#include "tests/category_check/differential/category_files.hpp"
#include "tests/category_check/differential/program_run.hpp"
#include "tests/category_check/differential/reference_laws.hpp"
#include "tests/category_check/differential/reference_limits.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using namespace Differential;
namespace fs = std::filesystem;

// Generates numbered cases, writes each as JSON into a temporary folder, runs the program on it in
// several modes and compares the output with verdicts worked out by the reference types. main
// seeds one Random per case and calls category_case for even numbers and functor_case for odd
// ones; these build the structure, write its file and pass it to the check functions.
// Disagreements gather in the case's Findings, and a check that needs the JSON returns early once
// there is a fault. The cases share a Context, whose folder and parser are reused, so they must
// run one after another.
constexpr std::array<std::string_view, law_count> law_statements{
    "identities have their ends", "identities are neutral", "closed under composition",
    "composition is associative"};
// The position is the FunctorLaw value: check_functor casts its loop index to FunctorLaw and uses
// the same index here.
constexpr std::array<std::string_view, functor_law_count> functor_statements{
    "objects map inside", "morphisms map inside", "identities are preserved",
    "composition is preserved"};
// The position is also the number that check_closed keeps in failed, where 3 means that none of
// the three fails.
constexpr std::array<std::string_view, 3> property_statements{
    "has a terminal object", "has binary products", "has exponentials"};

// What one case found wrong, in order.
struct Findings {
    // An empty list is what passing means, and the checks also use it as the signal to go on.
    std::vector<std::string> faults;
    std::string outcome; // the reference's verdict, for the tally of what the run reached
    void add(const std::string& fault) { faults.push_back(fault); }
    // The fault text is built before the call, even when the condition holds, so an expression in
    // it must be valid in both cases. That is why callers use name_or_null for a position that may
    // be none.
    void expect(bool holds, const std::string& fault)
    {
        if (!holds)
            add(fault);
    }
};

// Callers that walk laws in order pass k <= first and k != first, with first the first failure.
// For first = 2 of four laws that gives holds, holds, fails, not asked; for first = 4 all four
// hold.
std::string verdict_word(bool asked, bool holds)
{
    return !asked ? "not asked" : holds ? "holds" : "fails";
}

// Gives the first match, or none when no name is equal.
std::size_t index_of(const std::vector<std::string>& names, const std::string& name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return i;
    return none;
}

// The value, or the fallback where it is missing or of another type.
template <class T> T get_or(simdjson::simdjson_result<simdjson::dom::element> value, T fallback)
{
    // A failed lookup carries its error into get, so a chain such as answer["proof"]["fault"] may
    // break at any step and still end in the fallback. Callers often pass the opposite of the
    // expected value, which makes a missing member count as a wrong one.
    T out;
    return value.get(out) == simdjson::SUCCESS ? out : fallback;
}

// A member that names something or is null: the name, or "" for null.
std::optional<std::string> named(simdjson::dom::element object, std::string_view key)
{
    simdjson::dom::element value;
    // A missing member gives nullopt, as does a value that is neither a string nor null. This
    // keeps a missing member apart from an explicit null, which gives an empty string.
    if (object[key].get(value) != simdjson::SUCCESS)
        return std::nullopt;
    if (value.is_null())
        return std::string();
    std::string_view text;
    if (value.get(text) != simdjson::SUCCESS)
        return std::nullopt;
    return std::string(text);
}

// The position a member names among names: none for null, and a fault where it names nothing.
std::size_t position(Findings& findings, simdjson::dom::element object, std::string_view key,
                     const std::vector<std::string>& names)
{
    // The result none has three causes: a missing member and an unknown name, which each record a
    // fault here, and null, which records nothing. A caller that cannot accept null must test for
    // none itself.
    const auto name = named(object, key);
    if (!name) {
        findings.add("the counterexample has no member " + std::string(key));
        return none;
    }
    if (name->empty())
        return none;
    const std::size_t i = index_of(names, *name);
    findings.expect(i != none, "the counterexample's " + std::string(key) + " \"" + *name +
                                   "\" is no name of the category");
    return i;
}

// The index must be none or lie within names; there is no other range check.
std::string name_or_null(const std::vector<std::string>& names, std::size_t i)
{
    return i == none ? "null" : names[i];
}

// The lines of a text report, and a line's verdict and sentence after "STATEMENT: ".
std::vector<std::string> lines_of(const std::string& text)
{
    // getline drops the line ends, so a final newline adds no empty line at the end and the size
    // of the result is the number of lines.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compares one line at zero-based k, which messages count from one. With a null sentence only the
// beginning, "STATEMENT: VERDICT", has to match and more text may follow; with a sentence the
// whole line has to be equal.
void expect_line(Findings& findings, const std::vector<std::string>& lines, std::size_t k,
                 const std::string& statement, const std::string& verdict,
                 const std::string* sentence)
{
    if (k >= lines.size()) {
        findings.add("the text report has no line " + std::to_string(k + 1) + " for " + statement);
        return;
    }
    const std::string& line = lines[k];
    const std::string head = statement + ": " + verdict;
    // A wrong statement or verdict ends the check here, so that one bad line does not also give a
    // fault about its sentence.
    if (line.compare(0, head.size(), head) != 0) {
        findings.add("text line " + std::to_string(k + 1) + " is \"" + line + "\", expected \"" +
                     head + "...\"");
        return;
    }
    if (sentence != nullptr && line != head + ": " + *sentence)
        findings.add("text line " + std::to_string(k + 1) + " is \"" + line +
                     "\", but the JSON's sentence is \"" + *sentence + "\"");
}

// The laws of one category in the JSON report (of a category, or of a functor's source or
// target) against the reference; the sentence of the failed law, if any, for the text.
struct LawsSeen {
    // An owned copy, because the string_view read from the JSON points into the parser's storage,
    // which the next parse reuses. It stays empty when no failed law was read.
    std::string sentence;
};

// Compares verdicts law by law, then tests the counterexample of the failing law against its
// definition instead of expecting one particular choice, since several may be right. With
// whole_report false the member "holds" is left to the caller.
LawsSeen check_json_laws(Findings& findings, simdjson::dom::element report, const StatedCategory& c,
                         const CategoryReference& r, const std::string& which,
                         bool whole_report = true)
{
    LawsSeen seen;
    // Equal to law_count when no law fails, which makes every k below it read as "holds".
    const Law first = r.first_failure();
    bool holds = false;
    if (!whole_report) {
        // "holds" speaks for the properties too.
    } else if (report["holds"].get(holds) != simdjson::SUCCESS)
        findings.add(which + "JSON has no \"holds\"");
    else if (first == law_count && !holds)
        findings.expect(false, which + "JSON \"holds\" is false, the reference has every law");
    else if (first != law_count && holds)
        findings.add(which + "JSON \"holds\" is true, but " + std::string(law_statements[first]) +
                     " fails");
    simdjson::dom::array laws;
    // The size is checked first, so that the loop below can index all four entries.
    if (report["laws"].get(laws) != simdjson::SUCCESS || laws.size() != law_count) {
        findings.add(which + "JSON \"laws\" is not an array of four");
        return seen;
    }
    for (std::size_t k = 0; k < law_count; ++k) {
        simdjson::dom::element law;
        law = get_or(laws.at(k), law);
        std::string_view statement, verdict;
        statement = get_or(law["law"], statement);
        verdict = get_or(law["verdict"], verdict);
        // Laws after the first failure count as not asked, since each is stated in terms of those
        // before it.
        const std::string expected = verdict_word(k <= first, k != first);
        findings.expect(statement == law_statements[k], which + "JSON law " + std::to_string(k) +
                                                            " is \"" + std::string(statement) +
                                                            "\"");
        findings.expect(verdict == expected, which + "JSON: " + std::string(law_statements[k]) +
                                                 ": \"" + std::string(verdict) +
                                                 "\", the reference says \"" + expected + "\"");
        // The counterexample is read only where both sides agree that this law fails. A different
        // verdict has already been recorded just above.
        if (k == first && verdict == "fails") {
            simdjson::dom::element example;
            if (law["counterexample"].get(example) != simdjson::SUCCESS) {
                findings.add(which + "JSON: the failed law has no counterexample");
                // Leaves the loop over the laws, but the figures below are still compared.
                break;
            }
            std::string_view sentence;
            sentence = get_or(example["sentence"], sentence);
            seen.sentence = std::string(sentence);
            const auto& names = c.morphisms;
            const std::size_t f = position(findings, example, "f", names);
            const std::string where = which + "counterexample " + seen.sentence + ": ";
            // For this law f names an identity. Two objects may state the same morphism as their
            // identity, so it is enough that one object with this identity finds its ends wrong.
            if (first == identity_ends) {
                bool genuine = false;
                for (std::size_t x = 0; x < c.object_count(); ++x)
                    genuine = genuine || (c.identity[x] == f && !r.identity_has_its_ends(x));
                findings.expect(genuine, where + "f is no identity without its ends");
                // Goes on before g, left and right are read, because position would record a fault
                // if the report leaves them out for this law.
                continue;
            }
            // From here on g, left and right must be present for each remaining law, though left
            // and right may be null.
            const std::size_t g = position(findings, example, "g", names);
            const std::size_t left = position(findings, example, "left", names);
            const std::size_t right = position(findings, example, "right", names);
            if (f == none || g == none) {
                findings.add(where + "f or g is null");
                break;
            }
            // A null left is read as none, so it agrees with the reference exactly where compose
            // gives none for the pair.
            if (first == neutral) {
                findings.expect(!r.neutral_at(f, g), where + "f then g is neutral");
                findings.expect(left == r.compose(f, g), where + "left is not f then g, " +
                                                             name_or_null(names, r.compose(f, g)));
                // When f is the identity of g's source, the composite should have been g.
                // Otherwise g is the identity and the composite should have been f.
                const std::size_t other = f == c.identity[c.source[g]] ? g : f;
                findings.expect(right == other, where + "right is not the other morphism");
            } else if (first == closure) {
                findings.expect(!r.closed_at(f, g), where + "f then g is closed");
                findings.expect(left == r.compose(f, g), where + "left is not f then g");
            } else {
                // h is read for associativity alone. It is tested for none before it is used in a
                // composite.
                const std::size_t h = position(findings, example, "h", names);
                findings.expect(h != none && !r.associative_at(f, g, h),
                                where + "the triple is associative");
                if (h != none) {
                    // Both bracketings are worked out again from the reference, so a right triple
                    // with a wrong composite beside it is still a fault.
                    findings.expect(left == r.compose(r.compose(f, g), h),
                                    where + "left is not (f then g) then h");
                    findings.expect(right == r.compose(f, r.compose(g, h)),
                                    where + "right is not f then (g then h)");
                }
            }
        }
    }
    simdjson::dom::element figures;
    if (report["figures"].get(figures) != simdjson::SUCCESS) {
        findings.add(which + "JSON has no figures");
        return seen;
    }
    // Starting values double as fallbacks: a missing number reads as 0 and is then compared like a
    // reported one.
    uint64_t objects = 0, morphisms = 0, pairs = 0, generators = 0;
    bool thin = false;
    objects = get_or(figures["objects"], objects);
    morphisms = get_or(figures["morphisms"], morphisms);
    pairs = get_or(figures["composable_pairs"], pairs);
    generators = get_or(figures["generators"], generators);
    thin = get_or(figures["thin"], thin);
    findings.expect(objects == c.object_count(),
                    which + "figures: objects " + std::to_string(objects));
    findings.expect(morphisms == c.morphism_count(),
                    which + "figures: morphisms " + std::to_string(morphisms));
    findings.expect(pairs == r.composable_pairs(),
                    which + "figures: composable pairs " + std::to_string(pairs) +
                        ", the reference counts " + std::to_string(r.composable_pairs()));
    // Thinness is compared only when all laws hold; with a broken law the reported value is not
    // looked at.
    if (first == law_count) {
        findings.expect(thin == r.thin(),
                        which + "figures: thin is " + std::string(thin ? "true" : "false"));
        // In a thin category the ends already determine a morphism, and the report is expected to
        // give 0 generators there.
        findings.expect(!thin || generators == 0, which + "figures: thin, yet generators");
    }
    return seen;
}

// The element returned points into the parser and is valid until that parser's next parse. Callers
// therefore finish with one document before they ask for another, and they look at the faults
// before they touch the result, which holds no document when parsing failed.
simdjson::dom::element parse(Findings& findings, simdjson::dom::parser& parser,
                             const std::string& text, const std::string& which)
{
    simdjson::dom::element document;
    if (parser.parse(text).get(document) != simdjson::SUCCESS)
        findings.add(which + " output is not JSON");
    return document;
}

// Builds the argument list in the order program, options, file. For {"--limits", "--json"} that is
// PROGRAM --limits --json FILE.
std::vector<std::string> with(const std::string& program, std::vector<std::string> options,
                              const fs::path& file)
{
    options.insert(options.begin(), program);
    options.push_back(file.string());
    return options;
}

// What all cases share. The files in the folder have fixed names, so each case overwrites those of
// earlier ones.
struct Context {
    std::string program;
    fs::path folder;
    // False turns off only the parsing of graphs by dot. The program's --dot output is still read
    // and compared line by line.
    bool have_dot = false;
    // Kept here so that its buffers serve many documents; in exchange, one document at a time is
    // valid.
    simdjson::dom::parser parser;
};

// Status 1 stands for any property asked that does not hold, whichever it is; the report itself
// tells which.
int exit_for(bool holds)
{
    return holds ? 0 : 1;
}

// The status, and nothing on standard error: a readable file gets no message, and a sanitizer's
// report (whose exit status may be 1, as for a law that fails) is seen here.
void expect_status(Findings& findings, const Run& run, int expected, const std::string& mode)
{
    findings.expect(run.status == expected, mode + ": exit status " + std::to_string(run.status) +
                                                ", expected " + std::to_string(expected));
    findings.expect(run.err.empty(), mode + ": standard error: " + run.err);
}

// A DOT string at text[at] (a quote), unescaped, with the "\\n" of a label's line break as a
// newline, which no name holds; at is left after it.
std::optional<std::string> dot_string(const std::string& text, std::size_t& at)
{
    // Also covers at being npos, the result of a find without a match, so callers can pass that
    // result on unchecked.
    if (at >= text.size() || text[at] != '"')
        return std::nullopt;
    std::string out;
    for (++at; at < text.size(); ++at) {
        // An escaped n becomes a line break and any other escaped character stands for itself. A
        // name holding a backslash before an n is written with two backslashes, which are used up
        // as one pair, so its n stays a plain letter.
        if (text[at] == '\\' && at + 1 < text.size())
            out += text[++at] == 'n' ? '\n' : text[at];
        else if (text[at] == '"')
            return ++at, out;
        else
            out += text[at];
    }
    // The text ended before the closing quote.
    return std::nullopt;
}

// The parts drawn in red are a counterexample to the first law that fails, as the reference
// finds it: f and g (and h) where it fails, and the composites of those the table gives.
void check_dot_failure(Findings& findings, const CategoryReference& r, Law first,
                       const std::map<std::string, std::size_t>& parts)
{
    // Gives none for a part that was not drawn, and the tests below then treat the failure as not
    // shown.
    const auto part = [&](const std::string& name) {
        const auto found = parts.find(name);
        return found == parts.end() ? none : found->second;
    };
    // The parts that should be red, built from the drawn f, g and h and the composites the
    // reference gives. Comparing the whole maps at the end catches a missing part, an extra one
    // and one on the wrong morphism.
    std::map<std::string, std::size_t> expected;
    const auto expect = [&](const std::string& name, std::size_t f) {
        if (f != none)
            expected.emplace(name, f);
    };
    const std::size_t f = part("f");
    const std::size_t g = part("g");
    const std::size_t h = part("h");
    bool fails = false;
    switch (first) {
    case identity_ends: {
        const std::size_t i = part("identity");
        // Any object that has this morphism as its identity, with ends that are not right, makes
        // the example genuine.
        for (std::size_t x = 0; x < r.c.object_count(); ++x)
            fails = fails || (r.c.identity[x] == i && !r.identity_has_its_ends(x));
        expect("identity", i);
        break;
    }
    case neutral:
    case closure:
        fails =
            f != none && g != none && (first == neutral ? !r.neutral_at(f, g) : !r.closed_at(f, g));
        expect("f", f);
        expect("g", g);
        // Only a result that is a morphism of the category can be drawn, so a missing composite
        // adds no part.
        if (fails && r.compose(f, g) < r.m())
            expect("f then g", r.compose(f, g));
        // The part "must be" is the morphism the composite should have equalled. If f is an
        // identity and f then g is not g, that is g. In the other case, including an f that is an
        // identity but whose composite is g, the broken equation is the one for f.
        if (fails && first == neutral)
            expect("must be", f == r.c.identity[r.c.target[f]] && r.compose(f, g) != g ? g : f);
        break;
    case associativity:
        fails = f != none && g != none && h != none && !r.associative_at(f, g, h);
        expect("f", f);
        expect("g", g);
        expect("h", h);
        // The composites are looked up only for a triple that does fail; expect skips any that are
        // none.
        if (fails) {
            expect("f then g", r.compose(f, g));
            expect("g then h", r.compose(g, h));
            expect("(f then g) then h", r.compose(r.compose(f, g), h));
            expect("f then (g then h)", r.compose(f, r.compose(g, h)));
        }
        break;
    case law_count:
        // Nothing is to be shown when all laws hold. Setting fails passes the first expectation,
        // and the empty map of expected parts then demands a graph with no parts in it.
        fails = true;
        break;
    }
    findings.expect(fails,
                    "--dot: the morphisms in red are no counterexample of the law that fails");
    findings.expect(parts == expected,
                    "--dot: the parts in red are not those of the counterexample");
}

// Reads the graph as lines and rebuilds which objects and morphisms were drawn. What must be drawn
// depends on the first failing law: a generating set when all laws hold, and all morphisms but the
// identities when composition is not closed.
void check_dot(Findings& findings, Context& context, const StatedCategory& c,
               const CategoryReference& r, const fs::path& file)
{
    const Law first = r.first_failure();
    const Run graph_run = run(with(context.program, {"--dot"}, file), context.folder);
    expect_status(findings, graph_run, exit_for(first == law_count), "--dot");
    // The dot tool judges the syntax of the whole graph, while the reading below takes in just the
    // lines of objects and edges.
    if (context.have_dot) {
        const fs::path graph = context.folder / "graph.dot";
        write_file(graph, graph_run.out);
        const Run canon = run({"dot", "-Tcanon", graph.string()}, context.folder);
        findings.expect(canon.status == 0, "--dot: dot -Tcanon refuses the graph: " + canon.err);
    }
    // The objects, each once, and the morphisms drawn, each between its ends; those of a failure
    // in red, with their parts in it under their names.
    std::set<std::string> objects;
    // Kept in the order of the output, since that order is compared when composition is not
    // closed.
    std::vector<std::size_t> drawn;
    // The morphisms that carry parts of a counterexample, which is the one reason for an identity
    // to be drawn.
    std::set<std::size_t> marked;
    std::map<std::string, std::size_t> parts;
    for (const std::string& line : lines_of(graph_run.out)) {
        std::size_t at = line.find_first_not_of(' ');
        // Lines that do not begin with a quoted name, such as the braces around the graph,
        // describe no object or edge.
        if (at == std::string::npos || line[at] != '"')
            continue;
        const auto from = dot_string(line, at);
        if (!from)
            continue;
        // A quoted name with no arrow after it declares an object.
        if (line.compare(at, 4, " -> ") != 0) {
            objects.insert(*from);
            continue;
        }
        // Steps over the four characters of " -> " to the quote of the second name.
        at += 4;
        const auto to = dot_string(line, at);
        if (!to || line.compare(at, 7, " [label") != 0) {
            findings.add("--dot: an edge line is not read: " + line);
            continue;
        }
        at += 7;
        // If no quote follows, find gives npos, dot_string gives nullopt and the line is reported
        // as naming no morphism.
        at = line.find('"', at);
        const auto label = dot_string(line, at);
        // The label is the morphism's name, followed, in a counterexample, by a line break and the
        // list of its parts. Without a break cut is npos, and substr then takes the whole label.
        const std::size_t cut = label ? label->find('\n') : std::string::npos;
        const std::size_t f = label ? index_of(c.morphisms, label->substr(0, cut)) : none;
        if (f == none) {
            findings.add("--dot: an edge names no morphism: " + line);
            continue;
        }
        const bool red = line.find(", color=red, fontcolor=red]", at) != std::string::npos;
        // Colour and parts must come together: either one without the other is a fault.
        findings.expect(red == (cut != std::string::npos),
                        "--dot: an edge with parts not in red, or in red without: " + line);
        if (cut != std::string::npos) {
            marked.insert(f);
            const std::string list = label->substr(cut + 1);
            if (list.size() < 2 || list.front() != '(' || list.back() != ')') {
                findings.add("--dot: the parts of an edge are not read: " + line);
                continue;
            }
            // Removes the outer parentheses and splits at commas. "(f, f then g)" gives "f" and "f
            // then g", the second after its leading space is erased. Inner parentheses, as in "(f
            // then g) then h", are left alone.
            std::istringstream words(list.substr(1, list.size() - 2));
            for (std::string part; std::getline(words, part, ',');) {
                part.erase(0, part.find_first_not_of(' '));
                // One morphism may have several parts, but each part belongs to a single morphism,
                // so a second entry under the same name is a fault.
                findings.expect(parts.emplace(part, f).second,
                                "--dot: the part " + part + " is drawn twice");
            }
        }
        // Both indices are in range because f came from index_of and was tested for none.
        findings.expect(c.objects[c.source[f]] == *from && c.objects[c.target[f]] == *to,
                        "--dot: the edge is not between the ends of its morphism: " + line);
        drawn.push_back(f);
    }
    findings.expect(objects == std::set<std::string>(c.objects.begin(), c.objects.end()),
                    "--dot: the objects drawn are not the category's");
    // A set drops repeats, so a smaller size means that some morphism was drawn more than once.
    findings.expect(std::set<std::size_t>(drawn.begin(), drawn.end()).size() == drawn.size(),
                    "--dot: a morphism is drawn twice");
    check_dot_failure(findings, r, first, parts);
    // A set, since a changed category may state one morphism as the identity of two objects.
    std::set<std::size_t> identities(c.identity.begin(), c.identity.end());
    // True if the first failure is associativity or there is none. When associativity fails,
    // neither branch below applies and the parts of the counterexample are what is compared.
    const bool closed = first > closure;
    if (!closed) {
        // Every morphism but the identities, in their order, then those of the failure not yet
        // drawn.
        std::vector<std::size_t> expected;
        // The order matters here: drawn is compared as a sequence, with the morphisms that are not
        // identities by increasing index.
        for (std::size_t f = 0; f < c.morphism_count(); ++f)
            if (identities.count(f) == 0)
                expected.push_back(f);
        // Identities that belong to the failure must come after all others. They are added in the
        // order they were drawn, so their order among themselves is left open.
        for (const std::size_t f : drawn)
            if (identities.count(f) != 0 && marked.count(f) != 0)
                expected.push_back(f);
        findings.expect(drawn == expected, "--dot: composition not closed, yet not every "
                                           "morphism but the identities is drawn");
    } else if (first == law_count) {
        // The drawn and the identities generate every morphism.
        std::vector<bool> reached(c.morphism_count());
        // Starts from the identities and the drawn morphisms and composes until nothing new
        // appears.
        std::vector<std::size_t> list(identities.begin(), identities.end());
        list.insert(list.end(), drawn.begin(), drawn.end());
        for (const std::size_t f : list)
            reached[f] = true;
        // The list grows during the walk. Each new morphism gets its turn as i and is composed
        // both ways with all entries up to itself, so every pair is tried, and the walk ends
        // because a morphism is added at most once.
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = 0; j <= i; ++j)
                for (const auto& [f, g] :
                     {std::pair{list[i], list[j]}, std::pair{list[j], list[i]}}) {
                    const std::size_t h = r.compose(f, g);
                    if (h != none && !reached[h]) {
                        reached[h] = true;
                        // Growing the list may move its storage, but the pairs being looped over
                        // hold copies of the indices and are not affected.
                        list.push_back(h);
                    }
                }
        findings.expect(std::count(reached.begin(), reached.end(), false) == 0,
                        "--dot: the morphisms drawn do not generate the category");
        // An identity need not be generated, so when all laws hold drawing one is a fault.
        for (const std::size_t f : drawn)
            findings.expect(identities.count(f) == 0, "--dot: an identity is drawn as a generator");
    }
}

// Works out the reference's verdict first, then holds the JSON, the structure listed in it and the
// text report to that verdict. The properties are settled in the order terminal object, products,
// exponentials, and the first that fails settles the fault to expect.
void check_closed(Findings& findings, Context& context, const StatedCategory& c,
                  const CategoryReference& r, const fs::path& file)
{
    const Law first = r.first_failure();
    // Refers to the same category as r and adds the universal properties to it.
    const ClosedReference closed{r};
    const std::size_t n = c.object_count();
    // The reference's verdicts: the first property that fails (3 for none), its fault's pair.
    std::size_t failed = first == law_count ? 3 : 0;
    std::string fault;
    std::size_t fault_a = none, fault_b = none;
    // Entry a * n + b is the product of a and b. The table is full once the loop over products
    // ends without a fault, and the search for exponentials relies on that.
    std::vector<Product> products(n * n);
    if (first == law_count) {
        // Looked at before thinness: a category that lacks a terminal object and also has parallel
        // morphisms must report the missing object.
        if (!closed.some_terminal()) {
            failed = 0;
            fault = "no_terminal_object";
        } else if (!r.thin()) {
            // Parallel morphisms count against products, because a finite category with all binary
            // products has at most one morphism between two objects.
            failed = 1;
            fault = "not_a_preorder";
        } else {
            // Both loop conditions stop at the first fault, so the pair remembered is the first
            // with a as the outer index. The program has to name the same pair.
            for (std::size_t a = 0; a < n && fault.empty(); ++a)
                for (std::size_t b = 0; b < n && fault.empty(); ++b)
                    if (auto p = closed.product(a, b))
                        products[a * n + b] = *p;
                    else
                        failed = 1, fault = "no_product", fault_a = a, fault_b = b;
            // Runs only if every product was found, since fault would otherwise be set already.
            for (std::size_t a = 0; a < n && fault.empty(); ++a)
                for (std::size_t b = 0; b < n && fault.empty(); ++b)
                    if (!closed.has_exponential(a, b, products))
                        failed = 2, fault = "no_exponential", fault_a = a, fault_b = b;
        }
    }
    // Both conditions are needed: when a law fails, the properties are not examined and fault is
    // empty as well.
    const bool holds = first == law_count && fault.empty();
    findings.outcome = first != law_count ? "category: fails: " + std::string(law_statements[first])
                       : holds            ? "category: cartesian closed"
                                          : "category: laws hold, " + fault;
    const Run json =
        run(with(context.program, {"--cartesian-closed", "--json"}, file), context.folder);
    expect_status(findings, json, exit_for(holds), "--cartesian-closed --json");
    const auto document = parse(findings, context.parser, json.out, "--cartesian-closed --json");
    // Also returns for a fault found by an earlier mode of the same case, because the findings are
    // shared.
    if (!findings.faults.empty())
        return;
    // Here "holds" covers the properties as well as the laws, so the laws' check is told to leave
    // it alone and it is compared just below.
    check_json_laws(findings, document, c, r, "--cartesian-closed: ", false);
    findings.expect(get_or(document["holds"], !holds) == holds,
                    "--cartesian-closed --json: \"holds\" is not " +
                        std::string(holds ? "true" : "false"));
    simdjson::dom::array properties;
    if (document["properties"].get(properties) != simdjson::SUCCESS || properties.size() != 3) {
        findings.add("--cartesian-closed --json: no three properties");
        return;
    }
    std::string sentence;
    std::size_t k = 0;
    for (simdjson::dom::element property : properties) {
        std::string_view verdict;
        verdict = get_or(property["verdict"], verdict);
        // When a law fails, failed is still 3 and would read as three properties that hold, so
        // that case is decided first.
        const std::string expected =
            first != law_count ? "not asked" : verdict_word(k <= failed, k != failed);
        findings.expect(verdict == expected,
                        "--cartesian-closed --json: " + std::string(property_statements[k]) +
                            ": \"" + std::string(verdict) + "\", the reference says \"" + expected +
                            "\"");
        simdjson::dom::element example;
        if (verdict == "fails" && property["counterexample"].get(example) == simdjson::SUCCESS) {
            std::string_view text;
            text = get_or(example["fault"], text);
            // Copied into a string that outlives the loop, because the text report must repeat it
            // further down.
            sentence = std::string(get_or(example["sentence"], std::string_view()));
            const std::string where = "--cartesian-closed: " + sentence + ": ";
            if (text != fault) {
                findings.add(where + "fault " + std::string(text) + ", the reference's is " +
                             fault);
                // With a different fault the members below would be judged by the wrong rule, so
                // the rest of the properties is given up.
                break;
            }
            // All four members must be present for each fault; those that do not apply may be
            // null.
            const std::size_t a = position(findings, example, "a", c.objects);
            const std::size_t b = position(findings, example, "b", c.objects);
            const std::size_t cc = position(findings, example, "c", c.objects);
            const std::size_t d = position(findings, example, "d", c.objects);
            if (fault == "not_a_preorder") {
                // For this fault the report gives a pair of objects and the size of its hom-set.
                // Any pair of the largest size is accepted.
                uint64_t count = 0;
                count = get_or(example["count"], count);
                std::size_t largest = 0;
                for (std::size_t x = 0; x < n; ++x)
                    for (std::size_t y = 0; y < n; ++y)
                        largest = std::max(largest, r.hom(x, y).size());
                findings.expect(a != none && b != none && r.hom(a, b).size() == count &&
                                    count == largest,
                                where + "not the largest hom-set, of " + std::to_string(largest));
                // By the theorem, some pair then has no product: the reference must agree.
                bool all = true;
                // With k > 1 morphisms from a to b, the nth power of b would receive k to the
                // power n morphisms from a. For k = 2 that is 4, 8, 16 and so on, more than a
                // finite category can hold, so some product must be missing.
                for (std::size_t x = 0; x < n && all; ++x)
                    for (std::size_t y = 0; y < n && all; ++y)
                        all = closed.product(x, y).has_value();
                findings.expect(!all, where + "yet the reference finds every product");
            } else if (fault == "no_product" || fault == "no_exponential") {
                // The very first failing pair is required, not just some failing pair.
                findings.expect(a == fault_a && b == fault_b,
                                where + "not the first pair that fails, " +
                                    name_or_null(c.objects, fault_a) + " and " +
                                    name_or_null(c.objects, fault_b));
                // Thinness was settled before these faults, so having a morphism from x to y is
                // the whole of x being below y.
                const auto to = [&](std::size_t x, std::size_t y) { return !r.hom(x, y).empty(); };
                // c and d: both candidates, neither below the other; or, for none, no candidate.
                const auto candidate = [&](std::size_t x) {
                    // For a product of a and b a candidate lies below both. For an exponential x
                    // is a candidate when the product of x and a lies below b; the table is full
                    // by then, as exponentials are tried after all products.
                    return fault == "no_product" ? to(x, fault_a) && to(x, fault_b)
                                                 : to(products[x * n + fault_a].object, fault_b);
                };
                if (cc != none && d != none)
                    findings.expect(candidate(cc) && candidate(d) && !to(cc, d) && !to(d, cc),
                                    where + "c and d are not two candidates apart");
                else
                    for (std::size_t x = 0; x < n; ++x)
                        findings.expect(!candidate(x),
                                        where + "yet " + c.objects[x] + " is a candidate");
            }
        }
        // Stands outside the tests above so that k stays in step with the properties, whatever the
        // verdict.
        ++k;
    }
    // The structure found: a terminal object, products and exponentials by their properties.
    simdjson::dom::element structure;
    if (document["structure"].get(structure) != simdjson::SUCCESS) {
        findings.add("--cartesian-closed --json: no structure");
        return;
    }
    // Null is accepted, as position gives none for it without a fault. It must be a real terminal
    // object only where the reference has found one.
    const auto terminal = position(findings, structure, "terminal", c.objects);
    if (first == law_count && failed > 0)
        findings.expect(terminal != none && closed.terminal(terminal),
                        "--cartesian-closed: the terminal object named is not terminal");
    // The two lists have the same shape and differ in the member that names the resulting object,
    // so one loop serves both.
    for (const std::string_view what : {"product", "exponential"}) {
        simdjson::dom::array found;
        found = get_or(structure[what == "product" ? "products" : "exponentials"], found);
        std::size_t listed = 0;
        for (simdjson::dom::element pair : found) {
            const std::size_t a = position(findings, pair, "a", c.objects);
            const std::size_t b = position(findings, pair, "b", c.objects);
            const std::size_t p = position(findings, pair, what, c.objects);
            ++listed;
            // Position has already recorded a missing member or an unknown name; the entry still
            // counts as listed.
            if (a == none || b == none || p == none)
                continue;
            // Tested by the universal property and not against the product the reference chose,
            // since isomorphic objects serve equally well.
            const bool genuine = what == "product" ? closed.product_at(a, b, p).has_value()
                                                   : closed.exponential_at(a, b, p, products);
            findings.expect(genuine, "--cartesian-closed: " + c.objects[p] + " is no " +
                                         std::string(what) + " of " + c.objects[a] + " and " +
                                         c.objects[b]);
        }
        // A complete list is demanded only of a category that passes. With three objects that is
        // nine products and nine exponentials, both orders of a pair counted.
        if (holds)
            findings.expect(listed == n * n, "--cartesian-closed: " + std::to_string(listed) + " " +
                                                 std::string(what) + "s listed, not all");
    }
    // The text report: the same verdicts and sentences.
    const Run text = run(with(context.program, {"--cartesian-closed"}, file), context.folder);
    expect_status(findings, text, exit_for(holds), "--cartesian-closed");
    const auto lines = lines_of(text.out);
    // The properties follow the four laws, so they are at positions 4, 5 and 6 of the lines.
    for (std::size_t p = 0; p < 3; ++p) {
        const std::string expected =
            first != law_count ? "not asked" : verdict_word(p <= failed, p != failed);
        expect_line(findings, lines, law_count + p, std::string(property_statements[p]), expected,
                    p == failed && first == law_count ? &sentence : nullptr);
    }
}

// A cone of the JSON report ({"apex": ..., "legs": [...]} or null) by positions; nullopt where it
// names what the category has not.
std::optional<RefCone> cone_of(simdjson::dom::element value, const StatedCategory& c)
{
    // Null is a valid answer and becomes a default cone, which keeps it apart from a value that
    // cannot be read.
    if (value.is_null())
        return RefCone{};
    std::string_view apex;
    simdjson::dom::array legs;
    if (value["apex"].get(apex) != simdjson::SUCCESS ||
        value["legs"].get(legs) != simdjson::SUCCESS)
        return std::nullopt;
    RefCone cone{index_of(c.objects, std::string(apex)), {}};
    for (simdjson::dom::element leg : legs) {
        std::string_view name;
        if (leg.get(name) != simdjson::SUCCESS)
            return std::nullopt;
        cone.legs.push_back(index_of(c.morphisms, std::string(name)));
    }
    return cone;
}

// The diagrams of each property in the program's order: a pair of objects a <= b, a-major; a
// parallel pair f < g; a cospan (for a colimit, a span) f <= g; each with its legs in the order
// the program gives them: a, b; A, B for f, g: A -> B; A, B, C for a cospan into C (a span from
// C), that is the ends in the category itself, whatever the side.
std::vector<RefDiagram> diagrams_of(const LimitView& v, std::size_t kind)
{
    // The view's own category, read directly for the legs because their order does not change with
    // the side.
    const StatedCategory& c = v.r.c;
    const std::size_t n = c.object_count();
    const std::size_t m = c.morphism_count();
    std::vector<RefDiagram> found;
    // The empty diagram: its limit is a terminal object and its colimit an initial one.
    if (kind == 0)
        found.push_back({});
    // Starting b at a takes in the pair of an object with itself and counts each unordered pair
    // once. Three objects give six diagrams.
    for (std::size_t a = 0; a < n && kind == 1; ++a)
        for (std::size_t b = a; b < n; ++b)
            found.push_back({{a, b}, {}});
    // Starting g after f leaves out the pair of a morphism with itself, so three parallel
    // morphisms give three diagrams.
    for (std::size_t f = 0; f < m && kind == 2; ++f)
        for (std::size_t g = f + 1; g < m; ++g)
            if (c.source[f] == c.source[g] && c.target[f] == c.target[g]) {
                // In the view f runs from index 0 to 1, or, in the opposite, from 1 to 0.
                const std::size_t from = v.opposite ? 1 : 0;
                // The first braces list the diagram's objects, and each arrow is a start and an
                // end among them with the morphism that runs there.
                found.push_back(
                    {{c.source[f], c.target[f]}, {{{from, 1 - from, f}}, {{from, 1 - from, g}}}});
            }
    // Here f may equal g. Position 2 holds the shared end, and the two arrows run to it from
    // positions 0 and 1.
    for (std::size_t f = 0; f < m && kind == 3; ++f)
        for (std::size_t g = f; g < m; ++g)
            if (v.target(f) == v.target(g))
                found.push_back(
                    {{v.source(f), v.source(g), v.target(f)}, {{{0, 2, f}}, {{1, 2, g}}}});
    return found;
}

// --limits against the reference, on categories small enough for it to enumerate every cone:
// the verdict of each property, each diagram's answer (a limit that is one, or a proof that
// holds), the two summaries and each morphism's properties.
void check_limits(Findings& findings, Context& context, const StatedCategory& c,
                  const CategoryReference& r, const fs::path& file)
{
    // Listing all cones grows quickly with the number of morphisms, so larger categories are
    // passed over.
    constexpr std::size_t most_morphisms = 12;
    // A category with a broken law is still run whatever its size, because no cones are listed for
    // it and the expected verdicts are all "not asked".
    const bool laws = r.first_failure() == law_count;
    if (laws && c.morphism_count() > most_morphisms)
        return;
    // Positions 0 to 3 are the four kinds of limit and 4 to 7 the same kinds in the opposite
    // category. The arrays beside it have the same first index, with the diagram's number as the
    // second.
    std::array<bool, 8> property_holds{};
    std::array<std::vector<RefDiagram>, 8> diagrams;
    std::array<std::vector<std::vector<RefCone>>, 8> cones;
    std::array<std::vector<bool>, 8> has_limit;
    bool all = laws;
    for (std::size_t p = 0; p < 8 && laws; ++p) {
        const LimitView v{r, p >= 4};
        diagrams[p] = diagrams_of(v, p % 4);
        // A property without diagrams stays true: a category with no two parallel morphisms has
        // all equalizers.
        property_holds[p] = true;
        for (const RefDiagram& d : diagrams[p]) {
            cones[p].push_back(all_cones(v, d, c.object_count()));
            bool exists = false;
            // A limit is one among the cones just listed, so trying each of them settles whether
            // it exists.
            for (const RefCone& cone : cones[p].back())
                exists = exists || is_limit(v, cones[p].back(), cone);
            has_limit[p].push_back(exists);
            property_holds[p] = property_holds[p] && exists;
        }
        all = all && property_holds[p];
    }
    const Run json = run(with(context.program, {"--limits", "--json"}, file), context.folder);
    expect_status(findings, json, exit_for(all), "--limits --json");
    const auto document = parse(findings, context.parser, json.out, "--limits --json");
    if (!findings.faults.empty())
        return;
    simdjson::dom::array properties;
    if (document["limits"].get(properties) != simdjson::SUCCESS || properties.size() != 8) {
        findings.add("--limits --json: no eight properties");
        return;
    }
    std::size_t p = 0;
    for (simdjson::dom::element property : properties) {
        const LimitView v{r, p >= 4};
        const std::string where = "--limits: property " + std::to_string(p) + ": ";
        const std::string verdict = get_or<std::string_view>(property["verdict"], "").data();
        findings.expect(verdict == verdict_word(laws, property_holds[p]),
                        where + "the verdict is " + verdict);
        simdjson::dom::array answers;
        // Without the laws there are no answers to read, so their absence is a fault only where
        // the laws hold. The counter is advanced by hand because continue skips the step at the
        // end.
        if (!laws || property["answers"].get(answers) != simdjson::SUCCESS) {
            findings.expect(!laws, where + "no answers");
            ++p;
            continue;
        }
        findings.expect(answers.size() == diagrams[p].size(),
                        where + std::to_string(answers.size()) + " answers, not " +
                            std::to_string(diagrams[p].size()));
        std::size_t k = 0;
        for (simdjson::dom::element answer : answers) {
            // A surplus of answers was recorded above; the guard keeps the index within the
            // reference's diagrams.
            if (k >= diagrams[p].size())
                break;
            const RefDiagram& d = diagrams[p][k];
            const std::vector<RefCone>& all_of = cones[p][k];
            const std::string at = where + "diagram " + std::to_string(k) + ": ";
            const bool exists = has_limit[p][k];
            // The fallback is the opposite of the right answer, so a missing "exists" is a fault.
            const bool said = get_or<bool>(answer["exists"], !exists);
            findings.expect(said == exists, at + "exists is " + (said ? "true" : "false"));
            // Any limit is accepted, since limits are unique only up to isomorphism.
            if (said && exists) {
                const auto limit = cone_of(answer["limit"], c);
                findings.expect(limit && is_cone(v, d, *limit) && is_limit(v, all_of, *limit),
                                at + "the limit given is none");
            } else if (!said && !exists) {
                // Reached only if both sides say that there is no limit; a disagreement was
                // recorded above and leaves nothing to compare.
                const std::string fault =
                    get_or<std::string_view>(answer["proof"]["fault"], "").data();
                const auto first = cone_of(answer["proof"]["first"], c);
                const auto second = cone_of(answer["proof"]["second"], c);
                // Without a cone there can be no limit, and this simplest reason must be the one
                // given.
                if (all_of.empty()) {
                    findings.expect(fault == "no_cone", at + "no cone, but the fault is " + fault);
                } else if (fault == "no_common_cone") {
                    // A limit would receive a mediator from each of the two cones. If no cone
                    // receives one from both, there is no limit, so the proof holds when the walk
                    // over all cones finds none.
                    bool holds = first && second && is_cone(v, d, *first) && is_cone(v, d, *second);
                    for (const RefCone& z : all_of)
                        holds =
                            holds && !(mediators(v, *first, z) > 0 && mediators(v, *second, z) > 0);
                    findings.expect(holds,
                                    at + "the two cones of no_common_cone have a common one");
                } else if (fault == "two_mediators") {
                    // A limit is a cone that every cone reaches by exactly one mediator. The proof
                    // must therefore rule out each weakly terminal cone, one that every cone
                    // reaches at all, by two different mediators onto it.
                    std::size_t weak = 0;
                    for (const RefCone& w : all_of)
                        weak += weakly_terminal(v, all_of, w) ? 1 : 0;
                    simdjson::dom::array proofs;
                    // As many proofs as weakly terminal cones, together with the demand below that
                    // their targets differ, means that none is passed over.
                    bool holds = answer["proof"]["mediators"].get(proofs) == simdjson::SUCCESS &&
                                 proofs.size() == weak;
                    std::vector<RefCone> ontos;
                    for (simdjson::dom::element proof : proofs) {
                        const auto onto = cone_of(proof["onto"], c);
                        const auto from = cone_of(proof["from"], c);
                        const std::size_t one = index_of(
                            c.morphisms, std::string(get_or<std::string_view>(proof["first"], "")));
                        const std::size_t two =
                            index_of(c.morphisms,
                                     std::string(get_or<std::string_view>(proof["second"], "")));
                        // One entry holds if both cones are cones of this diagram, the target is
                        // weakly terminal and not used before, and two different morphisms each
                        // mediate between them.
                        holds = holds && onto && from && is_cone(v, d, *onto) &&
                                is_cone(v, d, *from) && weakly_terminal(v, all_of, *onto) &&
                                one != two && mediates(v, one, *from, *onto) &&
                                mediates(v, two, *from, *onto) &&
                                std::find(ontos.begin(), ontos.end(), *onto) == ontos.end();
                        if (onto)
                            ontos.push_back(*onto);
                    }
                    // Asked only where every two cones have a common one.
                    if (all_of.size() <= 24)
                        for (const RefCone& x : all_of)
                            for (const RefCone& y : all_of) {
                                // Two cones without a common one call for the other proof, so each
                                // pair is tested. The three nested loops take up to 24 * 24 * 24 =
                                // 13824 steps, hence the bound on the number of cones.
                                bool common = false;
                                for (const RefCone& z : all_of)
                                    common = common ||
                                             (mediators(v, x, z) > 0 && mediators(v, y, z) > 0);
                                holds = holds && common;
                            }
                    findings.expect(holds, at + "the proof two_mediators does not hold");
                } else {
                    // Some cone exists here, so "no_cone" ends up here too, like any name that is
                    // not known.
                    findings.add(at + "the fault " + fault + " where there are cones");
                }
            }
            ++k;
        }
        ++p;
    }
    // The summaries, from the properties: finite limits are 0 and 3, finite colimits 4 and 7.
    simdjson::dom::array finite;
    if (document["finite"].get(finite) == simdjson::SUCCESS && finite.size() == 2) {
        // A terminal object and all pullbacks together give every finite limit, and an initial
        // object and all pushouts every finite colimit. Products and equalizers need not be looked
        // at separately.
        const std::array<bool, 2> want{property_holds[0] && property_holds[3],
                                       property_holds[4] && property_holds[7]};
        std::size_t k = 0;
        for (simdjson::dom::element summary : finite) {
            const std::string verdict = get_or<std::string_view>(summary["verdict"], "").data();
            findings.expect(verdict == verdict_word(laws, want[k]),
                            "--limits: finite summary " + std::to_string(k) + " is " + verdict);
            ++k;
        }
    } else {
        findings.add("--limits --json: no two summaries");
    }
    simdjson::dom::array each;
    // When a law fails, the list must be there but be empty.
    if (document["morphisms"]["each"].get(each) != simdjson::SUCCESS ||
        each.size() != (laws ? c.morphism_count() : 0)) {
        findings.add("--limits --json: not a summary for each morphism");
        return;
    }
    std::size_t f = 0;
    for (simdjson::dom::element summary : each) {
        const RefMorphism want = morphism_properties(r, f);
        const std::string at = "--limits: morphism " + c.morphisms[f] + ": ";
        const std::array<std::pair<const char*, bool>, 5> flags{
            {{"monic", want.monic},
             {"epic", want.epic},
             {"split_mono", want.split_mono},
             {"split_epi", want.split_epi},
             {"isomorphism", want.isomorphism}}};
        // The fallback is the opposite value, so a missing flag is reported like a wrong one.
        for (const auto& [key, holds] : flags)
            findings.expect(get_or<bool>(summary[key], !holds) == holds,
                            at + key + " is not " + (holds ? "true" : "false"));
        const std::size_t inverse =
            index_of(c.morphisms, std::string(get_or<std::string_view>(summary["inverse"], "")));
        // Looked at only for an isomorphism. The two composites must be the identities of f's
        // source and of f's target, in that order.
        findings.expect(!want.isomorphism || (r.compose(f, inverse) == c.identity[c.source[f]] &&
                                              r.compose(inverse, f) == c.identity[c.target[f]]),
                        at + "the inverse given is none");
        // A morphism that is not monic needs two different morphisms into its source that agree
        // when followed by f. One that is not epic needs two out of its target that agree after f.
        for (const auto& [key, into] :
             {std::pair{"not_monic", true}, std::pair{"not_epic", false}}) {
            simdjson::dom::element pair;
            // The pair may be absent or null, and is examined only where the program gives one.
            if (summary[key].get(pair) != simdjson::SUCCESS || pair.is_null())
                continue;
            const std::size_t g =
                index_of(c.morphisms, std::string(get_or<std::string_view>(pair["first"], "")));
            const std::size_t h =
                index_of(c.morphisms, std::string(get_or<std::string_view>(pair["second"], "")));
            // The composite must also exist: two pairs that do not compose would both give none
            // and look equal.
            const bool holds =
                g != none && h != none && g != h &&
                (into ? r.compose(g, f) == r.compose(h, f) && r.compose(g, f) != none
                      : r.compose(f, g) == r.compose(f, h) && r.compose(f, g) != none);
            findings.expect(holds, at + key + " names a pair that it cancels");
        }
        ++f;
    }
}

// Runs the JSON report first because the text report is compared with its sentence. Then the
// graph, the closed structure and the limits follow, each with runs of its own but with the same
// findings.
void check_category(Findings& findings, Context& context, const StatedCategory& c,
                    const fs::path& file)
{
    const CategoryReference r{c};
    const Law first = r.first_failure();
    const Run json = run(with(context.program, {"--json"}, file), context.folder);
    expect_status(findings, json, exit_for(first == law_count), "--json");
    const auto document = parse(findings, context.parser, json.out, "--json");
    if (!findings.faults.empty())
        return;
    const LawsSeen seen = check_json_laws(findings, document, c, r, "");
    const Run text = run(with(context.program, {}, file), context.folder);
    expect_status(findings, text, exit_for(first == law_count), "text");
    const auto lines = lines_of(text.out);
    // Only the line of the first failing law has to carry the JSON's sentence; for the others the
    // beginning is compared.
    for (std::size_t k = 0; k < law_count; ++k)
        expect_line(findings, lines, k, std::string(law_statements[k]),
                    verdict_word(k <= first, k != first), k == first ? &seen.sentence : nullptr);
    const std::string figures = "objects " + std::to_string(c.object_count()) + ", morphisms " +
                                std::to_string(c.morphism_count()) + ", composable pairs " +
                                std::to_string(r.composable_pairs());
    // The size is tested first, so back() is not called on an empty list. Only the beginning of
    // the last line is fixed, which leaves room for further figures.
    findings.expect(lines.size() == law_count + 1 && lines.back().rfind(figures, 0) == 0,
                    "text: the figures line does not begin \"" + figures + "\"");
    check_dot(findings, context, c, r, file);
    check_closed(findings, context, c, r, file);
    check_limits(findings, context, c, r, file);
}

// --limits --functor against the reference, where the functor holds and its target is small:
// the diagram of the images of the source's objects and morphisms, its limit and colimit each
// found or not as the reference finds it, a limit given that is one, and the exit status.
void check_diagram_limits(Findings& findings, Context& context, const StatedFunctor& functor,
                          const FunctorReference& r, bool holds, const fs::path& file)
{
    // The bound is on the target, because the cones are made of the target's morphisms. A functor
    // that fails is run whatever its size, as no cones are listed for it.
    constexpr std::size_t most_morphisms = 12;
    if (holds && functor.target.morphism_count() > most_morphisms)
        return;
    const StatedCategory& s = functor.source;
    // Both stay false when the functor fails, so the expected exit status is then 1.
    std::array<bool, 2> exists{};
    std::array<RefDiagram, 2> diagrams;
    std::array<std::vector<RefCone>, 2> cones;
    for (std::size_t side = 0; side < 2 && holds; ++side) {
        const LimitView v{r.target, side == 1};
        RefDiagram& d = diagrams[side];
        // One place for each object of the source, even where two have the same image, so a cone
        // has a leg for each of them.
        d.objects = functor.object_image;
        for (std::size_t u = 0; u < s.morphism_count(); ++u) {
            // In the opposite an arrow runs the other way.
            const std::size_t i = side == 0 ? s.source[u] : s.target[u];
            const std::size_t j = side == 0 ? s.target[u] : s.source[u];
            // Takes the image from the reference and not from morphism_image, whose entry is none
            // where the file leaves an image out.
            d.arrows.push_back({i, j, r.image(u)});
        }
        cones[side] = all_cones(v, d, functor.target.object_count());
        for (const RefCone& cone : cones[side])
            exists[side] = exists[side] || is_limit(v, cones[side], cone);
    }
    const Run json =
        run(with(context.program, {"--limits", "--functor", "--json"}, file), context.folder);
    expect_status(findings, json, exit_for(holds && exists[0] && exists[1]),
                  "--limits --functor --json");
    const auto document = parse(findings, context.parser, json.out, "--limits --functor --json");
    if (!findings.faults.empty())
        return;
    // Both members must be there even if the functor fails; their verdicts are then "not asked".
    for (std::size_t side = 0; side < 2; ++side) {
        const char* key = side == 0 ? "limit" : "colimit";
        const std::string at = std::string("--limits --functor: the ") + key + ": ";
        simdjson::dom::element member;
        if (document[key].get(member) != simdjson::SUCCESS) {
            findings.add(at + "missing");
            continue;
        }
        const std::string verdict = get_or<std::string_view>(member["verdict"], "").data();
        findings.expect(verdict == verdict_word(holds, exists[side]),
                        at + "the verdict is " + verdict);
        // Only the verdict is compared where no limit exists.
        if (!holds || !exists[side])
            continue;
        const LimitView v{r.target, side == 1};
        const auto limit = cone_of(member["answer"]["limit"], functor.target);
        findings.expect(limit && is_cone(v, diagrams[side], *limit) &&
                            is_limit(v, cones[side], *limit),
                        at + "the one given is none");
    }
}

// Settles which laws should be asked, then compares the JSON's two categories and four functor
// laws, then the text report, and ends with the limits of the functor as a diagram.
void check_functor(Findings& findings, Context& context, const StatedFunctor& functor,
                   const fs::path& file)
{
    const FunctorReference r{functor};
    const bool categories =
        r.source.first_failure() == law_count && r.target.first_failure() == law_count;
    // The reference's verdicts on the functor's laws: each asked where those it presupposes hold.
    std::array<std::string, functor_law_count> expected;
    std::size_t first = functor_law_count;
    bool holds = categories;
    // The first two laws are asked in turn, the second only if the first holds. The last two need
    // both of these but not each other: if identities are not preserved, composition is still
    // asked, and both may fail.
    for (std::size_t k = 0; k < functor_law_count; ++k) {
        const bool asked =
            categories && (k <= 1 ? first == functor_law_count : first >= identities_preserved);
        // The order of the operands matters: the reference is consulted only for a law that is
        // asked, so its premises hold by then.
        const bool law = asked && r.holds(static_cast<FunctorLaw>(k));
        expected[k] = verdict_word(asked, law);
        if (asked && !law) {
            holds = false;
            // Keeps the earlier failure when both of the last laws fail, since that is the one
            // whose counterexample is reported.
            first = std::min(first, k);
        }
    }
    findings.outcome = !categories ? "functor: a category fails"
                       : holds     ? "functor: holds"
                                   : "functor: fails: " + std::string(functor_statements[first]);
    const Run json = run(with(context.program, {"--functor", "--json"}, file), context.folder);
    expect_status(findings, json, exit_for(holds), "--functor --json");
    const auto document = parse(findings, context.parser, json.out, "--functor --json");
    if (!findings.faults.empty())
        return;
    simdjson::dom::element source, target;
    source = get_or(document["source"], source);
    target = get_or(document["target"], target);
    // Both categories are read from the same document, and the sentences they return are copies
    // that the text report needs later.
    const LawsSeen source_seen =
        check_json_laws(findings, source, functor.source, r.source, "--functor: source: ");
    const LawsSeen target_seen =
        check_json_laws(findings, target, functor.target, r.target, "--functor: target: ");
    simdjson::dom::array laws;
    if (document["laws"].get(laws) != simdjson::SUCCESS || laws.size() != functor_law_count) {
        findings.add("--functor --json: no four laws");
        return;
    }
    std::string sentence;
    std::size_t k = 0;
    const auto& s = functor.source;
    const auto& t = functor.target;
    for (simdjson::dom::element law : laws) {
        std::string_view verdict;
        verdict = get_or(law["verdict"], verdict);
        findings.expect(verdict == expected[k],
                        "--functor --json: " + std::string(functor_statements[k]) + ": \"" +
                            std::string(verdict) + "\", the reference says \"" + expected[k] +
                            "\"");
        simdjson::dom::element example;
        // Exactly one law may have a counterexample, the first that fails. A second failing law
        // must come without one.
        const bool has_example = law["counterexample"].get(example) == simdjson::SUCCESS;
        findings.expect(has_example == (k == first && verdict == "fails"),
                        "--functor --json: " + std::string(functor_statements[k]) +
                            (has_example ? " has a counterexample" : " has no counterexample"));
        if (has_example && k == first) {
            std::string_view text;
            text = get_or(example["sentence"], text);
            sentence = std::string(text);
            const std::string where = "--functor: " + sentence + ": ";
            // The object, f and g belong to the source, while left and right are morphisms of the
            // target, so the names are looked up in different lists.
            const std::size_t object = position(findings, example, "object", s.objects);
            const std::size_t f = position(findings, example, "f", s.morphisms);
            const std::size_t g = position(findings, example, "g", s.morphisms);
            const std::size_t left = position(findings, example, "left", t.morphisms);
            const std::size_t right = position(findings, example, "right", t.morphisms);
            // A null left is accepted where the reference's image of f is none as well.
            if (k == morphisms_inside) {
                findings.expect(f != none && !r.inside(f) && left == r.image(f),
                                where + "f does not map outside, or left is not its image");
            } else if (k == identities_preserved) {
                findings.expect(object != none && f == s.identity[object] &&
                                    !r.preserves_identity(object) && left == r.image(f) &&
                                    right == t.identity[functor.object_image[object]],
                                where + "no identity that is not preserved, as named");
            } else if (k == composition_preserved) {
                findings.expect(f != none && g != none && !r.preserves_composite(f, g) &&
                                    left == r.image(r.source.compose(f, g)) &&
                                    right == r.target.compose(r.image(f), r.image(g)),
                                where + "no pair whose composite is not preserved, as named");
            } else {
                findings.add(where + "objects map outside, says the program");
            }
        }
        ++k;
    }
    // The text report: both categories' laws, then the functor's, with the same sentences.
    const Run text = run(with(context.program, {"--functor"}, file), context.folder);
    expect_status(findings, text, exit_for(holds), "--functor");
    // Twelve lines are compared: 0 to 3 for the source, 4 to 7 for the target and 8 to 11 for the
    // functor.
    const auto lines = lines_of(text.out);
    for (const auto& [prefix, reference, seen, offset] :
         {std::tuple{"source: ", &r.source, &source_seen, std::size_t{0}},
          std::tuple{"target: ", &r.target, &target_seen, std::size_t{law_count}}}) {
        const Law failed = reference->first_failure();
        for (std::size_t law = 0; law < law_count; ++law)
            expect_line(findings, lines, offset + law, prefix + std::string(law_statements[law]),
                        verdict_word(law <= failed, law != failed),
                        law == failed ? &seen->sentence : nullptr);
    }
    for (std::size_t law = 0; law < functor_law_count; ++law)
        expect_line(findings, lines, 2 * law_count + law, std::string(functor_statements[law]),
                    expected[law], law == first ? &sentence : nullptr);
    check_diagram_limits(findings, context, functor, r, holds, file);
}

// One case: its kind, whether an entry was changed, and what it found.
struct Case {
    // Used for the tally at the end, together with the kind of change.
    std::string kind;
    // Stays "none" for an unchanged case, a value that main tests for when it builds the tally.
    std::string change = "none";
    // The JSON text as written, kept so that a failing case can be printed with its input.
    std::string file;
    Findings findings;
};

// A natural transformation from a functor that holds to itself, by the identity of each image
// or now and then another morphism of the target, written as a file that names the functor file
// twice and checked by --natural --json: its verdicts, the first component without its ends or a
// square that fails with both composites, and whether it is an isomorphism, held to the
// definitions over every object and morphism.
void check_natural(Findings& findings, Context& context, Random& random,
                   const StatedFunctor& functor)
{
    // The caller passes only functors that hold, so both categories satisfy their laws and the
    // composites below can be relied on.
    const FunctorReference r{functor};
    const StatedCategory& s = functor.source;
    const StatedCategory& t = functor.target;
    // The identity, another morphism from the image to itself, or any morphism of the target.
    std::vector<std::size_t> component(s.object_count());
    for (std::size_t x = 0; x < component.size(); ++x) {
        const std::size_t image = functor.object_image[x];
        // Never empty, because the identity of the image is itself such a morphism.
        std::vector<std::size_t> loops;
        for (std::size_t f = 0; f < t.morphism_count(); ++f)
            if (t.source[f] == image && t.target[f] == image)
                loops.push_back(f);
        const unsigned draw = static_cast<unsigned>(random.below(100));
        // Draws 0 to 59 give the identity, 60 to 89 a morphism from the image to itself, and 90 to
        // 99 any morphism, which often has other ends.
        component[x] = draw < 60   ? t.identity[image]
                       : draw < 90 ? random.pick(loops)
                                   : random.below(t.morphism_count());
    }
    const Reference refer{random, static_cast<unsigned>(random.below(101))};
    std::string components = "{";
    for (std::size_t x = 0; x < component.size(); ++x)
        components +=
            (x == 0 ? "" : ", ") + quoted(s.objects[x]) + ": " + refer(t.morphisms, component[x]);
    // Written beside functor.json, which functor_case has just filled with this same functor and
    // which both names in the file refer to.
    const fs::path file = context.folder / "natural.json";
    write_file(file, "{\"first\": \"functor.json\", \"second\": \"functor.json\", "
                     "\"components\": " +
                         components + "}}\n");

    // The first object whose component does not run from its image to its image; none if all do.
    std::size_t outside = none;
    for (std::size_t x = 0; x < component.size() && outside == none; ++x)
        if (t.source[component[x]] != functor.object_image[x] ||
            t.target[component[x]] != functor.object_image[x])
            outside = x;
    // The squares are examined only when all components have their ends. For f from x to y, the
    // image of f then the component at y must equal the component at x then the image of f.
    bool squares = outside == none;
    for (std::size_t f = 0; f < s.morphism_count() && squares; ++f)
        squares = r.target.compose(r.image(f), component[s.target[f]]) ==
                  r.target.compose(component[s.source[f]], r.image(f));
    const bool natural = outside == none && squares;
    // Added to the outcome "functor: holds" that check_functor has set, so the tally keeps the
    // three results apart.
    findings.outcome += natural           ? "; to itself: natural"
                        : outside == none ? "; to itself: a square fails"
                                          : "; to itself: a component has other ends";
    const Run json = run(with(context.program, {"--natural", "--json"}, file), context.folder);
    expect_status(findings, json, exit_for(natural), "--natural --json");
    const auto document = parse(findings, context.parser, json.out, "--natural --json");
    if (!findings.faults.empty())
        return;
    simdjson::dom::array laws;
    if (document["laws"].get(laws) != simdjson::SUCCESS || laws.size() != 2) {
        findings.add("--natural --json: no two laws");
        return;
    }
    // The second law reads "not asked" when a component has the wrong ends, whatever squares is.
    const std::array<std::string, 2> expected{verdict_word(true, outside == none),
                                              verdict_word(outside == none, squares)};
    std::size_t k = 0;
    for (simdjson::dom::element law : laws) {
        const std::string verdict(get_or(law["verdict"], std::string_view()));
        findings.expect(verdict == expected[k], "--natural --json: law " + std::to_string(k) +
                                                    " is \"" + verdict + "\", expected \"" +
                                                    expected[k] + "\"");
        simdjson::dom::element counterexample;
        if (verdict == "fails" && law["counterexample"].get(counterexample) == simdjson::SUCCESS) {
            const std::size_t object = position(findings, counterexample, "object", s.objects);
            if (k == 0) {
                // For this law the very first object is required, while any square that fails is
                // accepted for the other.
                findings.expect(object == outside, "--natural: the component named is not the "
                                                   "first without its ends");
            } else {
                const std::size_t f = position(findings, counterexample, "f", s.morphisms);
                if (f == none)
                    continue;
                // Worked out again for the f the program names, since it need not be the one where
                // the loop above stopped.
                const std::size_t left = r.target.compose(r.image(f), component[s.target[f]]);
                const std::size_t right = r.target.compose(component[s.source[f]], r.image(f));
                findings.expect(left != right, "--natural: the square named commutes");
                findings.expect(object == s.source[f], "--natural: the object is not f's source");
                findings.expect(position(findings, counterexample, "left", t.morphisms) == left &&
                                    position(findings, counterexample, "right", t.morphisms) ==
                                        right,
                                "--natural: the composites named are not the square's");
            }
        }
        ++k;
    }
    simdjson::dom::element isomorphism;
    const bool asked = document["isomorphism"].get(isomorphism) == simdjson::SUCCESS;
    // The member must be present for a natural transformation and absent for any other.
    findings.expect(asked == natural, "--natural: the isomorphism is asked exactly where natural");
    if (!asked)
        return;
    // A natural transformation is an isomorphism exactly when each component has an inverse, so it
    // is enough to look for one component at a time among the target's morphisms.
    bool invertible = true;
    for (const std::size_t a : component) {
        bool found = false;
        for (std::size_t h = 0; h < t.morphism_count() && !found; ++h)
            found = r.target.compose(a, h) == t.identity[t.source[a]] &&
                    r.target.compose(h, a) == t.identity[t.target[a]];
        invertible = invertible && found;
    }
    findings.expect(get_or(isomorphism["holds"], !invertible) == invertible,
                    "--natural: the isomorphism's verdict is not the definitions'");
}

// A preorder by its order: random pairs, cycles among them, closed here by Warshall's walk; its
// laws hold by construction, so no entry is changed.
Case order_case(Random& random, Context& context)
{
    Case result;
    StatedCategory c;
    // One to eight objects, so none of the arrays is empty.
    const std::size_t n = 1 + random.below(8);
    // From none up to 2 * n pairs, drawn without regard to repeats, so the file may state a pair
    // twice or relate an object to itself.
    std::vector<std::pair<std::size_t, std::size_t>> pairs(random.below(2 * n + 1));
    std::vector<bool> leq(n * n);
    for (auto& [x, y] : pairs) {
        x = random.below(n);
        y = random.below(n);
        leq[x * n + y] = true;
    }
    for (std::size_t x = 0; x < n; ++x)
        leq[x * n + x] = true;
    // The middle element z has to be the outermost loop for one pass to be enough. From 0 <= 1 and
    // 1 <= 2, the round z = 1 adds 0 <= 2, and later rounds can build on that.
    for (std::size_t z = 0; z < n; ++z)
        for (std::size_t x = 0; x < n; ++x)
            for (std::size_t y = 0; y < n; ++y)
                if (leq[x * n + z] && leq[z * n + y])
                    leq[x * n + y] = true;
    std::vector<std::string> objects(n);
    for (std::size_t x = 0; x < n; ++x)
        objects[x] = object_name(random, x);
    c = preorder_category(objects, leq, "<=");
    result.kind = "order";
    // The file gets the pairs as drawn, while the reference works on the closed relation, so the
    // program has to do the closing itself.
    result.file = order_file(random, c, pairs);
    const fs::path file = context.folder / "category.json";
    write_file(file, result.file);
    check_category(result.findings, context, c, file);
    return result;
}

// About 15 cases in 100 are orders. Of the rest, 35 percent are monoid tables and the others
// lists, which makes about 30 and 55 in 100.
Case category_case(Random& random, Context& context)
{
    Case result;
    StatedCategory c;
    if (random.chance(15))
        return order_case(random, context);
    if (random.chance(35)) {
        c = monoid_category(random, random_monoid(random), true);
        result.kind = "table";
    } else {
        c = random_lists(random);
        // A terminal object is added to some of the lists so that more cases get past the first
        // property of the closed check.
        if (random.chance(40))
            c = with_terminal(c);
        // Done before the change below, so the one changed entry is judged in the table as the
        // file will state it.
        leave_out_identity_composites(random, c);
        result.kind = "lists";
    }
    if (random.chance(50))
        result.change = change_one_entry(random, c);
    // Written from the same c that the reference gets, after all changes, so that both judge the
    // same category.
    result.file = category_file(random, c);
    const fs::path file = context.folder / "category.json";
    write_file(file, result.file);
    check_category(result.findings, context, c, file);
    return result;
}

// Builds one of five kinds of functor, changes at most one entry, writes the files and checks
// them. The order of the steps fixes the order of the draws, and so what a given case number
// means.
Case functor_case(Random& random, Context& context)
{
    Case result;
    StatedFunctor functor;
    // A table for about three in ten, lists for the others. Each call draws a new category.
    const auto any = [&] {
        return random.chance(30) ? monoid_category(random, random_monoid(random), true)
                                 : random_lists(random);
    };
    switch (random.below(5)) {
    case 0:
        result.kind = "identity functor";
        functor = identity_onto_copy(random, any());
        break;
    case 1:
        result.kind = "constant functor";
        {
            // Named in a statement of its own because the order in which a call's arguments are
            // evaluated is not fixed, and both draw from the same generator.
            const StatedCategory source = any();
            functor = constant(random, source, any());
        }
        break;
    case 2:
        result.kind = "monotone map";
        {
            const StatedCategory source = random_preorder(random);
            functor = monotone(random, source, random_preorder(random));
        }
        break;
    case 3:
        result.kind = "projection";
        functor = projection(random);
        break;
    default:
        result.kind = "random map";
        {
            const StatedCategory source = any();
            functor = random_map(random, source, any());
        }
        break;
    }
    // One draw chooses the change: below 40 an image, 40 to 49 an entry of the source, 50 to 59
    // one of the target, and from 60 on nothing.
    const unsigned change = static_cast<unsigned>(random.below(100));
    if (change < 40)
        result.change = change_one_image(random, functor);
    else if (change < 50)
        result.change = "source: " + change_one_entry(random, functor.source);
    else if (change < 60)
        result.change = "target: " + change_one_entry(random, functor.target);
    // Comes after the change, so it works on the functor in its final state.
    leave_out_identity_images(random, functor);
    // Each category inline, or in a file beside the functor file.
    std::string source_path, target_path;
    if (random.chance(25)) {
        // The space in the name makes the program resolve a path that holds one. An empty path
        // makes functor_file write the category inline.
        source_path = "source category.json";
        write_file(context.folder / source_path, category_file(random, functor.source));
    }
    if (random.chance(25)) {
        target_path = "target.json";
        write_file(context.folder / target_path, category_file(random, functor.target));
    }
    result.file = functor_file(random, functor, source_path, target_path);
    const fs::path file = context.folder / "functor.json";
    write_file(file, result.file);
    // Must come before check_natural, which is called only when this leaves no fault and the
    // outcome says that the functor holds.
    check_functor(result.findings, context, functor, file);
    // Drawn after everything above, so that each functor case is the one it was.
    if (result.findings.faults.empty() && result.findings.outcome == "functor: holds")
        check_natural(result.findings, context, random, functor);
    return result;
}

// Accepts decimal digits that fill the whole argument: "12" gives 12, while "" and "12x" end the
// program with status 2.
std::size_t number_argument(const char* text)
{
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0') {
        std::cerr << "category_check_differential: not a number: " << text << "\n";
        std::exit(2);
    }
    return static_cast<std::size_t>(value);
}

} // namespace

// Exits with 0 when all cases pass, 1 when one fails or dot is missing in CI, 2 for bad arguments
// or no temporary folder, and 77 when all pass but no graph could be parsed by dot.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr
            << "usage: category_check_differential PROGRAM [--seed N] [--first K] [--count N]\n";
        return 2;
    }
    std::uint64_t seed = 20270104;
    std::size_t first = 0;
    std::size_t count = 200;
    // Options come in pairs of a name and a number, so the step is two.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::size_t value = number_argument(argv[i + 1]);
        if (option == "--seed")
            seed = value;
        else if (option == "--first")
            first = value;
        else if (option == "--count")
            count = value;
        else {
            std::cerr << "category_check_differential: unknown option " << option << "\n";
            return 2;
        }
    }
    Context context;
    // Made absolute so that the path still leads to the program when it does not start in the
    // current directory.
    context.program = fs::absolute(argv[1]).string();
    std::string folder_template =
        (fs::temp_directory_path() / "category_check_differential.XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer. The
    // finished name is then read back from the same string.
    if (mkdtemp(folder_template.data()) == nullptr) {
        std::cerr << "category_check_differential: cannot make a temporary folder\n";
        return 2;
    }
    context.folder = folder_template;
    // Asking dot for its version tells whether it can be run at all.
    context.have_dot = run({"dot", "-V"}, context.folder).status == 0;
    if (!context.have_dot) {
        // A missing tool may be passed over on a developer's machine, but in CI it counts as a
        // failure, so that the graph checks cannot drop out unnoticed.
        const char* ci = std::getenv("CI");
        if (ci != nullptr && std::string_view(ci) == "true") {
            std::cerr << "FAIL: dot not found (Debian: graphviz), needed in CI\n";
            fs::remove_all(context.folder);
            return 1;
        }
        std::cout << "SKIPPED: dot not found (Debian: graphviz); the graphs are not parsed\n";
    }

    std::size_t failed = 0;
    std::map<std::string, std::size_t> kinds, outcomes;
    for (std::size_t n = first; n < first + count; ++n) {
        // Each case draws from its own seed, so that it can be run alone.
        Random random{std::mt19937_64(seed * 1000003 + n)};
        // Filled by assignment from a finished case. If an exception comes first it keeps its
        // defaults, so the kind and the file are empty and the exception is its one fault.
        Case one;
        try {
            // The parity of the number chooses the kind, so running case n alone with --first n
            // gives the same sort of case as in a longer run.
            one = n % 2 == 1 ? functor_case(random, context) : category_case(random, context);
        } catch (const std::exception& error) {
            one.findings.add(std::string("exception: ") + error.what());
        }
        // The change without the name it changed at.
        ++kinds[one.kind +
                (one.change == "none" ? "" : ", " + one.change.substr(0, one.change.find(" of ")))];
        // Counts what the reference said and not what the program said, so the tally shows which
        // verdicts the run reached.
        ++outcomes[one.findings.outcome];
        if (one.findings.faults.empty())
            continue;
        ++failed;
        std::cerr << "FAIL: case " << n << " of seed " << seed << " (" << one.kind
                  << "; changed: " << one.change
                  << "); run it alone with\n    category_check_differential " << argv[1]
                  << " --seed " << seed << " --first " << n << " --count 1\n";
        for (const auto& fault : one.findings.faults)
            std::cerr << "  " << fault << "\n";
        std::cerr << "  the file:\n" << one.file << "\n";
        // Ends a run in which much is broken before the output grows long. The tallies then cover
        // the cases that were run.
        if (failed == 5) {
            std::cerr << "(stopping after 5 failing cases)\n";
            break;
        }
    }
    std::cout << "seed " << seed << ", cases " << first << " to " << first + count - 1 << ":\n";
    for (const auto& [kind, number] : kinds)
        std::cout << "  " << number << " " << kind << "\n";
    std::cout << "the reference's verdicts:\n";
    for (const auto& [outcome, number] : outcomes)
        std::cout << "  " << number << " " << outcome << "\n";
    // The folder is kept after a failure. Later cases write to the same names, so the printed
    // command is the way to get the files of one particular case.
    if (failed == 0)
        fs::remove_all(context.folder);
    else
        std::cerr << failed << " cases failed (seed " << seed << "); their files are in "
                  << context.folder.string() << "\n";
    // A run without dot does not end with 0 even if all cases pass, which lets a caller tell it
    // from a complete one.
    return failed == 0 ? (context.have_dot ? 0 : 77) : 1;
}
