// SPDX-License-Identifier: MIT
// Finding a material from the main window: Ctrl+F opens a small field over
// the lower edge of the file list that finds as the user types, across all
// three categories.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "velmarin/material_search/search.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace velmarin::designed_forms {
class FileListBox;
}

namespace velmarin::main_window {

class Form1;

// Makes Ctrl+F, from any control of `form`, open a find field.
void installFindShortcut(Form1 *form);

// The field exists only while it is open, so the window is otherwise exactly
// as designed.
class FindField : public QFrame {
    Q_OBJECT
public:
    // Lies over the lower edge of `form`'s file lists; hidden until open().
    explicit FindField(Form1 *form);
    ~FindField() override;

    // Shows the field, empty, with the focus, and reads the folders afresh in
    // the background: files unchanged since the last opening are not read
    // again, and the window is never held up longer than a frame. Until the
    // reading is done, the last opening's index is searched (none the first
    // time) and the field says how many files are left.
    void open();
    // The folders are still being read.
    bool isReading() const;
    // Closes and discards the field; what the panel shows stays.
    void dismiss();

    QLineEdit *editor() const { return m_edit; }
    // "n 件中 m 件目", "見つかりません", or empty while the query is.
    QString status() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void checkReading();
    void setAnchor();
    std::size_t anchorIn(const material_search::Index &index) const;
    QString readingText(bool brief = false) const;
    void takeIndex(std::shared_ptr<const material_search::Index> index);
    void step(int by);
    void showCurrent();
    // Shows `text` beside the editor, or `brief` where `text` would narrow
    // the editor too much; cut short as a last resort.
    void setStatus(const QString &text, const QString &brief = {});
    void showReading();
    void place();
    composition_data::CategoryId selectedCategory() const;
    friend class Handling;

    Form1 *m_form;
    QLineEdit *m_edit;
    QLabel *m_status;
    QString m_statusText; // in full, whatever the label has room for
    std::shared_ptr<const material_search::Index> m_index;     // none until the first is read
    std::shared_ptr<material_search::BuildProgress> m_reading; // the build under way
    QTimer *m_poll;
    std::vector<std::size_t> m_matches; // positions in m_index.materials()
    std::size_t m_current = 0;          // position in m_matches
    // Where the field opened: the chosen entry (none: the top of the shown
    // list), found again in each index read meanwhile.
    composition_data::CategoryId m_anchorCategory = composition_data::CategoryId::One;
    std::string m_anchorFile;
    bool m_dismissed = false;
    // A search or step under way: a report it leads to (a modal box) takes
    // the focus and so dismisses the field while the line edit's key press
    // is still on the stack. The field is then deleted only once the search
    // has returned, never inside the box's event loop.
    int m_handling = 0;
    bool m_deleteWhenDone = false;
    // The lists whose lower edge the field covers while it is open.
    std::vector<QPointer<designed_forms::FileListBox>> m_covered;
};

} // namespace velmarin::main_window
