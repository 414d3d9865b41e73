// SPDX-License-Identifier: MIT
// The shielding tab on the offscreen platform: 137Cs behind lead against the
// core's call and the command line's figures, the thickness for a target,
// typed errors beside their fields, the CSV against the view, the notes of
// the limits, Tab through the controls, and the tab made only when shown.
#include "velmarin/attenuation_window/attenuation_window.h"
#include "velmarin/attenuation_window/shielding_panel.h"
#include "velmarin/material/numbers.h"
#include "velmarin/material/shown_table.h"
#include "velmarin/plot/plot.h"
#include "velmarin/point_kernel/point_kernel.h"
#include "velmarin/point_kernel/typed.h"

#include "full_disk.h"
#include "saved_csv.h"
#include "test_compositions.h"
#include "velmarin/file_dialogs/runtime_error.h"
#include "velmarin/version/version.h"
#include "widget_probes.h"
#include "widget_test_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using velmarin::attenuation_window::AttenuationWindow;
using velmarin::attenuation_window::ShieldingPanel;
namespace pk = velmarin::point_kernel;

namespace {

const QString kData = QStringLiteral(VELMARIN_SOURCE_DIR "/data");
const QString kLead = kData + QStringLiteral("/Data-3/19_元素 082 鉛 Pb.txt");
const QString kWater = kData + QStringLiteral("/Data-2/01_水 液体 NIST.txt");
// The line the command line's test types for 137Cs.
const QString kCesium = QStringLiteral("0.6616553:0.8501");

QString cell(const ShieldingPanel &panel, int row, int column)
{
    const auto *table = child<QTableView>(panel, "shieldTable");
    return table->model()->index(row, column).data().toString();
}

int lastRow(const ShieldingPanel &panel)
{
    return child<QTableView>(panel, "shieldTable")->model()->rowCount() - 1;
}

double number(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : std::nan("");
}

bool near(double a, double b, double relative)
{
    return std::abs(a - b) <= relative * std::abs(b);
}

void type(ShieldingPanel &panel, const char *field, const QString &text)
{
    child<QLineEdit>(panel, field)->setText(text);
}

// 137Cs, 1 GBq, 1 m, with `layers` as (file, thickness).
void cesium(ShieldingPanel &panel, const QList<std::pair<QString, QString>> &layers)
{
    type(panel, "shieldSource", kCesium);
    type(panel, "shieldActivity", QStringLiteral("1 GBq"));
    type(panel, "shieldDistance", QStringLiteral("1 m"));
    for (const auto &[file, thickness] : layers)
        QCOMPARE(panel.addLayerFile(file, thickness), QString());
}

} // namespace

class TstShieldingPanel : public QObject {
    Q_OBJECT

private slots:
    void cesiumBehindLeadAsTheCommandLine()
    {
        ShieldingPanel panel(nullptr, kData);
        cesium(panel, {{kLead, QStringLiteral("5 cm")}});
        QVERIFY(panel.fieldsRead());
        QVERIFY(panel.result());

        // The core's own call on the same input.
        pk::Arrangement a;
        a.lines = std::get<pk::TypedSource>(pk::readSource("0.6616553:0.8501")).lines;
        a.activityBq = 1e9;
        a.distanceCm = 100;
        const auto lead =
            velmarin::material::readMaterialFile(QFile::encodeName(kLead).toStdString());
        QVERIFY(lead);
        a.layers.push_back({*lead.composition, 5});
        const auto core = pk::airKerma(a);
        QVERIFY(std::holds_alternative<pk::Result>(core));
        const pk::Result &r = std::get<pk::Result>(core);
        QCOMPARE(panel.result()->shielded, r.shielded);
        QCOMPARE(panel.result()->narrowBeam, r.narrowBeam);
        QCOMPARE(panel.result()->unshielded, r.unshielded);

        // The figures the command line's test checks (tests/command_line/shield_command.sh).
        QCOMPARE(lastRow(panel), 1);
        const int total = 1;
        QCOMPARE(cell(panel, total, 0), QStringLiteral("合計"));
        QVERIFY(near(number(cell(panel, total, 1)), 8.501e8, 1e-6));
        QVERIFY(near(number(cell(panel, 0, 2)), 5.874, 0.003));   // mfp
        QVERIFY(near(number(cell(panel, total, 3)), 2.10, 0.03)); // B
        const double byHand =
            1e9 * 0.8501 / (4 * M_PI * 100 * 100) * 0.6616553 * 0.02931 * 1.602177e-10 * 3600 * 1e6;
        const double unshielded = number(cell(panel, total, 8));
        QVERIFY(near(unshielded, byHand, 0.005));
        const double shielded = number(cell(panel, total, 4));
        const double narrow = number(cell(panel, total, 6));
        QVERIFY(near(narrow, unshielded * std::exp(-number(cell(panel, 0, 2))), 1e-4));
        QVERIFY(near(shielded, narrow * number(cell(panel, total, 3)), 1e-5));
        QVERIFY(near(number(cell(panel, total, 5)), shielded / 8.7333, 1e-4)); // mR/h
        QVERIFY(near(number(cell(panel, total, 10)), unshielded / shielded, 1e-5));

        // The nuclide from the list: its lines, Ba K x-rays with them.
        auto *nuclides = child<QComboBox>(panel, "shieldNuclide");
        const int at = nuclides->findData(QStringLiteral("Cs-137"));
        QVERIFY(at > 0);
        nuclides->setCurrentIndex(at);
        emit nuclides->activated(at);
        QCOMPARE(child<QLineEdit>(panel, "shieldSource")->text(), QStringLiteral("Cs-137"));
        QVERIFY(lastRow(panel) > 1);
        QVERIFY(panel.result()->unshielded > unshielded);

        // The plot: buildup over narrow beam, up to twice the thickness.
        const auto &curves = panel.plot()->curves();
        QCOMPARE(curves.size(), std::size_t(2));
        QVERIFY(!curves[0].points.empty());
        QCOMPARE(curves[0].points.back().x, 10.0);
        for (std::size_t i = 0; i < curves[0].points.size(); ++i)
            QVERIFY(curves[0].points[i].y >= curves[1].points[i].y);
    }

