// SPDX-License-Identifier: MIT
// The run-time error report: error number, a Japanese description and the
// path, in a modal message box.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "velmarin/composition_data/errors.h"

namespace velmarin::file_dialogs {

QString errorDescription(composition_data::ErrorNumber number);

// The system's reason for an error number (strerror) in the locale's language.
QString systemErrorText(int sysErrno);

// Text for the terminal, in the locale's codeset.
QByteArray toLocaleText(const QString &text);

// The full text of the report; `detail` (may be empty) goes on a line of its own.
QString runtimeErrorText(const composition_data::FileError &error, const QString &detail = {});

// Shows the report (modal) and writes it to standard error.
void reportRuntimeError(QWidget *parent, const composition_data::FileError &error,
                        const QString &detail = {});

// Takes the report in place of the modal box (where there is no screen to
// show one; a test that reads it); pass an empty function to restore the box.
using RuntimeErrorHandler =
    std::function<void(const composition_data::FileError &, const QString &text)>;
void setRuntimeErrorHandler(RuntimeErrorHandler handler);

} // namespace velmarin::file_dialogs
