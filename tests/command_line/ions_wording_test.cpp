// SPDX-License-Identifier: MIT
// Every refusal of the proton and helium-ion tables has its own sentence,
// with each of its values in it.
#include "velmarin/ions/ions.h"
#include "velmarin/wording/ions.h"

#include <gtest/gtest.h>

#include <set>

namespace velmarin::ions {
namespace {

Error errorOf(ErrorCode code, Reason reason, std::vector<std::string> values)
{
    Error e;
    e.code = code;
    e.reason = static_cast<int>(reason);
    e.values = std::move(values);
    return e;
}

TEST(IonsWording, EachReasonItsSentenceWithItsValues)
{
    const Error cases[] = {
        errorOf(ErrorCode::NotATableMaterial, Reason::NotATableMaterial, {"0.998"}),
        errorOf(ErrorCode::EnergyOutOfRange, Reason::EnergyNotANumber, {}),
        errorOf(ErrorCode::EnergyOutOfRange, Reason::EnergyBelowTables, {"0.0005", "0.001"}),
        errorOf(ErrorCode::EnergyOutOfRange, Reason::EnergyAboveTables, {"20000", "10000"}),
        errorOf(ErrorCode::BadThickness, Reason::ThicknessNotPositive, {"-1"}),
        errorOf(ErrorCode::BeamStops, Reason::BeamStopsInSlab, {"5.95", "2.2864"}),
    };
    std::set<QString> sentences;
    for (const Error &e : cases) {
        SCOPED_TRACE(e.reason);
        const QString said = wording::say(e);
        EXPECT_FALSE(said.isEmpty());
        EXPECT_FALSE(said.contains(QLatin1Char('%'))) << said.toStdString();
        for (const std::string &value : e.values)
            EXPECT_TRUE(said.contains(QString::fromStdString(value))) << said.toStdString();
        sentences.insert(said);
    }
    EXPECT_EQ(sentences.size(), std::size(cases));
    // Below and above name their own end of the tables.
    EXPECT_NE(wording::say(cases[2]).indexOf(QStringLiteral("0.001 MeV から")), -1);
    EXPECT_NE(wording::say(cases[3]).indexOf(QStringLiteral("10000 MeV まで")), -1);

    // A reason the library did not give still says what went wrong, by its code.
    for (const ErrorCode code : {ErrorCode::NotATableMaterial, ErrorCode::EnergyOutOfRange,
                                 ErrorCode::BadThickness, ErrorCode::BeamStops})
        EXPECT_FALSE(wording::say(errorOf(code, Reason::None, {})).isEmpty());
}

TEST(IonsWording, NamesTheSeventyFour)
{
    const QString said = wording::sayTableMaterials();
    for (const auto &record : pstar_data::records())
        EXPECT_TRUE(
            said.contains(QString::fromUtf8(record.name.data(), qsizetype(record.name.size()))))
            << record.name;
}

} // namespace
} // namespace velmarin::ions
