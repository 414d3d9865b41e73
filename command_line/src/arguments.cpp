// SPDX-License-Identifier: MIT
#include "arguments.h"

namespace velmarin::command_line {

namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when there is none.
std::size_t validSequence(std::string_view s, std::size_t i)
{
    const auto b = (unsigned char)s[i];
    if (b < 0x80)
        return 1;
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF)
        need = 1;
    else if (b >= 0xE0 && b <= 0xEF)
        need = 2, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
    else if (b >= 0xF0 && b <= 0xF4)
        need = 3, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size())
            return 0;
        const auto t = (unsigned char)s[i + k];
        if (t < (k == 1 ? lo : 0x80) || t > (k == 1 ? hi : 0xBF))
            return 0;
    }
    return need + 1;
}

} // namespace

QString fromArgument(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = validSequence(bytes, i);
        if (n == 0) {
            text.append(QChar(char16_t(0xDC00 + (unsigned char)bytes[i])));
            ++i;
        } else {
            text.append(QString::fromUtf8(bytes.data() + i, qsizetype(n)));
            i += n;
        }
    }
    return text;
}

std::string toArgument(const QString &text)
{
    std::string bytes;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < n &&
                          QChar::isLowSurrogate(text.at(i + 1).unicode());
        if (!pair && c >= 0xDC80 && c <= 0xDCFF) {
            bytes.push_back(char(c - 0xDC00));
            continue;
        }
        bytes += text.mid(i, pair ? 2 : 1).toUtf8().toStdString();
        i += pair ? 1 : 0;
    }
    return bytes;
}

} // namespace velmarin::command_line
