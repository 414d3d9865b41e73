// SPDX-License-Identifier: MIT
#include "velmarin/wording/electrons.h"

#include "fill.h"
#include "material_error.h"
#include "velmarin/material/mean_excitation.h"
#include "velmarin/material/numbers.h"
#include "velmarin/wording/wording.h"

#include <QCoreApplication>

namespace velmarin::wording {
namespace {

using electrons::NoteCode;
using electrons::Reason;
using electrons::Source;

const char *sentence(Reason reason)
{
    switch (reason) {
    case Reason::NotAnAtomicNumber:
        return QT_TRANSLATE_NOOP("velmarin::wording", "%1 は原子番号ではありません。");
    case Reason::NoDataForElement:
        return QT_TRANSLATE_NOOP(
            "velmarin::wording",
            "ESTAR には Z = %1 の元素のデータがありません (Z = 1 から 100 まで)。");
    case Reason::BadFraction:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "Z = %1 の重量比 %2 は 0 以上の数ではありません。");
    case Reason::DuplicateElement:
        return QT_TRANSLATE_NOOP("velmarin::wording", "Z = %1 の元素が二度あります。");
    case Reason::NoPositiveFraction:
        return QT_TRANSLATE_NOOP("velmarin::wording", "重量比が正の元素がありません。");
    case Reason::FractionsDoNotSum:
        return QT_TRANSLATE_NOOP("velmarin::wording", "重量比の和が %1 で、1 ではありません。");
    case Reason::BadDensity:
        return QT_TRANSLATE_NOOP("velmarin::wording", "密度 %1 は正の数ではありません。");
    case Reason::MeanExcitationNotPositive:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "平均励起エネルギー %1 eV は正の数ではありません。");
    case Reason::MeanExcitationNeeded:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "平均励起エネルギー I が要ります: ESTAR の物質ではなく、ICRU 37 "
                                 "の加算則に使う原子の I の表 (出典を示せるもの) も組み込まれて"
                                 "いません。I (eV) とその出典を与えてください。");
    case Reason::NoDensityEffect:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "密度効果の模型に解がありません: I = %1 eV、この密度と組成。");
    case Reason::StoppingNotPositive:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "%1 MeV で阻止能が正になりません (I の値は正しいですか)。");
    case Reason::EnergyOutOfRange:
        return QT_TRANSLATE_NOOP(
            "velmarin::wording",
            "%1 MeV には値がありません。ESTAR は 10 keV から 1 GeV までです。");
    case Reason::TypedNotPositive:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "%1 は正の平均励起エネルギーではありません。");
    case Reason::TypedImplausible:
        return QT_TRANSLATE_NOOP(
            "velmarin::wording",
            "%1 は平均励起エネルギーとしてありえません (%2 eV から %3 eV まで)。");
    case Reason::Count:
        break;
    }
    return nullptr;
}

const char *sentence(NoteCode code)
{
    switch (code) {
    case NoteCode::RecordMeanExcitation:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "組成と密度が ESTAR の %1 と同じため、ESTAR の値になるようその I "
                                 "(%2 eV) を使います (%3 の %4 eV ではなく)。");
    case NoteCode::OtherMeanExcitation:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "組成と密度は ESTAR の %1 と同じですが、I が違うため (%2 eV、"
                                 "ESTAR は %3 eV) ESTAR の方法で計算しています。");
    case NoteCode::NotARecord:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "ESTAR の物質ではありません: 与えられた組成、密度、I に ESTAR "
                                 "の方法と原子データを当てはめた値です。");
    case NoteCode::Normalised:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "重量比の和が %1 のため、和で割って使っています。");
    case NoteCode::ConductorsAsBound:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "どの元素も単体では導体です (合金か金属間化合物): ESTAR の方法は"
                                 "その電子をすべて束縛電子として扱うため、他のデータベースとは "
                                 "1 % 程度まで違うことがあります。");
    case NoteCode::Count:
        break;
    }
    return nullptr;
}

// The names are data as much as words: the tables keep these bytes.
const char *name(Source source)
{
    if (source == Source::EstarRecord)
        return "ESTAR (NIST SRD 124)";
    return QT_TRANSLATE_NOOP("velmarin::wording", "ESTAR の方法 (ESTAR's method)");
}

QString translated(const char *source, const std::vector<std::string> &values = {})
{
    if (!source)
        return {};
    return detail::fill(QCoreApplication::translate(kContext, source), values);
}

} // namespace

QString say(const electrons::Error &error)
{
    if (error.code == electrons::ErrorCode::NotANumber)
        return detail::materialSentence(material::Error{
            material::ErrorCode::NotANumber, error.position, error.reason, error.values});
    return translated(sentence(Reason(error.reason)), error.values);
}

QString say(const electrons::Note &note)
{
    return translated(sentence(note.code), note.values);
}

QString say(Source source)
{
    return translated(name(source));
}

std::string sourceColumn(Source source)
{
    return name(source);
}

QString noStoppingValue(std::string_view energyText)
{
    return translated(QT_TRANSLATE_NOOP("velmarin::wording",
                                        "%1 には値がありません。ESTAR の表は 10 keV から 1 GeV "
                                        "(1000 MeV) までです。"),
                      {std::string(energyText)});
}

QString implausibleNote(std::string_view note)
{
    return translated(QT_TRANSLATE_NOOP("velmarin::wording",
                                        "「%1」は平均励起エネルギーとしてありえないため使いません "
                                        "(%2 eV から %3 eV まで)。"),
                      {std::string(note),
                       std::to_string(int(material::kMinPlausibleMeanExcitationEV)),
                       std::to_string(int(material::kMaxPlausibleMeanExcitationEV))});
}

QString noMeanExcitation()
{
    return translated(QT_TRANSLATE_NOOP(
        "velmarin::wording", "ESTAR の物質ではなく、平均励起エネルギー I の行 (I = … eV) "
                             "もないため計算できません。I (eV) を与えてください。"));
}

QString meanExcitationLine(const electrons::Description &description)
{
    const std::string eV = material::formatSignificant(description.meanExcitationEV, 6);
    if (description.meanExcitationSource.empty())
        return QStringLiteral("I = %1 eV").arg(detail::utf8(eV));
    return translated(QT_TRANSLATE_NOOP("velmarin::wording", "I = %1 eV（%2）"),
                      {eV, description.meanExcitationSource});
}

} // namespace velmarin::wording
