// SPDX-License-Identifier: MIT
// The main window's layout and look: each control against the design table,
// fonts, colours, focus order and the window's frame.
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>
#include <vector>

#include "data_folders.h"
#include "design_checks.h"
#include "velmarin/designed_forms/file_list_box.h"
#include "velmarin/designed_forms/fonts.h"
#include "velmarin/designed_forms/frame.h"
#include "velmarin/designed_forms/line_control.h"
#include "velmarin/designed_forms/option_button.h"
#include "velmarin/designed_forms/picture_box.h"
#include "velmarin/main_window/form1.h"
#include "velmarin/resources/pictures.h"
#include "velmarin/version/version.h"
#include "widget_test_main.h"

using velmarin::designed_forms::ControlDesign;
using velmarin::main_window::Form1;

namespace {

// Form1's design, in twips (a line: its two ends).
constexpr DesignedPlace kForm1Places[] = {
    {"Frame1", 480, 120, 3855, 2055},    {"Option1", 360, 480, 2175, 360},
    {"Option2", 360, 960, 2175, 360},    {"Option3", 360, 1440, 3255, 360},
    {"File1", 480, 2280, 3855, 5130},    {"File2", 480, 2280, 3855, 5130},
    {"File3", 480, 2280, 3855, 5130},    {"Label10", 5040, 120, 8190, 465},
    {"Picture1", 5040, 600, 8295, 6255}, {"Label2", 4200, 120, 825, 315},
    {"Label3", 6600, 120, 825, 315},     {"Label1", 600, 360, 1980, 315},
    {"Label4", 3600, 480, 1980, 315},    {"Label5", 6720, 480, 660, 315},
    {"Label6", 7440, 480, 120, 240},     {"Line1", 0, 960, 8520, 960},
    {"Line3", 3360, 0, 3360, 6600},      {"Line2", 6000, 0, 6000, 6600},
    {"Command2", 5040, 6960, 2175, 615}, {"Label11", 8160, 7200, 2295, 255},
    {"Picture2", 10800, 7080, 480, 480}, {"Command1", 11760, 6960, 1575, 615},
};

const ControlDesign *designRow(const QString &name)
{
    for (const ControlDesign &row : Form1::controlDesign()) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

} // namespace

class Form1Design : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DataFolders> m_data;
    std::unique_ptr<Form1> m_form;

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<DataFolders>();
        QVERIFY(m_data->isValid());
        QVERIFY(m_data->write(1, QStringLiteral("water.txt"), QByteArrayLiteral("Water\r\n")));
        m_form = std::make_unique<Form1>();
        QVERIFY(!m_form->load());
    }
    void cleanupTestCase()
    {
        m_form.reset();
        m_data.reset();
    }

    void tableCoversForm() { checkTableCoversForm(Form1::controlDesign(), m_form.get()); }

    void placesCoverTable() { checkPlacesCoverTable(Form1::controlDesign(), kForm1Places); }
    void placement_data() { addPlaceRows(kForm1Places); }
    void placement()
    {
        QFETCH(int, index);
        const DesignedPlace &place = kForm1Places[std::size_t(index)];
        const ControlDesign *row = designRowNamed(Form1::controlDesign(), place.name);
        QVERIFY(row);
        checkPlacement(*row, place, m_form->control(QString::fromLatin1(place.name)), m_form.get());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Frame1") << "Frame1" << QStringLiteral("物質の分類");
        QTest::newRow("Option1") << "Option1" << QStringLiteral("人体組織・臓器");
        QTest::newRow("Option2") << "Option2" << QStringLiteral("ファントム物質");
        QTest::newRow("Option3") << "Option3" << QStringLiteral("その他，測定関連物質など");
        QTest::newRow("Label10") << "Label10"
                                 << QStringLiteral(
                                        "放射線計測，被ばく評価に関係する各種物質の組成・密度");
        QTest::newRow("Label1") << "Label1" << QStringLiteral("物質の名称等");
        QTest::newRow("Label2") << "Label2" << QStringLiteral("組 成");
        QTest::newRow("Label3") << "Label3" << QStringLiteral("密 度");
        QTest::newRow("Label4") << "Label4" << QStringLiteral("元素　重量比");
        QTest::newRow("Label5") << "Label5" << QStringLiteral("g/cm");
        QTest::newRow("Label6") << "Label6" << QStringLiteral("3");
        QTest::newRow("Command1") << "Command1" << QStringLiteral("END");
        QTest::newRow("Command2") << "Command2" << QStringLiteral("データ出典");
        QTest::newRow("Label11") << "Label11"
                                 << QString::fromLatin1(velmarin::version::kCreditLine);
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget *w = m_form->control(name);
        QVERIFY(w);
        QCOMPARE(shownText(w), text);
        const ControlDesign *row = designRow(name);
        QVERIFY(row);
        QCOMPARE(QString::fromUtf8(row->caption.data(), qsizetype(row->caption.size())), text);
        // Screen readers announce the caption.
        QCOMPARE(w->accessibleName(), text);
    }

    // The categories' captions, written as code points so that a look-alike
    // (a full stop for U+30FB, an ASCII comma for U+FF0C) cannot pass.
    void categoryCaptionsByCodePoint()
    {
        const struct {
            const char *name;
            std::vector<char32_t> caption;
        } cases[] = {
            {"Option1", {0x4EBA, 0x4F53, 0x7D44, 0x7E54, 0x30FB, 0x81D3, 0x5668}},
            {"Option2", {0x30D5, 0x30A1, 0x30F3, 0x30C8, 0x30E0, 0x7269, 0x8CEA}},
            {"Option3",
             {0x305D, 0x306E, 0x4ED6, 0xFF0C, 0x6E2C, 0x5B9A, 0x95A2, 0x9023, 0x7269, 0x8CEA,
              0x306A, 0x3069}},
        };
        for (const auto &c : cases) {
            const QString expected =
                QString::fromUcs4(c.caption.data(), qsizetype(c.caption.size()));
            QWidget *w = m_form->control(QString::fromLatin1(c.name));
            QVERIFY(w);
            QCOMPARE(shownText(w), expected);
            const ControlDesign *row = designRow(QString::fromLatin1(c.name));
            QVERIFY(row);
            QCOMPARE(QString::fromUtf8(row->caption.data(), qsizetype(row->caption.size())),
                     expected);
        }
    }

    // Controls without a caption still tell a screen reader what they hold.
    void uncaptionedAccessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("File1") << "File1" << QStringLiteral("人体組織・臓器 のデータファイル");
        QTest::newRow("File2") << "File2" << QStringLiteral("ファントム物質 のデータファイル");
        QTest::newRow("File3") << "File3"
                               << QStringLiteral("その他，測定関連物質など のデータファイル");
        QTest::newRow("Picture1") << "Picture1" << QStringLiteral("物質の組成と密度");
    }
    void uncaptionedAccessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        QWidget *w = m_form->control(name);
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), accessible);
    }

    // Picture2 shows the dog at its own size (the pixels are the packaging test's).
    void dogAtItsOwnSize()
    {
        const QImage dog = velmarin::resources::picture(velmarin::resources::Picture::Dog32);
        QVERIFY(!dog.isNull());
        QCOMPARE(m_form->controls().Picture2->size(), dog.size());
    }

    void windowCaptionAndFrame()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Velmarin"));
        const Qt::WindowFlags flags = m_form->windowFlags();
        QVERIFY(flags.testFlag(Qt::Window));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // 13725 x 7830 twips of client area, and the user cannot resize it.
        QCOMPARE(m_form->size(), QSize(915, 522));
        QCOMPARE(m_form->minimumSize(), QSize(915, 522));
        QCOMPARE(m_form->maximumSize(), QSize(915, 522));
        QVERIFY(!m_form->windowIcon().isNull());
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("face");
        const QString meiryo = QStringLiteral("メイリオ");
        const QString gothic = QStringLiteral("ＭＳ ゴシック");
        const QString times = QStringLiteral("Times New Roman");
        QTest::newRow("form") << QString() << 16 << meiryo;
        QTest::newRow("Frame1") << "Frame1" << 19 << meiryo;
        // The option buttons take the window's font, not their frame's.
        QTest::newRow("Option1") << "Option1" << 16 << meiryo;
        QTest::newRow("Option2") << "Option2" << 16 << meiryo;
        QTest::newRow("Option3") << "Option3" << 16 << meiryo;
        QTest::newRow("File1") << "File1" << 16 << meiryo;
        QTest::newRow("File2") << "File2" << 16 << meiryo;
        QTest::newRow("File3") << "File3" << 16 << meiryo;
        QTest::newRow("Label10") << "Label10" << 21 << meiryo;
        QTest::newRow("Picture1") << "Picture1" << 21 << gothic;
        QTest::newRow("Label1") << "Label1" << 21 << gothic;
        QTest::newRow("Label2") << "Label2" << 21 << gothic;
        QTest::newRow("Label3") << "Label3" << 21 << gothic;
        QTest::newRow("Label4") << "Label4" << 21 << gothic;
        QTest::newRow("Label5") << "Label5" << 21 << gothic;
        QTest::newRow("Label6") << "Label6" << 16 << gothic;
        QTest::newRow("Command1") << "Command1" << 19 << meiryo;
        QTest::newRow("Command2") << "Command2" << 19 << meiryo;
        QTest::newRow("Label11") << "Label11" << 15 << times;
    }
    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        QFETCH(QString, face);
        QWidget *w = name.isEmpty() ? m_form.get() : m_form->control(name);
        QVERIFY(w);
        const QFont font = w->font();
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(QFontInfo(font).pixelSize(), pixels);
        // The named face leads the candidates, so a machine that has it uses
        // it; one installed family is asked for, so fontconfig never sorts
        // every face for a fallback list.
        QCOMPARE(velmarin::designed_forms::fontFamiliesFor(face).value(0), face);
        QCOMPARE(font.families().size(), 1);
        // Whatever face the machine resolves it to must be one of its stand-ins,
        // under the name the user's language gives it.
        QStringList allowed = velmarin::designed_forms::fontFamiliesFor(face);
        for (const QString &family : velmarin::designed_forms::fontFamiliesFor(face)) {
            if (QFontDatabase::hasFamily(family))
                allowed << QFontInfo(QFont(family)).family();
        }
        QVERIFY2(allowed.contains(QFontInfo(font).family()),
                 qPrintable(QFontInfo(font).family() + QStringLiteral(" not in ") +
                            allowed.join(QLatin1Char(','))));
    }

    // The panel's columns line up only if a half-width character is exactly
    // half as wide as a full-width one.
    void panelFontHasFixedHalfAndFullWidthPitch()
    {
        const QFont font = m_form->panel()->font();
        QVERIFY(font.fixedPitch());
        const QFontMetricsF fm(font);
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("0")), 10.5);
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("０")), 21.0);
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("H  0.111894")), 11 * 10.5);
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("水（液体）")), 5 * 21.0);
        QCOMPARE(m_form->panel()->lineHeight(), 21);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255);
        const QColor face(255, 255, 192);
        QTest::newRow("Frame1 caption") << "Frame1" << int(QPalette::WindowText) << blue;
        QTest::newRow("Label10 text") << "Label10" << int(QPalette::WindowText) << blue;
        QTest::newRow("END face") << "Command1" << int(QPalette::Button) << face;
        QTest::newRow("データ出典 face") << "Command2" << int(QPalette::Button) << face;
        QTest::newRow("Label11 text")
            << "Label11" << int(QPalette::WindowText) << QColor(128, 128, 128);
        QTest::newRow("panel") << "Picture1" << int(QPalette::Window) << QColor(255, 255, 255);
    }
    void colours()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        QWidget *w = m_form->control(name);
        QVERIFY(w);
        // A frame's caption colour stays off the palette its buttons inherit.
        const auto *frame = qobject_cast<const velmarin::designed_forms::Frame *>(w);
        const QColor actual =
            frame ? frame->captionColour() : w->palette().color(QPalette::ColorRole(role));
        QVERIFY2(sameRgb(actual, colour), qPrintable(actual.name()));
    }

    // A colour scheme changed while the program runs (a dark theme): the
    // colours the design names stay, every other one follows the new scheme,
    // and text on a background the design fixes stays readable.
    void coloursFollowTheLivePalette()
    {
        Form1 form;
        QVERIFY(!form.load());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPalette dark = darkPalette();
        const LivePalette live(dark);
        const Form1::Controls &ui = form.controls();

        const QList<QWidget *> plain{&form, ui.Option1, ui.Option3, ui.File1};
        for (QWidget *w : plain) {
            QVERIFY2(
                sameRgb(w->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText)),
                qPrintable(w->objectName() + QLatin1Char(' ') +
                           w->palette().color(QPalette::WindowText).name()));
            QVERIFY2(sameRgb(w->palette().color(QPalette::Window), dark.color(QPalette::Window)),
                     qPrintable(w->objectName()));
        }
        QVERIFY(sameRgb(ui.File1->palette().color(QPalette::Base), dark.color(QPalette::Base)));
        QVERIFY(sameRgb(ui.File1->palette().color(QPalette::Text), dark.color(QPalette::Text)));
        // Picture2's background is the system's window colour.
        QVERIFY(
            sameRgb(ui.Picture2->palette().color(QPalette::Window), dark.color(QPalette::Window)));

        // What the design names.
        QVERIFY(sameRgb(ui.Frame1->captionColour(), QColor(0, 0, 255)));
        QVERIFY(sameRgb(ui.Label10->palette().color(QPalette::WindowText), QColor(0, 0, 255)));
        QVERIFY(sameRgb(ui.Label11->palette().color(QPalette::WindowText), QColor(128, 128, 128)));
        for (QPushButton *button : {ui.Command1, ui.Command2}) {
            const QColor face = button->palette().color(QPalette::Button);
            QVERIFY(sameRgb(face, QColor(255, 255, 192)));
            QVERIFY(readable(button->palette().color(QPalette::ButtonText), face));
        }
        const QColor panel = ui.Picture1->palette().color(QPalette::Window);
        QVERIFY(sameRgb(panel, Qt::white));
        const QList<QWidget *> onPanel{ui.Picture1, ui.Label1, ui.Line1};
        for (QWidget *w : onPanel)
            QVERIFY2(readable(w->palette().color(QPalette::WindowText), panel),
                     qPrintable(w->objectName()));

        // Drawn: the frame's caption is blue, its buttons' captions light.
        const QImage frame = ui.Frame1->grab().toImage();
        int blue = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < frame.width(); ++x)
                blue += sameRgb(frame.pixelColor(x, y), QColor(0, 0, 255));
        QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
        const QImage option = ui.Option1->grab().toImage();
        int light = 0;
        for (int y = 0; y < option.height(); ++y)
            for (int x = 20; x < option.width(); ++x)
                light += qGray(option.pixel(x, y)) > 200;
        QVERIFY2(light > 20, qPrintable(QString::number(light)));
    }

    // The frame's blue caption must not colour the option buttons in it.
    void optionButtonsKeepPlainColours()
    {
        const QColor blue(0, 0, 255);
        for (const char *name : {"Option1", "Option2", "Option3"}) {
            QWidget *w = m_form->control(QString::fromLatin1(name));
            QVERIFY(!sameRgb(w->palette().color(QPalette::WindowText), blue));
            QVERIFY(!sameRgb(w->palette().color(QPalette::ButtonText), blue));
        }
    }

    // Drawn, the panel is white below the header and the header has dark text.
    void panelPaintsWhiteUnderItsHeader()
    {
        QWidget *panel = m_form->panel();
        const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(553, 417));
        // The two column rules run down the whole panel.
        const QRect rule2 = m_form->controls().Line2->geometry();
        const QRect rule3 = m_form->controls().Line3->geometry();
        QCOMPARE(rule2.height(), 440);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (rule2.contains(x, y) || rule3.contains(x, y))
                    QVERIFY(qGray(c.rgb()) < 128);
                else if (y > 70)
                    QVERIFY2(c == Qt::white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                else if (qGray(c.rgb()) < 128)
                    ++dark;
            }
        }
        QVERIFY(dark > 200);
    }

    void tabOrder()
    {
        const QStringList expected{QStringLiteral("Picture1"), QStringLiteral("File1"),
                                   QStringLiteral("Command1"), QStringLiteral("File2"),
                                   QStringLiteral("File3"),    QStringLiteral("Picture2"),
                                   QStringLiteral("Command2"), QStringLiteral("Option1"),
                                   QStringLiteral("Option2"),  QStringLiteral("Option3")};
        QCOMPARE(tabChain(m_form->panel(), 2 * expected.size()), expected + expected);
    }

    // Opened centred on the screen's available area where it fits; where it
    // does not (the offscreen screen is 800 x 600, narrower than the window),
    // its left and top edges stay on the screen, title bar and close box
    // with them.
    void opensCentredOrWithinReach()
    {
        Form1 form;
        QVERIFY(!form.load());
        velmarin::main_window::centreOnScreen(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect area = form.screen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        const auto check = [](int start, int room, int at, int length, const char *axis) {
            if (length > room)
                QVERIFY2(at == start, axis);
            else
                QVERIFY2(std::abs((at - start) - (start + room - (at + length))) <= 1, axis);
        };
        check(area.left(), area.width(), frame.left(), frame.width(), "horizontally");
        check(area.top(), area.height(), frame.top(), frame.height(), "vertically");
        QVERIFY(area.contains(frame.topLeft()));
    }

    // The focus order starts at the panel, and so does the keyboard focus
    // when the window is first activated; after a category switch as well.
    void firstFocusIsOnThePanel_data()
    {
        QTest::addColumn<int>("checked");
        QTest::newRow("at start-up") << 0;
        QTest::newRow("category 2 chosen before showing") << 2;
    }
    void firstFocusIsOnThePanel()
    {
        QFETCH(int, checked);
        Form1 form;
        QVERIFY(!form.load());
        if (checked)
            form.optionButton(velmarin::composition_data::CategoryId(checked))->click();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.panel()));
    }

    // With the window shown, Tab walks the visible controls in that order;
    // the category buttons are one stop, at the checked one.
    void tabKeyWalk_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<QStringList>("expected");
        const auto walk = [](QStringList middle) {
            return QStringList{QStringLiteral("Picture1")} + middle +
                   QStringList{QStringLiteral("Picture1")};
        };
        // The lists keep their own places in the order, hidden or not.
        QTest::newRow("category 1")
            << 1 << walk({"File1", "Command1", "Picture2", "Command2", "Option1"});
        QTest::newRow("category 2")
            << 2 << walk({"Command1", "File2", "Picture2", "Command2", "Option2"});
        QTest::newRow("category 3")
            << 3 << walk({"Command1", "File3", "Picture2", "Command2", "Option3"});
    }
    void tabKeyWalk()
    {
        QFETCH(int, checked);
        QFETCH(QStringList, expected);
        const QString option = QStringLiteral("Option%1").arg(checked);
        // A window of its own: re-activating a hidden one is unreliable offscreen.
        Form1 form;
        QVERIFY(!form.load());
        form.optionButton(velmarin::composition_data::CategoryId(checked))->click();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget *start = form.panel();
        start->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), start);
        QStringList visited{start->objectName()};
        while (visited.size() < expected.size()) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY2(focused, qPrintable(visited.join(QLatin1Char(' '))));
            QTest::keyClick(focused, Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget(), qPrintable(visited.join(QLatin1Char(' '))));
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
        // Shift+Tab walks back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), option);
    }
};

VELMARIN_WIDGET_TEST_MAIN(Form1Design)
#include "tst_form1_design.moc"
