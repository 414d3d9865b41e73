// SPDX-License-Identifier: MIT
// The log-log plot widget: where values land on its axes, its labels, what
// it draws and leaves out, and the point the pointer is nearest.
#include "velmarin/plot/plot.h"

#include "velmarin/data_window_parts/contrast.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using velmarin::plot::Colour;
using velmarin::plot::Curve;
using velmarin::plot::Marker;
using velmarin::plot::Pane;
using velmarin::plot::Plot;
using velmarin::plot::Point;
using velmarin::plot::Scale;

Q_DECLARE_METATYPE(std::vector<Point>)

namespace {

const QColor kInk(200, 0, 160); // in no grid, label or background

Curve curve(std::vector<Point> points, Marker marker = Marker::None)
{
    Curve c;
    c.style.colour = Colour{kInk, kInk};
    c.style.marker = marker;
    c.points = std::move(points);
    return c;
}

// A plot of 600 x 400 on a white background, x from 1e-3 to 1e2.
struct Fixture {
    Plot plot;
    Fixture()
    {
        QPalette palette = plot.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        plot.setPalette(palette);
        plot.resize(600, 400);
        plot.setXAxis(1e-3, 1e2, QStringLiteral("E"));
    }
    QImage render()
    {
        QImage image(plot.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        plot.render(&image);
        return image;
    }
};

bool inked(QRgb pixel)
{
    const QColor c(pixel);
    return std::abs(c.red() - kInk.red()) < 40 && std::abs(c.green() - kInk.green()) < 40 &&
           std::abs(c.blue() - kInk.blue()) < 40;
}

} // namespace

class TstPlot : public QObject {
    Q_OBJECT

private slots:
    // x: the axis' ends at the pane's edges, a geometric mean at its middle,
    // and back again; nothing beside the pane. y: the decades the curves need.
    void logAxesMapBothWays()
    {
        Fixture f;
        f.plot.setCurves({curve({{1e-2, 0.5}, {1, 300}})});
        const QRectF area = f.plot.paneArea(0);
        QCOMPARE(f.plot.xFor(1e-3), area.left());
        QCOMPARE(f.plot.xFor(1e2), area.right());
        QVERIFY(std::abs(f.plot.xFor(std::sqrt(1e-3 * 1e2)) - area.center().x()) < 1e-9);
        for (const double x : {2e-3, 0.05, 1.0, 37.0})
            QVERIFY(std::abs(*f.plot.xAt(f.plot.xFor(x)) / x - 1) < 1e-12);
        QVERIFY(!f.plot.xAt(area.left() - 1));
        QVERIFY(!f.plot.xAt(area.right() + 1));

        QCOMPARE(f.plot.valueRange(0), std::make_pair(-1.0, 3.0));
        QCOMPARE(f.plot.yFor(0, 0.1), area.bottom());
        QCOMPARE(f.plot.yFor(0, 1000), area.top());
        QVERIFY(std::abs(f.plot.yFor(0, 10) - area.center().y()) < 1e-9);
    }

    void decadesFitTheCurves_data()
    {
        QTest::addColumn<std::vector<Point>>("points");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("several decades") << std::vector<Point>{{1, 0.5}, {2, 300}} << -1.0 << 3.0;
        QTest::newRow("on decades") << std::vector<Point>{{1, 0.01}, {2, 100}} << -2.0 << 2.0;
        QTest::newRow("one value: one decade") << std::vector<Point>{{1, 2}} << 0.0 << 1.0;
        QTest::newRow("non-positive left out")
            << std::vector<Point>{{1, 0}, {2, -5}, {3, 20}, {4, std::nan("")}, {0, 1e-9}} << 1.0
            << 2.0;
        QTest::newRow("nothing to show: the pane's own")
            << std::vector<Point>{{1, 0}, {2, -1}} << -3.0 << 4.0;
        QTest::newRow("no points") << std::vector<Point>{} << -3.0 << 4.0;
    }
    void decadesFitTheCurves()
    {
        QFETCH(std::vector<Point>, points);
        QFETCH(double, low);
        QFETCH(double, high);
        Fixture f;
        f.plot.setCurves({curve(points)});
        QCOMPARE(f.plot.valueRange(0), std::make_pair(low, high));
        // Drawn, pointed at and left without a fault.
        f.render();
        f.plot.nearestPoint(0, 1.5);
    }

