// SPDX-License-Identifier: MIT
// The data references window: how "データ出典", "閉じる" and the close box
// create, hide and destroy it, what it keeps, and its layout.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <malloc.h>

#include "data_folders.h"
#include "design_checks.h"
#include "form_helpers.h"
#include "velmarin/designed_forms/fonts.h"
#include "velmarin/main_window/form1.h"
#include "velmarin/references_window/data_references.h"

using velmarin::composition_data::CategoryId;
using velmarin::designed_forms::ControlDesign;
using velmarin::main_window::Form1;
using velmarin::references_window::DataReferences;
using velmarin::references_window::Form2;

namespace {

// Form2's design, in twips.
constexpr DesignedPlace kForm2Places[] = {
    {"Label1", 360, 240, 1425, 420},   {"Command1", 11760, 240, 1215, 480},
    {"Label2", 480, 840, 8940, 315},   {"Label3", 480, 1440, 10575, 315},
    {"Label9", 480, 2040, 11565, 315}, {"Label8", 480, 2400, 12480, 315},
    {"Label10", 480, 2760, 5355, 315}, {"Text2", 6000, 2760, 7215, 375},
    {"Label4", 480, 3360, 8850, 315},  {"Label5", 480, 3720, 12255, 315},
    {"Text3", 5160, 4080, 8055, 375},  {"Label6", 480, 4680, 13005, 315},
    {"Label7", 480, 5040, 5355, 315},  {"Text1", 6000, 5040, 7215, 375},
    {"Label11", 480, 5640, 720, 360},
};

QLineEdit *address(const Form2 *window, int n)
{
    const Form2::Controls &ui = window->controls();
    return n == 1 ? ui.Text1 : n == 2 ? ui.Text2 : ui.Text3;
}

int loadedReferenceWindows()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form2 *>(w))
            ++n;
    }
    return n;
}

void checkDesignedAddresses(const Form2 *window)
{
    QCOMPARE(address(window, 1)->text(), velmarin::references_window::stoppingPowerAddress());
    QCOMPARE(address(window, 2)->text(), velmarin::references_window::attenuationAddress());
    QCOMPARE(address(window, 3)->text(), velmarin::references_window::trs398Address());
}

} // namespace

