// SPDX-License-Identifier: MIT
// Driving the forms the way a user does: clicks on list entries and option
// buttons, and catching run-time error reports instead of a modal box.
#pragma once

#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <vector>

#include "velmarin/composition_data/errors.h"
#include "velmarin/designed_forms/file_list_box.h"
#include "velmarin/designed_forms/option_button.h"
#include "velmarin/designed_forms/picture_box.h"
#include "velmarin/file_dialogs/runtime_error.h"
#include "widget_test_main.h"

// Records each report while it lives; the tests' quiet handlers return after.
class ErrorCatcher {
public:
    struct Report {
        velmarin::composition_data::FileError error;
        QString text;
    };

    ErrorCatcher()
    {
        velmarin::file_dialogs::setRuntimeErrorHandler(
            [this](const velmarin::composition_data::FileError &error, const QString &text) {
                m_reports.push_back({error, text});
            });
    }
    ~ErrorCatcher() { velmarin::test_support::quietReports(); }
    ErrorCatcher(const ErrorCatcher &) = delete;
    ErrorCatcher &operator=(const ErrorCatcher &) = delete;

    const std::vector<Report> &reports() const { return m_reports; }
    void clear() { m_reports.clear(); }

private:
    std::vector<Report> m_reports;
};

inline QStringList entryTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// A mouse click on the entry, as the user chooses a file. The list must be shown.
inline bool clickEntry(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    if (!item || !list->isVisible())
        return false;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    return true;
}

inline bool clickEntry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.size() == 1 && clickEntry(list, list->row(found.front()));
}

// A click on the round indicator, which is always part of the button's hit area.
inline void clickOption(QRadioButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// The printed lines below the four blank ones that bring text under the header.
inline QStringList bodyLines(const velmarin::designed_forms::PictureBox *panel)
{
    return panel->printedLines().mid(4);
}
