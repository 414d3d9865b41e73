// SPDX-License-Identifier: MIT
// A German locale, whose decimal point is a comma, made for the test alone:
// compiled into a private folder (nothing is installed) and in force while
// the object lives.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

#include "temp_dir.h"

namespace velmarin::test_support {

class CommaLocale {
public:
    CommaLocale()
    {
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + m_folder / "de_DE.UTF-8" + "' 2>&1";
        const int built = std::system(command.c_str());
        ::setenv("LOCPATH", m_folder.path().c_str(), 1);
        m_active = built == 0 && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;

    // False when localedef could not make it (the package locales is missing).
    bool active() const { return m_active; }

private:
    TempDir m_folder;
    bool m_active = false;
};

} // namespace velmarin::test_support
