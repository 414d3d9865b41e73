// SPDX-License-Identifier: MIT
#include "velmarin/command_line/language.h"

#include "arguments.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace velmarin::command_line {

Language languageOfDesktop(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::English;
    // "ja", "ja-JP", "ja_JP.UTF-8", "ja-Jpan-JP": the language is the first part.
    const QString first =
        uiLanguages.constFirst().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return first.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0 ? Language::Japanese
                                                                        : Language::English;
}

std::optional<Language> languageNamed(const QString &name)
{
    if (name == QLatin1String("ja"))
        return Language::Japanese;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

std::optional<QString> languageArgument(std::span<const std::string> arguments)
{
    std::optional<QString> value;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const QString argument = fromArgument(arguments[i]);
        if (argument == QLatin1String("--"))
            break; // what follows is files
        for (const QLatin1String option :
             {QLatin1String("--language"), QLatin1String("-language")}) {
            if (argument == option && i + 1 < arguments.size())
                value = fromArgument(arguments[++i]);
            else if (argument.startsWith(option + QLatin1Char('=')))
                value = argument.mid(option.size() + 1);
            else
                continue;
            break;
        }
    }
    return value;
}

Language chooseLanguage(std::span<const std::string> arguments)
{
    if (const std::optional<QString> name = languageArgument(arguments))
        if (const std::optional<Language> language = languageNamed(*name))
            return *language;
    return languageOfDesktop(QLocale::system().uiLanguages());
}

std::unique_ptr<QTranslator> installLanguage(Language language)
{
    if (language == Language::Japanese)
        return nullptr;
    // Built into the program (translations/CMakeLists.txt).
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/velmarin_en.qm")))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace velmarin::command_line
