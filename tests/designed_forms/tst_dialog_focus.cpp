// SPDX-License-Identifier: MIT
// Where the focus goes when a dialog closes: to the window that opened it.
// A designed form takes the focus back from its own dialogs and windows
// (it is out of the taskbar), never from a dialog of one of its windows.
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "velmarin/designed_forms/designed_form.h"
#include "widget_test_main.h"

using namespace velmarin::designed_forms;

namespace {

constexpr FormDesign kForm{"Form", 3000, 2000, {u"メイリオ", 12, Charset::ShiftJis}};
constexpr ControlDesign kControls[] = {
    {ControlKind::TextBox, "Text1", nullptr, {120, 120, 2000, 360}, "", {}, {}, {}, 0},
};

// A window the form opens (a data window), with a field of its own.
struct ChildWindow : QWidget {
    explicit ChildWindow(QWidget *parent) : QWidget(parent, Qt::Window), field(new QLineEdit(this))
    {
        (new QVBoxLayout(this))->addWidget(field);
        resize(300, 200);
    }
    QLineEdit *field;
};

// Closes the modal dialog once it is up, as Escape, Cancel or Save would.
void closeWhenShown()
{
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QApplication::activeModalWidget()->close();
    });
}

} // namespace

class DialogFocusTest : public QObject {
    Q_OBJECT

private slots:
    void dialogOfAChildWindowGivesTheFocusBackToIt_data()
    {
        QTest::addColumn<bool>("messageBox");
        QTest::newRow("dialog") << false;
        QTest::newRow("message box") << true;
    }
    void dialogOfAChildWindowGivesTheFocusBackToIt()
    {
        QFETCH(bool, messageBox);
        DesignedForm form(kForm, kControls);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *window = new ChildWindow(&form);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->field->setFocus();

        closeWhenShown();
        if (messageBox) {
            QMessageBox::warning(window, QStringLiteral("保存できませんでした"),
                                 QStringLiteral("理由"));
        } else {
            QDialog dialog(window);
            dialog.exec();
        }
        // The window manager hands the focus on; here, the test does what it would.
        window->activateWindow();
        // The form's rule runs once the dialog is gone: let it.
        QTest::qWait(50);
        QVERIFY(window->isActiveWindow());
        QVERIFY(!form.isActiveWindow());
        QTRY_VERIFY(window->field->hasFocus());
    }

    // The form's own rule stays: its dialogs and its windows hand it the focus.
    void formTakesTheFocusBackFromWhatItOpened_data()
    {
        QTest::addColumn<bool>("dialogOfTheForm");
        QTest::newRow("the form's dialog") << true;
        QTest::newRow("the form's window") << false;
    }
    void formTakesTheFocusBackFromWhatItOpened()
    {
        QFETCH(bool, dialogOfTheForm);
        DesignedForm form(kForm, kControls);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *other = new QWidget(nullptr, Qt::Window);
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        if (dialogOfTheForm) {
            closeWhenShown();
            QDialog dialog(&form);
            dialog.exec();
            // A window manager would hand the focus on to whatever was last active.
            other->activateWindow();
        } else {
            auto *window = new ChildWindow(&form);
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            other->activateWindow();
            window->close();
        }
        QTRY_VERIFY(form.isActiveWindow());
        other->close();
    }
};

VELMARIN_WIDGET_TEST_MAIN(DialogFocusTest)
#include "tst_dialog_focus.moc"
