// SPDX-License-Identifier: MIT
// A box that prints lines of text like a teletype.
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QStringView>
#include <QWidget>

namespace velmarin::designed_forms {

// Print draws at the print position and moves one line down; Cls erases. What
// was printed is kept and repainted, clipped at the box's edges, never wrapped
// or scrolled. Lines that fall below the bottom edge, and characters far past
// the right edge, are not kept, so printing a huge file costs no memory.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void cls();
    // Prints one line; returns false once further lines would not be visible.
    bool print(QStringView text = {});
    int lineHeight() const;
    // A picture drawn at the top-left corner, under any printed text.
    void setPicture(const QPixmap &picture);
    // Lines kept for painting, top to bottom (empty prints included).
    const QStringList &printedLines() const { return m_lines; }
    // Lines printed since the last Cls, kept or not.
    qsizetype printedCount() const { return m_printed; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    qsizetype visibleLineCapacity() const;
    qsizetype maxKeptUnits() const;

    QPixmap m_picture;
    QStringList m_lines;
    qsizetype m_printed = 0;
};

} // namespace velmarin::designed_forms