    void targetGivesBackItsThickness()
    {
        ShieldingPanel panel(nullptr, kData);
        cesium(panel, {{kLead, QStringLiteral("1 cm")}});
        type(panel, "shieldTarget", QStringLiteral("2.5 µGy/h"));
        QVERIFY(panel.fieldsRead());
        QVERIFY(panel.thickness());
        const double cm = panel.thickness()->thicknessCm;
        QVERIFY(cm > 1 && cm < 20);
        QVERIFY(
            child<QLabel>(panel, "shieldThickness")
                ->text()
                .contains(QString::fromStdString(velmarin::material::formatSignificant(cm, 6))));
        // That thickness typed gives the target back.
        type(panel, "layerThickness", QString::number(cm, 'g', 17) + QStringLiteral(" cm"));
        QVERIFY(near(panel.result()->shielded, 2.5, 1e-4));
        // In mR/h, the same grammar: 0.1 mR/h is 0.87333 uGy/h.
        type(panel, "shieldTarget", QStringLiteral("0.1mR/h"));
        QVERIFY(near(panel.thickness()->result.shielded, 0.87333, 1e-3));
    }

    void badFieldsAreSaidBesideThemAndStopTheSave_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said"); // a part of the sentence under it
        QTest::newRow("activity unit") << "shieldActivity"
                                       << "1 GBx"
                                       << "GBx";
        QTest::newRow("activity, no unit") << "shieldActivity"
                                           << "1"
                                           << "Bq";
        QTest::newRow("distance, not a number") << "shieldDistance"
                                                << "abc m"
                                                << "abc";
        QTest::newRow("unknown nuclide") << "shieldSource"
                                         << "Xx-999"
                                         << "Xx-999";
        QTest::newRow("thickness unit") << "layerThickness"
                                        << "5 GBq"
                                        << "GBq";
        QTest::newRow("target unit") << "shieldTarget"
                                     << "2 Gy"
                                     << "Gy";
        QTest::newRow("pasted 100,000 characters")
            << "shieldActivity" << QString(100000, u'1') << "100000";
        QTest::newRow("NUL byte") << "shieldDistance" << QStringLiteral("1\u0000m") << "";
    }

    void badFieldsAreSaidBesideThemAndStopTheSave()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, said);
        ShieldingPanel panel(nullptr, kData);
        cesium(panel, {{kLead, QStringLiteral("5 cm")}});
        auto *save = child<QPushButton>(panel, "shieldSave");
        QVERIFY(save->isEnabled());
        type(panel, qPrintable(field), text);
        auto *error = child<QLabel>(panel, qPrintable(field + QStringLiteral("Error")));
        QVERIFY(!error->isHidden());
        QVERIFY2(error->text().contains(said), qPrintable(error->text()));
        QVERIFY(error->text().size() < 400); // the input quoted short
        QVERIFY(!save->isEnabled());
        QVERIFY(!panel.fieldsRead());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.csv"));
        QString reason;
        QVERIFY(!panel.saveCsv(path, &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!QFile::exists(path));
        // Typed right again, it reads and saves; the field never disabled.
        QVERIFY(child<QLineEdit>(panel, qPrintable(field))->isEnabled());
        type(panel, "shieldActivity", QStringLiteral("1 GBq"));
        type(panel, "shieldDistance", QStringLiteral("1 m"));
        type(panel, "shieldSource", kCesium);
        type(panel, "layerThickness", QStringLiteral("5 cm"));
        type(panel, "shieldTarget", QString());
        QVERIFY(error->isHidden());
        QVERIFY(save->isEnabled());
    }

    void layersBeyondTheDistanceAreRefused()
    {
        ShieldingPanel panel(nullptr, kData);
        cesium(panel, {{kLead, QStringLiteral("2 m")}});
        QVERIFY(!panel.fieldsRead());
        QVERIFY(!child<QPushButton>(panel, "shieldSave")->isEnabled());
        QVERIFY(child<QLabel>(panel, "shieldMessage")->text().contains(QStringLiteral("200")));
    }

    void csvHoldsTheRowsShown()
    {
        ShieldingPanel panel(nullptr, kData);
        cesium(panel, {{kWater, QStringLiteral("10 cm")}, {kLead, QStringLiteral("5 cm")}});
        type(panel, "shieldSource", QStringLiteral("Co-60"));
        type(panel, "shieldTarget", QStringLiteral("1 µGy/h"));
        QVERIFY(panel.fieldsRead());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shield.csv"));
        QString reason;
        QVERIFY2(panel.saveCsv(path, &reason), qPrintable(reason));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        const auto *model = child<QTableView>(panel, "shieldTable")->model();
        const int header = int(lines.indexOf(QRegularExpression(QStringLiteral("energy_MeV,.*"))));
        QVERIFY(header > 0);
        for (int i = 0; i < header; ++i)
            QVERIFY(lines[i].startsWith(u'#'));
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList shown;
            for (int c = 0; c < model->columnCount(); ++c)
                shown << model->index(r, c).data().toString();
            QCOMPARE(lines[header + 1 + r], shown.join(u','));
        }
        const QString comments = lines.mid(0, header).join(u'\n');
        QVERIFY(comments.contains(QStringLiteral("Co-60")));
        QVERIFY(comments.contains(kLead));
        QVERIFY(comments.contains(QStringLiteral("5 cm")));
        QVERIFY(comments.contains(QString::fromStdString(velmarin::version::kVersion)));
        // Two materials, the buildup of the last: the note says so, beside the table and in the
        // file.
        const QString notes = child<QLabel>(panel, "shieldNotes")->text();
        QVERIFY2(notes.contains(QStringLiteral("2 番目の層")), qPrintable(notes));
        QVERIFY(comments.contains(QStringLiteral("2 番目の層")));
        QVERIFY(lines.join(u'\n').contains(QStringLiteral("target_air_kerma_rate_uGy_h")));
    }

    void limitsAreNoted_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("said");
        QTest::newRow("above 15 MeV") << "16:1"
                                      << "1 cm"
                                      << "B = 1";
        QTest::newRow("beyond 40 mfp") << "1.25:1"
                                       << "65 cm"
                                       << "40 mfp";
        QTest::newRow("near the K edge") << "0.1:1"
                                         << "0.1 mm"
                                         << "K 吸収端";
    }

    void limitsAreNoted()
    {
        QFETCH(QString, source);
        QFETCH(QString, thickness);
        QFETCH(QString, said);
        ShieldingPanel panel(nullptr, kData);
        cesium(panel, {{kLead, thickness}});
        type(panel, "shieldSource", source);
        QVERIFY(panel.fieldsRead());
        const QString notes = child<QLabel>(panel, "shieldNotes")->text();
        QVERIFY2(notes.contains(said), qPrintable(notes));
    }

    void buildupMaterialChoices()
    {
        ShieldingPanel panel(nullptr, kData);
        cesium(panel, {{kLead, QStringLiteral("5 cm")}});
        const double lead = panel.result()->shielded;
        auto *buildup = child<QComboBox>(panel, "shieldBuildup");
        const int water = buildup->findData(QStringLiteral("Twater"));
        QVERIFY(water > 0);
        buildup->setCurrentIndex(water);
        // Water's buildup behind 5.9 mfp is far larger than lead's.
        QVERIFY(panel.result()->shielded > 2 * lead);
        QVERIFY(panel.csv().find("water") != std::string::npos);
        // A layer removed by its own button: the others renumbered, the choice kept.
        QCOMPARE(panel.addLayerFile(kWater, QStringLiteral("1 cm")), QString());
        QCOMPARE(panel.layerCount(), 2);
        auto removes = panel.findChildren<QPushButton *>(QStringLiteral("layerRemove"));
        QCOMPARE(removes.size(), 2);
        QTest::mouseClick(removes.first(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(panel.layerCount(), 1);
        QCOMPARE(panel.findChildren<QPushButton *>(QStringLiteral("layerRemove")).size(), 1);
        QVERIFY(buildup->itemText(1).startsWith(QStringLiteral("1 番目の層")));
        QVERIFY(buildup->itemText(1).contains(QStringLiteral("水")));
        QCOMPARE(buildup->currentData().toString(), QStringLiteral("Twater"));
        // Removing the layer leaves the table choice and the unshielded value.
        QVERIFY(panel.removeLayer(0));
        QCOMPARE(panel.layerCount(), 0);
        QCOMPARE(buildup->currentData().toString(), QStringLiteral("Twater"));
        QCOMPARE(panel.result()->shielded, panel.result()->unshielded);
    }

    void csvOnAFullDiskKeepsTheOldFile()
    {
        FullDisk disk;
        if (!disk.isValid())
            QSKIP("cannot mount a 4 KiB tmpfs here (needs root)");
        const QByteArray old = "energy_MeV\n1\n";
        QVERIFY(disk.write(QStringLiteral("s.csv"), old));
        ShieldingPanel panel(nullptr, kData);
        cesium(panel, {{kLead, QStringLiteral("5 cm")}});
        type(panel, "shieldSource", QStringLiteral("Eu-152"));
        QString reason;
        QVERIFY(!panel.saveCsv(disk.filePath(QStringLiteral("s.csv")), &reason));
        QCOMPARE(reason, velmarin::file_dialogs::systemErrorText(ENOSPC));
        QCOMPARE(disk.read(QStringLiteral("s.csv")), old);
    }

    void tabReachesEveryControlAndLeavesTheTable()
    {
        AttenuationWindow w;
        w.showMaterial(velmarin::attenuation::test::water(), QStringLiteral("水"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *tabs = child<QTabWidget>(w, "tabs");
        tabs->setCurrentIndex(2);
        ShieldingPanel &panel = *w.shielding();
        QCOMPARE(panel.addLayerFile(kLead, QStringLiteral("5 cm")), QString());
        QCOMPARE(panel.addShownLayer(QStringLiteral("10 cm")), QString());
        QCoreApplication::processEvents();
        QList<QWidget *> wanted;
        for (const char *name :
             {"shieldSource", "shieldNuclide", "shieldActivity", "shieldDistance", "shieldAddLayer",
              "shieldAddShown", "shieldBuildup", "shieldTarget", "shieldTable", "shieldSave"})
            wanted << child<QWidget>(panel, name);
        for (QWidget *w2 : panel.findChildren<QWidget *>(QStringLiteral("layerThickness")))
            wanted << w2;
        for (QWidget *w2 : panel.findChildren<QWidget *>(QStringLiteral("layerRemove")))
            wanted << w2;
        child<QWidget>(panel, "shieldSource")->setFocus();
        QSet<QWidget *> reached;
        QWidget *table = child<QWidget>(panel, "shieldTable");
        bool leftTable = false;
        for (int i = 0; i < 60; ++i) {
            QWidget *now = QApplication::focusWidget();
            reached.insert(now);
            QTest::keyClick(now, Qt::Key_Tab);
            if (now == table)
                leftTable = QApplication::focusWidget() != table;
        }
        for (QWidget *x : wanted)
            QVERIFY2(reached.contains(x), qPrintable(x->objectName()));
        QVERIFY(leftTable);
    }

    void tabIsMadeOnlyWhenShown()
    {
        AttenuationWindow w;
        w.showMaterial(velmarin::attenuation::test::water(), QStringLiteral("水"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.findChild<ShieldingPanel *>());
        auto *tabs = child<QTabWidget>(w, "tabs");
        QCOMPARE(tabs->count(), 3);
        tabs->setCurrentIndex(2);
        auto *panel = w.findChild<ShieldingPanel *>();
        QVERIFY(panel);
        // It follows the window's material.
        QCOMPARE(panel->addShownLayer(QStringLiteral("1 cm")), QString());
        QCOMPARE(panel->layerCount(), 1);
        w.clearMaterial(QStringLiteral("なし"));
        QVERIFY(!panel->addShownLayer().isEmpty());

        // With both tabs made, every mnemonic of the window is its own.
        w.comparison();
        QStringList texts;
        for (const QLabel *l : w.findChildren<QLabel *>())
            texts << l->text();
        for (const QAbstractButton *b : w.findChildren<QAbstractButton *>())
            texts << b->text();
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        QMap<QChar, QString> seen;
        const QRegularExpression mnemonic(QStringLiteral("&([^&\\s])"));
        for (const QString &t : texts)
            for (const auto &m : mnemonic.globalMatch(t)) {
                const QChar key = m.captured(1).toUpper().at(0);
                QVERIFY2(!seen.contains(key),
                         qPrintable(QStringLiteral("%1: %2").arg(seen.value(key), t)));
                seen.insert(key, t);
            }
        QVERIFY(seen.size() > 10);
    }
};

VELMARIN_WIDGET_TEST_MAIN(TstShieldingPanel)
#include "tst_shielding_panel.moc"
