// SPDX-License-Identifier: MIT
// The windows and the command line under a translator that turns every text of
// translations/velmarin_en.ts into ‹text›: a Japanese text left on screen is
// one whose tr() context lupdate and the running program do not share, or one
// that bypasses the translation system.
#include "velmarin/attenuation_window/attenuation_window.h"
#include "velmarin/command_line/commands.h"
#include "velmarin/electrons_window/electrons_window.h"
#include "velmarin/main_window/form1.h"
#include "velmarin/material_window/material_window.h"
#include "velmarin/references_window/data_references.h"

#include "data_folders.h"
#include "widget_test_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Every text a widget tree shows or gives screen readers.
QStringList shownTexts(const QWidget &top)
{
    QStringList out{top.windowTitle()};
    QList<QWidget *> widgets = top.findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        out << w->accessibleName() << w->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            out << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            out << button->text();
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            out << edit->placeholderText();
        if (const auto *combo = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
        if (const auto *table = qobject_cast<const QTableView *>(w); table && table->model())
            for (int c = 0; c < table->model()->columnCount(); ++c)
                out << table->model()->headerData(c, Qt::Horizontal).toString();
    }
    out.removeAll(QString());
    return out;
}

// Japanese outside the ‹› of a translation. A translated word may sit in a
// translated sentence ("‹‹人体組織・臓器› のデータファイル›"): the innermost
// go first.
QStringList untranslated(const QStringList &texts)
{
    static const QRegularExpression translated(QStringLiteral("‹[^‹›]*›"));
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QStringList out;
    for (const QString &text : texts) {
        QString left = text;
        for (qsizetype before = -1; before != left.size();) {
            before = left.size();
            left.remove(translated);
        }
        if (left.contains(japanese))
            out << text;
    }
    return out;
}

} // namespace

class TstPseudoTranslation : public QObject {
    Q_OBJECT

    QTranslator m_translator;

private slots:
    void initTestCase()
    {
        QVERIFY(m_translator.load(QStringLiteral(VELMARIN_PSEUDO_QM)));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }

    void windowsShowOnlyTranslatedTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringLiteral("main");
        QTest::newRow("references") << QStringLiteral("references");
        QTest::newRow("material") << QStringLiteral("material");
        QTest::newRow("attenuation") << QStringLiteral("attenuation");
        QTest::newRow("electrons") << QStringLiteral("electrons");
    }

    void windowsShowOnlyTranslatedTexts()
    {
        QFETCH(QString, window);
        DataFolders data;
        QVERIFY(data.isValid());
        std::unique_ptr<QWidget> w;
        if (window == QLatin1String("main")) {
            auto form = std::make_unique<velmarin::main_window::Form1>();
            QVERIFY(!form->load());
            w = std::move(form);
        } else if (window == QLatin1String("references"))
            w = std::make_unique<velmarin::references_window::Form2>();
        else if (window == QLatin1String("material"))
            w = std::make_unique<velmarin::material_window::MaterialWindow>();
        else if (window == QLatin1String("attenuation"))
            w = std::make_unique<velmarin::attenuation_window::AttenuationWindow>();
        else
            w = std::make_unique<velmarin::electrons_window::ElectronsWindow>();
        const QStringList texts = shownTexts(*w);
        QVERIFY(!texts.isEmpty());
        const QStringList left = untranslated(texts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // A designed caption goes through the one context of the designs.
    void designedCaptionsAreTranslated()
    {
        velmarin::references_window::Form2 form;
        const auto *close = form.findChild<QAbstractButton *>(QStringLiteral("Command1"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("‹閉じる›"));
    }

    void commandLineMessagesAreTranslated()
    {
        const auto run = [](std::vector<std::string> arguments) {
            arguments.insert(arguments.begin(), "velmarin");
            std::ostringstream out, err;
            velmarin::command_line::runCommandLine(arguments, out, err);
            return QString::fromStdString(err.str());
        };
        QCOMPARE(run({"--electrons", "--formula=H2O"}),
                 QStringLiteral("‹velmarin: --electrons: 電子の阻止能の計算には密度が要ります "
                                "(--density=D)\n›"));
        QVERIFY(run({"--export=nosuch", "a.txt"})
                    .startsWith(QStringLiteral("velmarin: ‹unknown export format 'nosuch'›")));
    }
};

VELMARIN_WIDGET_TEST_MAIN(TstPseudoTranslation)
#include "tst_pseudo_translation.moc"
