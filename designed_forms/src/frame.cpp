// SPDX-License-Identifier: MIT
#include "velmarin/designed_forms/frame.h"

#include <QStyleOptionGroupBox>

namespace velmarin::designed_forms {

Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

void Frame::setCaptionColour(const QColor &colour)
{
    m_captionColour = colour;
    update();
}

void Frame::initStyleOption(QStyleOptionGroupBox *option) const
{
    QGroupBox::initStyleOption(option);
    if (!m_captionColour.isValid())
        return;
    // Styles differ in where they take the caption's colour from; give both.
    option->textColor = m_captionColour;
    option->palette.setColor(QPalette::WindowText, m_captionColour);
}

} // namespace velmarin::designed_forms
