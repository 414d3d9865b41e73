// SPDX-License-Identifier: MIT
// Which path a material takes, what it says about it, the method against
// ESTAR's own records, energies between and outside the grid, and the
// inputs that cannot be computed.
#include "comma_locale.h"
#include "estar_files.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

namespace velmarin::electrons {
namespace {

using test::column;

MaterialInput recordInput(const estar_data::Record &record)
{
    MaterialInput input;
    for (const auto &c : record.composition)
        input.constituents.push_back({c.z, {std::string(c.fractionText), c.fraction}});
    input.density = record.density;
    input.meanExcitation = MeanExcitation{record.meanExcitationEV, "ESTAR's record"};
    return input;
}

std::string printed(double value, std::chars_format format, int precision)
{
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, r.ptr);
}

// A record as ESTAR's composition page prints it: six decimals, the
// density to six significant digits.
MaterialInput printedRecordInput(const estar_data::Record &record)
{
    MaterialInput input;
    for (const auto &c : record.composition) {
        const auto text = printed(c.fraction, std::chars_format::fixed, 6);
        input.constituents.push_back({c.z, {text, std::stod(text)}});
    }
    input.density = std::stod(printed(record.density, std::chars_format::scientific, 5));
    input.meanExcitation = MeanExcitation{record.meanExcitationEV, "ESTAR's composition page"};
    return input;
}

const estar_data::Record &recordNamed(std::string_view name)
{
    for (const auto &r : estar_data::records())
        if (r.name == name)
            return r;
    throw std::runtime_error("no ESTAR record " + std::string(name));
}

Material make(const MaterialInput &input)
{
    auto made = Material::make(input);
    if (auto *e = std::get_if<Error>(&made))
        throw std::runtime_error("electrons error, reason " + std::to_string(e->reason));
    return std::move(std::get<Material>(made));
}

// All 279 records: found from their own values and from their printed
// values, and ESTAR's method with a record's values prints what the record
// path prints.
TEST(Materials, MethodPathEqualsEveryEstarRecord)
{
    std::size_t compared = 0, equal = 0, equalPrinted = 0;
    for (const auto &record : estar_data::records()) {
        SCOPED_TRACE(record.name);
        auto input = recordInput(record);
        EXPECT_EQ(findRecord(input.constituents, input.density), &record);
        const auto printedInput = printedRecordInput(record);
        EXPECT_EQ(findRecord(printedInput.constituents, printedInput.density), &record);

        const auto estar = make(input);
        ASSERT_EQ(estar.description().source, Source::EstarRecord);
        input.matchEstarRecords = false;
        const auto method = make(input);
        ASSERT_EQ(method.description().source, Source::EstarMethod);
        EXPECT_EQ(method.description().record, nullptr);
        auto rounded = printedInput;
        rounded.matchEstarRecords = false;
        const auto methodPrinted = make(rounded);
        for (std::size_t i = 0; i < 81; ++i) {
            for (int c = 0; c < 6; ++c) {
                ++compared;
                const auto ours = column(estar.grid()[i].values, c);
                const auto theirs = column(method.grid()[i].values, c);
                if (ours == theirs)
                    ++equal;
                else
                    ADD_FAILURE() << estar.grid()[i].energy << " MeV, " << test::kColumns[c]
                                  << ": record " << ours << ", method " << theirs;
                equalPrinted += ours == column(methodPrinted.grid()[i].values, c);
            }
        }
    }
    std::cout << "279 records, method path with the record's values: " << equal << " of "
              << compared << " printed values equal\n"
              << "279 records, method path with the values printed to ESTAR's digits: "
              << equalPrinted << " of " << compared << " equal\n";
    EXPECT_EQ(compared, 279u * 81 * 6);
}

TEST(Materials, AFilesOtherIForAnEstarMaterialGivesWayToTheRecord)
{
    // The composition and density are ESTAR's water; a data file's I printed
    // with more digits (or from another database) does not make it another
    // material: the output is ESTAR's table, and says whose I it used.
    MaterialInput input{{{1, {"0.111894", 0.111894}}, {8, {"0.888106", 0.888106}}},
                        1.0,
                        MeanExcitation{75.1, "EGSnrc"}};
    const auto material = make(input);
    const auto &d = material.description();
    EXPECT_EQ(d.source, Source::EstarRecord);
    EXPECT_EQ(d.meanExcitationEV, 75);
    ASSERT_FALSE(d.notes.empty());
    EXPECT_EQ(d.notes.front(),
              (Note{NoteCode::RecordMeanExcitation, {"WATER,_LIQUID", "75", "EGSnrc", "75.1"}}));
}

TEST(Materials, NotAnEstarMaterialTakesTheMethodAndSaysSo)
{
    const auto &water = recordNamed("WATER,_LIQUID");
    const auto estarWater = make(recordInput(water));

    const struct {
        const char *what;
        std::vector<material::Constituent> constituents;
        double density;
        std::optional<MeanExcitation> i;
        const estar_data::Record *sameCompositionAs;
    } cases[] = {
        {"water at another density",
         {{1, {"0.111894", 0.111894}}, {8, {"0.888106", 0.888106}}},
         1.01,
         MeanExcitation{75, "ICRU 37"},
         nullptr},
        {"water with ICRU 90's I, typed",
         {{1, {"0.111894", 0.111894}}, {8, {"0.888106", 0.888106}}},
         1.0,
         MeanExcitation{78, "ICRU 90", true},
         &water},
        {"water printed to four decimals",
         {{1, {"0.1119", 0.1119}}, {8, {"0.8881", 0.8881}}},
         1.0,
         MeanExcitation{75, "ICRU 37"},
         nullptr},
        {"a made-up mixture",
         {{1, {"0.08", 0.08}}, {6, {"0.6", 0.6}}, {8, {"0.3", 0.3}}, {20, {"0.02", 0.02}}},
         1.2,
         MeanExcitation{70, "a guess of the test's"},
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MaterialInput input{c.constituents, c.density, c.i};
        const auto material = make(input);
        const auto &d = material.description();
        EXPECT_EQ(d.source, Source::EstarMethod);
        EXPECT_EQ(d.record, c.sameCompositionAs);
        EXPECT_EQ(d.meanExcitationEV, c.i->eV);
        EXPECT_EQ(d.meanExcitationSource, c.i->source);
        EXPECT_EQ(d.density, c.density);
        ASSERT_FALSE(d.notes.empty());
        EXPECT_EQ(d.notes.front().code,
                  c.sameCompositionAs ? NoteCode::OtherMeanExcitation : NoteCode::NotARecord);
        // Water-like inputs stay close to ESTAR's water; nothing is ESTAR's.
        if (c.constituents.size() == 2) {
            const auto ours = material.grid()[40].values.collision;
            const auto estar = estarWater.grid()[40].values.collision;
            EXPECT_NEAR(ours / estar, 1, 0.02);
        }
        // Without an I there is nothing to compute with, unless the
        // composition and density are ESTAR's, whose I is then used.
        input.meanExcitation.reset();
        auto made = Material::make(input);
        if (c.sameCompositionAs) {
            ASSERT_TRUE(std::holds_alternative<Material>(made));
            EXPECT_EQ(std::get<Material>(made).description().source, Source::EstarRecord);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Error>(made));
        EXPECT_EQ(std::get<Error>(made).code, ErrorCode::MeanExcitationNeeded);
        EXPECT_EQ(std::get<Error>(made).reason, int(Reason::MeanExcitationNeeded));
    }

    // ESTAR's own water needs no I, and ignores a caller's source for it.
    MaterialInput water6{{{1, {"0.111894", 0.111894}}, {8, {"0.888106", 0.888106}}}, 1.0, {}};
    const auto own = make(water6);
    EXPECT_EQ(own.description().source, Source::EstarRecord);
    EXPECT_EQ(own.description().meanExcitationEV, 75.0);
    EXPECT_EQ(own.description().meanExcitationSource, "ESTAR (NIST SRD 124)");
    EXPECT_EQ(column(own.grid().front().values, 0), "2.256E+01");
}

TEST(Materials, ConductionElectronsOnlyInAPureElement)
{
    const auto aluminium = make({{{13, {"1", 1}}}, 2.6989, {}});
    EXPECT_TRUE(aluminium.description().conductionElectrons);
    EXPECT_FALSE(aluminium.description().conductorsTreatedAsBound);

    // Brass: both elements conduct, and ESTAR's method binds their electrons.
    const auto brass =
        make({{{29, {"0.7", 0.7}}, {30, {"0.3", 0.3}}}, 8.5, MeanExcitation{324, "test"}});
    EXPECT_FALSE(brass.description().conductionElectrons);
    EXPECT_TRUE(brass.description().conductorsTreatedAsBound);
    EXPECT_EQ(brass.grid().front().values.densityEffect, 0.0) << "an insulator's cut";

    const auto water = make({{{1, {"", 0.111894}}, {8, {"", 0.888106}}}, 1.0, {}});
    EXPECT_FALSE(water.description().conductorsTreatedAsBound);
    EXPECT_FALSE(water.description().conductionElectrons);
}

TEST(Materials, InputsThatCannotBeComputed)
{
    const MeanExcitation i{100, "test"};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *what;
        MaterialInput input;
        ErrorCode code;
        int z;
        Reason reason;
    } cases[] = {
        {"element beyond ESTAR's data",
         {{{1, {"", 0.5}}, {101, {"", 0.5}}}, 1, i},
         ErrorCode::ElementOutOfRange,
         101,
         Reason::NoDataForElement},
        {"beyond ESTAR's data, even at no fraction",
         {{{8, {"", 1}}, {118, {"", 0}}}, 1, i},
         ErrorCode::ElementOutOfRange,
         118,
         Reason::NoDataForElement},
        {"not an atomic number",
         {{{0, {"", 1}}}, 1, i},
         ErrorCode::ElementOutOfRange,
         0,
         Reason::NotAnAtomicNumber},
        {"nothing", {{}, 1, i}, ErrorCode::NoConstituents, 0, Reason::NoPositiveFraction},
        {"only zero fractions",
         {{{8, {"", 0}}}, 1, i},
         ErrorCode::NoConstituents,
         0,
         Reason::NoPositiveFraction},
        {"twice",
         {{{8, {"", 0.5}}, {8, {"", 0.5}}}, 1, i},
         ErrorCode::DuplicateElement,
         8,
         Reason::DuplicateElement},
        {"negative fraction",
         {{{8, {"", 1.5}}, {1, {"", -0.5}}}, 1, i},
         ErrorCode::BadFraction,
         1,
         Reason::BadFraction},
        {"fraction not a number",
         {{{8, {"", nan}}}, 1, i},
         ErrorCode::BadFraction,
         8,
         Reason::BadFraction},
        {"sum far from 1",
         {{{1, {"", 0.1}}, {8, {"", 0.8}}}, 1, i},
         ErrorCode::FractionsDoNotSum,
         0,
         Reason::FractionsDoNotSum},
        {"no density", {{{8, {"", 1}}}, 0, i}, ErrorCode::BadDensity, 0, Reason::BadDensity},
        {"density not a number",
         {{{8, {"", 1}}}, nan, i},
         ErrorCode::BadDensity,
         0,
         Reason::BadDensity},
        {"I zero",
         {{{8, {"", 1}}}, 1, MeanExcitation{0, ""}},
         ErrorCode::BadMeanExcitation,
         0,
         Reason::MeanExcitationNotPositive},
        {"I far too low for the density effect",
         {{{8, {"", 1}}}, 1, MeanExcitation{1e-9, ""}},
         ErrorCode::NotComputable,
         0,
         Reason::NoDensityEffect},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto made = Material::make(c.input);
        ASSERT_TRUE(std::holds_alternative<Error>(made));
        const auto &e = std::get<Error>(made);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.reason, int(c.reason));
        // The element concerned, where there is one, is named.
        if (c.z != 0) {
            ASSERT_FALSE(e.values.empty());
            EXPECT_EQ(e.values.front(), std::to_string(c.z));
        }
        EXPECT_TRUE(std::holds_alternative<Error>(grid(c.input)));
    }
    auto beyond = std::get<Error>(Material::make(cases[0].input));
    EXPECT_EQ(beyond.values, std::vector<std::string>{"101"});

