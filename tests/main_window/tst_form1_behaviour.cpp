// SPDX-License-Identifier: MIT
// The main window as the user meets it: start-up state, category switching,
// files shown in the panel, read errors, keyboard use and leaving the program.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

#include "data_folders.h"
#include "form_helpers.h"
#include "velmarin/main_window/form1.h"
#include "velmarin/references_window/data_references.h"

using velmarin::composition_data::CategoryId;
using velmarin::composition_data::ErrorNumber;
using velmarin::designed_forms::FileListBox;
using velmarin::designed_forms::PictureBox;
using velmarin::main_window::Form1;

namespace {

// A short table in the layout of the real data: a name line, then element
// and weight fraction lines; CR LF line ends.
const QByteArray kWater = QByteArrayLiteral("Water\r\nH  0.111894\r\nO  0.888106\r\n");
const QStringList kWaterLines{QStringLiteral(" Water"), QStringLiteral(" H  0.111894"),
                              QStringLiteral(" O  0.888106")};
const QByteArray kAir = QByteArrayLiteral("Air\r\nN  0.755\r\n");

QRadioButton *option(const Form1 &form, int category)
{
    return form.optionButton(CategoryId(category));
}

bool onlyVisibleList(const Form1 &form, CategoryId id)
{
    for (CategoryId other : {CategoryId::One, CategoryId::Two, CategoryId::Three}) {
        if (form.fileList(other)->isVisible() != (other == id))
            return false;
    }
    return true;
}

QImage snapshot(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class Form1Behaviour : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DataFolders> m_data;
    std::unique_ptr<Form1> m_form;

    // Builds, loads and shows the window on the current fixture.
    bool start()
    {
        m_form = std::make_unique<Form1>();
        if (m_form->load())
            return false;
        m_form->show();
        return QTest::qWaitForWindowExposed(m_form.get());
    }
    FileListBox *list(int category) const
    {
        return m_form->fileList(static_cast<CategoryId>(category));
    }
    PictureBox *panel() const { return m_form->panel(); }

private slots:

    void init()
    {
        m_data = std::make_unique<DataFolders>();
        QVERIFY(m_data->isValid());
    }

    void cleanup()
    {
        m_form.reset();
        m_data.reset();
        QLocale::setDefault(QLocale::c());
    }

    void startUpState()
    {
        for (const char *name : {"10.txt", "2.txt", "1.txt"})
            QVERIFY(m_data->write(1, QString::fromLatin1(name), kWater));
        QVERIFY(m_data->write(2, QStringLiteral("phantom.txt"), kAir));
        QVERIFY(start());

        QVERIFY(option(*m_form, 1)->isChecked());
        QVERIFY(!option(*m_form, 2)->isChecked());
        QVERIFY(!option(*m_form, 3)->isChecked());
        QVERIFY(onlyVisibleList(*m_form, CategoryId::One));
        QCOMPARE(entryTexts(list(1)), (QStringList{QStringLiteral("1.txt"), QStringLiteral("2.txt"),
                                                   QStringLiteral("10.txt")}));
        QVERIFY(list(1)->selectedItems().isEmpty());
        QVERIFY(list(1)->fileName().isEmpty());
        QVERIFY(panel()->printedLines().isEmpty());
        QVERIFY(m_form->controls().Label1->isVisible());
    }

    // A name too long for the list is cut short on screen; hovering shows it whole.
    void longNameTooltip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("fits") << QStringLiteral("01_水.txt") << false;
        QTest::newRow("cut short")
            << QStringLiteral("02_水代替物質 RW-1 ポリエチレン系 とても長い名前の試験.txt") << true;
        // The longest names of the bundled data, and a short one of its elements.
        QTest::newRow("bundled ICRP 110 medium")
            << QStringLiteral("42_上腕骨・大腿骨上半部 髄腔 ICRP 110 AF.txt") << true;
        QTest::newRow("bundled crystal")
            << QStringLiteral("08_ガドリニウムアルミニウムガリウムガーネット GAGG.txt") << true;
        QTest::newRow("bundled element") << QStringLiteral("19_元素 001 水素 H.txt") << false;
    }
    void longNameTooltip()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QVERIFY(m_data->write(1, name, kWater));
        QVERIFY(start());
        // Qt shows tooltips in the active window only.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        FileListBox *files = list(1);
        const QRect cell = files->visualItemRect(files->item(0));
        QHelpEvent hover(QEvent::ToolTip, cell.center(),
                         files->viewport()->mapToGlobal(cell.center()));
        QToolTip::hideText();
        QApplication::sendEvent(files->viewport(), &hover);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shown ? name : QString());
        QToolTip::hideText();
    }

    void startUpFailsWithoutFolder_data()
    {
        QTest::addColumn<int>("missing");
        QTest::newRow("Data-1") << 1;
        QTest::newRow("Data-2") << 2;
        QTest::newRow("Data-3") << 3;
    }
    void startUpFailsWithoutFolder()
    {
        QFETCH(int, missing);
        QVERIFY(QDir(m_data->root()).rmdir(DataFolders::folder(missing)));
        Form1 form;
        const auto error = form.load();
        QVERIFY(error.has_value());
        QCOMPARE(error->number, ErrorNumber::PathNotFound);
        QVERIFY(QString::fromStdString(error->path).contains(DataFolders::folder(missing)));
    }

    // The order must not depend on the user's locale settings, the C locale
    // of a bare session included.
    void naturalOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void naturalOrder()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const QStringList expected{QStringLiteral("1_water.txt"), QStringLiteral("2_air.txt"),
                                   QStringLiteral("9_bone.txt"),  QStringLiteral("10_lung.txt"),
                                   QStringLiteral("21_fat.txt"),  QStringLiteral("100_skin.txt")};
        for (const QString &name : expected)
            QVERIFY(m_data->write(1, name, kWater));
        QVERIFY(start());
        QCOMPARE(entryTexts(list(1)), expected);
    }

    void hiddenFilesAndFoldersAreNotListed()
    {
        QVERIFY(m_data->write(2, QStringLiteral("a.txt"), kAir));
        QVERIFY(m_data->write(2, QStringLiteral(".hidden.txt"), kAir));
        QVERIFY(m_data->write(2, QStringLiteral(".DS_Store"), kAir));
        QVERIFY(m_data->makeFolder(2, QStringLiteral("sub")));
        QVERIFY(m_data->write(2, QStringLiteral("sub/inner.txt"), kAir));
        QVERIFY(m_data->makeFifo(2, QStringLiteral("pipe")));
        QVERIFY(start());
        clickOption(option(*m_form, 2));
        QCOMPARE(entryTexts(list(2)), QStringList{QStringLiteral("a.txt")});
    }

    void switchingEmptiesPanelAndRereadsFolder()
    {
        QVERIFY(m_data->write(1, QStringLiteral("water.txt"), kWater));
        QVERIFY(m_data->write(2, QStringLiteral("air.txt"), kAir));
        QVERIFY(start());

        QVERIFY(clickEntry(list(1), 0));
        QCOMPARE(bodyLines(panel()), kWaterLines);

        // Files that arrive while the program runs show up at the next switch.
        QVERIFY(m_data->write(2, QStringLiteral("added.txt"), kAir));
        QVERIFY(m_data->write(1, QStringLiteral("also.txt"), kAir));
        clickOption(option(*m_form, 2));
        QVERIFY(option(*m_form, 2)->isChecked());
        QVERIFY(onlyVisibleList(*m_form, CategoryId::Two));
        QVERIFY(panel()->printedLines().isEmpty());
        QCOMPARE(entryTexts(list(2)),
                 (QStringList{QStringLiteral("added.txt"), QStringLiteral("air.txt")}));
        QVERIFY(list(2)->selectedItems().isEmpty());

        clickOption(option(*m_form, 1));
        QVERIFY(onlyVisibleList(*m_form, CategoryId::One));
        QCOMPARE(entryTexts(list(1)),
                 (QStringList{QStringLiteral("also.txt"), QStringLiteral("water.txt")}));
        QVERIFY(list(1)->selectedItems().isEmpty());
        QVERIFY(panel()->printedLines().isEmpty());

        // The entry chosen before the switch can be chosen again.
        QVERIFY(clickEntry(list(1), QStringLiteral("water.txt")));
        QCOMPARE(bodyLines(panel()), kWaterLines);
    }

    void emptyFolderGivesEmptyList()
    {
        QVERIFY(m_data->write(1, QStringLiteral("water.txt"), kWater));
        QVERIFY(start());
        QVERIFY(clickEntry(list(1), 0));
        clickOption(option(*m_form, 3));
        QVERIFY(onlyVisibleList(*m_form, CategoryId::Three));
        QCOMPARE(list(3)->count(), 0);
        QVERIFY(panel()->printedLines().isEmpty());
        // Clicking into the empty list chooses nothing.
        QTest::mouseClick(list(3)->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(panel()->printedLines().isEmpty());
    }

    // Arrow keys in the category frame move the choice like a click does.
    void switchingByArrowKey()
    {
        QVERIFY(m_data->write(2, QStringLiteral("air.txt"), kAir));
        QVERIFY(start());
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        option(*m_form, 1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(option(*m_form, 1), Qt::Key_Down);
        QVERIFY(option(*m_form, 2)->isChecked());
        QVERIFY(onlyVisibleList(*m_form, CategoryId::Two));
        QCOMPARE(entryTexts(list(2)), QStringList{QStringLiteral("air.txt")});
    }

    void fileDisplay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("CR LF") << kWater << kWaterLines;
        QTest::newRow("CR only") << QByteArrayLiteral("Water\rH  0.111894\rO  0.888106\r")
                                 << kWaterLines;
        QTest::newRow("no final line end")
            << QByteArrayLiteral("Water\r\nH  0.111894\r\nO  0.888106") << kWaterLines;
        QTest::newRow("LF only, no final LF")
            << QByteArrayLiteral("Water\nH  0.111894\nO  0.888106") << kWaterLines;
        // A lone LF breaks the line and the rest starts with one space again.
        QTest::newRow("LF inside a CR LF line")
            << QByteArrayLiteral("Water\nliquid\r\nH  0.111894\r\n")
            << QStringList{QStringLiteral(" Water"), QStringLiteral(" liquid"),
                           QStringLiteral(" H  0.111894")};
        QTest::newRow("blank lines kept") << QByteArrayLiteral("A\r\n\r\n\r\nB\r\n")
                                          << QStringList{QStringLiteral(" A"), QStringLiteral(" "),
                                                         QStringLiteral(" "), QStringLiteral(" B")};
        QTest::newRow("leading spaces kept")
            << QByteArrayLiteral("  indented\r\n\tTab\r\n")
            << QStringList{QStringLiteral("   indented"), QStringLiteral(" \tTab")};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one empty line")
            << QByteArrayLiteral("\r\n") << QStringList{QStringLiteral(" ")};
        QTest::newRow("UTF-8 name line")
            << QByteArrayLiteral("\xe7\xad\x8b\xe8\x82\x89\xef\xbc\x88\xe9\xaa\xa8\xe6\xa0\xbc"
                                 "\xe7\xad\x8b\xef\xbc\x89\r\nH  0.102\r\n")
            << QStringList{QStringLiteral(" 筋肉（骨格筋）"), QStringLiteral(" H  0.102")};
        // Code page 932, including its own mappings of the wave dash and minus.
        QTest::newRow("Shift_JIS name line")
            << QByteArrayLiteral("\x8b\xd8\x93\xf7\x81\x69\x8d\x9c\x8a\x69\x8b\xd8\x81\x6a\x81\x60"
                                 "\x81\x7c\x87\x40\r\nH  0.102\r\n")
            << QStringList{QStringLiteral(" 筋肉（骨格筋）～－①"), QStringLiteral(" H  0.102")};
    }
    void fileDisplay()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QVERIFY(m_data->write(1, QStringLiteral("sample.txt"), bytes));
        QVERIFY(start());
        ErrorCatcher errors;
        QVERIFY(clickEntry(list(1), 0));
        QVERIFY(errors.reports().empty());

        const QStringList printed = panel()->printedLines();
        QCOMPARE(printed.mid(0, 4), QStringList(4, QString()));
        QCOMPARE(printed.mid(4), expected);
    }

    // A file written with LF only looks exactly like the same table with CR LF.
    void lfFileLooksLikeCrLfTwin()
    {
        QVERIFY(m_data->write(1, QStringLiteral("a_crlf.txt"),
                              QByteArrayLiteral("Water\r\nH  0.111894\r\nO  0.888106\r\n")));
        QVERIFY(m_data->write(1, QStringLiteral("b_lf.txt"),
                              QByteArrayLiteral("Water\nH  0.111894\nO  0.888106\n")));
        QVERIFY(start());
        QVERIFY(clickEntry(list(1), QStringLiteral("a_crlf.txt")));
        const QImage crlf = snapshot(panel());
        QVERIFY(clickEntry(list(1), QStringLiteral("b_lf.txt")));
        const QImage lf = snapshot(panel());
        QCOMPARE(lf, crlf);
        QCOMPARE(bodyLines(panel()).mid(0, 3), kWaterLines);
    }

    void longFileKeepsOnlyVisibleLines()
    {
        QByteArray bytes;
        for (int i = 1; i <= 5000; ++i)
            bytes += "line " + QByteArray::number(i) + "\r\n";
        QVERIFY(m_data->write(1, QStringLiteral("long.txt"), bytes));
        QVERIFY(start());
        ErrorCatcher errors;
        QVERIFY(clickEntry(list(1), 0));
        QVERIFY(errors.reports().empty());

        const QStringList printed = panel()->printedLines();
        // 417 px hold about twenty 21 px lines, the four blank ones included.
        const qsizetype fit =
            (panel()->height() + panel()->lineHeight() - 1) / panel()->lineHeight();
        QVERIFY2(printed.size() >= 4 + 15, qPrintable(QString::number(printed.size())));
        QVERIFY2(printed.size() <= fit, qPrintable(QString::number(printed.size())));
        for (qsizetype i = 4; i < printed.size(); ++i)
            QCOMPARE(printed[i], QStringLiteral(" line %1").arg(i - 3));
    }

    void hugeLineIsBounded()
    {
        QByteArray bytes = "Name\r\n" + QByteArray(8 * 1024 * 1024, 'x') + "\r\nafter\r\n";
        QVERIFY(m_data->write(1, QStringLiteral("wide.txt"), bytes));
        QVERIFY(start());
        ErrorCatcher errors;
        QVERIFY(clickEntry(list(1), 0));
        QVERIFY(errors.reports().empty());

        const QStringList body = bodyLines(panel());
        QCOMPARE(body.size(), 3);
        QCOMPARE(body[0], QStringLiteral(" Name"));
        QVERIFY(body[1].startsWith(QStringLiteral(" xxxxxxxx")));
        // Far more than the panel can show, far less than the line.
        QVERIFY2(body[1].size() <= 8 * panel()->width(),
                 qPrintable(QString::number(body[1].size())));
        QCOMPARE(body[2], QStringLiteral(" after"));
    }

    void readErrors_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("reason"); // where the system has no errno for it
        QTest::newRow("removed after listing")
            << false << int(ErrorNumber::FileNotFound) << QString();
        QTest::newRow("replaced by a FIFO")
            << true << int(ErrorNumber::PathFileAccess)
            << QStringLiteral("(パイプ（FIFO）で、通常のファイルではありません。)");
    }
    void readErrors()
    {
        QFETCH(bool, fifo);
        QFETCH(int, number);
        QFETCH(QString, reason);
        QVERIFY(m_data->write(1, QStringLiteral("a_gone.txt"), kAir));
        QVERIFY(m_data->write(1, QStringLiteral("b_water.txt"), kWater));
        QVERIFY(start());
        QVERIFY(clickEntry(list(1), QStringLiteral("b_water.txt")));
        QVERIFY(!bodyLines(panel()).isEmpty());

        QVERIFY(m_data->remove(1, QStringLiteral("a_gone.txt")));
        if (fifo)
            QVERIFY(m_data->makeFifo(1, QStringLiteral("a_gone.txt")));

        ErrorCatcher errors;
        // A FIFO without writer would block a plain open(); the panel must not.
        QVERIFY(clickEntry(list(1), QStringLiteral("a_gone.txt")));
        QCOMPARE(errors.reports().size(), std::size_t(1));
        const ErrorCatcher::Report &report = errors.reports().front();
        QCOMPARE(int(report.error.number), number);
        QVERIFY(QString::fromStdString(report.error.path).endsWith(QStringLiteral("a_gone.txt")));
        QVERIFY(report.text.contains(QString::number(number)));
        QVERIFY(report.text.contains(QStringLiteral("a_gone.txt")));
        QVERIFY2(report.text.contains(reason), qPrintable(report.text));
        // The old table is gone, nothing of the failed file printed, the header stays.
        for (const QString &line : panel()->printedLines())
            QVERIFY(line.isEmpty());
        QVERIFY(m_form->controls().Label1->isVisible());

        // The program goes on.
        QVERIFY(clickEntry(list(1), QStringLiteral("b_water.txt")));
        QCOMPARE(bodyLines(panel()), kWaterLines);
        QCOMPARE(errors.reports().size(), std::size_t(1));
    }

    void keyboardChoice()
    {
        QVERIFY(m_data->write(1, QStringLiteral("1.txt"), kWater));
        QVERIFY(m_data->write(1, QStringLiteral("2.txt"), kAir));
        QVERIFY(m_data->write(1, QStringLiteral("3.txt"), QByteArrayLiteral("Bone\r\n")));
        QVERIFY(start());
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

        list(1)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list(1)->hasFocus());
        // Getting the focus chooses nothing.
        QVERIFY(list(1)->selectedItems().isEmpty());
        QVERIFY(panel()->printedLines().isEmpty());

        const auto shownFile = [this] { return bodyLines(panel()).value(0); };
        const auto expectedFor = [this](int row) {
            static const QStringList first{QStringLiteral(" Water"), QStringLiteral(" Air"),
                                           QStringLiteral(" Bone")};
            return first.value(row);
        };

        QTest::keyClick(list(1), Qt::Key_Down);
        QCOMPARE(list(1)->selectedItems().size(), 1);
        const int row = list(1)->row(list(1)->selectedItems().front());
        QCOMPARE(shownFile(), expectedFor(row));

        QTest::keyClick(list(1), Qt::Key_End);
        QCOMPARE(shownFile(), QStringLiteral(" Bone"));
        QTest::keyClick(list(1), Qt::Key_Up);
        QCOMPARE(shownFile(), QStringLiteral(" Air"));
        QTest::keyClick(list(1), Qt::Key_Home);
        QCOMPARE(shownFile(), QStringLiteral(" Water"));
    }

    void accessibleText()
    {
        QVERIFY(m_data->write(1, QStringLiteral("water.txt"), kWater));
        QVERIFY(start());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(panel());
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("物質の組成と密度"));
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 0);

        QVERIFY(clickEntry(list(1), 0));
        const QString all = panel()->printedLines().join(QLatin1Char('\n'));
        QCOMPARE(all, QStringLiteral("\n\n\n\n") + kWaterLines.join(QLatin1Char('\n')));
        QCOMPARE(text->characterCount(), int(all.size()));
        QCOMPARE(text->text(0, -1), all);
        QCOMPARE(text->text(0, text->characterCount()), all);
        QCOMPARE(text->text(5, 10), all.mid(5, 5));

        clickOption(option(*m_form, 2));
        QCOMPARE(text->characterCount(), 0);
    }

    // END, the close box, and the close box with the references window open
    // all leave the program's event loop with status 0.
    void quitting_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("END") << QStringLiteral("END");
        QTest::newRow("close box") << QStringLiteral("close");
        QTest::newRow("END, references open") << QStringLiteral("END+references");
        QTest::newRow("close box, references open") << QStringLiteral("close+references");
    }
    void quitting()
    {
        QFETCH(QString, how);
        QVERIFY(start());
        if (how.endsWith(QStringLiteral("+references"))) {
            m_form->controls().Command2->click();
            QVERIFY(m_form->references()->window());
            QVERIFY(QTest::qWaitForWindowExposed(m_form->references()->window()));
        }
        QTimer::singleShot(0, m_form.get(), [this, how] {
            if (how.startsWith(QStringLiteral("END"))) {
                QPushButton *end = m_form->controls().Command1;
                QTest::mouseClick(end, Qt::LeftButton);
            } else {
                m_form->close();
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(20000);
        // QCoreApplication::exec resets the "quit now" state, so every row starts clean.
        const int status = QCoreApplication::exec();
        watchdog.stop();
        QCOMPARE(status, 0);
    }
};

VELMARIN_WIDGET_TEST_MAIN(Form1Behaviour)
#include "tst_form1_behaviour.moc"
