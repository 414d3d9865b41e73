// SPDX-License-Identifier: MIT
#include "velmarin/designed_forms/fonts.h"

#include "velmarin/designed_forms/geometry.h"

#include <QFont>
#include <QHash>

#include <fontconfig/fontconfig.h>

namespace velmarin::designed_forms {

namespace {

// Whether fontconfig lists a face under `family` (any of its names, in any
// language) that covers `charset`. Listing matches names exactly and, unlike
// matching, never computes a substitute, so asking for an absent face is cheap.
bool installed(const QString &family, Charset charset)
{
    FcPattern *pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcLangSet *langs = FcLangSetCreate();
    FcLangSetAdd(langs,
                 reinterpret_cast<const FcChar8 *>(charset == Charset::ShiftJis ? "ja" : "en"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

QStringList fontFamiliesFor(QStringView face)
{
    QStringList families{face.toString()};
    if (face == u"メイリオ") {
        families << QStringLiteral("Meiryo") << QStringLiteral("Noto Sans CJK JP")
                 << QStringLiteral("IPAPGothic");
    } else if (face == u"ＭＳ ゴシック") {
        // The panel's columns rely on a fixed pitch with half-width = half of full-width.
        families << QStringLiteral("MS Gothic") << QStringLiteral("IPAGothic")
                 << QStringLiteral("Noto Sans Mono CJK JP");
    } else if (face == u"Times New Roman") {
        families << QStringLiteral("Liberation Serif");
    }
    return families;
}

QString installedFamilyFor(QStringView face, Charset charset)
{
    // One family per font: given several, Qt has fontconfig sort every face
    // against each of them, which costs more at start-up than the window.
    static QHash<QString, QString> chosen;
    const QString key = face.toString() + QLatin1Char(charset == Charset::ShiftJis ? 'j' : 'w');
    if (const auto it = chosen.constFind(key); it != chosen.constEnd())
        return *it;
    QString family = face.toString();
    for (const QString &candidate : fontFamiliesFor(face)) {
        if (installed(candidate, charset)) {
            family = candidate;
            break;
        }
    }
    chosen.insert(key, family);
    return family;
}

QFont makeFont(const FontSpec &wanted)
{
    QFont font;
    const QStringView face(wanted.face);
    font.setFamily(installedFamilyFor(face, wanted.charset));
    font.setPixelSize(pointsToPixels(wanted.points));
    if (face == u"Times New Roman") {
        font.setStyleHint(QFont::Serif);
    } else if (face == u"ＭＳ ゴシック") {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    // Hinting would round advances to whole pixels and break the 10.5 px pitch.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace velmarin::designed_forms
