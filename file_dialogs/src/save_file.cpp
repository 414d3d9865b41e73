// SPDX-License-Identifier: MIT
#include "velmarin/file_dialogs/save_file.h"

#include "velmarin/designed_forms/text.h"
#include "velmarin/file_dialogs/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>

namespace velmarin::file_dialogs {

using designed_forms::qs;

namespace {

SaveFailureHandler &handlerSlot()
{
    static SaveFailureHandler handler;
    return handler;
}

} // namespace

QString fileNameFrom(QString name)
{
    for (QChar &c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name;
}

QString saveFailureText(const QString &path, const saving::SaveFailure &failure)
{
    return QCoreApplication::translate("velmarin::file_dialogs", "%1 に保存できませんでした。\n%2")
        .arg(QDir::toNativeSeparators(path), failure.reason);
}

void reportSaveFailure(QWidget *parent, const QString &path, const saving::SaveFailure &failure)
{
    const QString text = saveFailureText(path, failure);
    std::fprintf(stderr, "velmarin: %s\n", toLocaleText(text.simplified()).constData());
    if (const SaveFailureHandler &handler = handlerSlot()) {
        handler(text);
        return;
    }
    QMessageBox::warning(
        parent, QCoreApplication::translate("velmarin::file_dialogs", "保存できませんでした"),
        text);
}

bool saveOrReport(QWidget *parent, const QString &path, std::string_view bytes)
{
    const std::optional<saving::SaveFailure> failure = saving::saveFile(path, bytes);
    if (failure)
        reportSaveFailure(parent, path, *failure);
    return !failure;
}

bool saveWithReason(const QString &path, std::string_view bytes, QString *reason)
{
    const std::optional<saving::SaveFailure> failure = saving::saveFile(path, bytes);
    if (failure && reason)
        *reason = failure->reason;
    return !failure;
}

void askAndSaveCsv(QWidget *parent, const QString &title, const QString &suggested,
                   const CsvSaver &save)
{
    const QString path =
        QFileDialog::getSaveFileName(parent, title, suggested, QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!save(path, &reason))
        reportSaveFailure(parent, path, {0, reason});
}

bool exportToFile(QWidget *parent, std::string_view label, std::string_view suffix,
                  const QString &base, std::string_view bytes, const SavePathChooser &choosePath)
{
    const QString path = choosePath(
        QCoreApplication::translate("velmarin::file_dialogs", "%1 の形で保存").arg(qs(label)),
        base + QLatin1Char('.') + qs(suffix),
        QStringLiteral("%1 (*.%2)").arg(qs(label), qs(suffix)));
    return !path.isEmpty() && saveOrReport(parent, path, bytes);
}

void setSaveFailureHandler(SaveFailureHandler handler)
{
    handlerSlot() = std::move(handler);
}

} // namespace velmarin::file_dialogs
