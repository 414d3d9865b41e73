// SPDX-License-Identifier: MIT
// The windows' CSV saves on a full disk (a 4 KiB tmpfs), each through the
// one save path: a new file is not left empty, a replaced one keeps its
// bytes, and the reason is the system's.
#include "velmarin/attenuation_window/attenuation_window.h"
#include "velmarin/attenuation_window/comparison_panel.h"
#include "velmarin/electrons_window/electrons_window.h"
#include "velmarin/saving/system_error.h"

#include "full_disk.h"
#include "test_compositions.h"

#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>

namespace {

const QString kData = QStringLiteral(VELMARIN_SOURCE_DIR "/data");

// ESTAR's water, with the note the bundled files carry.
velmarin::material::Composition estarWater()
{
    velmarin::material::Composition c = velmarin::material::Composition::make(
        {{1, {"0.111894", 0.111894}}, {8, {"0.888106", 0.888106}}}, {"1.0", 1.0});
    c.nameLines = {"water"};
    c.notes = {"I = 75.0 eV (SRD 126)"};
    return c;
}

using Save = std::function<bool(const QString &path, QString *reason)>;

} // namespace

class TstCsvSaves : public QObject {
    Q_OBJECT

private slots:
    void onAFullDisk_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("replacing"); // else a new file beside one that fills the disk
        for (const char *site : {"attenuation", "electrons", "comparison"})
            for (const bool replacing : {false, true})
                QTest::addRow("%s, %s", site, replacing ? "replacing" : "new")
                    << QString::fromLatin1(site) << replacing;
    }
    void onAFullDisk()
    {
        QFETCH(QString, site);
        QFETCH(bool, replacing);
        FullDisk disk;
        if (!disk.isValid())
            QSKIP("cannot mount a 4 KiB tmpfs here (needs root)");
        const QByteArray old(3000, 'o');
        const QString name = QStringLiteral("out.csv");
        const QString filler = QStringLiteral("filler");
        QVERIFY(disk.write(replacing ? name : filler, old));

        std::unique_ptr<QWidget> window;
        Save save;
        if (site == QLatin1String("attenuation")) {
            auto *w = new velmarin::attenuation_window::AttenuationWindow;
            window.reset(w);
            w->showMaterial(velmarin::attenuation::test::water(), QStringLiteral("水"));
            save = [w](const QString &path, QString *reason) { return w->saveCsv(path, reason); };
        } else if (site == QLatin1String("electrons")) {
            auto *w = new velmarin::electrons_window::ElectronsWindow;
            window.reset(w);
            w->showMaterial(estarWater(), QStringLiteral("水"));
            save = [w](const QString &path, QString *reason) { return w->saveCsv(path, reason); };
        } else {
            auto *panel = new velmarin::attenuation_window::ComparisonPanel(nullptr, kData);
            window.reset(panel);
            panel->setFollowed(velmarin::attenuation::test::water(), QStringLiteral("水"));
            QCOMPARE(panel->addFile(kData +
                                    QStringLiteral("/Data-2/03_ポリメタクリル酸メチル PMMA.txt")),
                     QString());
            save = [panel](const QString &path, QString *reason) {
                return panel->saveCsv(path, reason);
            };
        }
        QString reason;
        QVERIFY(!save(disk.filePath(name), &reason));
        QCOMPARE(reason, velmarin::saving::systemErrorText(ENOSPC));
        QCOMPARE(disk.entries(), QStringList{replacing ? name : filler});
        QCOMPARE(disk.read(replacing ? name : filler), old);
    }
};

QTEST_MAIN(TstCsvSaves)
#include "tst_csv_saves.moc"
