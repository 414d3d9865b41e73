// SPDX-License-Identifier: MIT
#include "velmarin/designed_forms/line_control.h"

#include <QPainter>

namespace velmarin::designed_forms {

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    if (width() >= height())
        p.drawLine(0, 0, width() - 1, 0);
    else
        p.drawLine(0, 0, 0, height() - 1);
}

} // namespace velmarin::designed_forms
