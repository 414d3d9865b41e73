// SPDX-License-Identifier: MIT
// The fixed forms' twips as Qt's points, sizes and rectangles; the units
// themselves are converted in composition_data/panel_layout.h alone.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "velmarin/composition_data/panel_layout.h"

namespace velmarin::window_toolkit {

using composition_data::panel_layout::kTwipsPerPixel;
using composition_data::panel_layout::pointsToPixels;
using composition_data::panel_layout::twipsToPixels;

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

} // namespace velmarin::window_toolkit
