// SPDX-License-Identifier: MIT
#include "category_check/generator_functor_check.hpp"

#include "category/generator_functor_sentences.hpp"
#include "category_check/presentation_file.hpp"

namespace CategoryCheck {
namespace {

// The presentation's names, as the library's sentences take them.
struct PresentedNames {
    // References, not copies: the lists must outlive this object, which is made only for the
    // length of one call.
    const NameList& objects;
    const NameList& generators;

    std::string_view object_name(std::size_t x) const { return objects[x]; }
    std::string_view generator_name(std::size_t g) const { return generators[g]; }
};

} // namespace

std::optional<Tarvelic::GeneratorFunctorVerdict>
check_on_generators(const FunctorFile& file, const Tarvelic::FunctorVerdict& verdict)
{
    if (!file.source.presentation)
        return std::nullopt;
    // An empty optional means the source is no presentation; a default verdict means it is one,
    // but the laws were not checked because the source or the target is not a category. Callers
    // can tell the two apart.
    if (!verdict.source.valid || !verdict.target.valid)
        return Tarvelic::GeneratorFunctorVerdict{};
    return Tarvelic::check_generator_functor(file.source.presentation->presentation,
                                             file.target.table, file.object_image,
                                             file.generator_image);
}

std::string generator_failure_sentence(const FunctorFile& file,
                                       const Tarvelic::GeneratorFunctorVerdict& verdict)
{
    // Dereferenced without a test, so call this only for a file whose source has a presentation.
    const PresentationFile& source = *file.source.presentation;
    return Tarvelic::failure_sentence(
        verdict.failure, source.presentation,
        PresentedNames{file.source.object_names, source.generator_names}, file.target.table,
        names_of(file.target), file.object_image);
}

std::function<void(std::ostream&)>
generator_laws_writer(const FunctorFile& file, const Tarvelic::GeneratorFunctorVerdict& verdict)
{
    // The verdict is copied into the closure but the file is held by reference, so the returned
    // function must not be called after the file is gone.
    return [&file, verdict](std::ostream& out) {
        for (std::size_t k = 0; k < verdict.laws.size(); ++k) {
            // The position in laws is the enumerator's value, so the lines come out in the order
            // of the enumeration.
            const auto law = static_cast<Tarvelic::GeneratorFunctorLaw>(k);
            out << Tarvelic::law_statement(law) << ": " << Tarvelic::verdict_word(verdict.laws[k]);
            // The sentence is built only for a failed law, as the failure has a meaning only then.
            if (verdict.laws[k] == Tarvelic::LawVerdict::fails)
                out << ": " << generator_failure_sentence(file, verdict);
            out << '\n';
        }
    };
}

} // namespace CategoryCheck
