// SPDX-License-Identifier: MIT
// The document frame and its front matter, up to the category list. The scenario's prose fields
// are written unchanged: they are LaTeX already.

#include "latex_report.hpp"
#include "detail/latex_sections.hpp"
#include "detail/stream_output.hpp"

namespace Tarvelic::Reporting {
namespace {

constexpr std::string_view preamble =
    "\\documentclass[11pt,a4paper]{article}\n"
    "\\usepackage[english]{babel}\n"
    "\\selectlanguage{english}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage{lmodern}\n"
    "\\usepackage{microtype}\n"
    "\\usepackage[a4paper,top=2.5cm,bottom=2.5cm,left=2.5cm,right=2.5cm,headheight=14pt]{geometry}\n"
    "\\linespread{1.08}\n"
    "\\setlength{\\parskip}{0.4em}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\usepackage{amsmath,amssymb,physics,graphicx,tabularx,float}\n"
    "\\usepackage[table]{xcolor}\n"
    "\\usepackage{booktabs,siunitx}\n"
    "\\usepackage{fancyhdr,caption,longtable}\n"
    "\\usepackage[most]{tcolorbox}\n"
    "\\usepackage{colortbl,xurl}\n"
    "\\usepackage[colorlinks=true,allcolors=blue]{hyperref}\n"
    "\\definecolor{VRNblue}{RGB}{0,50,120}\n"
    "\\definecolor{labelgray}{gray}{0.9}\n"
    "\\newtcbtheorem[number within=section]{theorem}{Definition}{enhanced,breakable,"
    "colback=labelgray!35,colframe=black!65,colbacktitle=labelgray,coltitle=black,"
    "fonttitle=\\bfseries,boxrule=0.5pt,arc=1pt,left=6pt,right=6pt,top=4pt,bottom=4pt}{def}\n"
    "\\setlength{\\emergencystretch}{3em}\n"
    "\\sloppy\n";

// Everything before the date: the running head and foot, and the title block up to its date.
void write_head(std::ostream& os, const ScenarioDescription& scenario)
{
    put(os, preamble);
    put(os, "\\pagestyle{fancy}\\fancyhf{}\\fancyhead[R]{\\small ");
    put(os, scenario.title);
    put(os, "}\\cfoot{\\small\\thepage}\n"
            "\\renewcommand{\\headrulewidth}{0.4pt}\n"
            "\\title{");
    put(os, scenario.title);
    put(os, "}\\author{");
    put(os, scenario.author);
    put(os, "}\\date{");
}

// The date, the abstract and the introduction.
void write_front_matter(std::ostream& os, const ScenarioDescription& scenario,
                        std::string_view date)
{
    put(os, date);
    put(os, "}\n"
            "\\begin{document}\n"
            "\\maketitle\n"
            "\\begin{abstract}\n");
    put(os, scenario.abstract);
    put(os, "\n\\end{abstract}\n\\tableofcontents\\newpage\n"
            "\\section{Introduction and proposition}\n");
    put(os, scenario.introduction);
    put(os, "\n\n\\textbf{Proposition.} ");
    put(os, scenario.proposition);
    put(os, "\n");
}

void write_definitions(std::ostream& os, const ScenarioDescription& scenario)
{
    put(os, "\\section{Definitions}\n"
            "\\begin{theorem}{Category}{category}\n");
    put(os, scenario.category_definition);
    put(os, "\n\\end{theorem}\n");
    if (!scenario.functor_definition.empty()) {
        put(os, "\\begin{theorem}{Functor}{functor}\n");
        put(os, scenario.functor_definition);
        put(os, "\n\\end{theorem}\n");
    }
}

void write_category_list(std::ostream& os, std::span<const SetDescription> sets)
{
    put(os, "\\section{Category definition}\n"
            "\\subsection{Sets, objects, and morphisms}\n");
    // LaTeX rejects a description list without items, so no sets means no list.
    if (!sets.empty()) {
        put(os, "\\begin{description}\n");
        for (const SetDescription& set : sets) {
            put(os, "\\item[");
            put(os, set.name);
            put(os, "] \\textbf{Objects:} ");
            put(os, set.objects);
            put(os, ".\\newline\n\\textbf{Morphisms:} ");
            put(os, set.morphisms);
            put(os, ". ");
            put(os, set.description);
            put(os, "\n");
        }
        put(os, "\\end{description}\n");
    }
    put(os, "\\clearpage\n");
}

} // namespace

void print_latex(std::ostream& os, const ScenarioDescription& scenario)
{
    detail::write_guarded(os, [&] { write_head(os, scenario); });
    // Read between the two guarded runs: running out of memory for the date is no failure of the
    // buffer's, and is left to the standard library's default handling.
    const std::string date = current_date();
    detail::write_guarded(os, [&] {
        write_front_matter(os, scenario, date);
        write_definitions(os, scenario);
        write_category_list(os, scenario.sets);
        write_verification_sections(os, scenario);
        write_conclusion(os, scenario);
        put(os, "\\end{document}\n");
    });
}

} // namespace Tarvelic::Reporting