    void labels_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("decade");
        QTest::newRow("-4") << -4 << QStringLiteral("10⁻⁴") << QStringLiteral("10⁻⁴");
        QTest::newRow("-3") << -3 << QStringLiteral("10⁻³") << QStringLiteral("0.001");
        QTest::newRow("-1") << -1 << QStringLiteral("10⁻¹") << QStringLiteral("0.1");
        QTest::newRow("0") << 0 << QStringLiteral("10⁰") << QStringLiteral("1");
        QTest::newRow("3") << 3 << QStringLiteral("10³") << QStringLiteral("1000");
        QTest::newRow("12") << 12 << QStringLiteral("10¹²") << QStringLiteral("10¹²");
    }
    void labels()
    {
        QFETCH(int, exponent);
        QFETCH(QString, power);
        QFETCH(QString, decade);
        QCOMPARE(Plot::powerOfTen(exponent), power);
        QCOMPARE(Plot::decade(exponent), decade);
    }

    // A curve reaching far beyond the x axis is drawn inside the pane only.
    void curvesAreClippedToThePane()
    {
        Fixture f;
        std::vector<Point> wide;
        for (int i = -80; i <= 80; ++i)
            wide.push_back({std::pow(10.0, i / 10.0), 1.0 + (i % 2)});
        f.plot.setCurves({curve(wide)});
        const QImage image = f.render();
        const QRect inside = f.plot.paneArea(0).toAlignedRect().adjusted(-2, -2, 2, 2);
        int in = 0, out = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (inked(image.pixel(x, y)))
                    ++(inside.contains(x, y) ? in : out);
        QVERIFY2(in > 500, qPrintable(QString::number(in)));
        QCOMPARE(out, 0);
    }

    // Two points at one x: a vertical step there (an absorption edge).
    void twoPointsAtOneXDrawAStep()
    {
        Fixture f;
        f.plot.setCurves({curve({{1e-2, 1}, {0.1, 1}, {0.1, 100}, {10, 100}})});
        const QImage image = f.render();
        const int column = qRound(f.plot.xFor(0.1));
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            rows += inked(image.pixel(column - 1, y)) || inked(image.pixel(column, y)) ||
                    inked(image.pixel(column + 1, y));
        const double height = f.plot.yFor(0, 1) - f.plot.yFor(0, 100);
        QVERIFY2(rows > 0.9 * height, qPrintable(QStringLiteral("%1 of %2").arg(rows).arg(height)));
    }

    // The stroke leaves out points that lie on the straight line past them,
    // yet passes through every point of a bending curve and
    // through its corners.
    void strokePassesEveryPoint()
    {
        Fixture f;
        std::vector<Point> points;
        for (int i = 0; i <= 600; ++i) {
            const double t = -3 + 5.0 * i / 600;
            points.push_back({std::pow(10.0, t), std::pow(10.0, 1.5 + std::sin(2 * t))});
        }
        points.push_back({100, 1e3}); // a corner at the end
        for (const double a : {2.0, 3.0, 4.0})
            points.insert(points.begin(), {1e-3 / a, 1}); // beyond the axis, clipped
        Curve c = curve(points);
        c.style.width = 3;
        f.plot.setCurves({c});
        const QImage image = f.render();
        const QRectF area = f.plot.paneArea(0);
        int checked = 0;
        for (const Point &pt : points) {
            const double x = f.plot.xFor(pt.x), y = f.plot.yFor(0, pt.y);
            if (!area.adjusted(2, 2, -2, -2).contains(x, y))
                continue;
            // The pen is 3 pixels wide: the pixel at the point itself is inked.
            QVERIFY2(inked(image.pixel(int(x), int(y))),
                     qPrintable(QStringLiteral("%1, %2").arg(pt.x).arg(pt.y)));
            ++checked;
        }
        QVERIFY(checked > 500);
    }

