// SPDX-License-Identifier: MIT
// Ctrl+F in the main window: the find field over the file list, finding as
// the user types across the three categories, and what it leaves behind.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

#include "data_folders.h"
#include "form_helpers.h"
#include "velmarin/main_window/find_field.h"
#include "velmarin/main_window/form1.h"

using velmarin::composition_data::CategoryId;
using velmarin::designed_forms::FileListBox;
using velmarin::main_window::FindField;
using velmarin::main_window::Form1;

namespace {

// A data file as the bundled ones are laid out: the name column (21 cells
// after the added space), the composition beside it; an empty name column
// ends the names.
QByteArray dataFile(const QString &japanese, const QString &english)
{
    const auto row = [](const QString &name, const char *composition) {
        int cells = 0;
        for (const QChar c : name)
            cells += c.unicode() < 0x80 ? 1 : 2;
        return (name + QString(qMax(1, 22 - cells), QLatin1Char(' ')) + QLatin1String(composition) +
                QStringLiteral("\r\n"))
            .toUtf8();
    };
    return row(japanese, "H   0.111894") + row(english, "O   0.888106") + "\r\n" +
           row(QStringLiteral("NIST"), "");
}

struct Fixture {
    int category;
    const char16_t *file, *japanese, *english;
};

// "water" is found once in each category.
const Fixture kFiles[] = {
    {1, u"01_水.txt", u"水", u"Water"},
    {1, u"02_肺.txt", u"肺", u"Lung"},
    {1, u"03_筋.txt", u"筋", u"Muscle"},
    {2, u"01_固体水.txt", u"固体水", u"Solid Water"},
    {2, u"02_アクリル PMMA.txt", u"アクリル", u"PMMA"},
    {3, u"01_水蒸気.txt", u"水蒸気", u"Water Vapour"},
    {3, u"07_フッ化リチウム LiF.txt", u"フッ化リチウム", u"Lithium Fluoride"},
};

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

QRadioButton *option(const Form1 &form, int category)
{
    return form.optionButton(CategoryId(category));
}

int visibleList(const Form1 &form)
{
    int visible = 0;
    for (int c = 1; c <= 3; ++c)
        if (form.fileList(CategoryId(c))->isVisible())
            visible = visible ? -1 : c;
    return visible;
}

// What the window shows: the checked option, the one visible list, its
// entries and chosen entry, and the panel's lines.
struct Shown {
    int checked = 0;
    int visible = 0;
    QStringList entries;
    QString chosen;
    QStringList panel;
    bool operator==(const Shown &) const = default;
};

Shown shown(const Form1 &form)
{
    Shown s;
    for (int c = 1; c <= 3; ++c)
        if (option(form, c)->isChecked())
            s.checked = c;
    s.visible = visibleList(form);
    if (s.visible > 0) {
        const FileListBox *list = form.fileList(CategoryId(s.visible));
        s.entries = entryTexts(list);
        s.chosen = QString::fromUtf8(list->fileName());
    }
    s.panel = form.panel()->printedLines();
    return s;
}

char *describe(const Shown &s)
{
    return QTest::toString(QStringLiteral("option %1, list %2, chosen '%3', panel [%4]")
                               .arg(s.checked)
                               .arg(s.visible)
                               .arg(s.chosen, s.panel.join(QLatin1Char('|'))));
}

} // namespace

namespace QTest {
template <> char *toString(const Shown &s)
{
    return describe(s);
}
} // namespace QTest

class FindFieldTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DataFolders> m_data;
    std::unique_ptr<Form1> m_form;

    bool start(std::unique_ptr<Form1> &form)
    {
        form = std::make_unique<Form1>();
        if (form->load())
            return false;
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
    // The open field; it is discarded when it closes.
    FindField *field() const
    {
        for (FindField *f : m_form->findChildren<FindField *>())
            if (f->isVisible())
                return f;
        return nullptr;
    }
    bool noField() const { return m_form->findChildren<FindField *>().isEmpty(); }
    QLineEdit *editor() const { return field()->editor(); }
    // Ctrl+F, and the folders read (in the background, so a slow machine may
    // take longer than open() waits).
    void ctrlF(QWidget *target)
    {
        QTest::keyClick(target, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!field() || !field()->isReading(), 30000);
    }
    // Text as an input method hands it over: all of it in one edit.
    void commit(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(editor(), &event);
    }
    // Ctrl+F from the panel, then the query typed.
    void find(const QString &query)
    {
        ctrlF(m_form->panel());
        for (const QChar c : query) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(editor(), QString(c));
            } else {
                // Japanese comes from the input method, committed character by character.
                commit(QString(c));
            }
        }
    }

private slots:

    void init()
    {
        m_data = std::make_unique<DataFolders>();
        QVERIFY(m_data->isValid());
        for (const Fixture &f : kFiles)
            QVERIFY(m_data->write(f.category, text(f.file),
                                  dataFile(text(f.japanese), text(f.english))));
        QVERIFY(start(m_form));
    }

    void cleanup()
    {
        m_form.reset();
        m_data.reset();
    }

    void opensFromEachKindOfControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("file list") << QStringLiteral("File1");
        QTest::newRow("option button") << QStringLiteral("Option2");
        QTest::newRow("command button") << QStringLiteral("Command1");
        QTest::newRow("data sources button") << QStringLiteral("Command2");
        QTest::newRow("composition panel") << QStringLiteral("Picture1");
        QTest::newRow("picture") << QStringLiteral("Picture2");
    }
    void opensFromEachKindOfControl()
    {
        QFETCH(QString, control);
        QWidget *target = m_form->control(control);
        QVERIFY(target);
        target->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(target->hasFocus());
        const Shown before = shown(*m_form);

        ctrlF(target);
        QVERIFY(field());
        QTRY_VERIFY(editor()->hasFocus());
        QCOMPARE(editor()->accessibleName(), QStringLiteral("検索"));
        QVERIFY(editor()->text().isEmpty());
        // Over the lower edge of the list, as wide as it.
        const QRect list = m_form->fileList(CategoryId::One)->geometry();
        QCOMPARE(field()->geometry().bottom(), list.bottom());
        QCOMPARE(field()->geometry().left(), list.left());
        QCOMPARE(field()->geometry().width(), list.width());
        QVERIFY(field()->height() < list.height() / 4);
        // Opening chooses nothing.
        QCOMPARE(shown(*m_form), before);
    }

    void nextPreviousAndWrapAcrossCategories()
    {
        find(QStringLiteral("water"));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int category;
            const char16_t *file, *name;
            int ordinal;
        } steps[] = {
            {Qt::Key_unknown, {}, 1, u"01_水.txt", u"水", 1}, // as typed
            {Qt::Key_Return, {}, 2, u"01_固体水.txt", u"固体水", 2},
            {Qt::Key_F3, {}, 3, u"01_水蒸気.txt", u"水蒸気", 3},
            {Qt::Key_Enter, {}, 1, u"01_水.txt", u"水", 1}, // wraps round
            {Qt::Key_Return, Qt::ShiftModifier, 3, u"01_水蒸気.txt", u"水蒸気", 3},
            {Qt::Key_F3, Qt::ShiftModifier, 2, u"01_固体水.txt", u"固体水", 2},
            {Qt::Key_F3, Qt::ShiftModifier, 1, u"01_水.txt", u"水", 1},
        };
        for (const auto &step : steps) {
            if (step.key != Qt::Key_unknown)
                QTest::keyClick(editor(), step.key, step.modifiers);
            const Shown now = shown(*m_form);
            const QString where = QStringLiteral("at %1").arg(text(step.file));
            QVERIFY2(now.checked == step.category && now.visible == step.category,
                     qPrintable(where));
            QCOMPARE(now.chosen, text(step.file));
            QVERIFY2(bodyLines(m_form->panel())
                         .value(0)
                         .startsWith(QLatin1Char(' ') + text(step.name) + QLatin1Char(' ')),
                     qPrintable(where));
            QCOMPARE(field()->status(), QStringLiteral("3 件中 %1 件目").arg(step.ordinal));
            QVERIFY(editor()->hasFocus());
        }
        // Ctrl+F in the open field keeps it and its query, ready to be typed over.
        FindField *open = field();
        ctrlF(editor());
        QCOMPARE(field(), open);
        QCOMPARE(editor()->selectedText(), QStringLiteral("water"));
    }

    // The switch and the choice are the option button's and the click's own.
    void matchIsWhatOptionAndClickGive_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("file");
        QTest::newRow("another category")
            << QStringLiteral("lif") << 3 << QStringLiteral("07_フッ化リチウム LiF.txt");
        QTest::newRow("same category") << QStringLiteral("肺") << 1 << QStringLiteral("02_肺.txt");
    }
    void matchIsWhatOptionAndClickGive()
    {
        QFETCH(QString, query);
        QFETCH(int, category);
        QFETCH(QString, file);
        // A file shown beforehand, in both windows.
        QVERIFY(clickEntry(m_form->fileList(CategoryId::One), 2));
        find(query);
        const Shown found = shown(*m_form);

        std::unique_ptr<Form1> other;
        QVERIFY(start(other));
        QVERIFY(clickEntry(other->fileList(CategoryId::One), 2));
        if (category != 1)
            clickOption(option(*other, category));
        QVERIFY(clickEntry(other->fileList(CategoryId(category)), file));
        const Shown clicked = shown(*other);

        QCOMPARE(found, clicked);
        QCOMPARE(found.chosen, file);
    }

    void filesAddedSinceStartUpAreFound_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("the shown category") << 1;
        QTest::newRow("another category") << 3;
    }
    void filesAddedSinceStartUpAreFound()
    {
        QFETCH(int, category);
        const QString name = QStringLiteral("09_追加.txt");
        QVERIFY(m_data->write(category, name,
                              dataFile(QStringLiteral("追加"), QStringLiteral("Added"))));
        QVERIFY(!entryTexts(m_form->fileList(CategoryId::One)).contains(name));

        find(QStringLiteral("added"));
        QCOMPARE(field()->status(), QStringLiteral("1 件中 1 件目"));
        const Shown now = shown(*m_form);
        QCOMPARE(now.checked, category);
        QCOMPARE(now.chosen, name);
        QCOMPARE(bodyLines(m_form->panel()).value(0).trimmed().left(2), QStringLiteral("追加"));
    }

    // Many files: the field opens at once and says how many are left to read,
    // a query typed meanwhile is answered when they are read, and the next
    // opening searches at once with what was read.
    void readsManyFilesInTheBackground()
    {
        for (int i = 1; i <= 30000; ++i)
            QVERIFY(m_data->write(
                2, QStringLiteral("%1_many.txt").arg(i),
                dataFile(QStringLiteral("多数 %1").arg(i),
                         i == 30000 ? QStringLiteral("Phantom Last") : QStringLiteral("Phantom"))));
        QTest::keyClick(m_form->panel(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field());
        QVERIFY(field()->isReading());
        QVERIFY2(field()->status().startsWith(QStringLiteral("読み込み中")),
                 qPrintable(field()->status()));
        QTRY_VERIFY(field()->status().contains(QStringLiteral("残り")));
        // The count beside the editor leaves it room to type in (the field is
        // as narrow as the list), and still says how many files are left.
        {
            const auto *count = field()->findChild<QLabel *>();
            QVERIFY(count);
            field()->layout()->activate();
            QVERIFY2(editor()->width() >= field()->width() / 2,
                     qPrintable(QStringLiteral("editor %1 of %2 px beside \"%3\"")
                                    .arg(editor()->width())
                                    .arg(field()->width())
                                    .arg(count->text())));
            QVERIFY2(
                QRegularExpression(QStringLiteral("残り \\d+ 件")).match(count->text()).hasMatch(),
                qPrintable(count->text()));
        }
        commit(QStringLiteral("phantom last"));
        QVERIFY(editor()->hasFocus());
        QTRY_COMPARE_WITH_TIMEOUT(field()->status(), QStringLiteral("1 件中 1 件目"), 60000);
        QVERIFY(!field()->isReading());
        QCOMPARE(shown(*m_form).chosen, QStringLiteral("30000_many.txt"));

        QTest::keyClick(editor(), Qt::Key_Escape);
        QTRY_VERIFY(noField());
        QTest::keyClick(m_form->panel(), Qt::Key_F, Qt::ControlModifier);
        commit(QStringLiteral("phantom last"));
        QCOMPARE(field()->status(), QStringLiteral("1 件中 1 件目"));
        QTRY_VERIFY_WITH_TIMEOUT(!field()->isReading(), 60000);
        QCOMPARE(field()->status(), QStringLiteral("1 件中 1 件目"));
    }

    // Files added before the chosen one since the last opening: once they are
    // read, find still starts from the chosen entry, not from where it stood
    // in the last opening's index.
    void startsFromTheChosenEntryAfterARereading()
    {
        ctrlF(m_form->panel());
        QTest::keyClick(editor(), Qt::Key_Escape);
        QTRY_VERIFY(noField());
        for (int i = 1; i <= 20000; ++i)
            QVERIFY(m_data->write(1, QStringLiteral("00_多数 %1.txt").arg(i),
                                  dataFile(QStringLiteral("多数"), QStringLiteral("Many"))));
        clickOption(option(*m_form, 2));
        QVERIFY(clickEntry(m_form->fileList(CategoryId::Two), QStringLiteral("01_固体水.txt")));

        QTest::keyClick(m_form->panel(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field());
        QTRY_VERIFY_WITH_TIMEOUT(!field()->isReading(), 60000);
        commit(QStringLiteral("water"));
        QCOMPARE(field()->status(), QStringLiteral("3 件中 2 件目"));
        QCOMPARE(shown(*m_form).chosen, QStringLiteral("01_固体水.txt"));
    }

    // A match down a long list is scrolled into view above the field, not
    // left under it at the list's lower edge: a jump far down, and steps
    // one entry at a time.
    void foundEntryIsNotUnderTheField()
    {
        for (int i = 10; i < 60; ++i)
            QVERIFY(m_data->write(1, QStringLiteral("%1_詰め物.txt").arg(i),
                                  dataFile(QStringLiteral("詰め物"), QStringLiteral("Filler"))));
        QVERIFY(m_data->write(1, QStringLiteral("90_標的.txt"),
                              dataFile(QStringLiteral("標的"), QStringLiteral("Target"))));
        const FileListBox *list = m_form->fileList(CategoryId::One);
        const auto check = [&] {
            QVERIFY(list->currentItem());
            const QRect entry = list->visualItemRect(list->currentItem());
            const QRect onForm(list->viewport()->mapTo(m_form.get(), entry.topLeft()),
                               entry.size());
            QVERIFY2(list->viewport()->rect().contains(entry),
                     qPrintable(list->currentItem()->text()));
            QVERIFY2(!onForm.intersects(field()->geometry()),
                     qPrintable(list->currentItem()->text()));
        };
        find(QStringLiteral("target"));
        QCOMPARE(list->fileName(), QByteArray("90_標的.txt"));
        check();
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(editor(), Qt::Key_Escape);
        QTRY_VERIFY(noField());

        QVERIFY(clickEntry(m_form->fileList(CategoryId::One), 1));
        find(QStringLiteral("filler"));
        for (int step = 0; step < 30; ++step) {
            check();
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(editor(), Qt::Key_F3);
        }
    }

    // A file gone since the field opened: the same report a click on it gives.
    void fileRemovedSinceOpening()
    {
        ErrorCatcher errors;
        ctrlF(m_form->panel());
        QVERIFY(m_data->remove(1, QStringLiteral("02_肺.txt")));
        QTest::keyClicks(editor(), QStringLiteral("lung"));
        QCOMPARE(errors.reports().size(), std::size_t(1));
        QCOMPARE(errors.reports().front().error.number,
                 velmarin::composition_data::ErrorNumber::FileNotFound);
        QCOMPARE(shown(*m_form).chosen, QStringLiteral("02_肺.txt"));
    }

    // A file that cannot be read when find chooses it: the report's modal box
    // takes the focus, which closes the field while the key that found the
    // file is still being handled. The field goes, the window goes on.
    void unreadableFileReportedInARealBox_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("typed") << false;
        QTest::newRow("next match") << true;
    }
    void unreadableFileReportedInARealBox()
    {
        QFETCH(bool, byReturn);
        int boxes = 0;
        velmarin::file_dialogs::setRuntimeErrorHandler(
            [this, &boxes](const velmarin::composition_data::FileError &, const QString &text) {
                QMessageBox box(QMessageBox::Critical, QStringLiteral("Velmarin"), text,
                                QMessageBox::Ok, m_form.get());
                // Closed once it is up and has the focus, and deferred
                // deletions had their turn in its event loop.
                QTimer::singleShot(100, &box, &QDialog::accept);
                box.exec();
                ++boxes;
            });
        const auto restore = qScopeGuard([] { velmarin::test_support::quietReports(); });
        // The shown list still holds the file removed after it was read.
        find(byReturn ? QStringLiteral("u") : QString());
        if (byReturn) {
            // "u": Lung first, then Muscle.
            QCOMPARE(shown(*m_form).chosen, QStringLiteral("02_肺.txt"));
            QVERIFY(m_data->remove(1, QStringLiteral("03_筋.txt")));
            QTest::keyClick(editor(), Qt::Key_Return);
        } else {
            QVERIFY(m_data->remove(1, QStringLiteral("02_肺.txt")));
            QTest::keyClicks(editor(), QStringLiteral("lung"));
        }
        QCOMPARE(boxes, 1);
        QTRY_VERIFY(noField());
        // The window goes on: find again.
        find(QStringLiteral("lif"));
        QCOMPARE(shown(*m_form).chosen, QStringLiteral("07_フッ化リチウム LiF.txt"));
    }

    void notFoundLeavesTheWindowAsItIs()
    {
        QVERIFY(clickEntry(m_form->fileList(CategoryId::One), 1));
        const Shown before = shown(*m_form);
        // A note line, the grouping prefix and the extension are no names.
        for (const char *query : {"nist", "01", "txt"}) {
            ctrlF(m_form->panel());
            editor()->clear();
            commit(QString::fromLatin1(query));
            QCOMPARE(field()->status(), QStringLiteral("見つかりません"));
            QCOMPARE(shown(*m_form), before);
            QTest::keyClick(editor(), Qt::Key_Return);
            QCOMPARE(shown(*m_form), before);
        }
    }

    void escapeAndClickElsewhereKeepTheShownFile()
    {
        find(QStringLiteral("lif"));
        const Shown found = shown(*m_form);
        QCOMPARE(found.chosen, QStringLiteral("07_フッ化リチウム LiF.txt"));

        QTest::keyClick(editor(), Qt::Key_Escape);
        QVERIFY(!field());
        QTRY_VERIFY(noField());
        QCOMPARE(shown(*m_form), found);
        // The keyboard goes on in the list, at the found entry.
        QTRY_VERIFY(m_form->fileList(CategoryId::Three)->hasFocus());

        find(QStringLiteral("lung"));
        const Shown lung = shown(*m_form);
        QCOMPARE(lung.chosen, QStringLiteral("02_肺.txt"));
        QTest::mouseClick(m_form->panel(), Qt::LeftButton, {}, QPoint(200, 200));
        QVERIFY(!field());
        QTRY_VERIFY(noField());
        QCOMPARE(shown(*m_form), lung);

        // Opened again, it starts empty and reads the folders afresh.
        ctrlF(m_form->fileList(CategoryId::One));
        QVERIFY(field());
        QVERIFY(editor()->text().isEmpty());
        QVERIFY(field()->status().isEmpty());
        QCOMPARE(shown(*m_form), lung);
    }
};

VELMARIN_WIDGET_TEST_MAIN(FindFieldTest)
#include "tst_find_field.moc"
