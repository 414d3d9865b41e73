// SPDX-License-Identifier: MIT
#include "velmarin/saving/system_error.h"

#include <cstring>
#include <optional>
#include <string>

#include <iconv.h>
#include <langinfo.h>

namespace velmarin::saving {

namespace {

bool localeIsUtf8(const char *codeset)
{
    return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
}

// Nothing when iconv knows no such codeset or cannot turn the text.
std::optional<std::string> convert(const char *to, const char *from, std::string in)
{
    const iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return std::nullopt;
    std::string out(in.size() * 4 + 16, '\0');
    char *src = in.data();
    std::size_t srcLeft = in.size();
    char *dst = out.data();
    std::size_t dstLeft = out.size();
    const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != std::size_t(-1) &&
                    iconv(cd, nullptr, nullptr, &dst, &dstLeft) != std::size_t(-1);
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace

QString fromLocaleText(const char *text)
{
    const char *codeset = nl_langinfo(CODESET);
    if (!localeIsUtf8(codeset))
        if (const auto utf8 = convert("UTF-8", codeset, text))
            return QString::fromStdString(*utf8);
    return QString::fromUtf8(text);
}

QByteArray toLocaleText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const char *codeset = nl_langinfo(CODESET);
    if (!localeIsUtf8(codeset)) {
        const auto local =
            convert((std::string(codeset) + "//TRANSLIT").c_str(), "UTF-8", utf8.toStdString());
        if (local && !local->empty())
            return QByteArray::fromStdString(*local);
    }
    return utf8;
}

QString systemErrorText(int sysErrno)
{
    // strerror() words the reason in the locale's codeset.
    return fromLocaleText(std::strerror(sysErrno));
}

} // namespace velmarin::saving
