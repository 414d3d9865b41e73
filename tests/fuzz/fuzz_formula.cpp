// SPDX-License-Identifier: MIT
// libFuzzer target for what a user types as a material: a formula, mixture
// parts (formulas only: no file is read) and mass fractions. Checked: errors
// point inside the text and quote it cut short, a made material's fractions
// are above 0 and sum to exactly 1 as printed, its atom fractions sum to 1,
// and its data file reads back into the same numbers.
#include "velmarin/composition_data/reader.h"
#include "velmarin/composition_data/unicode.h"
#include "velmarin/material/data_file.h"
#include "velmarin/material/mixture.h"
#include "velmarin/material/numbers.h"
#include "velmarin/material/reason.h"
#include "velmarin/material/shown_table.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace material = velmarin::material;
namespace composition_data = velmarin::composition_data;

namespace {

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

std::size_t characters(std::string_view utf8)
{
    const std::u16string units = composition_data::fromUtf8(utf8);
    std::size_t n = 0;
    for (std::size_t i = 0; i < units.size(); ++n)
        i += composition_data::codePointAt(units, i).units;
    return n;
}

void checkMade(const material::Composition &c)
{
    double atoms = 0;
    for (std::size_t i = 0; i < c.components().size(); ++i) {
        const material::Constituent &e = c.components()[i];
        const double atomFraction = c.atomFractions()[i];
        if (!(e.massFraction.value > 0 && e.massFraction.value <= 1))
            broken("a fraction outside (0, 1]");
        if (!(atomFraction >= 0 && atomFraction <= 1))
            broken("an atom fraction outside [0, 1]");
        atoms += atomFraction;
    }
    if (std::fabs(atoms - 1) > 1e-9)
        broken("atom fractions that do not sum to 1");
    if (material::printedSum(c.components()) != "1")
        broken("six-decimal fractions that do not sum to 1");

    auto bytes = material::dataFileBytes(c);
    if (std::holds_alternative<material::Error>(bytes))
        return;
    // The data file as the reader hands it over: lines with their added space.
    const std::u16string text = composition_data::decodeCp932(std::get<std::string>(bytes));
    std::vector<std::u16string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos)
            broken("a data file line without CR LF");
        lines.push_back(u" " + text.substr(start, end - start));
        start = end + 2;
    }
    const material::ParseResult back = material::parseDisplayLines(lines);
    if (!back)
        broken("a written data file that reads as no composition");
    if (back.composition->density().text != c.density().text ||
        back.composition->components().size() != c.components().size())
        broken("a data file that reads back another density or other elements");
    for (std::size_t i = 0; i < c.components().size(); ++i)
        if (back.composition->components()[i].z != c.components()[i].z ||
            back.composition->components()[i].massFraction.value !=
                c.components()[i].massFraction.value)
            broken("a data file that reads back other fractions");
}

void make(material::MaterialRequest request)
{
    const std::size_t length = characters(request.text);
    auto made = material::makeMaterial(request);
    if (const auto *error = std::get_if<material::RequestError>(&made)) {
        if (error->field == material::RequestError::Field::Text && error->error.position > length)
            broken("an error past the end of the text");
        if (material::reasonOf(error->error) == material::Reason::None)
            broken("an error without a reason");
        // An error quotes the text cut short, however long it is.
        std::size_t quoted = 0;
        for (const std::string &value : error->error.values)
            quoted += value.size();
        if (quoted > 1000)
            broken("an error that quotes the text whole");
        const material::TypedExcerpt around = material::excerptAround(
            error->field == material::RequestError::Field::Text ? request.text : request.density,
            error->error.position);
        if (characters(around.text) > 66 || around.position > characters(around.text))
            broken("an excerpt longer than 30 characters on either side, or its place outside");
        return;
    }
    const material::MadeMaterial &m = std::get<material::MadeMaterial>(made);
    if (request.kind != material::MaterialRequest::Kind::Fractions)
        checkMade(m.composition);
    else if (std::fabs(m.composition.fractionSum() - 1) > 1e-4)
        broken("typed fractions accepted whose sum is not within 1e-4 of 1");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    using Kind = material::MaterialRequest::Kind;
    make({Kind::Formula, text, material::MixBasis::Mass, "2.5", ""});
    make({Kind::Fractions, text, material::MixBasis::Mass, "1", text});
    // Mixture parts by amount of substance are formulas only; a part that
    // looks like a file is refused before anything is read.
    auto parts = material::parseMixParts(text);
    if (const auto *error = std::get_if<material::Error>(&parts)) {
        if (error->position > characters(text))
            broken("a mixture error past the end of the text");
        return 0;
    }
    for (const material::MixPart &part : std::get<std::vector<material::MixPart>>(parts))
        if (material::isDataFilePart(part.text))
            return 0;
    make({Kind::Mixture, text, material::MixBasis::AmountOfSubstance, "0.9", ""});
    make({Kind::Mixture, text, material::MixBasis::Mass, "ideal", ""});
    return 0;
}
