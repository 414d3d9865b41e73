// SPDX-License-Identifier: MIT
// What the composition panel shows: the file, its display lines as they were
// read when it was shown, and what they make as a composition. Windows and
// menus that work on "the shown material" read it here.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "velmarin/composition_data/errors.h"
#include "velmarin/material/composition.h"
#include "velmarin/material/shown_table.h"

namespace velmarin::main_window {

class ShownMaterial : public QObject {
    Q_OBJECT
public:
    explicit ShownMaterial(QObject *parent = nullptr);

    // Whether the panel shows a file (read completely or not).
    bool isShown() const { return m_shown; }
    // The path the file was read from, empty while none is shown.
    const QByteArray &path() const { return m_path; }
    const std::vector<std::u16string> &displayLines() const { return m_lines; }
    const material::ParseResult &result() const { return m_result; }
    // The composition, or null when the shown file is none (or no file is shown).
    const material::Composition *composition() const;

    // Why there is no composition, in Japanese; empty when there is one.
    QString whyNoComposition() const;

    // The panel was cleared.
    void clear();
    // The panel shows the file at `path`: `lines` as read, `cut` when some text
    // was left out, `error` when the read failed.
    void show(const QByteArray &path, std::vector<std::u16string> lines, bool cut,
              const std::optional<composition_data::FileError> &error);

signals:
    // After every clear() and show().
    void changed();

private:
    bool m_shown = false;
    QByteArray m_path;
    std::vector<std::u16string> m_lines;
    material::ParseResult m_result;
};

} // namespace velmarin::main_window
