// SPDX-License-Identifier: MIT
// The composition panel's geometry, in the twips of its design. The data files
// are laid out for it: with the panel's fixed-pitch font every half-width
// character takes one cell, a full-width one two, and the rules between the
// three columns fall in fixed cells. The main window's design table, the
// reading of a shown table and the data tools all take the numbers from here.
#pragma once

namespace velmarin::composition_data::panel_layout {

// Twips (1/1440 inch), the unit of every fixed form, and points become Qt's
// device-independent pixels at a 96-dpi reference: one pixel is 15 twips.
// Qt's high-DPI scaling maps these pixels to the screen, so layouts never
// depend on DPI. The cells below are reckoned in these pixels; the windows
// round them to whole ones (designed_forms/geometry.h).
inline constexpr int kTwipsPerPixel = 15;

constexpr double twipsToPx(int twips)
{
    return double(twips) / kTwipsPerPixel;
}

constexpr double pointsToPx(double points)
{
    return points * 96.0 / 72.0;
}

inline constexpr int kWidthTwips = 8295;
inline constexpr int kHeightTwips = 6255;
inline constexpr int kHeaderRuleTwips = 960;   // Line1, under the header
inline constexpr int kNameRuleTwips = 3360;    // Line3, name | composition
inline constexpr int kDensityRuleTwips = 6000; // Line2, composition | density
// The rules run past the panel's edges so that they cross it whole.
inline constexpr int kRuleEndXTwips = 8520;
inline constexpr int kRuleEndYTwips = 6600;
inline constexpr double kFontPoints = 15.75;
inline constexpr int kLineTwips = 315; // one text line of the panel font
inline constexpr int kBlankLinesBeforeText = 4;

// A full-width character is one em; a half-width one half of it.
inline constexpr double kFullWidthPx = pointsToPx(kFontPoints); // 21
inline constexpr double kHalfWidthPx = kFullWidthPx / 2.0;      // 10.5

// The cell (counted from the display line's first character, the added space)
// whose left edge lies at or before `px` and whose right edge lies after it.
constexpr int cellAt(double px)
{
    return int(px / kHalfWidthPx);
}

// Last cell of the name column and of the composition column: a character
// belongs to the column in which its left edge lies.
inline constexpr int kNameRuleCell = cellAt(twipsToPx(kNameRuleTwips));       // 21
inline constexpr int kDensityRuleCell = cellAt(twipsToPx(kDensityRuleTwips)); // 38
inline constexpr int kRightEdgeCell = cellAt(twipsToPx(kWidthTwips));         // 52

static_assert(kNameRuleCell == 21 && kDensityRuleCell == 38);

} // namespace velmarin::composition_data::panel_layout
