// SPDX-License-Identifier: MIT
// The fixed forms' twips and points as Qt's whole pixels, points, sizes and
// rectangles; the units' ratios are composition_data/panel_layout.h's.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "velmarin/composition_data/panel_layout.h"

namespace velmarin::designed_forms {

using composition_data::panel_layout::kTwipsPerPixel;

// Whole pixels, rounded half away from zero so that odd twips values land on
// the nearer pixel.
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// 15.75 pt -> 21 px, 12 pt -> 16 px.
constexpr int pointsToPixels(double points)
{
    return static_cast<int>(composition_data::panel_layout::pointsToPx(points) + 0.5);
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QPoint toPixels(int leftTwips, int topTwips)
{
    return {twipsToPixels(leftTwips), twipsToPixels(topTwips)};
}

inline QSize toPixels(const QSize &twips)
{
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

inline QRect toPixels(const TwipsRect &r)
{
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
            twipsToPixels(r.height)};
}

} // namespace velmarin::designed_forms
