// SPDX-License-Identifier: MIT
#include "velmarin/data_window_parts/contrast.h"

#include <algorithm>
#include <cmath>

namespace velmarin::data_window_parts {

namespace {

// WCAG 2.1 relative luminance of an sRGB colour.
double luminance(const QColor &c)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor standingOut(const QColor &dark, const QColor &light, const QColor &background)
{
    return contrastRatio(dark, background) >= contrastRatio(light, background) ? dark : light;
}

} // namespace velmarin::data_window_parts
