// SPDX-License-Identifier: MIT
// The interface's language, for the windows and the command line alike:
// Japanese (the texts as written) or English (velmarin_en.qm).
#pragma once

#include <QStringList>

#include <memory>
#include <optional>
#include <span>
#include <string>

class QTranslator;

namespace velmarin::command_line {

enum class Language { Japanese, English };

// The desktop's choice, as QLocale::system().uiLanguages() lists it:
// Japanese where Japanese comes first, English otherwise.
Language languageOfDesktop(const QStringList &uiLanguages);

// "ja" or "en", the values --language takes; nullopt for any other.
std::optional<Language> languageNamed(const QString &name);

// The value of the last --language=NAME (or --language NAME) among the
// arguments; nullopt if none is given.
std::optional<QString> languageArgument(std::span<const std::string> arguments);

// --language's value where it names a language, else the desktop's.
Language chooseLanguage(std::span<const std::string> arguments);

// Installs the translator of `language` into the running application, before
// any text is made; nothing for Japanese. The translator lives as long as
// the returned handle.
std::unique_ptr<QTranslator> installLanguage(Language language);

} // namespace velmarin::command_line
