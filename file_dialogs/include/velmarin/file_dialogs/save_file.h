// SPDX-License-Identifier: MIT
// Telling the user why a file could not be saved. The saving itself is
// saving::saveFile, which the command line shares.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>

#include "velmarin/saving/save_file.h"

namespace velmarin::file_dialogs {

// `name` fit to be a file's, as a save dialog suggests it: what a file name
// here or on other systems cannot hold (/ \ : * ? " < > |, control characters
// such as the line break of a two-line title) becomes "_".
QString fileNameFrom(QString name);

// "PATH に保存できませんでした。" and the reason on the next line.
QString saveFailureText(const QString &path, const saving::SaveFailure &failure);

// Writes the failure to standard error and shows it in a warning box over
// `parent` (or hands it to the handler set below).
void reportSaveFailure(QWidget *parent, const QString &path, const saving::SaveFailure &failure);

// Saves through saving::saveFile and reports a failure over `parent`; true
// when the file is saved.
bool saveOrReport(QWidget *parent, const QString &path, std::string_view bytes);

// Saves through saving::saveFile; false, with the reason in `reason` where
// one is asked for, when the file could not be saved.
bool saveWithReason(const QString &path, std::string_view bytes, QString *reason);

// A shown table saved as CSV: asks for the file (`title`, the suggested name,
// the CSV filter) and hands the path to `save`, which says why it could not
// save; that reason is reported over `parent`.
using CsvSaver = std::function<bool(const QString &path, QString *reason)>;
void askAndSaveCsv(QWidget *parent, const QString &title, const QString &suggested,
                   const CsvSaver &save);

// A material definition or table exported to a file in a form (MCNP, CSV,
// ...): asks `choosePath` for the file, with the title "LABEL の形で保存",
// the suggested name BASE.SUFFIX and the filter "LABEL (*.SUFFIX)"; saves
// `bytes` there and reports a failure over `parent`. True when a file was
// saved; false when none was chosen or it could not be saved.
using SavePathChooser =
    std::function<QString(const QString &title, const QString &suggested, const QString &filter)>;
bool exportToFile(QWidget *parent, std::string_view label, std::string_view suffix,
                  const QString &base, std::string_view bytes, const SavePathChooser &choosePath);

// Takes the report in place of the box (where there is no screen to show one;
// a test that reads it); pass an empty function to restore the box.
using SaveFailureHandler = std::function<void(const QString &text)>;
void setSaveFailureHandler(SaveFailureHandler handler);

} // namespace velmarin::file_dialogs
