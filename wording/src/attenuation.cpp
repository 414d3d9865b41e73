// SPDX-License-Identifier: MIT
#include "velmarin/wording/attenuation.h"

#include "fill.h"
#include "material_error.h"
#include "velmarin/wording/wording.h"

#include <QCoreApplication>

namespace velmarin::wording {
namespace {

using attenuation::Reason;
using attenuation::Source;

const char *sentence(Reason reason)
{
    switch (reason) {
    case Reason::NoTableForZ:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "Z = %1 の元素には NIST SRD 126 の表がありません。");
    case Reason::NoTableForSymbol:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "元素記号 %1 の元素には NIST SRD 126 の表がありません。");
    case Reason::BadFraction:
        return QT_TRANSLATE_NOOP("velmarin::wording", "質量分率が負か数ではありません: %1");
    case Reason::NoPositiveFraction:
        return QT_TRANSLATE_NOOP("velmarin::wording", "質量分率が正の元素がありません。");
    case Reason::BadThickness:
        return QT_TRANSLATE_NOOP("velmarin::wording", "%1 は正の厚さではありません。");
    case Reason::BadTransmission:
        return QT_TRANSLATE_NOOP("velmarin::wording",
                                 "%1 は透過率として使えません。0 より大きく 1 (100 %) より"
                                 "小さい値にしてください。");
    case Reason::Count:
        break;
    }
    return nullptr;
}

// The names are data as much as words: the tables keep these bytes.
const char *name(Source source)
{
    switch (source) {
    case Source::Table3:
        return "NIST SRD 126 Table 3";
    case Source::Table3Interpolated:
        return QT_TRANSLATE_NOOP("velmarin::wording", "NIST SRD 126 Table 3 (補間)");
    case Source::Table4:
        return "NIST SRD 126 Table 4";
    case Source::MixtureRule:
    case Source::Count:
        break;
    }
    return QT_TRANSLATE_NOOP("velmarin::wording", "混合則 (mixture rule)");
}

// After a Table 4 mu/rho that the mixture rule does not reproduce.
const char *kAnomaly = QT_TRANSLATE_NOOP("velmarin::wording", "%1 (混合則では %2)");

QString translated(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

} // namespace

QString say(const attenuation::Error &error)
{
    if (error.code == attenuation::ErrorCode::NotANumber)
        return detail::materialSentence(material::Error{
            material::ErrorCode::NotANumber, error.position, error.reason, error.values});
    const char *source = sentence(Reason(error.reason));
    return source ? detail::fill(translated(source), error.values) : QString();
}

QString say(Source source)
{
    return translated(name(source));
}

QString muRhoSource(const attenuation::Value &value)
{
    const QString source = say(value.muRhoSource);
    if (!value.mixtureMuRho)
        return source;
    return detail::fill(translated(kAnomaly),
                        {source.toStdString(), attenuation::formatValue(*value.mixtureMuRho)});
}

std::string sourceColumn(const attenuation::Value &value, attenuation::Coefficient coefficient)
{
    if (coefficient == attenuation::Coefficient::MuenRho)
        return name(value.muenRhoSource);
    if (!value.mixtureMuRho)
        return name(value.muRhoSource);
    return detail::fill(QString::fromUtf8(kAnomaly),
                        {name(value.muRhoSource), attenuation::formatValue(*value.mixtureMuRho)})
        .toStdString();
}

QString noAttenuationValue(const material::TypedEnergy &energy)
{
    return detail::fill(
        translated(QT_TRANSLATE_NOOP(
            "velmarin::wording",
            "%1 には値がありません。NIST SRD 126 の表は 1 keV から 20 MeV までです。")),
        {energy.text});
}

QString mixtureRuleCaveat()
{
    return translated(QT_TRANSLATE_NOOP(
        "velmarin::wording",
        "混合則による μen/ρ は物質自身の放射損失 (制動放射など) を考えに入れないため、"
        "軽い物質で最大 1 % 程度、重い物質では数 MeV 以上で数 % 誤差があります。"));
}

QString noDensity()
{
    return translated(QT_TRANSLATE_NOOP(
        "velmarin::wording",
        "密度がないため、厚さは g/cm² でしか扱えません。cm や mm の厚さの透過率と、"
        "cm での半価層・1/10 価層は求められません。"));
}

QString narrowBeam()
{
    return translated(
        QT_TRANSLATE_NOOP("velmarin::wording",
                          "狭いビーム（ナロービーム）、ビルドアップなし、散乱線を含まない値です。"
                          "実際の遮蔽にはビルドアップ係数が必要です。"));
}

} // namespace velmarin::wording
