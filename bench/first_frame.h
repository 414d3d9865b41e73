// SPDX-License-Identifier: MIT
// A window's first frame as the benchmarks take it: rendered once into an
// image of its size.
#pragma once

#include <QImage>
#include <QWidget>

namespace velmarin::bench {

// A pixel of the frame, for the caller to keep so the rendering is not
// optimised away.
inline unsigned renderFirstFrame(QWidget &w)
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
    return image.pixel(0, 0);
}

} // namespace velmarin::bench