    // A single point shows as its marker; a pane with no curves draws none.
    void onePointShowsItsMarker()
    {
        Fixture f;
        f.plot.setCurves({curve({{1, 5}}, Marker::Circle)});
        QImage image = f.render();
        int inkedPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inkedPixels += inked(image.pixel(x, y));
        QVERIFY(inkedPixels > 10);
        QCOMPARE(f.plot.nearestPoint(0, 1e-3), std::optional<std::size_t>(0));

        f.plot.setCurves({});
        image = f.render();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(!inked(image.pixel(x, y)));
        QVERIFY(!f.plot.nearestPoint(0, 1));
    }

    // Nearest in log x, over the points that are shown; the pointer follows
    // the mouse over the pane only, and leaves with it.
    void pointerFindsTheNearestPoint()
    {
        Fixture f;
        f.plot.setCurves({curve({{1, 1}, {2, 1}, {3, 0}, {4, 1}, {8, 1}})});
        // 2.9 is nearer 2 than 4 on a linear axis, nearer 4 on this one.
        QCOMPARE(f.plot.nearestPoint(0, 2.9), std::optional<std::size_t>(3));
        // 3 itself is not shown (its value is 0).
        QCOMPARE(f.plot.nearestPoint(0, 3.0), std::optional<std::size_t>(3));
        QCOMPARE(f.plot.nearestPoint(0, 1e-3), std::optional<std::size_t>(0));
        QVERIFY(!f.plot.nearestPoint(1, 1));
        QVERIFY(!f.plot.nearestPoint(0, -1));

        f.plot.setPointerTracking(true);
        f.plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.plot));
        QSignalSpy moved(&f.plot, &Plot::pointerMoved);
        const int x = qRound(f.plot.xFor(4));
        QTest::mouseMove(&f.plot, QPoint(x, qRound(f.plot.paneArea(0).center().y())));
        QVERIFY(!moved.isEmpty());
        QVERIFY(f.plot.pointer());
        QVERIFY(std::abs(std::log10(*f.plot.pointer() / 4)) < 0.01);
        QTest::mouseMove(&f.plot, QPoint(2, 2));
        QVERIFY(!f.plot.pointer());

        // No curves: no pointer.
        f.plot.setCurves({});
        QTest::mouseMove(&f.plot, QPoint(x, 100));
        QVERIFY(!f.plot.pointer());
    }

    // A linear axis with a line across: the line always within its range.
    void linearAxisKeepsItsLine()
    {
        Fixture f;
        Pane pane;
        pane.scale = Scale::Linear;
        pane.line = 1.0;
        f.plot.setPanes({pane});
        f.plot.setCurves({curve({{1e-2, 0.6}, {1, 0.9}})});
        const auto [low, high] = f.plot.valueRange(0);
        QVERIFY(low >= 0 && low < 0.6);
        QVERIFY(high > 1.0 && high < 1.2);
        const QRectF area = f.plot.paneArea(0);
        QVERIFY(f.plot.yFor(0, 1.0) > area.top() && f.plot.yFor(0, 1.0) < area.bottom());
    }

    // Both colour rules reach 3:1 on light and dark backgrounds: a pair of
    // shades picks the one standing out, a single colour is lightened or
    // darkened (and black on a dark one becomes white).
    void coloursStandOut_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("light grey") << QColor(239, 235, 231);
        QTest::newRow("dark grey") << QColor(42, 42, 42);
        QTest::newRow("black") << QColor(Qt::black);
    }
    void coloursStandOut()
    {
        QFETCH(QColor, background);
        using velmarin::data_window_parts::contrastRatio;
        for (const Colour &c :
             {Colour{QColor(0, 84, 180), QColor(110, 170, 255)}, Colour{QColor(0xE6, 0x9F, 0x00)},
              Colour{QColor(Qt::black)}, Colour{QColor(0xF0, 0xE4, 0x42)}}) {
            const QColor drawn = velmarin::plot::shown(c, background);
            QVERIFY2(contrastRatio(drawn, background) >= 3.0,
                     qPrintable(QStringLiteral("%1 on %2").arg(drawn.name(), background.name())));
        }
        QCOMPARE(velmarin::plot::shown(Colour{QColor(0, 114, 178)}, QColor(Qt::white)),
                 QColor(0, 114, 178));
    }
};

QTEST_MAIN(TstPlot)
#include "tst_plot.moc"
