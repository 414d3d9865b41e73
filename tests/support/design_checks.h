// SPDX-License-Identifier: MIT
// Checks shared by both forms: each control against its row of the form's
// design table, and the keyboard focus order.
#pragma once

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>

#include "velmarin/designed_forms/designed_form.h"

// The text a control shows, whatever its kind.
inline QString shownText(const QWidget *w)
{
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    return {};
}

// Every row names a control of its own, and the form holds no control that
// the table does not describe (a stray default row would add one at 0,0).
inline void checkTableCoversForm(std::span<const velmarin::designed_forms::ControlDesign> rows,
                                 const QWidget *form)
{
    QStringList names;
    for (const velmarin::designed_forms::ControlDesign &row : rows) {
        QVERIFY2(row.name && *row.name,
                 qPrintable(QStringLiteral("row %1 has no name").arg(names.size())));
        QVERIFY2(!names.contains(QString::fromLatin1(row.name)), row.name);
        names << QString::fromLatin1(row.name);
        if (row.container)
            QVERIFY2(names.contains(QString::fromLatin1(row.container)), row.name);
    }
    for (const QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        QVERIFY2(names.contains(child->objectName()),
                 qPrintable(QStringLiteral("unlisted control '%1' (%2) at %3,%4")
                                .arg(child->objectName(),
                                     QString::fromLatin1(child->metaObject()->className()))
                                .arg(child->x())
                                .arg(child->y())));
    }
}

// Where the design puts a control, in its twips, as a test states them:
// left, top, width, height; for a line its two ends, x1, y1, x2, y2.
struct DesignedPlace {
    const char *name;
    int left, top, width, height;
};

// The place in device-independent pixels: 15 twips to the pixel (96 dpi), to
// the nearer pixel; a line is the box between its ends, one pixel thick.
inline QRect placeInPixels(const DesignedPlace &p, bool line)
{
    const auto px = [](int twips) { return int(std::lround(twips / 15.0)); };
    if (!line)
        return {px(p.left), px(p.top), px(p.width), px(p.height)};
    const int x1 = px(p.left), y1 = px(p.top), x2 = px(p.width), y2 = px(p.height);
    return {std::min(x1, x2), std::min(y1, y2), std::max(1, std::abs(x2 - x1)),
            std::max(1, std::abs(y2 - y1))};
}

// Adds one row per stated place, named after the control.
inline void addPlaceRows(std::span<const DesignedPlace> places)
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < places.size(); ++i)
        QTest::newRow(places[i].name) << int(i);
}

// The design row of the control named so, nullptr when there is none.
inline const velmarin::designed_forms::ControlDesign *
designRowNamed(std::span<const velmarin::designed_forms::ControlDesign> rows, const char *name)
{
    for (const velmarin::designed_forms::ControlDesign &row : rows)
        if (row.name && std::string_view(row.name) == name)
            return &row;
    return nullptr;
}

// The test's places name each control of the design table once.
inline void checkPlacesCoverTable(std::span<const velmarin::designed_forms::ControlDesign> rows,
                                  std::span<const DesignedPlace> places)
{
    QCOMPARE(places.size(), rows.size());
    for (const DesignedPlace &place : places)
        QVERIFY2(designRowNamed(rows, place.name), place.name);
}

// Placement: where the design puts it exactly, except that an AutoSize label
// is as large as its text and must still fit inside its container.
inline void checkPlacement(const velmarin::designed_forms::ControlDesign &row,
                           const DesignedPlace &place, const QWidget *w, const QWidget *form)
{
    using velmarin::designed_forms::ControlKind;
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString::fromLatin1(row.name));
    const QWidget *container = w->parentWidget();
    QVERIFY(container);
    if (row.container)
        QCOMPARE(container->objectName(), QString::fromLatin1(row.container));
    else
        QCOMPARE(container, form);
    const QRect designed = placeInPixels(place, row.kind == ControlKind::Line);
    if (row.kind == ControlKind::Label &&
        row.flags.testFlag(velmarin::designed_forms::ControlFlag::AutoSize)) {
        QCOMPARE(w->geometry().topLeft(), designed.topLeft());
        QCOMPARE(w->size(), w->sizeHint());
        QVERIFY2(container->rect().contains(w->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 leaves its container %6x%7")
                                .arg(w->objectName())
                                .arg(w->x())
                                .arg(w->y())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(container->width())
                                .arg(container->height())));
    } else {
        QCOMPARE(w->geometry(), designed);
    }
}

// Widgets that Tab can reach, in focus-chain order, starting at `first`.
inline QStringList tabChain(QWidget *first, qsizetype count)
{
    QStringList names;
    QWidget *w = first;
    for (int guard = 0; guard < 10000 && names.size() < count; ++guard) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->objectName().isEmpty())
            names << w->objectName();
        w = w->nextInFocusChain();
    }
    return names;
}

inline bool sameRgb(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

// A dark colour scheme, as a desktop switches to it while the program runs.
inline QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    return dark;
}

// Puts a palette on the application for as long as it lives.
class LivePalette {
public:
    explicit LivePalette(const QPalette &palette) : m_previous(QApplication::palette())
    {
        QApplication::setPalette(palette);
        // Windows hear of it through the event loop.
        QCoreApplication::processEvents();
    }
    ~LivePalette()
    {
        QApplication::setPalette(m_previous);
        QCoreApplication::processEvents();
    }
    LivePalette(const LivePalette &) = delete;
    LivePalette &operator=(const LivePalette &) = delete;

private:
    QPalette m_previous;
};

// Text of `text` colour can be read on `background`.
inline bool readable(const QColor &text, const QColor &background)
{
    return std::abs(qGray(text.rgb()) - qGray(background.rgb())) >= 96;
}
