// SPDX-License-Identifier: MIT
#include "velmarin/window_toolkit/runtime_error.h"

#include "velmarin/saving/system_error.h"
#include "velmarin/window_toolkit/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <string>

#include <iconv.h>
#include <langinfo.h>

namespace velmarin::window_toolkit {

using composition_data::ErrorNumber;

namespace {
RuntimeErrorHandler &handlerSlot()
{
    static RuntimeErrorHandler handler;
    return handler;
}

// Qt 6 takes the "local 8-bit" encoding to be UTF-8 on every Unix, whatever
// the locale says; a terminal under EUC-JP or Shift_JIS reads its own
// encoding, so text for it goes through iconv.
std::string convert(const char *to, const char *from, const std::string &in)
{
    const iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return {};
    std::string out(in.size() * 4 + 16, '\0');
    char *src = const_cast<char *>(in.data());
    std::size_t srcLeft = in.size();
    char *dst = out.data();
    std::size_t dstLeft = out.size();
    const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != std::size_t(-1) &&
                    iconv(cd, nullptr, nullptr, &dst, &dstLeft) != std::size_t(-1);
    iconv_close(cd);
    if (!ok)
        return {};
    out.resize(out.size() - dstLeft);
    return out;
}

bool localeIsUtf8(const char *codeset)
{
    return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
}

// Text for the terminal, in the locale's encoding.
QByteArray toLocale(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const char *codeset = nl_langinfo(CODESET);
    if (!localeIsUtf8(codeset)) {
        const std::string local =
            convert((std::string(codeset) + "//TRANSLIT").c_str(), "UTF-8", utf8.toStdString());
        if (!local.empty())
            return QByteArray::fromStdString(local);
    }
    return utf8;
}
} // namespace

QString systemErrorText(int sysErrno)
{
    return saving::systemErrorText(sysErrno);
}

QByteArray toLocaleText(const QString &text)
{
    return toLocale(text);
}

QString errorDescription(ErrorNumber number)
{
    return qs(composition_data::errorDescription(number));
}

QString runtimeErrorText(const composition_data::FileError &error, const QString &detail)
{
    QString text = QStringLiteral("実行時エラー '%1':\n\n%2\n\n%3")
                       .arg(int(error.number))
                       .arg(window_toolkit::errorDescription(error.number),
                            QFile::decodeName(QByteArray::fromStdString(error.path)));
    if (error.sysErrno != 0)
        text += QStringLiteral("\n(%1)").arg(systemErrorText(error.sysErrno));
    else if (!error.reason.empty())
        text += QStringLiteral("\n(%1)").arg(QString::fromStdString(error.reason));
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    return text;
}

void reportRuntimeError(QWidget *parent, const composition_data::FileError &error,
                        const QString &detail)
{
    const QString text = runtimeErrorText(error, detail);
    std::fprintf(stderr, "velmarin: %s\n", toLocale(text.simplified()).constData());
    if (const RuntimeErrorHandler &handler = handlerSlot()) {
        handler(error, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    // A designed form takes the focus back itself when its box closes.
    box.exec();
}

void setRuntimeErrorHandler(RuntimeErrorHandler handler)
{
    handlerSlot() = std::move(handler);
}

} // namespace velmarin::window_toolkit
