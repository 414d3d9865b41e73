// SPDX-License-Identifier: MIT
// Colours for graphics on whatever background the desktop's palette gives:
// WCAG 2.1 contrast, and a choice between a colour's dark and light shade.
#pragma once

#include <QColor>

namespace velmarin::data_window_parts {

// WCAG 2.1 contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// Of a colour's shade for light backgrounds and its shade for dark ones, the
// one that stands out more from `background`.
QColor standingOut(const QColor &dark, const QColor &light, const QColor &background);

} // namespace velmarin::data_window_parts
