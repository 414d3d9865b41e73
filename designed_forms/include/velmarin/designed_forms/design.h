// SPDX-License-Identifier: MIT
// Fixed forms are described by one table of control designs and built by
// buildForm(): positions stay in twips in the table and are converted there.
#pragma once

#include <QFlags>

#include <string_view>

#include "velmarin/designed_forms/fonts.h"
#include "velmarin/designed_forms/geometry.h"

class QColor;
class QPalette;
class QRect;
class QWidget;

namespace velmarin::designed_forms {

enum class ControlKind {
    Frame,
    OptionButton,
    CommandButton,
    FileListBox,
    PictureBox,
    Label,
    Line,
    TextBox,
};

// A colour given as red, green, blue, or as one of the system's colours. A
// system colour follows the application's palette as it changes.
struct Colour {
    enum class System { None, ButtonFace, Window };
    int r = -1, g = -1, b = -1;
    System system = System::None;

    constexpr bool isSet() const { return r >= 0 || system != System::None; }
    static constexpr Colour rgb(int r, int g, int b) { return {r, g, b, System::None}; }
    static constexpr Colour sys(System s) { return {-1, -1, -1, s}; }
    QColor resolve(const QPalette &palette) const;
};

enum class ControlFlag : unsigned {
    Transparent = 1u << 0, // label background shows the container
    AutoSize = 1u << 1,    // label sized to its text
    Graphical = 1u << 2,   // button shows its face colour (the design's background)
    AlignCentre = 1u << 3, // text box text centred
};
Q_DECLARE_FLAGS(ControlFlags, ControlFlag)

struct ControlDesign {
    ControlKind kind;
    const char *name;      // design name, also the Qt objectName
    const char *container; // design name of the container, nullptr for the form
    // Left, top, width, height in twips; for a Line: x1, y1, x2, y2.
    TwipsRect rect;
    // UTF-8; a Japanese one is marked QT_TRANSLATE_NOOP("velmarin::Design", ...).
    std::string_view caption = {};
    FontSpec font = {};
    Colour foreground = {};
    Colour background = {};
    int tabIndex = -1; // -1: takes no focus
    ControlFlags flags = {};
};

struct FormDesign {
    std::string_view caption; // UTF-8
    int clientWidthTwips;
    int clientHeightTwips;
    FontSpec font;
};

// Applies the form's own design (caption, fixed client size, font, window
// flags with a close box only) to `form`.
void applyFormDesign(QWidget *form, const FormDesign &design);

// The rectangle a design row asks for, in device-independent pixels. For a
// Line it is the 1-pixel-thick box that holds the line.
QRect designRect(const ControlDesign &control);

} // namespace velmarin::designed_forms

Q_DECLARE_OPERATORS_FOR_FLAGS(velmarin::designed_forms::ControlFlags)
