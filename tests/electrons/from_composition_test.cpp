// SPDX-License-Identifier: MIT
// The shown composition as the electrons library's input: the I and its
// source from the note lines, a typed I, and the table's text.
#include "velmarin/electrons/from_composition.h"
#include "velmarin/material/mean_excitation.h"
#include "velmarin/material_export/writers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmarin::electrons {
namespace {

material::Composition withNotes(std::vector<std::string> notes,
                                material::PrintedNumber hydrogen = {"0.111894", 0.111894},
                                material::PrintedNumber oxygen = {"0.888106", 0.888106})
{
    material::Composition c =
        material::Composition::make({{1, hydrogen}, {8, oxygen}}, {"1.0", 1.0});
    c.nameLines = {"Water"};
    c.notes = std::move(notes);
    material::readMeanExcitation(c);
    return c;
}

TEST(FromComposition, MeanExcitationFromTheNotes)
{
    const struct {
        const char *what;
        std::vector<std::string> notes; // as the reader joins them
        std::optional<double> eV;
        const char *source;
    } cases[] = {
        {"a bundled file",
         {"NIST SRD 126", "I = 75.0 eV (SRD 126)", "Z/A = 0.55508 (SRD 126)"},
         75.0,
         "SRD 126"},
        {"EGSnrc's digits", {"I = 74.727 eV (EGSnrc)"}, 74.727, "EGSnrc"},
        {"no source", {"I = 75 eV"}, 75.0, ""},
        {"blanks around", {"  I = 75 eV   ( Geant4 )  "}, 75.0, "Geant4"},
        {"the first that is one", {"I = abc eV", "I = 80 eV (x)"}, 80.0, "x"},
        {"the first plausible one", {"I = 0 eV", "I = 80 eV (x)"}, 80.0, "x"},
        {"zero is none", {"I = 0 eV (x)"}, std::nullopt, ""},
        {"75 keV is no I", {"I = 75 keV"}, std::nullopt, ""},
        {"another constant", {"Z/A = 0.55508 (SRD 126)"}, std::nullopt, ""},
        {"no notes (ICRP 110)", {}, std::nullopt, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const material::Composition composition = withNotes(c.notes);
        const auto &i = composition.meanExcitation;
        ASSERT_EQ(i.has_value(), c.eV.has_value());
        if (i) {
            EXPECT_EQ(i->eV, *c.eV);
            EXPECT_EQ(i->source, c.source);
        }
    }
}

// One reading of a note's I: what the reader takes is what Geant4 is given
// and what the electrons are computed with (EGSnrc's block only says it does
// not use it); an I that is not plausible is given to none of them.
TEST(FromComposition, EveryUseOfINoteAgrees)
{
    const struct {
        const char *note;
        std::optional<double> eV; // empty: no I
        const char *geant4;       // SetMeanExcitationEnergy's argument
    } cases[] = {
        {"I = 75 eV", 75, "75*eV"},
        {"I = 7.5e1 eV", 75, "7.5e1*eV"},
        {"I = 75.0 eV (SRD 126)", 75, "75.0*eV"},
        {"I = 0.075 keV", 75, "0.075*keV"},
        {"I=75eV", 75, "75*eV"},
        {"I = 0 eV", std::nullopt, ""},
        {"I = -75 eV", std::nullopt, ""},
        {"I = 1e300 eV", std::nullopt, ""},
        {"I = 1e400 eV", std::nullopt, ""},
        {"I = 5 eV", std::nullopt, ""},
        {"I = 75 MeV", std::nullopt, ""},
        {"I = 75 eV, about", std::nullopt, ""},
        {"I = seventy-five eV", std::nullopt, ""},
        {"I = nan eV", std::nullopt, ""},
        {"I = eV", std::nullopt, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        // Not one of ESTAR's materials: the electrons need the I.
        material::Composition composition = withNotes({c.note}, {"0.2", 0.2}, {"0.8", 0.8});
        ASSERT_EQ(composition.meanExcitation.has_value(), c.eV.has_value());

        const material_export::NumberedComposition one{1, &composition};
        const std::string geant4 = material_export::writeGeant4(std::span(&one, 1));
        const std::string egs = material_export::writeEgsnrc(std::span(&one, 1));
        const auto electrons = Material::make(inputFromComposition(composition));
        // No EGSnrc release reads an ivalue, and the line would stop the run.
        EXPECT_EQ(egs.find("ivalue"), std::string::npos) << egs;
        if (c.eV) {
            EXPECT_DOUBLE_EQ(composition.meanExcitation->eV, *c.eV);
            EXPECT_NE(geant4.find(std::string("SetMeanExcitationEnergy(") + c.geant4 + ");"),
                      std::string::npos)
                << geant4;
            EXPECT_NE(egs.find("# EGSnrc does not use the I above"), std::string::npos) << egs;
            ASSERT_TRUE(std::holds_alternative<Material>(electrons));
            EXPECT_DOUBLE_EQ(std::get<Material>(electrons).description().meanExcitationEV, *c.eV);
        } else {
            EXPECT_EQ(geant4.find("SetMeanExcitationEnergy"), std::string::npos) << geant4;
            EXPECT_EQ(egs.find("EGSnrc does not use the I"), std::string::npos) << egs;
            ASSERT_TRUE(std::holds_alternative<Error>(electrons));
            EXPECT_EQ(std::get<Error>(electrons).code, ErrorCode::MeanExcitationNeeded);
            // A line of the form is said to be left unused; the others are notes.
            const bool ofTheForm = material::meanExcitationOfNote(c.note).has_value();
            EXPECT_EQ(composition.implausibleMeanExcitation, ofTheForm ? c.note : "");
            EXPECT_EQ(geant4.find("is not a plausible I") != std::string::npos, ofTheForm)
                << geant4;
        }
    }
}

TEST(FromComposition, InputKeepsThePrintedFractionsAndATypedIWins)
{
    const material::Composition water = withNotes({"I = 75.0 eV (SRD 126)"});
    MaterialInput input = inputFromComposition(water);
    ASSERT_EQ(input.constituents.size(), 2u);
    EXPECT_EQ(input.constituents[0].z, 1);
    EXPECT_EQ(input.constituents[0].massFraction.value, 0.111894);
    EXPECT_EQ(input.constituents[1].massFraction.text, "0.888106");
    EXPECT_EQ(input.density, 1.0);
    ASSERT_TRUE(input.meanExcitation);
    EXPECT_EQ(input.meanExcitation->source, "SRD 126");
    // That is ESTAR's record, and so described.
    const auto table = grid(input);
    ASSERT_TRUE(std::holds_alternative<Table>(table));
    EXPECT_EQ(std::get<Table>(table).description.source, Source::EstarRecord);

    input = inputFromComposition(water, MeanExcitation{78.0, "typed"});
    EXPECT_EQ(input.meanExcitation->eV, 78.0);
    EXPECT_EQ(input.meanExcitation->source, "typed");
    EXPECT_FALSE(inputFromComposition(withNotes({})).meanExcitation);
}

TEST(FromComposition, TypedMeanExcitation)
{
    const struct {
        const char *typed;
        std::optional<double> eV; // empty: not an I
    } cases[] = {
        {"75", 75.0},
        {"75 eV", 75.0},
        {"75eV", 75.0},
        {"７５ ｅＶ", 75.0},
        {"75,5", 75.5},
        {" 1e2 ", 100.0},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"eV", std::nullopt},
        {"1,000", std::nullopt},
        {"0.45keV", 450.0},
        {"0.45 ＫｅＶ", 450.0},
        {"5", std::nullopt},
        {"1e6", std::nullopt},
        {"2000", 2000.0},
        {"2001", std::nullopt},
        {"0.45 MeV", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = readMeanExcitation(std::string_view(c.typed));
        if (c.eV) {
            ASSERT_TRUE(std::holds_alternative<double>(read)) << std::get<Error>(read).reason;
            EXPECT_DOUBLE_EQ(std::get<double>(read), *c.eV);
        } else {
            ASSERT_TRUE(std::holds_alternative<Error>(read));
            // What was typed is quoted (in words: tests/wording); a number
            // that is none is the model's own error.
            const Error &error = std::get<Error>(read);
            if (error.code != ErrorCode::NotANumber) {
                ASSERT_FALSE(error.values.empty());
                EXPECT_NE(error.values.front().find(c.typed), std::string::npos)
                    << error.values.front();
            }
        }
    }
}

TEST(FromComposition, TableText)
{
    // Energies as ESTAR prints them, more digits only where a typed one needs them.
    EXPECT_EQ(formatKineticEnergy(0.01), "1.000E-02");
    EXPECT_EQ(formatKineticEnergy(1000), "1.000E+03");
    EXPECT_EQ(formatKineticEnergy(0.6625), "6.625E-01");
    EXPECT_EQ(formatKineticEnergy(0.66251), "6.6251E-01");

    Description d;
    d.density = 2.0;
    const Row row{1.0, {1.5, 0.01, 1.51, 0.5, 0.003, 0.2}};
    EXPECT_EQ(stoppingTable(d, {&row, 1}, ',', "ESTAR (NIST SRD 124)"),
              "kinetic_energy_MeV,collision_MeV_cm2_g,radiative_MeV_cm2_g,total_MeV_cm2_g,"
              "csda_range_g_cm2,radiation_yield,density_effect_delta,csda_range_cm,source\n"
              "1.000E+00,1.500E+00,1.000E-02,1.510E+00,5.000E-01,3.000E-03,2.000E-01,"
              "2.500E-01,ESTAR (NIST SRD 124)\n");
    // No density, no range in cm; the field stays so that the columns line up.
    d.density = 0;
    const std::string text = stoppingTable(d, {&row, 1}, '\t', "ESTAR (NIST SRD 124)");
    EXPECT_NE(text.find("\t2.000E-01\t\tESTAR (NIST SRD 124)\n"), std::string::npos) << text;
}

TEST(FromComposition, TypedMeanExcitationErrorCodes)
{
    const auto code = [](std::string_view typed) {
        const auto read = readMeanExcitation(typed);
        const Error *error = std::get_if<Error>(&read);
        return error ? std::optional(error->code) : std::nullopt;
    };
    EXPECT_EQ(code("abc"), ErrorCode::NotANumber);
    EXPECT_EQ(code("7x keV"), ErrorCode::NotANumber);
    EXPECT_EQ(code("0 eV"), ErrorCode::BadMeanExcitation);
    EXPECT_EQ(code("1 eV"), ErrorCode::BadMeanExcitation); // not plausible
    EXPECT_EQ(code("75 eV"), std::nullopt);
}

} // namespace
} // namespace velmarin::electrons
