// SPDX-License-Identifier: MIT
// A user's own material: formulas, mixtures and typed fractions, against the
// reference table's own formula materials and mixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "velmarin/material/formula.h"
#include "velmarin/material/mixture.h"
#include "velmarin/material/numbers.h"

namespace velmarin::material {
namespace {

using Fractions = std::vector<std::pair<std::string, std::string>>; // symbol, as printed

Fractions printed(const Composition &c)
{
    Fractions out;
    for (const Component &component : c.components)
        out.emplace_back(component.symbol, component.massFraction.text);
    return out;
}

Composition formulaComposition(std::string_view text)
{
    auto parsed = parseFormula(text);
    if (auto *error = std::get_if<InputError>(&parsed)) {
        ADD_FAILURE() << text << ": " << error->message;
        return {};
    }
    return compositionOf(std::get<Formula>(parsed));
}

// The reference table's rows (data/reference/materials.tsv): material,
// density, symbol, Z, mass fraction, ..., note.
std::vector<std::vector<std::string>> tableRows()
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(VELMARIN_DATA_DIR "/reference/materials.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');)
            f.push_back(cell);
        if (f.size() >= 8 && f[0] != "material")
            rows.push_back(std::move(f));
    }
    return rows;
}

// A material's fractions as the table prints them, in its order.
Fractions tableFractions(std::string_view material)
{
    Fractions out;
    for (const auto &f : tableRows())
        if (f[0] == material)
            out.emplace_back(f[2], f[4]);
    return out;
}

TEST(Formula, ReferenceFormulaMaterialsGiveTheTablesFractions)
{
    // formula -> its rows; the note of a material's first row names the formula.
    std::map<std::string, Fractions> materials;
    std::string formula, material;
    for (const auto &f : tableRows()) {
        static constexpr std::string_view kLead = "computed from the formula ";
        if (f[0] != material) {
            material = f[0];
            const std::size_t at = f[7].find(kLead);
            formula = at == std::string::npos
                          ? std::string()
                          : f[7].substr(at + kLead.size(),
                                        f[7].find(' ', at + kLead.size()) - at - kLead.size());
        }
        if (!formula.empty())
            materials[formula].emplace_back(f[2], f[4]);
    }
    ASSERT_GE(materials.size(), 20u); // the third edition's
    ASSERT_TRUE(materials.count("Lu1.8Y0.2SiO5") && materials.count("Cd0.9Zn0.1Te"));
    for (const auto &[formula, rows] : materials) {
        SCOPED_TRACE(formula);
        const Composition c = formulaComposition(formula);
        EXPECT_EQ(printed(c), rows);
        EXPECT_EQ(printedSum(c.components), "1");
    }
}

TEST(Formula, GroupsHydratesAndCountsMeanTheAtomsTheySay)
{
    // Water by hand: H 2 x 1.008 / 18.015 = 0.1119067...
    EXPECT_EQ(printed(formulaComposition("H2O")),
              (Fractions{{"H", "0.111907"}, {"O", "0.888093"}}));
    EXPECT_EQ(printed(formulaComposition("B")), (Fractions{{"B", "1.000000"}}));

    // Each written form against the same atoms written out flat.
    struct Case {
        std::string_view text, flat;
    };
    const Case cases[] = {
        {"Ca5(PO4)3OH", "Ca5P3O13H"}, // an element met twice adds up
        {"Ca10[(PO4)6](OH)2", "Ca5P3O13H"}, {"{[(CH3)2]2}3Si", "C12H36Si"},
        {"CaSO4·2H2O", "CaSO6H4"},          {"CaSO4*2H2O", "CaSO6H4"},
        {"CaSO4 ・ 2H2O", "CaSO6H4"},       {"ＣａＳＯ４・２Ｈ２Ｏ", "CaSO6H4"},
        {"CaSO4·0.5H2O", "Ca2S2O9H2"},      {"Na2B4O7·10H2O", "Na2B4O17H20"},
        {"Cd0.9Zn0.1Te", "Cd9ZnTe10"},      {" NaI ", "NaI"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(printed(formulaComposition(c.text)), printed(formulaComposition(c.flat)));
    }
}

TEST(Formula, FractionsRoundToSixDecimalsSummingToOne)
{
    // Three equal thirds: 0.333333 each leaves one unit, which the earliest gets.
    const double thirds[] = {1, 1, 1};
    const auto third = largestRemainder(thirds);
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[0].text, "0.333334");
    EXPECT_EQ(third[1].text, "0.333333");
    EXPECT_EQ(third[2].text, "0.333333");
    // An exact share stays exact however the doubles fall.
    const double parts[] = {0.95, 0.05};
    EXPECT_EQ(largestRemainder(parts)[1].text, "0.050000");
    // The largest remainder, not the largest share, gets the missing unit.
    const double skewed[] = {0.9999994, 0.0000006};
    const auto s = largestRemainder(skewed);
    EXPECT_EQ(s[0].text, "0.999999");
    EXPECT_EQ(s[1].text, "0.000001");
}

TEST(Formula, ErrorsSayWhatAndWhere)
{
    struct Case {
        std::string_view text;
        std::size_t position;
        std::string_view says;
    };
    const Case cases[] = {
        {"NaXx", 2, "「Xx」という元素記号はありません"},
        {"NAI", 1, "Na (ナトリウム) のことですか"},
        {"co", 0, "Co (コバルト) か CO (炭素と酸素) のことですか"},
        {"Nacl", 0, "NaCl (ナトリウムと塩素) のことですか"},
        {"Ca5(PO43OH", 3, "「(」が閉じていません"},
        {"Ca5PO4)3", 6, "「)」に対応する開き括弧がありません"},
        {"Ca[PO4)", 6, "「[」（3 文字目）を「)」で閉じています"},
        {"H()", 1, "括弧の中が空です"},
        {"H0O", 1, "個数 0 は正の数ではありません"},
        {"C1.0H0.00", 5, "個数 0.00 は正の数ではありません"},
        {"H-2O", 1, "個数 -2 は正の数ではありません"},
        {"", 0, "化学式が空です"},
        {"   ", 0, "化学式が空です"},
        {"SO4^2-", 3, "電荷「^2-」は書けません"},
        {"Fe3+", 3, "電荷「+」は書けません"},
        {"(C2H4)n", 6, "繰り返しの数「n」は書けません"},
        {"NaI!", 3, "「!」は化学式に使えない文字です"},
        {"H2O 2", 4, "数「2」の前に元素記号か括弧がありません"},
        {"2H2O", 0, "化学式が数で始まっています"},
        {"CaSO4·", 5, "「·」の後に化学式がありません"},
        {"·H2O", 0, "「·」の前に化学式がありません"},
        {"CaSO4··H2O", 5, "「·」の後に化学式がありません"},
        {"(H2.)O", 3, "小数点の後に数字がありません"},
        // A period no decimal count can use reads as a hydrate dot only when typed as one.
        {"H2.O", 2, "水和物なら「H2·O」と書いてください"},
        {"TcO2", 0, "Tc (テクネチウム) には標準原子量がない"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = parseFormula(c.text);
        ASSERT_TRUE(std::holds_alternative<InputError>(parsed));
        const InputError &error = std::get<InputError>(parsed);
        EXPECT_EQ(error.position, c.position);
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
}

std::variant<Mixture, InputError> mixed(std::string_view text, MixBasis basis)
{
    auto parts = parseMixParts(text);
    if (auto *error = std::get_if<InputError>(&parts))
        return *error;
    return mix(std::get<std::vector<MixPart>>(parts), basis);
}

TEST(Mixture, ReferenceMixturesAsTheTablePrintsThem)
{
    struct Case {
        std::string_view parts;
        MixBasis basis;
        std::string_view material; // in data/reference/materials.tsv
    };
    const Case cases[] = {
        {"CH2:95,B:5", MixBasis::Mass, "Polyethylene, Borated (5 wt% B)"},
        {"CH2:70, B:30", MixBasis::Mass, "Polyethylene, Borated (30 wt% B)"},
        {"Ar:90,CH4:10", MixBasis::AmountOfSubstance, "P-10 Gas (90% Ar, 10% CH4)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parts);
        auto m = mixed(c.parts, c.basis);
        ASSERT_TRUE(std::holds_alternative<Mixture>(m)) << std::get<InputError>(m).message;
        const Fractions table = tableFractions(c.material);
        ASSERT_EQ(table.size(), 3u);
        EXPECT_EQ(printed(std::get<Mixture>(m).composition), table);
        EXPECT_FALSE(std::get<Mixture>(m).idealDensity);
    }
}

TEST(Mixture, ByVolumeAgainstAHandCalculation)
{
    // 50 mL water (1.0 g/cm3) and 50 mL ethanol (0.789 g/cm3), ideally mixed.
    auto m = mixed("H2O@1.0:50,C2H5OH@0.789:50", MixBasis::Volume);
    ASSERT_TRUE(std::holds_alternative<Mixture>(m)) << std::get<InputError>(m).message;
    const Mixture &result = std::get<Mixture>(m);
    const double water = 50 * 1.0, ethanol = 50 * 0.789, total = water + ethanol;
    const double mWater = 2 * 1.008 + 15.999, mEthanol = 2 * 12.011 + 6 * 1.008 + 15.999;
    const std::map<std::string, double> hand = {
        {"H", (water * 2 * 1.008 / mWater + ethanol * 6 * 1.008 / mEthanol) / total},
        {"C", ethanol * 2 * 12.011 / mEthanol / total},
        {"O", (water * 15.999 / mWater + ethanol * 15.999 / mEthanol) / total},
    };
    ASSERT_EQ(result.composition.components.size(), 3u);
    for (const Component &c : result.composition.components)
        EXPECT_NEAR(c.massFraction.value, hand.at(c.symbol), 0.6e-6) << c.symbol;
    EXPECT_EQ(result.composition.components[0].symbol, "H"); // by atomic number
    ASSERT_TRUE(result.idealDensity);
    EXPECT_EQ(result.idealDensity->text, "0.8945"); // 89.45 g in 100 cm3
}

TEST(Mixture, IdealDensityFromEveryPartsDensity)
{
    // 1/rho = 0.95/0.93 + 0.05/2.37: the polyethylene file's own density, boron's typed.
    auto m = mixed(VELMARIN_DATA_DIR "/Data-2/03_ポリエチレン PE.txt:95,B@2.37:5", MixBasis::Mass);
    ASSERT_TRUE(std::holds_alternative<Mixture>(m)) << std::get<InputError>(m).message;
    const Mixture &result = std::get<Mixture>(m);
    ASSERT_TRUE(result.idealDensity);
    EXPECT_EQ(result.idealDensity->text, "0.9591");
    EXPECT_NEAR(result.idealDensity->value, 1 / (0.95 / 0.93 + 0.05 / 2.37), 1e-4);
    // The file's printed fractions, scaled by 0.95: H 0.143716 -> 0.136530.
    EXPECT_EQ(printed(result.composition),
              (Fractions{{"H", "0.136530"}, {"B", "0.050000"}, {"C", "0.813470"}}));
    // Without boron's density there is no ideal value to offer.
    auto without = mixed(VELMARIN_DATA_DIR "/Data-2/03_ポリエチレン PE.txt:95,B:5", MixBasis::Mass);
    ASSERT_TRUE(std::holds_alternative<Mixture>(without));
    EXPECT_FALSE(std::get<Mixture>(without).idealDensity);
}

TEST(Mixture, ErrorsPointAtThePart)
{
    struct Case {
        std::string_view parts;
        MixBasis basis;
        std::size_t position;
        std::string_view says;
    };
    const Case cases[] = {
        {"CH2:95,Data-2/no such file.txt:5", MixBasis::Mass, 7, "ファイルが見つかりません"},
        {"CH2:95,Bx:5", MixBasis::Mass, 7, "「Bx」という元素記号はありません"},
        {"CH2:95,B(O:5", MixBasis::Mass, 8, "「(」が閉じていません"},
        {"CH2:95,B", MixBasis::Mass, 7, "「B」に「:量」がありません"},
        {"CH2:95,,B:5", MixBasis::Mass, 7, "成分が空です"},
        {"CH2:0,B:5", MixBasis::Mass, 4, "量 0 は正の数ではありません"},
        {"CH2:abc", MixBasis::Mass, 4, "量: 「abc」は数ではありません"},
        {"H2O@1:50,C2H5OH:50", MixBasis::Volume, 9, "どの成分にも密度が要ります"},
        // A part no material can be: its data file would never read back.
        {"CH2@307:5", MixBasis::Mass, 4, "100 g/cm³ を超えています"},
        {VELMARIN_DATA_DIR "/Data-2/03_ポリエチレン PE.txt:95,B:5", MixBasis::AmountOfSubstance, 0,
         "どの成分も化学式でなければなりません"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parts);
        auto m = mixed(c.parts, c.basis);
        ASSERT_TRUE(std::holds_alternative<InputError>(m));
        EXPECT_EQ(std::get<InputError>(m).position, c.position);
        EXPECT_NE(std::get<InputError>(m).message.find(c.says), std::string::npos)
            << std::get<InputError>(m).message;
    }
}

TEST(Mixture, ADataFileThatIsNoComposition)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "velmarin_formula_test_not_a_table.txt";
    std::ofstream(file) << "just a note\r\n";
    auto m = mixed(file.string() + ":50,B:50", MixBasis::Mass);
    std::filesystem::remove(file);
    ASSERT_TRUE(std::holds_alternative<InputError>(m));
    EXPECT_NE(std::get<InputError>(m).message.find("組成として読めません"), std::string::npos);
}

TEST(Fractions, TypedFractionsGetTheDataFileChecks)
{
    auto ok = compositionFromFractions("H:0.111898, O:0.888102");
    ASSERT_TRUE(std::holds_alternative<Composition>(ok));
    EXPECT_EQ(printed(std::get<Composition>(ok)),
              (Fractions{{"H", "0.111898"}, {"O", "0.888102"}}));
    EXPECT_NEAR(std::get<Composition>(ok).zOverA, 0.55509, 5e-6);

    struct Case {
        std::string_view text;
        std::size_t position;
        std::string_view says;
    };
    const Case cases[] = {
        {"Xx:0.5,O:0.5", 0, "「Xx」は元素記号ではありません"},
        {"h:0.111898,O:0.888102", 0, "H (水素) のことですか"},
        {"H:0,O:1", 2, "H の重量比 0 は 0 より大きく 1 以下の数ではありません"},
        {"H:1.5", 2, "は 0 より大きく 1 以下の数ではありません"},
        {"H:abc,O:1", 2, "H の重量比「abc」は数ではありません"},
        {"H:0.5,H:0.5", 6, "元素 H が二度あります"},
        {"H:0.2,O:0.7", 0, "重量比の和が 0.9 で、1 との差が 1e-4 を超えています"},
        {"", 0, "元素と重量比の組がありません"},
        {"H0.5", 0, "「H0.5」に「:重量比」がありません"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        auto r = compositionFromFractions(c.text);
        ASSERT_TRUE(std::holds_alternative<InputError>(r));
        EXPECT_EQ(std::get<InputError>(r).position, c.position);
        EXPECT_NE(std::get<InputError>(r).message.find(c.says), std::string::npos)
            << std::get<InputError>(r).message;
    }
}

TEST(MakeMaterial, NameDensityAndNotes)
{
    MaterialRequest lyso;
    lyso.text = "Lu1.8Y0.2SiO5";
    lyso.density = "7,1"; // the typed-number grammar: a decimal comma
    auto made = makeMaterial(lyso);
    ASSERT_TRUE(std::holds_alternative<MadeMaterial>(made));
    const Composition &c = std::get<MadeMaterial>(made).composition;
    EXPECT_EQ(c.nameLines, std::vector<std::string>{"Lu1.8Y0.2SiO5"});
    EXPECT_EQ(c.notes, std::vector<std::string>{"組成: 化学式"});
    EXPECT_EQ(c.density.text, "7.1");
    EXPECT_GT(c.electronDensity, 0);
    EXPECT_GT(c.atomDensity, 0);

    lyso.name = "LYSO\nLutetium Yttrium Oxyorthosilicate";
    lyso.density.clear();
    made = makeMaterial(lyso);
    ASSERT_TRUE(std::holds_alternative<MadeMaterial>(made));
    const Composition &named = std::get<MadeMaterial>(made).composition;
    EXPECT_EQ(named.nameLines.size(), 2u);
    // The formula stays in the notes when the name no longer says it.
    EXPECT_EQ(named.notes, (std::vector<std::string>{"組成: 化学式", "Lu1.8Y0.2SiO5"}));
    // No density: nothing that needs one is made up.
    EXPECT_EQ(named.density.text, "");
    EXPECT_EQ(named.electronDensity, 0);
    EXPECT_NEAR(named.zOverA, 0.43013, 5e-6);

    MaterialRequest bpe{MaterialRequest::Kind::Mixture, "CH2@0.93:95,B@2.37:5", MixBasis::Mass,
                        "ideal", ""};
    made = makeMaterial(bpe);
    ASSERT_TRUE(std::holds_alternative<MadeMaterial>(made));
    EXPECT_TRUE(std::get<MadeMaterial>(made).densityIsIdeal);
    EXPECT_EQ(std::get<MadeMaterial>(made).composition.density.text, "0.9591");
    EXPECT_EQ(std::get<MadeMaterial>(made).composition.notes,
              (std::vector<std::string>{"組成: 混合 (質量比)", "密度: 理想混合値"}));

    struct Case {
        MaterialRequest request;
        RequestError::Field field;
        std::string_view says;
    };
    const Case cases[] = {
        {{MaterialRequest::Kind::Formula, "NaI", MixBasis::Mass, "0", ""},
         RequestError::Field::Density,
         "密度 0 は正の数ではありません"},
        {{MaterialRequest::Kind::Formula, "NaI", MixBasis::Mass, "1,000", ""},
         RequestError::Field::Density,
         ""},
        {{MaterialRequest::Kind::Formula, "NaI", MixBasis::Mass, "ideal", ""},
         RequestError::Field::Density,
         "どの成分にも密度が要ります"},
        // Densities no material has: the data file made of it would not read back.
        {{MaterialRequest::Kind::Formula, "NaI", MixBasis::Mass, "3667", ""},
         RequestError::Field::Density,
         "100 g/cm³ を超えています"},
        {{MaterialRequest::Kind::Formula, "He", MixBasis::Mass, "1e-40", ""},
         RequestError::Field::Density,
         "1e-30 g/cm³ より小さく"},
        {{MaterialRequest::Kind::Mixture, "Ar:90,CH4:10", MixBasis::AmountOfSubstance, "ideal", ""},
         RequestError::Field::Density,
         "物質量比の混合には理想混合の密度がありません"},
        {{MaterialRequest::Kind::Formula, "NaXx", MixBasis::Mass, "", ""},
         RequestError::Field::Text,
         "「Xx」"},
        // A dopant too small for six decimals: said, not dropped.
        {{MaterialRequest::Kind::Formula, "Pb1000000H", MixBasis::Mass, "", ""},
         RequestError::Field::Text,
         "H の重量比が 0.0000005 より小さく"},
        {{MaterialRequest::Kind::Mixture, "Pb:99999999,H:1", MixBasis::Mass, "", ""},
         RequestError::Field::Text,
         "H の重量比が 0.0000005 より小さく"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request.text + " / " + c.request.density);
        auto r = makeMaterial(c.request);
        ASSERT_TRUE(std::holds_alternative<RequestError>(r));
        EXPECT_EQ(std::get<RequestError>(r).field, c.field);
        EXPECT_NE(std::get<RequestError>(r).error.message.find(c.says), std::string::npos)
            << std::get<RequestError>(r).error.message;
    }
}

} // namespace
} // namespace velmarin::material
