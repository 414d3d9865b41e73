// SPDX-License-Identifier: MIT
// The interface's language: the desktop's list, --language, and which wins.
#include "velmarin/command_line/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmarin::command_line::Language;

TEST(Language, FollowsTheFirstOfTheDesktopsLanguages)
{
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{QStringLiteral("ja-JP"), QStringLiteral("ja-Jpan-JP"), QStringLiteral("ja")},
         Language::Japanese},
        {{QStringLiteral("ja")}, Language::Japanese},
        {{QStringLiteral("JA_jp")}, Language::Japanese},
        // Japanese second: the desktop asks for English first.
        {{QStringLiteral("en"), QStringLiteral("en-US"), QStringLiteral("ja")}, Language::English},
        {{QStringLiteral("en-US")}, Language::English},
        // Neither: English, the one translation there is.
        {{QStringLiteral("de-DE"), QStringLiteral("ja-JP")}, Language::English},
        {{QStringLiteral("C")}, Language::English},
        {{}, Language::English},
        // A language whose code only starts like Japanese's.
        {{QStringLiteral("jv-ID")}, Language::English},
        {{QStringLiteral("jam")}, Language::English},
    };
    for (const auto &c : cases)
        EXPECT_EQ(velmarin::command_line::languageOfDesktop(c.uiLanguages), c.expected)
            << c.uiLanguages.join(QLatin1Char(',')).toStdString();
}

TEST(Language, ArgumentNamesJaOrEnOnly)
{
    EXPECT_EQ(velmarin::command_line::languageNamed(QStringLiteral("ja")), Language::Japanese);
    EXPECT_EQ(velmarin::command_line::languageNamed(QStringLiteral("en")), Language::English);
    for (const char *other : {"", "JA", "english", "ja_JP", "fr", " en"})
        EXPECT_FALSE(velmarin::command_line::languageNamed(QString::fromLatin1(other))) << other;
}

TEST(Language, ArgumentIsFoundInEveryForm)
{
    const struct {
        std::vector<std::string> arguments;
        std::optional<QString> expected;
    } cases[] = {
        {{"velmarin"}, std::nullopt},
        {{"velmarin", "--language=en"}, QStringLiteral("en")},
        {{"velmarin", "--language", "en", "--find=x"}, QStringLiteral("en")},
        {{"velmarin", "-language=ja"}, QStringLiteral("ja")},
        {{"velmarin", "--language=xx"}, QStringLiteral("xx")},
        // The last one given (the parser refuses the two later).
        {{"velmarin", "--language=ja", "--language=en"}, QStringLiteral("en")},
        // A value with no option name before it is no choice.
        {{"velmarin", "--language"}, std::nullopt},
        {{"velmarin", "--languages=en"}, std::nullopt},
        // After "--", a file named so.
        {{"velmarin", "--export=tsv", "--", "--language=en"}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(velmarin::command_line::languageArgument(c.arguments), c.expected)
            << c.arguments.back();
}

TEST(Language, ArgumentOverridesTheDesktop)
{
    // What the desktop says is this machine's; a valid --language wins over it.
    const Language desktop =
        velmarin::command_line::chooseLanguage(std::vector<std::string>{"velmarin"});
    EXPECT_EQ(velmarin::command_line::chooseLanguage(
                  std::vector<std::string>{"velmarin", "--language=en"}),
              Language::English);
    EXPECT_EQ(velmarin::command_line::chooseLanguage(
                  std::vector<std::string>{"velmarin", "--language=ja"}),
              Language::Japanese);
    // An unknown value leaves the desktop's choice (the usage error is said in it).
    EXPECT_EQ(velmarin::command_line::chooseLanguage(
                  std::vector<std::string>{"velmarin", "--language=fr"}),
              desktop);
}

} // namespace
