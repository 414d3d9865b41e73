// SPDX-License-Identifier: MIT
// Shared by the sources of this library: a sentence's %1 to %9 from a code's
// values in one pass, so that a value holding "%2" stays as it is.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace velmarin::wording::detail {

inline QString fill(const QString &sentence, const std::vector<std::string> &values)
{
    QString out;
    out.reserve(sentence.size());
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        const QChar next = i + 1 < sentence.size() ? sentence[i + 1] : QChar();
        const int n = next.unicode() - u'1';
        if (sentence[i] == u'%' && n >= 0 && n < 9 && std::size_t(n) < values.size()) {
            out += QString::fromStdString(values[std::size_t(n)]);
            ++i;
        } else {
            out += sentence[i];
        }
    }
    return out;
}

inline QString utf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace velmarin::wording::detail