    // Slightly off sums (print rounding of a data file) are divided out.
    const auto rounded = make({{{1, {"0.1119", 0.1119}}, {8, {"0.8880", 0.8880}}}, 1, i});
    EXPECT_TRUE(rounded.description().normalised);
    EXPECT_NEAR(rounded.description().fractionSum, 0.9999, 1e-12);
}

TEST(Materials, EnergiesBetweenAndOutsideTheGrid)
{
    const auto energies = standardEnergies();
    for (const char *name : {"WATER,_LIQUID", "LEAD", "BONE,_COMPACT_(ICRU)"}) {
        SCOPED_TRACE(name);
        const auto material = make(recordInput(recordNamed(name)));
        const auto &grid = material.grid();
        for (std::size_t k = 0; k < grid.size(); ++k) {
            const auto exact = material.at(energies[k]);
            ASSERT_TRUE(exact);
            EXPECT_EQ(exact->values.total, grid[k].values.total);
            EXPECT_EQ(exact->values.csdaRange, grid[k].values.csdaRange);
            for (const double side : {1 - 1e-9, 1 + 1e-9}) {
                const double e = energies[k] * side;
                if (e < kMinEnergy || e > kMaxEnergy)
                    continue;
                const auto near = material.at(e)->values;
                const auto &g = grid[k].values;
                EXPECT_NEAR(near.collision / g.collision, 1, 1e-7) << e;
                EXPECT_NEAR(near.radiative / g.radiative, 1, 1e-7) << e;
                EXPECT_NEAR(near.total / g.total, 1, 1e-7) << e;
                EXPECT_NEAR(near.csdaRange / g.csdaRange, 1, 1e-7) << e;
                EXPECT_NEAR(near.radiationYield / g.radiationYield, 1, 1e-7) << e;
                EXPECT_NEAR(near.densityEffect, g.densityEffect, 1e-7) << e;
            }
            // Halfway, in log E, each quantity lies between its neighbours.
            if (k + 1 < grid.size()) {
                const auto mid = material.at(std::sqrt(energies[k] * energies[k + 1]))->values;
                const auto &a = grid[k].values;
                const auto &b = grid[k + 1].values;
                EXPECT_GT(mid.csdaRange, a.csdaRange);
                EXPECT_LT(mid.csdaRange, b.csdaRange);
                EXPECT_GT(mid.radiationYield, a.radiationYield);
                EXPECT_LT(mid.radiationYield, b.radiationYield);
                EXPECT_GE(mid.densityEffect, a.densityEffect);
                EXPECT_LE(mid.densityEffect, b.densityEffect);
                EXPECT_NEAR(mid.total, mid.collision + mid.radiative, 1e-12 * mid.total);
                EXPECT_LE(mid.total, std::max(a.total, b.total));
            }
        }
        for (const double outside :
             {0.0, 0.00999, 1000.001, 1e9, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
            EXPECT_FALSE(material.at(outside)) << outside;
            auto point = at(recordInput(recordNamed(name)), outside);
            ASSERT_TRUE(std::holds_alternative<Error>(point));
            EXPECT_EQ(std::get<Error>(point).code, ErrorCode::EnergyOutOfRange);
        }
        auto point = at(recordInput(recordNamed(name)), 0.01);
        ASSERT_TRUE(std::holds_alternative<Point>(point));
        EXPECT_EQ(std::get<Point>(point).row.values.collision, grid.front().values.collision);
        EXPECT_EQ(std::get<Point>(point).description.source, Source::EstarRecord);
    }
}

TEST(Materials, FormatLikeEstar)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {{22.5649, "2.256E+01"},  {0.0, "0.000E+00"},        {9.40812e-05, "9.408E-05"},
                 {1000.0, "1.000E+03"},   {9.99951, "1.000E+01"},    {1.0, "1.000E+00"},
                 {3.898e-3, "3.898E-03"}, {123456789.0, "1.235E+08"}};
    for (const auto &c : cases)
        EXPECT_EQ(formatEstar(c.value), c.text) << c.value;
}

// A German desktop's C locale has a decimal comma; ESTAR's print has not.
TEST(Materials, FormatIsTheSameUnderACommaLocale)
{
    const auto material = make({{{1, {"", 0.111894}}, {8, {"", 0.888106}}}, 1.0, {}});
    std::string here;
    for (const auto &row : material.grid())
        for (int c = 0; c < 6; ++c)
            here += column(row.values, c) + ' ';

    std::string there;
    bool german = false;
    {
        const test_support::CommaLocale comma;
        german = comma.active();
        if (german)
            for (const auto &row : material.grid())
                for (int c = 0; c < 6; ++c)
                    there += column(row.values, c) + ' ';
    }
    if (!german)
        GTEST_SKIP() << "localedef could not make de_DE.UTF-8 (package locales)";
    EXPECT_EQ(there, here);
    EXPECT_EQ(here.substr(0, 10), "2.256E+01 ");
}

} // namespace
} // namespace velmarin::electrons
