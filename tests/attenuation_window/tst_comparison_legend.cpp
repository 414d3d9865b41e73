// SPDX-License-Identifier: MIT
// The comparison legend's pen pictures: made once for each curve and
// palette, not at every rebuild or for every window, so that the window
// opened and closed again and again holds no memory. A new icon at each
// opening left one more picture in the pixmap cache, which grew for as long
// as windows were opened and closed.
#include "velmarin/attenuation_window/attenuation_window.h"
#include "velmarin/attenuation_window/comparison_panel.h"

#include "test_compositions.h"
#include "widget_test_main.h"

#include <QIcon>
#include <QListWidget>
#include <QPalette>
#include <QTabWidget>
#include <QtTest>

#include <malloc.h>

#include <memory>
#include <vector>

using velmarin::attenuation_window::ComparisonPanel;

namespace {

const QString kData = QStringLiteral(VELMARIN_SOURCE_DIR "/data");
const QString kPmma = kData + QStringLiteral("/Data-2/03_ポリメタクリル酸メチル PMMA.txt");

std::vector<qint64> iconKeys(const ComparisonPanel &panel)
{
    std::vector<qint64> keys;
    const auto *list = panel.findChild<QListWidget *>(QStringLiteral("comparedMaterials"));
    for (int i = 0; list && i < list->count(); ++i)
        keys.push_back(list->item(i)->icon().cacheKey());
    return keys;
}

} // namespace

class TstComparisonLegend : public QObject {
    Q_OBJECT

private slots:
    void iconsAreMadeOnce()
    {
        std::vector<qint64> first;
        for (int opening = 0; opening < 3; ++opening) {
            auto panel = std::make_unique<ComparisonPanel>(nullptr, kData);
            panel->setFollowed(velmarin::attenuation::test::water(), QStringLiteral("水"));
            QCOMPARE(panel->addFile(kPmma), QString());
            panel->show();
            const std::vector<qint64> keys = iconKeys(*panel);
            QCOMPARE(keys.size(), std::size_t(2));
            QVERIFY(keys[0] != keys[1]); // each curve its own picture
            if (opening == 0)
                first = keys;
            else
                QCOMPARE(keys, first);
        }
    }

    // The attenuation window with two materials compared, its comparison
    // tab painted, opened and closed many times: no more memory than the
    // first few times.
    void openAndCloseHoldsNoMemory()
    {
        const auto cycle = [] {
            velmarin::attenuation_window::AttenuationWindow window;
            window.showMaterial(velmarin::attenuation::test::water(), QStringLiteral("水"));
            QCOMPARE(window.addForComparison(kPmma), QString());
            window.show();
            auto *tabs = window.findChild<QTabWidget *>();
            QVERIFY(tabs);
            tabs->setCurrentIndex(1); // the comparison
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.grab(); // the legend drawn, icons and all
            window.close();
        };
        // The first cycles fill Qt's caches (fonts, glyphs, style).
        for (int i = 0; i < 20; ++i)
            cycle();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t before = mallinfo2().uordblks;
        constexpr int kCycles = 200;
        for (int i = 0; i < kCycles; ++i)
            cycle();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t after = mallinfo2().uordblks;
        const double perCycle = (double(after) - double(before)) / kCycles;
        qInfo("heap grew %.0f bytes per open-and-close", perCycle);
        // A picture left per opening costs kilobytes; allocator and timing
        // noise under load, a few hundred bytes.
        QVERIFY2(
            perCycle < 1024,
            qPrintable(
                QStringLiteral("heap grew %1 bytes per open-and-close").arg(perCycle, 0, 'f', 0)));
    }
};

VELMARIN_WIDGET_TEST_MAIN(TstComparisonLegend)
#include "tst_comparison_legend.moc"
