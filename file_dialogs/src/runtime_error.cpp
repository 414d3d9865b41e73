// SPDX-License-Identifier: MIT
#include "velmarin/file_dialogs/runtime_error.h"

#include "velmarin/designed_forms/text.h"
#include "velmarin/reading_errors/reading_errors.h"
#include "velmarin/saving/system_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

#include <cstdio>
#include <string>

namespace velmarin::file_dialogs {

using composition_data::ErrorNumber;
using designed_forms::qs;

namespace {

RuntimeErrorHandler &handlerSlot()
{
    static RuntimeErrorHandler handler;
    return handler;
}

} // namespace

QString systemErrorText(int sysErrno)
{
    return saving::systemErrorText(sysErrno);
}

QByteArray toLocaleText(const QString &text)
{
    return saving::toLocaleText(text);
}

QString errorDescription(ErrorNumber number)
{
    return reading_errors::describe(number);
}

QString runtimeErrorText(const composition_data::FileError &error, const QString &detail)
{
    QString text =
        QCoreApplication::translate("velmarin::file_dialogs", "実行時エラー '%1':\n\n%2\n\n%3")
            .arg(int(error.number))
            .arg(file_dialogs::errorDescription(error.number),
                 QFile::decodeName(QByteArray::fromStdString(error.path)));
    if (error.sysErrno != 0)
        text += QStringLiteral("\n(%1)").arg(systemErrorText(error.sysErrno));
    else if (error.kind != composition_data::FileKind::Regular)
        text += QStringLiteral("\n(%1)").arg(reading_errors::notRegular(error.kind));
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    return text;
}

void reportRuntimeError(QWidget *parent, const composition_data::FileError &error,
                        const QString &detail)
{
    const QString text = runtimeErrorText(error, detail);
    std::fprintf(stderr, "velmarin: %s\n", toLocaleText(text.simplified()).constData());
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

} // namespace velmarin::file_dialogs
