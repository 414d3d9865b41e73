// SPDX-License-Identifier: MIT
// A captioned frame that groups controls.
#pragma once

#include <QColor>
#include <QGroupBox>

namespace velmarin::designed_forms {

// The caption may have a colour of its own. It is kept out of the frame's
// palette, which the controls inside inherit: they keep the live default
// colours whatever colour the caption has.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

    // An invalid colour: the palette's text colour.
    void setCaptionColour(const QColor &colour);
    QColor captionColour() const { return m_captionColour; }

protected:
    void initStyleOption(QStyleOptionGroupBox *option) const override;

private:
    QColor m_captionColour;
};

} // namespace velmarin::designed_forms
