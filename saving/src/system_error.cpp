// SPDX-License-Identifier: MIT
#include "velmarin/saving/system_error.h"

#include <cstring>
#include <string>

#include <iconv.h>
#include <langinfo.h>

namespace velmarin::saving {

QString systemErrorText(int sysErrno)
{
    // Qt 6 takes the "local 8-bit" encoding to be UTF-8 on every Unix,
    // whatever the locale says; the C library words strerror() in the
    // locale's own codeset (EUC-JP or Shift_JIS in some Japanese set-ups).
    const char *text = std::strerror(sysErrno);
    const char *codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0)
        return QString::fromUtf8(text);
    const iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd == iconv_t(-1))
        return QString::fromUtf8(text);
    std::string in(text);
    std::string out(in.size() * 4 + 16, '\0');
    char *src = in.data();
    std::size_t srcLeft = in.size();
    char *dst = out.data();
    std::size_t dstLeft = out.size();
    const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != std::size_t(-1) &&
                    iconv(cd, nullptr, nullptr, &dst, &dstLeft) != std::size_t(-1);
    iconv_close(cd);
    if (!ok)
        return QString::fromUtf8(text);
    out.resize(out.size() - dstLeft);
    return QString::fromStdString(out);
}

} // namespace velmarin::saving
