// SPDX-License-Identifier: MIT
// The numbers the attenuation part prints do not follow the C locale: the
// viewer's QApplication sets it from LANG, and a German one would turn
// "7.072E-02" into "7,072E-02" (and a CSV field into a quoted one).
#include "comma_locale.h"
#include "velmarin/attenuation/tables.h"

#include "test_compositions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmarin::attenuation {
namespace {

// Not a Table 4 material: every value is computed and printed here, and its
// grid has points between close edges whose energies are printed and read back.
const material::Composition kSodiumIodide =
    test::composition({{"Na", "0.153373"}, {"I", "0.846627"}}, "3.667");

std::string grid(char separator)
{
    const auto made = Material::fromComposition(kSodiumIodide);
    // The source columns hold the front ends' words; their codes do here.
    return gridTable(std::get<Material>(made), separator, [](const Value &value, Coefficient c) {
        return std::to_string(
            int(c == Coefficient::MuRho ? value.muRhoSource : value.muenRhoSource));
    });
}

TEST(Locale, TablesAreTheSameUnderACommaLocale)
{
    const std::string csv = grid(',');
    const std::string tsv = grid('\t');

    std::string csvThere, tsvThere, valueThere;
    bool german = false;
    {
        const test_support::CommaLocale comma;
        german = comma.active();
        if (german) {
            csvThere = grid(',');
            tsvThere = grid('\t');
            valueThere = formatValue(0.07072);
        }
    }
    if (!german)
        GTEST_SKIP() << "localedef could not make de_DE.UTF-8 (package locales)";

    EXPECT_EQ(csvThere, csv);
    EXPECT_EQ(tsvThere, tsv);
    EXPECT_EQ(valueThere, "7.072E-02");
}

} // namespace
} // namespace velmarin::attenuation
