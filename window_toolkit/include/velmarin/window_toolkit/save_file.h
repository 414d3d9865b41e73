// SPDX-License-Identifier: MIT
// Telling the user why a file could not be saved. The saving itself is
// saving::saveFile, which the command line shares.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "velmarin/saving/save_file.h"

namespace velmarin::window_toolkit {

// "PATH に保存できませんでした。" and the reason on the next line.
QString saveFailureText(const QString &path, const saving::SaveFailure &failure);

// Shows the failure in a warning box over `parent` and writes it to standard
// error; on a platform without a screen only the latter.
void reportSaveFailure(QWidget *parent, const QString &path, const saving::SaveFailure &failure);

// Saves through saving::saveFile and reports a failure over `parent`; true
// when the file is saved.
bool saveOrReport(QWidget *parent, const QString &path, std::string_view bytes);

// Tests replace the box; pass an empty function to restore it.
using SaveFailureHandler = std::function<void(const QString &text)>;
void setSaveFailureHandler(SaveFailureHandler handler);

} // namespace velmarin::window_toolkit