class References : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DataFolders> m_data;
    std::unique_ptr<Form1> m_form;

    // A click on "データ出典", then the window it brings up.
    Form2 *pressReferences()
    {
        QTest::mouseClick(m_form->controls().Command2, Qt::LeftButton);
        Form2 *window = m_form->references()->window();
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
    static void pressClose(Form2 *window)
    {
        QTest::mouseClick(window->controls().Command1, Qt::LeftButton);
    }

private slots:

    void init()
    {
        m_data = std::make_unique<DataFolders>();
        QVERIFY(m_data->isValid());
        QVERIFY(m_data->write(1, QStringLiteral("water.txt"), QByteArrayLiteral("Water\r\nH\r\n")));
        QVERIFY(m_data->write(2, QStringLiteral("air.txt"), QByteArrayLiteral("Air\r\nN\r\n")));
        m_form = std::make_unique<Form1>();
        QVERIFY(!m_form->load());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        QTRY_COMPARE(loadedReferenceWindows(), 0);
        m_data.reset();
    }

    void notLoadedBeforeFirstOpening()
    {
        QVERIFY(!m_form->references()->window());
        QCOMPARE(loadedReferenceWindows(), 0);
    }

    // The window's focus order starts at "閉じる", and so does its focus.
    void firstFocusIsOnTheCloseButton()
    {
        Form2 *window = pressReferences();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->controls().Command1));
    }

    void openingTwiceGivesOneWindowAndResetsAddresses()
    {
        Form2 *first = pressReferences();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        checkDesignedAddresses(first);
        address(first, 1)->setText(QStringLiteral("edited 1"));
        address(first, 2)->clear();

        Form2 *second = pressReferences();
        QCOMPARE(second, first);
        QCOMPARE(loadedReferenceWindows(), 1);
        QVERIFY(second->isVisible());
        checkDesignedAddresses(second);
    }

    // "閉じる" only hides: the window stays loaded and Text3 keeps the user's
    // text; Text1 and Text2 are set again on every opening.
    void closeButtonHidesAndKeepsText3()
    {
        Form2 *window = pressReferences();
        QVERIFY(window);
        QPointer<Form2> guard(window);
        QTest::keyClicks(address(window, 3), QStringLiteral(" (see page 12)"));
        const QString typed = address(window, 3)->text();
        QVERIFY(typed != velmarin::references_window::trs398Address());
        address(window, 1)->setText(QStringLiteral("edited 1"));

        pressClose(window);
        QVERIFY(!window->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(guard);
        QCOMPARE(m_form->references()->window(), window);

        QCOMPARE(pressReferences(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(address(window, 1)->text(), velmarin::references_window::stoppingPowerAddress());
        QCOMPARE(address(window, 2)->text(), velmarin::references_window::attenuationAddress());
        QCOMPARE(address(window, 3)->text(), typed);
    }

    void closeBoxUnloadsWindow()
    {
        Form2 *window = pressReferences();
        QVERIFY(window);
        QPointer<Form2> guard(window);
        address(window, 3)->setText(QStringLiteral("edited 3"));
        address(window, 1)->setText(QStringLiteral("edited 1"));

        QVERIFY(window->close());
        QTRY_VERIFY(!guard);
        QVERIFY(!m_form->references()->window());
        QCOMPARE(loadedReferenceWindows(), 0);
        // The main window is not affected.
        QVERIFY(m_form->isVisible());

        Form2 *fresh = pressReferences();
        QVERIFY(fresh);
        QVERIFY(fresh->isVisible());
        checkDesignedAddresses(fresh);
        QCOMPARE(loadedReferenceWindows(), 1);
    }

    // Each window the close box destroys goes whole: opening and closing it
    // many times holds no more memory than the first few times did.
    void closeBoxCyclesHoldNoMemory()
    {
        const auto cycle = [this] {
            Form2 *window = pressReferences();
            QVERIFY(window);
            QPointer<Form2> guard(window);
            QVERIFY(window->close());
            QTRY_VERIFY(!guard);
        };
        // The first cycles fill Qt's caches (fonts, glyphs, style).
        for (int i = 0; i < 20; ++i)
            cycle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t before = mallinfo2().uordblks;
        constexpr int kCycles = 200;
        for (int i = 0; i < kCycles; ++i)
            cycle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t after = mallinfo2().uordblks;
        const double perCycle = (double(after) - double(before)) / kCycles;
        // A leaked window costs tens of kilobytes; allocator noise, a few bytes.
        QVERIFY2(
            perCycle < 1024,
            qPrintable(
                QStringLiteral("heap grew %1 bytes per open-and-close").arg(perCycle, 0, 'f', 0)));
    }

    // Hidden by "閉じる", then unloaded by the main window going away: no
    // window stays behind.
    void goesWithTheMainWindow()
    {
        Form2 *window = pressReferences();
        QVERIFY(window);
        QPointer<Form2> guard(window);
        pressClose(window);
        m_form.reset();
        QVERIFY(!guard);
    }

    void mainWindowKeepsWorkingWhileShown()
    {
        Form2 *window = pressReferences();
        QVERIFY(window);
        QVERIFY(clickEntry(m_form->fileList(CategoryId::One), 0));
        QCOMPARE(bodyLines(m_form->panel()),
                 (QStringList{QStringLiteral(" Water"), QStringLiteral(" H")}));
        clickOption(m_form->optionButton(CategoryId::Two));
        QVERIFY(m_form->fileList(CategoryId::Two)->isVisible());
        QVERIFY(m_form->panel()->printedLines().isEmpty());
        QVERIFY(clickEntry(m_form->fileList(CategoryId::Two), 0));
        QCOMPARE(bodyLines(m_form->panel()),
                 (QStringList{QStringLiteral(" Air"), QStringLiteral(" N")}));
        QVERIFY(window->isVisible());
    }

    void tableCoversWindow()
    {
        Form2 window;
        checkTableCoversForm(Form2::controlDesign(), &window);
    }

    void placesCoverTable() { checkPlacesCoverTable(Form2::controlDesign(), kForm2Places); }
    void placement_data() { addPlaceRows(kForm2Places); }
    void placement()
    {
        QFETCH(int, index);
        Form2 window;
        const DesignedPlace &place = kForm2Places[std::size_t(index)];
        const ControlDesign *found = designRowNamed(Form2::controlDesign(), place.name);
        QVERIFY(found);
        const ControlDesign &row = *found;
        checkPlacement(row, place, window.control(QString::fromLatin1(row.name)), &window);
        if (row.kind == velmarin::designed_forms::ControlKind::TextBox)
            return; // their text is the address, checked below
        QCOMPARE(shownText(window.control(QString::fromLatin1(row.name))),
                 QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size())));
    }

    void windowDesign()
    {
        Form2 window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Data references"));
        // The client area's designed place, 150 x 495 twips from the screen's corner.
        QCOMPARE(window.geometry().topLeft(), QPoint(10, 33));
        QCOMPARE(window.size(), QSize(909, 414));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.windowIcon().isNull());
        checkDesignedAddresses(&window);
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(address(&window, n)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            // Long addresses show their beginning.
            QCOMPARE(address(&window, n)->cursorPosition(), 0);
        }
    }

    void citations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::newRow("Label2") << "Label2" << QStringLiteral("ICRU Report 37 : ");
        QTest::newRow("Label3") << "Label3" << QStringLiteral("ICRU Report 44 : ");
        QTest::newRow("Label9") << "Label9" << QStringLiteral("J.H. Hubbell and S.M. Seltzer");
        QTest::newRow("Label6") << "Label6"
                                << QStringLiteral("M.J. Berger, J.S. Coursey, M.A. Zucker");
        QTest::newRow("Label4") << "Label4" << QStringLiteral("IAEA TRS-398 : ");
    }
    void citations()
    {
        QFETCH(QString, name);
        QFETCH(QString, start);
        Form2 window;
        const auto *label = qobject_cast<QLabel *>(window.control(name));
        QVERIFY(label);
        QVERIFY2(label->text().startsWith(start), qPrintable(label->text()));
        // Citations are set in the serif face at 14.25 pt.
        QCOMPARE(label->font().pixelSize(), 19);
        QCOMPARE(label->font().families(),
                 QStringList{velmarin::designed_forms::installedFamilyFor(
                     u"Times New Roman", velmarin::designed_forms::Charset::Western)});
    }

    void addresses()
    {
        QCOMPARE(velmarin::references_window::stoppingPowerAddress(),
                 QStringLiteral("https://physics.nist.gov/PhysRefData/Star/Text/ESTAR.html"));
        QCOMPARE(velmarin::references_window::attenuationAddress(),
                 QStringLiteral("https://www.nist.gov/pml/x-ray-mass-attenuation-coefficients"));
        QCOMPARE(velmarin::references_window::trs398Address(),
                 QStringLiteral("https://www-pub.iaea.org/MTCD/publications/PDF/TRS398_scr.pdf"));
    }

    void colours()
    {
        Form2 window;
        const QColor blue(0, 0, 255);
        for (int n = 1; n <= 3; ++n)
            QVERIFY(sameRgb(address(&window, n)->palette().color(QPalette::Text), blue));
        QVERIFY(sameRgb(window.controls().Label1->palette().color(QPalette::WindowText), blue));
        QVERIFY(sameRgb(window.controls().Command1->palette().color(QPalette::Button),
                        QColor(255, 255, 192)));
    }

    // Under a colour scheme changed while the window is open, the address
    // boxes keep their blue text on the scheme's button face, the window's
    // own background; the citations take the scheme's text colour.
    void coloursFollowTheLivePalette()
    {
        Form2 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPalette dark = darkPalette();
        const LivePalette live(dark);
        for (int n = 1; n <= 3; ++n) {
            const QPalette box = address(&window, n)->palette();
            QVERIFY(sameRgb(box.color(QPalette::Text), QColor(0, 0, 255)));
            QVERIFY(sameRgb(box.color(QPalette::Base), dark.color(QPalette::Button)));
        }
        QVERIFY(sameRgb(window.controls().Label2->palette().color(QPalette::WindowText),
                        dark.color(QPalette::WindowText)));
        QVERIFY(sameRgb(window.palette().color(QPalette::Window), dark.color(QPalette::Window)));
    }

    void tabOrder()
    {
        Form2 window;
        const QStringList expected{QStringLiteral("Command1"), QStringLiteral("Text1"),
                                   QStringLiteral("Text2"), QStringLiteral("Text3")};
        QCOMPARE(tabChain(window.controls().Command1, 8), expected + expected);
    }
};

VELMARIN_WIDGET_TEST_MAIN(References)
#include "tst_references.moc"
