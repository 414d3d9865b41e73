// SPDX-License-Identifier: MIT
// Where a new window opens beside the main window: the side with room, over
// it only where no side has any.
#include <QList>
#include <QTest>

#include <algorithm>
#include <vector>

#include "velmarin/desktop/window_placement.h"
#include "widget_test_main.h"

using velmarin::desktop::cascadeFrame;
using velmarin::desktop::frameBeside;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void frameBeside_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("expected");
        // The main window (about 640 × 500) centred on a 1600 × 1200 screen:
        // 472 pixels to its right, room for the window at its least width.
        QTest::newRow("1600x1200, to the right")
            << QRect(0, 0, 1600, 1200) << QRect(480, 350, 640, 500) << QRect(1128, 300, 472, 900);
        QTest::newRow("wide screen, full size to the right")
            << QRect(0, 0, 2560, 1440) << QRect(960, 470, 640, 500) << QRect(1608, 470, 860, 900);
        QTest::newRow("main window at the right edge: to the left")
            << QRect(0, 0, 1600, 1200) << QRect(950, 100, 640, 500) << QRect(82, 100, 860, 900);
        QTest::newRow("tall screen: below")
            << QRect(0, 0, 1080, 1920) << QRect(220, 100, 640, 500) << QRect(220, 608, 860, 900);
        QTest::newRow("too little room on any side: at the screen's edge, least overlap")
            << QRect(0, 0, 1024, 768) << QRect(192, 134, 640, 500) << QRect(604, 0, 420, 768);
        // The main window as it opens on 1600 × 1200: 333 pixels on either
        // side, too few; at the top, so that the next windows cascade below.
        QTest::newRow("1600x1200, no side with room: at the top of the edge")
            << QRect(0, 0, 1600, 1200) << QRect(341, 328, 917, 543) << QRect(1180, 0, 420, 900);
        QTest::newRow("the main window fills the screen: over it")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << QRect(82, 0, 860, 768);
        QTest::newRow("a second screen's area")
            << QRect(1920, 0, 1600, 1200) << QRect(2400, 350, 640, 500)
            << QRect(3048, 300, 472, 900);
    }
    void frameBeside()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, owner);
        QFETCH(QRect, expected);
        const QSize wanted(860, 900), least(420, 500);
        const QRect got = ::frameBeside(owner, wanted, least, screen);
        QCOMPARE(got, expected);
        QVERIFY(screen.contains(got));
        // Over the owner only where no side of it had room for the least size.
        if (got.intersects(owner)) {
            QVERIFY(screen.right() - owner.right() < least.width() + 8 &&
                    owner.left() - screen.left() < least.width() + 8);
        }
    }

    // Windows opened one after another: each later one below the title bars
    // of those open, on the screen, never shorter than its least height.
    void cascadeFrame_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QList<QRect>>("open");
        QTest::addColumn<QRect>("expected");
        const QRect big(0, 0, 1600, 1200), small(0, 0, 1024, 768);
        QTest::newRow("nothing open: where it is")
            << big << QRect(1000, 0, 600, 900) << QList<QRect>{} << QRect(1000, 0, 600, 900);
        QTest::newRow("apart from the open ones: where it is")
            << big << QRect(0, 0, 300, 600) << QList<QRect>{QRect(1000, 0, 600, 900)}
            << QRect(0, 0, 300, 600);
        QTest::newRow("at the screen's right edge: straight down")
            << big << QRect(980, 0, 620, 940) << QList<QRect>{QRect(1018, 0, 582, 925)}
            << QRect(980, 24, 620, 940);
        QTest::newRow("room to the right: down and right")
            << big << QRect(100, 100, 600, 700) << QList<QRect>{QRect(100, 100, 600, 700)}
            << QRect(124, 124, 600, 700);
        QTest::newRow("below two title bars")
            << big << QRect(700, 0, 900, 645)
            << QList<QRect>{QRect(1018, 0, 582, 925), QRect(982, 24, 618, 965)}
            << QRect(700, 48, 900, 645);
        QTest::newRow("a short screen: shortened, not below the least height")
            << small << QRect(406, 0, 618, 760) << QList<QRect>{QRect(442, 0, 582, 716)}
            << QRect(406, 24, 618, 744);
        QTest::newRow("no room lower: where it was")
            << small << QRect(406, 0, 618, 768) << QList<QRect>{QRect(442, 100, 582, 668)}
            << QRect(406, 0, 618, 768);
    }
    void cascadeFrame()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, frame);
        QFETCH(QList<QRect>, open);
        QFETCH(QRect, expected);
        const QSize least(600, 700);
        const int step = 24;
        const QRect got = ::cascadeFrame(frame, least, std::vector<QRect>(open.begin(), open.end()),
                                         screen, step);
        QCOMPARE(got, expected);
        QVERIFY(screen.contains(got));
        QVERIFY(got.height() >= std::min(least.height(), frame.height()));
    }
};

VELMARIN_WIDGET_TEST_MAIN(WindowPlacementTest)
#include "tst_window_placement.moc"
