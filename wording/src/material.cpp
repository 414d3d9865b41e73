// SPDX-License-Identifier: MIT
#include "velmarin/wording/material.h"

#include "velmarin/material/elements.h"
#include "velmarin/material/reason.h"
#include "velmarin/reading_errors/reading_errors.h"
#include "velmarin/wording/wording.h"

#include <QCoreApplication>

#include <array>
#include <charconv>
#include <initializer_list>
#include <string_view>

namespace velmarin::wording {

namespace {

using material::Reason;

// lupdate reads the context only as a literal in each call.
static_assert(std::string_view(kContext) == "velmarin::wording");

// The elements' names as the Chemical Society of Japan writes them (kanji
// where the name is one, katakana otherwise), for the hints.
constexpr std::array<const char *, 118> kElementNames{
    QT_TRANSLATE_NOOP("velmarin::wording", "水素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ヘリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "リチウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ベリリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ホウ素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "炭素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "窒素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "酸素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "フッ素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ネオン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ナトリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "マグネシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "アルミニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ケイ素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "リン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "硫黄"),
    QT_TRANSLATE_NOOP("velmarin::wording", "塩素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "アルゴン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "カリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "カルシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "スカンジウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "チタン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "バナジウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "クロム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "マンガン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "鉄"),
    QT_TRANSLATE_NOOP("velmarin::wording", "コバルト"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ニッケル"),
    QT_TRANSLATE_NOOP("velmarin::wording", "銅"),
    QT_TRANSLATE_NOOP("velmarin::wording", "亜鉛"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ガリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ゲルマニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ヒ素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "セレン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "臭素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "クリプトン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ルビジウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ストロンチウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "イットリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ジルコニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ニオブ"),
    QT_TRANSLATE_NOOP("velmarin::wording", "モリブデン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "テクネチウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ルテニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ロジウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "パラジウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "銀"),
    QT_TRANSLATE_NOOP("velmarin::wording", "カドミウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "インジウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "スズ"),
    QT_TRANSLATE_NOOP("velmarin::wording", "アンチモン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "テルル"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ヨウ素"),
    QT_TRANSLATE_NOOP("velmarin::wording", "キセノン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "セシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "バリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ランタン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "セリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "プラセオジム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ネオジム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "プロメチウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "サマリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ユウロピウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ガドリニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "テルビウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ジスプロシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ホルミウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "エルビウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ツリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "イッテルビウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ルテチウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ハフニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "タンタル"),
    QT_TRANSLATE_NOOP("velmarin::wording", "タングステン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "レニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "オスミウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "イリジウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "白金"),
    QT_TRANSLATE_NOOP("velmarin::wording", "金"),
    QT_TRANSLATE_NOOP("velmarin::wording", "水銀"),
    QT_TRANSLATE_NOOP("velmarin::wording", "タリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "鉛"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ビスマス"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ポロニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "アスタチン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ラドン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "フランシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ラジウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "アクチニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "トリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "プロトアクチニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ウラン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ネプツニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "プルトニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "アメリシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "キュリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "バークリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "カリホルニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "アインスタイニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "フェルミウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "メンデレビウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ノーベリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ローレンシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ラザホージウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ドブニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "シーボーギウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ボーリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ハッシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "マイトネリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ダームスタチウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "レントゲニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "コペルニシウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "ニホニウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "フレロビウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "モスコビウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "リバモリウム"),
    QT_TRANSLATE_NOOP("velmarin::wording", "テネシン"),
    QT_TRANSLATE_NOOP("velmarin::wording", "オガネソン"),
};

// `pattern` with %1 to %9 filled in one pass, so that a value holding "%2"
// stays as it is.
QString fill(const QString &pattern, std::initializer_list<QString> args)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1] >= QLatin1Char('1') &&
            pattern[i + 1] <= QLatin1Char('9')) {
            const std::size_t n = std::size_t(pattern[i + 1].unicode() - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

int number(const std::string &text)
{
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

} // namespace

QString elementName(int z)
{
    return z >= 1 && z <= int(kElementNames.size())
               ? QCoreApplication::translate("velmarin::wording", kElementNames[std::size_t(z - 1)])
               : QString();
}

QString say(Reason reason, const std::vector<std::string> &values)
{
    const auto v = [&](std::size_t i) {
        return i < values.size() ? QString::fromStdString(values[i]) : QString();
    };
    const auto z = [&](std::size_t i) { return i < values.size() ? number(values[i]) : 0; };
    const auto sym = [&](std::size_t i) {
        const auto all = material::elements();
        const int n = z(i);
        return n >= 1 && std::size_t(n) <= all.size()
                   ? QString::fromLatin1(all[std::size_t(n) - 1].symbol)
                   : QString();
    };
    const auto name = [&](std::size_t i) { return elementName(z(i)); };
    // A sentence said within this one: its reason's number at `i`, its values after it.
    const auto inner = [&](std::size_t i) {
        if (i >= values.size())
            return QString();
        const int n = number(values[i]);
        if (n <= 0 || n >= int(Reason::Count))
            return QString();
        return say(Reason(n),
                   std::vector<std::string>(values.begin() + std::ptrdiff_t(i) + 1, values.end()));
    };
    const auto fileError = [&](std::size_t i) {
        return reading_errors::describe(composition_data::ErrorNumber(z(i)));
    };
    // The part as it is to be typed with a density, cut short as a whole.
    const auto densityExample = [&](std::size_t i) {
        const QString typed = v(i) + QCoreApplication::translate("velmarin::wording", "@密度:量");
        return QString::fromStdString(material::shortenedText(typed.toStdString()));
    };
    switch (reason) {
    case Reason::None:
    case Reason::Count:
        break;
    case Reason::TooLong:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "入力が長すぎます。%1 文字までにしてください。"),
                    {v(0)});
    case Reason::NoNumber:
        return QCoreApplication::translate("velmarin::wording", "数が書かれていません。");
    case Reason::NotANumber:
        return fill(QCoreApplication::translate("velmarin::wording", "「%1」は数ではありません。"),
                    {v(0)});
    case Reason::NotANumberOnePoint:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "「%1」は数ではありません（小数点は一つだけ、桁区切りは使えません）。"),
                    {v(0)});
    case Reason::AmbiguousComma:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording",
                "「%1」のコンマが桁区切りか小数点か決められません。%2 か %3 と書いてください。"),
            {v(0), v(1), v(2)});
    case Reason::NotPositiveEnergy:
        return fill(
            QCoreApplication::translate("velmarin::wording", "%1 は正のエネルギーではありません。"),
            {v(0)});
    case Reason::EmptyFormula:
        return QCoreApplication::translate("velmarin::wording", "化学式が空です。");
    case Reason::UnmatchedClose:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "「%1」に対応する開き括弧がありません。"),
                    {v(0)});
    case Reason::StartsWithNumber:
        return QCoreApplication::translate("velmarin::wording",
                                           "化学式が数で始まっています。数は元素記号か括弧の後に書"
                                           "きます（水和物の数は「·」の後）。");
    case Reason::NothingBeforeDot:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」の前に化学式がありません。"),
            {v(0)});
    case Reason::NothingAfterDot:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」の後に化学式がありません。"),
            {v(0)});
    case Reason::UnclosedBracket:
        return fill(QCoreApplication::translate("velmarin::wording", "「%1」が閉じていません。"),
                    {v(0)});
    case Reason::NoStandardWeight:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording", "%1 (%2) には標準原子量がないので、重量比を計算できません。"),
            {sym(0), name(0)});
    case Reason::MismatchedBracket:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "「%1」（%2 文字目）を「%3」で閉じています。"),
                    {v(0), v(1), v(2)});
    case Reason::EmptyBrackets:
        return QCoreApplication::translate("velmarin::wording", "括弧の中が空です。");
    case Reason::CountProductTooLarge:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "個数 %1 を掛けると原子の数が 1e300 を超え、重量比を計算できません。"),
                    {v(0)});
    case Reason::CountProductTooSmall:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "個数 %1 を掛けると原子の数が 1e-300 を下回り、重量比を計算できません。"),
                    {v(0)});
    case Reason::TooManyAtoms:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording", "%1 (%2) の原子の数が 1e300 を超え、重量比を計算できません。"),
            {sym(0), name(0)});
    case Reason::UnknownSymbol:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」という元素記号はありません。"),
            {v(0)});
    case Reason::UnknownSymbolMeant:
        return fill(
            QCoreApplication::translate("velmarin::wording",
                                        "「%1」という元素記号はありません。%2 (%3) のことですか。"),
            {v(0), sym(1), name(1)});
    case Reason::UnknownSymbolMeantPair:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "「%1」という元素記号はありません。%2%3 (%4と%5) のことですか。"),
                    {v(0), sym(1), sym(2), name(1), name(2)});
    case Reason::LowerCaseSymbol:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "「%1」という元素記号はありません。元素記号は大文字で始まります。"),
                    {v(0)});
    case Reason::LowerCaseSymbolMeant:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "「%1」という元素記号はありません。元素記号は大文字で始まります。%2 (%3) "
                        "のことですか。"),
                    {v(0), sym(1), name(1)});
    case Reason::LowerCaseSymbolMeantPair:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "「%1」という元素記号はありません。元素記号は大文字で始まります。%2%3 "
                        "(%4と%5) のことですか。"),
                    {v(0), sym(1), sym(2), name(1), name(2)});
    case Reason::LowerCaseSymbolMeantEither:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "「%1」という元素記号はありません。元素記号は大文字で始まります。%2 (%3) "
                        "か %4%5 (%6と%7) のことですか。"),
                    {v(0), sym(1), name(1), sym(2), sym(3), name(2), name(3)});
    case Reason::RepeatCount:
        return fill(QCoreApplication::translate(
                        "velmarin::wording", "繰り返しの数「%"
                                             "1」は書けません。重量比は繰り返し単位と同じなので、単"
                                             "位だけを書いてください（(C2H4)n なら C2H4）。"),
                    {v(0)});
    case Reason::CountNotPositive:
        return fill(
            QCoreApplication::translate("velmarin::wording", "個数 %1 は正の数ではありません。"),
            {v(0)});
    case Reason::CountNotPositiveComma:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording",
                "個数 %1 は正の数ではありません。小数点は「.」で書いてください（%2 なら %3）。"),
            {v(0), v(1), v(2)});
    case Reason::NoDigitAfterPoint:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "数「%1」の小数点の後に数字がありません。"),
                    {v(0)});
    case Reason::CountTooSmall:
        return fill(
            QCoreApplication::translate("velmarin::wording",
                                        "個数 %1 は 1e-300 より小さく、重量比を計算できません。"),
            {v(0)});
    case Reason::CountTooLarge:
        return fill(
            QCoreApplication::translate("velmarin::wording",
                                        "個数 %1 は 1e300 より大きく、重量比を計算できません。"),
            {v(0)});
    case Reason::Charge:
        return fill(
            QCoreApplication::translate("velmarin::wording",
                                        "電荷「%1」は書けません。電荷のない化学式にしてください。"),
            {v(0)});
    case Reason::NumberWithoutUnit:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "数「%1」の前に元素記号か括弧がありません。"),
                    {v(0)});
    case Reason::CommaInFormula:
        return QCoreApplication::translate("velmarin::wording",
                                           "「,」は化学式に使えない文字です。");
    case Reason::CommaInFormulaHint:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording",
                "「,」は化学式に使えない文字です。小数点は「.」で書いてください（%1 なら %2）。"),
            {v(0), v(1)});
    case Reason::LineBreakInFormula:
        return QCoreApplication::translate(
            "velmarin::wording", "化学式の途中で改行しています。化学式は一行に書いてください。");
    case Reason::UndecodableInFormula:
        return QCoreApplication::translate(
            "velmarin::wording",
            "「�」は化学式に使えない文字です（UTF-8 として読めないバイトです）。");
    case Reason::BadCharacter:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」は化学式に使えない文字です。"),
            {v(0)});
    case Reason::PeriodNotDecimal:
        return fill(
            QCoreApplication::translate("velmarin::wording",
                                        "「.」は小数点として読めません。水和物なら「%"
                                        "1」と書いてください（水和物の点は「·」か「*」です）。"),
            {v(0)});
    case Reason::PeriodAmbiguous:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording",
                "「.」は小数点とも水和物の点とも読めます。水和物なら「%1」、小数の個数なら「%"
                "2」と書いてください（水和物の点は「·」か「*」です）。"),
            {v(0), v(1)});
    case Reason::DecimalCommaInList:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "「,」は区切りで、小数点には使えません。小数点は「."
                                                "」で書いてください（%1 なら %2）。"),
                    {v(0), v(1)});
    case Reason::MissingAmountColon:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」に「:量」がありません。"),
            {v(0)});
    case Reason::MissingFractionColon:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」に「:重量比」がありません。"),
            {v(0)});
    case Reason::NothingBeforeColon:
        return QCoreApplication::translate("velmarin::wording", "「:」の前に何もありません。");
    case Reason::NoAmountAfterColon:
        return QCoreApplication::translate("velmarin::wording", "「:」の後に量がありません。");
    case Reason::NoFractionAfterColon:
        return QCoreApplication::translate("velmarin::wording", "「:」の後に重量比がありません。");
    case Reason::AmountNotANumber:
        return fill(QCoreApplication::translate("velmarin::wording", "量: %1"), {inner(0)});
    case Reason::DensityNotANumber:
        return fill(QCoreApplication::translate("velmarin::wording", "密度: %1"), {inner(0)});
    case Reason::AmountNotPositive:
        return fill(
            QCoreApplication::translate("velmarin::wording", "量 %1 は正の数ではありません。"),
            {v(0)});
    case Reason::DensityNotPositive:
        return fill(
            QCoreApplication::translate("velmarin::wording", "密度 %1 は正の数ではありません。"),
            {v(0)});
    case Reason::MoleMixNeedsFormulas:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "物質量比の混合では、どの成分も化学式でなければなり"
                                                "ません（「%1」はデータファイルです）。"),
                    {v(0)});
    case Reason::PartFileNotRead:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」: 実行時エラー '%2': %3"),
            {v(0), v(1), fileError(1)});
    case Reason::PartNotAComposition:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」は組成として読めません: %2"),
            {v(0), inner(1)});
    case Reason::VolumeMixNeedsDensity:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording",
                "体積比の混合では、どの成分にも密度が要ります。「%1」のように書いてください。"),
            {densityExample(0)});
    case Reason::VanishingElement:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "%1 の重量比が 0.0000005 より小さく、小数 6 桁では 0 になります。"),
                    {v(0)});
    case Reason::EmptyPart:
        return QCoreApplication::translate("velmarin::wording",
                                           "成分が空です（「,」が続いているか、端にあります）。");
    case Reason::NothingBeforeAt:
        return QCoreApplication::translate("velmarin::wording", "「@」の前に成分がありません。");
    case Reason::NoParts:
        return QCoreApplication::translate("velmarin::wording", "混合する成分がありません。");
    case Reason::AmountTooLarge:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "量 %1 が大きすぎて、重量比を計算できません（質量が倍精度の範囲 1.8e308 "
                        "を超えます）。量を小さくしてください。"),
                    {v(0)});
    case Reason::AmountTooSmall:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "量 %1 が小さすぎて、重量比を計算できません（質量が倍精度で 0 "
                        "になります）。量を大きくしてください。"),
                    {v(0)});
    case Reason::NoFractionsFromAmounts:
        return QCoreApplication::translate("velmarin::wording", "量から重量比を計算できません。");
    case Reason::NoPairs:
        return QCoreApplication::translate("velmarin::wording", "元素と重量比の組がありません。");
    case Reason::EmptyPair:
        return QCoreApplication::translate("velmarin::wording",
                                           "組が空です（「,」が続いているか、端にあります）。");
    case Reason::NotASymbol:
        return fill(
            QCoreApplication::translate("velmarin::wording", "「%1」は元素記号ではありません。"),
            {v(0)});
    case Reason::FractionNotANumber:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "%1 の重量比「%2」は数ではありません。"),
                    {v(0), v(1)});
    case Reason::FractionOutOfRange:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording", "%1 の重量比 %2 は 0 より大きく 1 以下の数ではありません。"),
            {v(0), v(1)});
    case Reason::DuplicateElement:
        return fill(QCoreApplication::translate("velmarin::wording", "元素 %1 が二度あります。"),
                    {v(0)});
    case Reason::FractionSumOff:
        return fill(
            QCoreApplication::translate("velmarin::wording",
                                        "重量比の和が %1 で、1 との差が 1e-4 を超えています。"),
            {v(0)});
    case Reason::NoIdealDensityForMoles:
        return QCoreApplication::translate("velmarin::wording",
                                           "物質量比の混合には理想混合の密度がありません。");
    case Reason::IdealDensityNeedsDensities:
        return QCoreApplication::translate("velmarin::wording",
                                           "理想混合の密度には、どの成分にも密度が要ります。");
    case Reason::DensityTooHigh:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "密度 %1 g/cm³ は 100 g/cm³ を超えています。最も密な元素オスミウムでも "
                        "22.59 g/cm³ です（kg/m³ の値ではありませんか）。"),
                    {v(0)});
    case Reason::DensityTooLow:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "密度 %1 g/cm³ は 1e-30 g/cm³ より小さく、銀河間空間の希薄な気体（1 m³ "
                        "に水素原子 1 個、約 1.7e-30 g/cm³）よりも薄い値です。"),
                    {v(0)});
    case Reason::FractionTooWide:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "%1 の重量比 %2 は組成の欄に収まりません。"),
                    {v(0), v(1)});
    case Reason::DensityTooWide:
        return fill(
            QCoreApplication::translate("velmarin::wording", "密度 %1 は密度の欄に収まりません。"),
            {v(0)});
    case Reason::FileNeedsDensity:
        return QCoreApplication::translate("velmarin::wording",
                                           "データファイルには密度が要ります。");
    case Reason::NoCodePage932:
        return QCoreApplication::translate("velmarin::wording",
                                           "コードページ 932 への変換が使えません。");
    case Reason::NotInCodePage932:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording", "「%1」はコードページ 932 (Shift_JIS) で書けない文字です。"),
            {v(0)});
    case Reason::NotAPair:
        return fill(
            QCoreApplication::translate(
                "velmarin::wording", "組成の欄の「%1」は「元素記号 重量比」の形ではありません。"),
            {v(0)});
    case Reason::DensityCellNotANumber:
        return fill(QCoreApplication::translate("velmarin::wording",
                                                "密度の欄の「%1」は数ではありません。"),
                    {v(0)});
    case Reason::TwoDensities:
        return fill(
            QCoreApplication::translate("velmarin::wording", "密度が二つあります（%1 と %2）。"),
            {v(0), v(1)});
    case Reason::NoDensity:
        return QCoreApplication::translate("velmarin::wording", "密度がありません。");
    case Reason::DerivedNotFinite:
        return fill(QCoreApplication::translate(
                        "velmarin::wording",
                        "密度 %1 から求めた電子密度・原子密度が有限の正の数になりません。"),
                    {v(0)});
    case Reason::FileError:
        return fileError(0);
    case Reason::LinesCut:
        return QCoreApplication::translate(
            "velmarin::wording", "長すぎる行か多すぎる行があり、全体を読めませんでした。");
    case Reason::CutAfterLines:
        return fill(QCoreApplication::translate(
                        "velmarin::wording", "%1 行目から先は、%2 行を超えるため読んでいません。"),
                    {v(0), v(1)});
    case Reason::CutAfterUnits:
        return fill(
            QCoreApplication::translate("velmarin::wording",
                                        "%1 行目から先は、%2 文字を超えるため読んでいません。"),
            {v(0), v(1)});
    case Reason::CutInLongLine:
        return fill(
            QCoreApplication::translate("velmarin::wording",
                                        "%1 行目が長すぎるため、その途中から先を読んでいません。"),
            {v(0)});
    }
    return {};
}

QString say(const material::Error &error)
{
    return say(material::reasonOf(error), error.values);
}

QString say(const material::Note &note)
{
    return say(note.reason, note.values);
}

} // namespace velmarin::wording
