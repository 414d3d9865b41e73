// SPDX-License-Identifier: MIT
// Which compositions take a table: the 74 materials, as ESTAR's rule finds
// them among its records, and nothing else.
#include "pstar_files.h"

#include "velmarin/electrons/estar_data.h"

#include <gtest/gtest.h>

namespace velmarin::ions {
namespace {

material::Composition compositionOf(const pstar_data::Record &record)
{
    std::vector<material::Constituent> constituents;
    for (const auto &c : record.composition)
        constituents.push_back({c.z, {std::string(c.fractionText), c.fraction}});
    return material::Composition::make(std::move(constituents),
                                       {std::string(record.densityText), record.density});
}

TEST(Materials, EachOfTheSeventyFourFindsItsOwnTable)
{
    for (const auto &record : pstar_data::records()) {
        SCOPED_TRACE(record.name);
        EXPECT_EQ(findRecord(compositionOf(record)), &record);
        EXPECT_EQ(recordById(record.id), &record);
        for (const Particle p : {Particle::Proton, Particle::Alpha}) {
            const auto table = Table::of(compositionOf(record), p);
            ASSERT_TRUE(std::holds_alternative<Table>(table));
            EXPECT_EQ(&std::get<Table>(table).record(), &record);
            EXPECT_EQ(std::get<Table>(table).particle(), p);
        }
    }
    EXPECT_EQ(water().id, 276);
    EXPECT_EQ(water().name, "WATER, LIQUID");
    EXPECT_EQ(recordById(906)->name, "CARBON (Graphite, density 1.7 g/cm3)");
    EXPECT_EQ(recordById(279), nullptr); // graphite's ESTAR number is not PSTAR's
    EXPECT_EQ(recordById(0), nullptr);
}

// The match rests on the 74 being ESTAR's records, field for field.
TEST(Materials, AreTheEstarRecordsTheyName)
{
    const auto estar = electrons::estar_data::records();
    for (const auto &record : pstar_data::records()) {
        SCOPED_TRACE(record.name);
        ASSERT_GE(record.estarId, 1);
        ASSERT_LE(record.estarId, static_cast<int>(estar.size()));
        const auto &e = estar[record.estarId - 1];
        EXPECT_EQ(e.id, record.estarId);
        EXPECT_EQ(e.name, record.estarName);
        EXPECT_EQ(e.densityText, record.densityText);
        EXPECT_EQ(e.meanExcitationText, record.meanExcitationText);
        ASSERT_EQ(e.composition.size(), record.composition.size());
        for (std::size_t i = 0; i < e.composition.size(); ++i) {
            EXPECT_EQ(e.composition[i].z, record.composition[i].z);
            EXPECT_EQ(e.composition[i].fractionText, record.composition[i].fractionText);
        }
    }
}

TEST(Materials, OtherCompositionsHaveNoTable)
{
    const pstar_data::Record &w = water();
    const auto waterWith = [&](std::string hydrogen, std::string oxygen, std::string density) {
        return material::Composition::make(
            {{1, {hydrogen, std::stod(hydrogen)}}, {8, {oxygen, std::stod(oxygen)}}},
            {density, std::stod(density)});
    };
    EXPECT_EQ(findRecord(waterWith("0.111894", "0.888106", "1")), &w);
    EXPECT_EQ(findRecord(waterWith("0.111894", "0.888106", "1.000000")), &w);
    // Another density, another fraction: not PSTAR's water.
    EXPECT_EQ(findRecord(waterWith("0.111894", "0.888106", "0.998")), nullptr);
    EXPECT_EQ(findRecord(waterWith("0.111898", "0.888102", "1")), nullptr);
    // One of ESTAR's records that PSTAR has no table for (lithium, 3).
    const auto &lithium = electrons::estar_data::records()[2];
    ASSERT_EQ(lithium.id, 3);
    EXPECT_EQ(findRecord(material::Composition::make(
                  {{3, {"1", 1.0}}}, {std::string(lithium.densityText), lithium.density})),
              nullptr);
    // Nothing at all.
    EXPECT_EQ(findRecord(material::Composition()), nullptr);

    const auto table = Table::of(waterWith("0.111894", "0.888106", "0.998"), Particle::Proton);
    ASSERT_TRUE(std::holds_alternative<Error>(table));
    const Error &e = std::get<Error>(table);
    EXPECT_EQ(e.code, ErrorCode::NotATableMaterial);
    EXPECT_EQ(e.reason, static_cast<int>(Reason::NotATableMaterial));
    EXPECT_EQ(e.values, std::vector<std::string>{"0.998"});
}

} // namespace
} // namespace velmarin::ions
