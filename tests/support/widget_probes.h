// SPDX-License-Identifier: MIT
// Looking into a window as a test does: a child control by its name, and
// how much of a picture is drawn in a colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdlib>

// The child of that type and name; ends the test program when there is none,
// as every later step would only fail with less to say.
template <typename T> T *child(const QWidget &w, const char *name)
{
    auto *found = w.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Pixels of the image within a small distance of the colour.
inline int pixelsOf(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                40)
                ++n;
        }
    return n;
}
