// SPDX-License-Identifier: MIT
// The main of a Qt Test program of the windows. On the offscreen platform
// nobody could see, let alone answer, one of the program's boxes (a file that
// cannot be read, a save that failed); it would block for ever. The program
// writes each report on standard error before it shows its box, so the tests
// take that and show none. A test that reads the reports sets its own handler
// and puts these back after (ErrorCatcher, SaveReports).
#pragma once

#include <QStringList>
#include <QTest>

#include "velmarin/composition_data/errors.h"
#include "velmarin/file_dialogs/runtime_error.h"
#include "velmarin/file_dialogs/save_file.h"

namespace velmarin::test_support {

inline void quietReports()
{
    file_dialogs::setRuntimeErrorHandler(
        [](const composition_data::FileError &, const QString &) {});
    file_dialogs::setSaveFailureHandler([](const QString &) {});
}

// The texts of the save failures reported while it lives.
class SaveReports {
public:
    SaveReports()
    {
        file_dialogs::setSaveFailureHandler([this](const QString &text) { m_texts << text; });
    }
    ~SaveReports() { quietReports(); }
    SaveReports(const SaveReports &) = delete;
    SaveReports &operator=(const SaveReports &) = delete;

    const QStringList &texts() const { return m_texts; }

private:
    QStringList m_texts;
};

} // namespace velmarin::test_support

// QTEST_MAIN, with the reports kept off the screen.
#define VELMARIN_WIDGET_TEST_MAIN(TestObject)                                                      \
    QTEST_MAIN_WRAPPER(TestObject, velmarin::test_support::quietReports(); QTEST_MAIN_SETUP())
