// SPDX-License-Identifier: MIT
// Each code of the attenuation and electrons libraries said as the exact
// Japanese text it had when the libraries still wrote it, and none left
// without words.
#include "velmarin/attenuation/comparison.h"
#include "velmarin/wording/attenuation.h"

#include "test_compositions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace velmarin::wording {
namespace {

std::string said(const QString &text)
{
    return text.toStdString();
}

TEST(Attenuation, EachReasonIsSaidAsItWas)
{
    using attenuation::ErrorCode;
    using attenuation::Reason;
    const struct {
        ErrorCode code;
        Reason reason;
        std::vector<std::string> values;
        const char *sentence;
    } cases[] = {
        {ErrorCode::NoTable, Reason::NoTableForZ, {"93"},
         "Z = 93 の元素には NIST SRD 126 の表がありません。"},
        {ErrorCode::NoTable, Reason::NoTableForSymbol, {"Np"},
         "元素記号 Np の元素には NIST SRD 126 の表がありません。"},
        {ErrorCode::BadFraction, Reason::BadFraction, {"nan"}, "質量分率が負か数ではありません: nan"},
        {ErrorCode::NoPositiveFraction, Reason::NoPositiveFraction, {},
         "質量分率が正の元素がありません。"},
        {ErrorCode::BadThickness, Reason::BadThickness, {"0 cm"}, "0 cm は正の厚さではありません。"},
        {ErrorCode::BadTransmission, Reason::BadTransmission, {"150 %"},
         "150 % は透過率として使えません。0 より大きく 1 (100 %) より小さい値にしてください。"},
        // A value that holds "%1" is not filled in again.
        {ErrorCode::BadThickness, Reason::BadThickness, {"%1 cm"}, "%1 cm は正の厚さではありません。"},
    };
    std::set<Reason> seen;
    for (const auto &c : cases) {
        const attenuation::Error error{c.code, {}, 0, int(c.reason), c.values};
        EXPECT_EQ(said(say(error)), c.sentence) << int(c.reason);
        seen.insert(c.reason);
    }
    EXPECT_EQ(seen.size(), std::size_t(Reason::Count)) << "a reason without a case here";
    for (int r = 0; r < int(Reason::Count); ++r)
        EXPECT_FALSE(say(attenuation::Error{ErrorCode::NoTable, {}, 0, r, {"x"}}).isEmpty()) << r;
}

TEST(Attenuation, ANumberThatIsNoneIsSaidAsTheModelSaysIt)
{
    const auto read = attenuation::readThickness(std::string_view("abc"), attenuation::ThicknessUnit::cm);
    ASSERT_TRUE(std::holds_alternative<attenuation::Error>(read));
    EXPECT_EQ(said(say(std::get<attenuation::Error>(read))), "「abc」は数ではありません。");
}

TEST(Attenuation, SourcesOnScreenAndInTheTables)
{
    using attenuation::Coefficient;
    using attenuation::Source;
    const struct {
        Source source;
        const char *name;
    } names[] = {
        {Source::Table3, "NIST SRD 126 Table 3"},
        {Source::Table3Interpolated, "NIST SRD 126 Table 3 (補間)"},
        {Source::Table4, "NIST SRD 126 Table 4"},
        {Source::MixtureRule, "混合則 (mixture rule)"},
    };
    static_assert(std::size(names) == std::size_t(Source::Count));
    for (const auto &n : names) {
        attenuation::Value value;
        value.muRhoSource = value.muenRhoSource = n.source;
        EXPECT_EQ(said(say(n.source)), n.name);
        EXPECT_EQ(said(muRhoSource(value)), n.name);
        EXPECT_EQ(sourceColumn(value, Coefficient::MuRho), n.name);
        EXPECT_EQ(sourceColumn(value, Coefficient::MuenRho), n.name);
    }

    // A published Table 4 mu/rho the mixture rule does not reproduce.
    attenuation::Value anomaly;
    anomaly.muRhoSource = Source::Table4;
    anomaly.muenRhoSource = Source::MixtureRule;
    anomaly.mixtureMuRho = 19.09;
    EXPECT_EQ(said(muRhoSource(anomaly)), "NIST SRD 126 Table 4 (混合則では 1.909E+01)");
    EXPECT_EQ(sourceColumn(anomaly, Coefficient::MuRho), "NIST SRD 126 Table 4 (混合則では 1.909E+01)");
    EXPECT_EQ(sourceColumn(anomaly, Coefficient::MuenRho), "混合則 (mixture rule)");
}

// Every anomaly of Table 4 has the rule's value beside it, as printed.
TEST(Attenuation, EachAnomalySaysTheRulesValue)
{
    int anomalies = 0;
    for (const auto &printed : attenuation::srd126::table4()) {
        const auto composition = attenuation::table2Composition(printed.name);
        ASSERT_TRUE(composition) << printed.name;
        const auto made = attenuation::Material::fromComposition(*composition);
        ASSERT_TRUE(std::holds_alternative<attenuation::Material>(made)) << printed.name;
        for (const auto &row : std::get<attenuation::Material>(made).grid()) {
            if (!row.value.mixtureMuRho)
                continue;
            ++anomalies;
            const std::string beside =
                " (混合則では " + attenuation::formatValue(*row.value.mixtureMuRho) + ")";
            EXPECT_EQ(said(muRhoSource(row.value)), "NIST SRD 126 Table 4" + beside);
            EXPECT_EQ(sourceColumn(row.value, attenuation::Coefficient::MuRho),
                      "NIST SRD 126 Table 4" + beside);
        }
    }
    EXPECT_EQ(anomalies, 3);
}

TEST(Attenuation, NotesBesideTheValues)
{
    const material::TypedEnergy energy{0.0005, "0.5 keV"};
    const struct {
        QString text;
        const char *sentence;
    } cases[] = {
        {noAttenuationValue(energy),
         "0.5 keV には値がありません。NIST SRD 126 の表は 1 keV から 20 MeV までです。"},
        {mixtureRuleCaveat(),
         "混合則による μen/ρ は物質自身の放射損失 (制動放射など) を考えに入れないため、"
         "軽い物質で最大 1 % 程度、重い物質では数 MeV 以上で数 % 誤差があります。"},
        {noDensity(), "密度がないため、厚さは g/cm² でしか扱えません。cm や mm の厚さの透過率と、"
                      "cm での半価層・1/10 価層は求められません。"},
        {narrowBeam(), "狭いビーム（ナロービーム）、ビルドアップなし、散乱線を含まない値です。"
                       "実際の遮蔽にはビルドアップ係数が必要です。"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(said(c.text), c.sentence);
}

} // namespace
} // namespace velmarin::wording
