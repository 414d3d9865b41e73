// SPDX-License-Identifier: MIT
// Fonts named by face, size in points and character set, resolved to the
// nearest installed face of the same kind.
#pragma once

#include <QStringList>
#include <QStringView>

class QFont;

namespace velmarin::designed_forms {

enum class Charset { ShiftJis, Western };

struct FontSpec {
    const char16_t *face = nullptr; // nullptr: the container's font
    double points = 0;
    // The face must cover it: a stand-in for a Japanese face must hold kana
    // and kanji.
    Charset charset = Charset::ShiftJis;

    constexpr bool isSet() const { return face != nullptr; }
};

// The named face first (a machine that has it uses it), then faces of the same
// kind that Debian ships.
QStringList fontFamiliesFor(QStringView face);

// The first of fontFamiliesFor() that is installed and covers `charset`,
// whatever name the installed face is listed under in the user's language
// ("IPAGothic" is "IPAゴシック" in a Japanese session); the named face itself
// when none is.
QString installedFamilyFor(QStringView face, Charset charset);

QFont makeFont(const FontSpec &wanted);

} // namespace velmarin::designed_forms
