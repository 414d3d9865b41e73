// SPDX-License-Identifier: MIT
#include "velmarin/designed_forms/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmarin::designed_forms {

namespace {

// Accessible text travels over D-Bus, whose strings end at U+0000: a NUL read
// from a data file would hide the rest of the panel from a screen reader.
// One for one, so offsets still match the printed lines.
QString accessibleText(QString text)
{
    text.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    return text;
}

// Exposes what the box shows as one text, a line per printed line, so a
// screen reader can read the table.
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PictureBoxAccessible(PictureBox *box) : QAccessibleWidget(box, QAccessible::StaticText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return fullText();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = fullText();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset =
            endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(fullText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString fullText() const
    {
        return accessibleText(
            static_cast<const PictureBox *>(widget())->printedLines().join(QLatin1Char('\n')));
    }
};

QAccessibleInterface *pictureBoxFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("velmarin::designed_forms::PictureBox") &&
        object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox *>(object));
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureBoxFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int PictureBox::lineHeight() const
{
    // A text line is one em high (315 twips for the 15.75 pt panel font), as
    // the header's layout assumes; the face's own line spacing is larger.
    const int em = QFontInfo(font()).pixelSize();
    return em > 0 ? em : std::max(1, int(std::ceil(QFontMetricsF(font()).height())));
}

qsizetype PictureBox::visibleLineCapacity() const
{
    // A line cut by the bottom edge is still partly visible.
    return (height() + lineHeight() - 1) / lineHeight();
}

qsizetype PictureBox::maxKeptUnits() const
{
    // No character is narrower than a pixel in practice; a generous margin
    // covers combining marks.
    return 2 * qsizetype(width()) + 16;
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::cls()
{
    const bool hadText = !m_lines.isEmpty();
    m_lines.clear();
    m_printed = 0;
    update();
    if (hadText && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent ev(this, 0, QString(), QString());
        QAccessible::updateAccessibility(&ev);
    }
}

bool PictureBox::print(QStringView text)
{
    ++m_printed;
    const qsizetype capacity = visibleLineCapacity();
    if (m_lines.size() < capacity) {
        m_lines.push_back(text.left(maxKeptUnits()).toString());
        update(0, int(m_lines.size() - 1) * lineHeight(), width(), lineHeight());
        if (QAccessible::isActive()) {
            QAccessibleTextUpdateEvent ev(this, 0, QString(), accessibleText(m_lines.back()));
            QAccessible::updateAccessibility(&ev);
        }
    }
    return m_lines.size() < capacity;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_picture.isNull())
        p.drawPixmap(0, 0, m_picture);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF fm(font());
    const int lh = lineHeight();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!m_lines[i].isEmpty())
            p.drawText(QPointF(0, double(i * lh) + fm.ascent()), m_lines[i]);
    }
}

void PictureBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace velmarin::designed_forms
