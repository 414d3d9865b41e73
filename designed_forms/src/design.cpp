// SPDX-License-Identifier: MIT
#include "velmarin/designed_forms/design.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace velmarin::designed_forms {

QColor Colour::resolve(const QPalette &palette) const
{
    switch (system) {
    case System::ButtonFace:
        return palette.color(QPalette::Button);
    case System::Window:
        return palette.color(QPalette::Window);
    case System::None:
        break;
    }
    return QColor(r, g, b);
}

void applyFormDesign(QWidget *form, const FormDesign &design)
{
    form->setWindowTitle(
        QString::fromUtf8(design.caption.data(), qsizetype(design.caption.size())));
    // A fixed dialog border: no minimise or maximise button, the close box stays.
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    form->setFixedSize(toPixels(QSize(design.clientWidthTwips, design.clientHeightTwips)));
    form->setFont(makeFont(design.font));
}

QRect designRect(const ControlDesign &c)
{
    if (c.kind != ControlKind::Line)
        return toPixels(c.rect);
    // rect holds x1, y1, x2, y2 for a line.
    const QPoint a = toPixels(c.rect.left, c.rect.top);
    const QPoint b = toPixels(c.rect.width, c.rect.height);
    const int x = std::min(a.x(), b.x());
    const int y = std::min(a.y(), b.y());
    return {x, y, std::max(1, std::abs(b.x() - a.x())), std::max(1, std::abs(b.y() - a.y()))};
}

} // namespace velmarin::designed_forms
