// SPDX-License-Identifier: MIT
// A CSV file as the windows save it: the comment lines ("# ...") that open
// it, then the header and the rows, each split into fields (no field the
// tests read holds a quoted comma).
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

struct SavedCsv {
    QStringList comments;    // "# key: value", in order
    QStringList header;      // the column names
    QList<QStringList> rows; // the data rows, each as its fields
    bool endsInNewline = false;

    // Whether a comment line says "# key: value".
    bool says(const QString &key, const QString &value) const
    {
        return comments.contains(QStringLiteral("# %1: %2").arg(key, value));
    }
};

// The file read back; empty when it cannot be read or a comment line comes
// after the header.
inline std::optional<SavedCsv> readSavedCsv(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    SavedCsv out;
    out.endsInNewline = text.endsWith(u'\n');
    QStringList lines = text.split(u'\n');
    if (out.endsInNewline)
        lines.removeLast();
    bool inData = false;
    for (const QString &line : lines) {
        if (line.startsWith(u'#')) {
            if (inData)
                return std::nullopt;
            out.comments << line;
        } else if (!inData) {
            inData = true;
            out.header = line.split(u',');
        } else {
            out.rows << line.split(u',');
        }
    }
    return out;
}
