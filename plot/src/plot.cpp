// SPDX-License-Identifier: MIT
#include "velmarin/plot/plot.h"

#include "velmarin/data_window_parts/contrast.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmarin::plot {
namespace {

// A tidy step for a linear axis over `span` with about five divisions.
double niceStep(double span)
{
    const double raw = span / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 2.5, 5.0})
        if (raw <= m * magnitude)
            return m * magnitude;
    return 10 * magnitude;
}

bool darkColour(const QColor &c)
{
    return data_window_parts::contrastRatio(c, Qt::white) >
           data_window_parts::contrastRatio(c, Qt::black);
}

QPen curvePen(const Style &style, const QPalette &palette)
{
    return QPen(shown(style.colour, palette), style.width, style.line, Qt::FlatCap, Qt::BevelJoin);
}

void drawMarker(QPainter &p, Marker marker, const QPointF &at)
{
    constexpr double r = 3.5;
    switch (marker) {
    case Marker::None:
        return;
    case Marker::Circle:
        p.drawEllipse(at, r, r);
        return;
    case Marker::Square:
        p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        return;
    case Marker::Triangle:
        p.drawPolygon(QPolygonF({at + QPointF(0, -r * 1.2), at + QPointF(r * 1.1, r * 0.8),
                                 at + QPointF(-r * 1.1, r * 0.8)}));
        return;
    }
}

// A polyline that leaves out the points lying within `tolerance` of the
// straight line past them: stroking costs by the segment, and a log-log
// curve runs straight over long stretches. At most a few points go into
// one segment, each checked against it.
class Thinned {
public:
    explicit Thinned(double tolerance) : m_tolerance(tolerance) {}
    void add(const QPointF &p)
    {
        const qsizetype n = m_line.size();
        if (n >= 2 && m_skipped.size() < 16) {
            const QPointF a = m_line[n - 2];
            const QPointF chord = p - a;
            const double length = std::hypot(chord.x(), chord.y());
            const auto near = [&](const QPointF &q) {
                const QPointF d = q - a;
                const double along = d.x() * chord.x() + d.y() * chord.y();
                return along > 0 && along < length * length &&
                       std::abs(chord.x() * d.y() - chord.y() * d.x()) <= m_tolerance * length;
            };
            if (length > 0 && near(m_line.back()) &&
                std::all_of(m_skipped.begin(), m_skipped.end(), near)) {
                m_skipped.push_back(m_line.back());
                m_line.back() = p;
                return;
            }
        }
        m_skipped.clear();
        m_line << p;
    }
    // Draws what there is and starts afresh.
    void draw(QPainter &painter)
    {
        painter.drawPolyline(m_line);
        m_line.clear();
        m_skipped.clear();
    }

private:
    double m_tolerance;
    QPolygonF m_line;
    std::vector<QPointF> m_skipped;
};

} // namespace

QColor shown(const Colour &colour, const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    if (colour.onDark.isValid())
        return data_window_parts::standingOut(colour.onLight, colour.onDark, base);
    QColor c = colour.onLight;
    const QColor window = palette.color(QPalette::Window);
    const bool darkBackground = darkColour(base);
    // Black on a dark background becomes white: a pen that is not there helps no one.
    if (darkBackground && c == Qt::black)
        c = Qt::white;
    const auto enough = [&](const QColor &candidate) {
        // A window of the other lightness than the plot is left to the plot's own.
        const bool sameSide = darkColour(window) == darkBackground;
        return data_window_parts::contrastRatio(candidate, base) >= 3.2 &&
               (!sameSide || data_window_parts::contrastRatio(candidate, window) >= 3.2);
    };
    // Lightness in steps towards the far side of the background, hue kept.
    for (int step = 0; step < 40 && !enough(c); ++step) {
        float h, s, l, a;
        c.getHslF(&h, &s, &l, &a);
        l = darkBackground ? std::min(1.0f, l + 0.03f) : std::max(0.0f, l - 0.03f);
        c = QColor::fromHslF(h, s, l, a);
    }
    return c;
}

QColor shown(const Colour &colour, const QColor &background)
{
    QPalette palette;
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    return shown(colour, palette);
}

Plot::Plot(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString Plot::powerOfTen(int exponent)
{
    static const QChar digits[] = {u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    QString text = QStringLiteral("10");
    if (exponent < 0)
        text += u'⁻';
    for (const QChar c : QString::number(std::abs(exponent)))
        text += digits[c.digitValue()];
    return text;
}

QString Plot::decade(int exponent)
{
    // Energies read as decimals over the decades people name them in.
    if (exponent < -3 || exponent > 3)
        return powerOfTen(exponent);
    if (exponent >= 0)
        return QString::number(std::pow(10, exponent), 'f', 0);
    return QString::number(std::pow(10.0, exponent), 'f', -exponent);
}

void Plot::setXAxis(double low, double high, const QString &title)
{
    m_xLow = low;
    m_xHigh = high;
    m_xTitle = title;
    fit();
}

void Plot::setPanes(std::vector<Pane> panes)
{
    m_panes = panes.empty() ? std::vector<Pane>{Pane{}} : std::move(panes);
    fit();
}

void Plot::setCurves(std::vector<Curve> curves)
{
    m_curves = std::move(curves);
    m_pointer.reset();
    fit();
}

void Plot::setPointerTracking(bool on)
{
    m_tracking = on;
    setMouseTracking(on);
}

bool Plot::shows(const Pane &pane, const Point &p) const
{
    if (!(p.x > 0) || !std::isfinite(p.x) || !std::isfinite(p.y))
        return false;
    return pane.scale == Scale::Linear || p.y > 0;
}

void Plot::fit()
{
    m_ranges.assign(m_panes.size(), Range{});
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const Pane &pane = m_panes[i];
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const Curve &curve : m_curves) {
            if (curve.pane != int(i))
                continue;
            for (const Point &p : curve.points)
                if (shows(pane, p)) {
                    low = std::min(low, p.y);
                    high = std::max(high, p.y);
                }
        }
        Range &r = m_ranges[i];
        if (pane.scale == Scale::Log) {
            if (high >= low) {
                r.low = std::floor(std::log10(low));
                r.high = std::max(r.low + 1, std::ceil(std::log10(high)));
            } else {
                r.low = pane.emptyDecades.first;
                r.high = pane.emptyDecades.second;
            }
        } else {
            const bool positive = !(low < 0);
            if (pane.line) {
                low = std::min(low, *pane.line);
                high = std::max(high, *pane.line);
            }
            if (!(high >= low)) {
                low = 0;
                high = 1;
            }
            // A little room at either end.
            const double pad = std::max(0.05, (high - low) * 0.05);
            r.low = positive ? std::max(0.0, low - pad) : low - pad;
            r.high = high + pad;
        }
        r.top = r.high;
    }
    update();
}

std::pair<double, double> Plot::valueRange(int pane) const
{
    const Range &r = m_ranges.at(std::size_t(pane));
    return {r.low, r.high};
}

QRectF Plot::paneArea(int pane) const
{
    const QFontMetrics fm(font());
    const double left = fm.horizontalAdvance(QStringLiteral("10⁻⁰⁰")) + fm.height() * 2.0;
    const double right = fm.horizontalAdvance(QStringLiteral("00")) + 4;
    const double top = fm.height() * 1.0;
    const double gap = fm.height() * 1.6;
    const double bottom = fm.height() * 3.2;
    const double n = double(m_panes.size());
    const double usable = std::max(10.0 * n, height() - top - bottom - gap * (n - 1));
    double shares = 0;
    for (const Pane &p : m_panes)
        shares += p.share;
    double y = top;
    for (int i = 0; i < pane; ++i)
        y += usable * m_panes[std::size_t(i)].share / shares + gap;
    const double h = usable * m_panes.at(std::size_t(pane)).share / shares;
    return QRectF(left, y, std::max(10.0, width() - left - right), std::max(10.0, h));
}

double Plot::xFor(double x) const
{
    return xIn(paneArea(0), x);
}

double Plot::xIn(const QRectF &area, double x) const
{
    const double lo = std::log10(m_xLow), hi = std::log10(m_xHigh);
    return area.left() + (std::log10(x) - lo) / (hi - lo) * area.width();
}

std::optional<double> Plot::xAt(double widgetX) const
{
    const QRectF area = paneArea(0);
    if (widgetX < area.left() || widgetX > area.right())
        return std::nullopt;
    const double lo = std::log10(m_xLow), hi = std::log10(m_xHigh);
    return std::pow(10.0, lo + (widgetX - area.left()) / area.width() * (hi - lo));
}

double Plot::legendHeight(int pane) const
{
    const auto named = std::count_if(m_curves.begin(), m_curves.end(), [&](const Curve &c) {
        return c.pane == pane && !c.name.isEmpty();
    });
    if (named == 0 || m_panes.at(std::size_t(pane)).legendCorners.empty())
        return 0;
    return QFontMetrics(font()).height() * double(named) + 26;
}

double Plot::topFor(int pane, const QRectF &area) const
{
    const Range &r = m_ranges.at(std::size_t(pane));
    if (!m_panes.at(std::size_t(pane)).roomForLegend)
        return r.high;
    // Room above the curves for the legend, so that it hides none of them.
    const double free = std::clamp(legendHeight(pane) / area.height(), 0.0, 0.6);
    return r.low + (r.high - r.low) / (1 - free);
}

double Plot::yIn(const Pane &pane, const Range &range, const QRectF &area, double y) const
{
    const double v = pane.scale == Scale::Log ? std::log10(y) : y;
    return area.bottom() - (v - range.low) / (range.top - range.low) * area.height();
}

double Plot::yFor(int pane, double y) const
{
    const QRectF area = paneArea(pane);
    Range r = m_ranges.at(std::size_t(pane));
    r.top = topFor(pane, area);
    return yIn(m_panes[std::size_t(pane)], r, area, y);
}

std::optional<std::size_t> Plot::nearestPoint(std::size_t curve, double x) const
{
    if (curve >= m_curves.size() || !(x > 0))
        return std::nullopt;
    const Curve &c = m_curves[curve];
    const Pane &pane = m_panes.at(std::size_t(std::clamp<int>(c.pane, 0, int(m_panes.size()) - 1)));
    const double at = std::log10(x);
    std::optional<std::size_t> best;
    double distance = HUGE_VAL;
    for (std::size_t i = 0; i < c.points.size(); ++i)
        if (shows(pane, c.points[i])) {
            const double d = std::abs(std::log10(c.points[i].x) - at);
            if (d < distance) {
                distance = d;
                best = i;
            }
        }
    return best;
}

void Plot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const QColor text = palette().color(QPalette::Text);
    QColor major = text;
    major.setAlpha(70);
    QColor minor = text;
    minor.setAlpha(28);
    const double xLo = std::log10(m_xLow), xHi = std::log10(m_xHigh);
    const int last = int(m_panes.size()) - 1;

    std::vector<QRectF> areas;
    std::vector<Range> ranges = m_ranges;
    for (int i = 0; i <= last; ++i) {
        areas.push_back(paneArea(i));
        ranges[std::size_t(i)].top = topFor(i, areas.back());
    }
    const auto y = [&](int pane, double v) {
        return yIn(m_panes[std::size_t(pane)], ranges[std::size_t(pane)], areas[std::size_t(pane)],
                   v);
    };

    for (int i = 0; i <= last; ++i) {
        const Pane &pane = m_panes[std::size_t(i)];
        const Range &r = ranges[std::size_t(i)];
        const QRectF &area = areas[std::size_t(i)];
        // Grid: decades solid, 2..9 faint; a linear axis at its ticks.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipRect(area.adjusted(-1, -1, 1, 1));
        for (int d = int(std::floor(xLo)); d < int(std::ceil(xHi)); ++d)
            for (int m = 1; m < 10; ++m) {
                const double x = xIn(area, m * std::pow(10.0, d));
                if (x < area.left() - 0.5 || x > area.right() + 0.5)
                    continue;
                p.setPen(QPen(m == 1 ? major : minor, 0));
                p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            }
        std::vector<std::pair<double, QString>> ticks;
        if (pane.scale == Scale::Log) {
            for (int d = int(std::floor(r.low)); d < int(std::ceil(r.top)); ++d)
                for (int m = 1; m < 10; ++m) {
                    const double yy = y(i, m * std::pow(10.0, d));
                    if (yy < area.top() - 0.5 || yy > area.bottom() + 0.5)
                        continue;
                    p.setPen(QPen(m == 1 ? major : minor, 0));
                    p.drawLine(QPointF(area.left(), yy), QPointF(area.right(), yy));
                }
            for (int d = int(std::ceil(r.low - 1e-9)); d <= int(std::floor(r.top + 1e-9)); ++d)
                ticks.emplace_back(std::pow(10.0, d), powerOfTen(d));
        } else {
            const double step = niceStep(r.high - r.low);
            for (double v = std::ceil(r.low / step) * step; v <= r.top + 1e-9; v += step)
                ticks.emplace_back(v, QString::number(v, 'g', 4));
            // The line across always has its label.
            if (pane.line && std::none_of(ticks.begin(), ticks.end(), [&](const auto &t) {
                    return std::abs(t.first - *pane.line) < 1e-9;
                }))
                ticks.emplace_back(*pane.line, QString::number(*pane.line, 'g', 4));
            p.setPen(QPen(major, 0));
            for (const auto &tick : ticks) {
                const double yy = y(i, tick.first);
                p.drawLine(QPointF(area.left(), yy), QPointF(area.right(), yy));
            }
        }
        p.restore();
        p.setPen(QPen(text, 0));
        p.drawRect(area);

        for (const auto &[v, label] : ticks) {
            const double yy = y(i, v);
            p.drawText(QRectF(0, yy - fm.height() / 2.0, area.left() - 6, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, label);
        }
        if (i == last)
            for (int d = int(std::ceil(xLo - 1e-9)); d <= int(std::floor(xHi + 1e-9)); ++d) {
                const double x = xIn(area, std::pow(10.0, d));
                p.drawText(QRectF(x - 60, area.bottom() + 4, 120, fm.height()), Qt::AlignHCenter,
                           decade(d));
            }
        p.save();
        p.translate(fm.height() * 0.2, area.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-area.height() / 2, 0, area.height(), fm.height() * 1.3), Qt::AlignCenter,
                   fm.elidedText(pane.title, Qt::ElideRight, int(area.height())));
        p.restore();

        if (pane.line) {
            // The line across: where a ratio is one.
            p.save();
            p.setClipRect(area);
            p.setPen(QPen(text, 1.5));
            const double yy = y(i, *pane.line);
            p.drawLine(QPointF(area.left(), yy), QPointF(area.right(), yy));
            p.restore();
        }
    }
    const QRectF lowest = areas.back();
    p.setPen(text);
    p.drawText(QRectF(lowest.left(), lowest.bottom() + fm.height() * 1.4, lowest.width(),
                      fm.height() * 1.5),
               Qt::AlignHCenter | Qt::AlignVCenter, m_xTitle);

    // The points of each curve where they are drawn; nullopt breaks the line.
    const auto placed = [&](const Curve &c) {
        std::vector<std::optional<QPointF>> out;
        out.reserve(c.points.size());
        const int pane = std::clamp(c.pane, 0, last);
        for (const Point &pt : c.points)
            out.push_back(
                shows(m_panes[std::size_t(pane)], pt)
                    ? std::optional<QPointF>(QPointF(xIn(areas.front(), pt.x), y(pane, pt.y)))
                    : std::nullopt);
        return out;
    };
    std::vector<std::vector<std::optional<QPointF>>> drawn;
    for (const Curve &c : m_curves)
        drawn.push_back(placed(c));

    for (std::size_t c = 0; c < m_curves.size(); ++c) {
        const Curve &curve = m_curves[c];
        const QColor colour = shown(curve.style.colour, palette());
        p.save();
        p.setClipRect(areas[std::size_t(std::clamp(curve.pane, 0, last))]);
        p.setPen(curvePen(curve.style, palette()));
        // A tenth of a device pixel off the true curve at most.
        Thinned line(0.1 / std::max(1.0, p.device()->devicePixelRatioF()));
        for (const auto &pt : drawn[c]) {
            if (pt)
                line.add(*pt);
            else
                line.draw(p);
        }
        line.draw(p);
        if (curve.style.marker != Marker::None) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            for (const auto &pt : drawn[c])
                if (pt)
                    drawMarker(p, curve.style.marker, *pt);
        }
        p.restore();
    }

    // Legends: a stretch of each pen and the name, in the corner of the
    // pane that hides the fewest points.
    for (int i = 0; i <= last; ++i) {
        const Pane &pane = m_panes[std::size_t(i)];
        std::vector<std::size_t> named;
        for (std::size_t c = 0; c < m_curves.size(); ++c)
            if (std::clamp(m_curves[c].pane, 0, last) == i && !m_curves[c].name.isEmpty())
                named.push_back(c);
        if (named.empty() || pane.legendCorners.empty())
            continue;
        const QRectF &area = areas[std::size_t(i)];
        const double lineLength = fm.height() * 3.0;
        double names = 0;
        for (const std::size_t c : named)
            names = std::max(names, double(fm.horizontalAdvance(m_curves[c].name)));
        const double legendWidth =
            std::max(10.0, std::min(lineLength + 12 + names, area.width() - 24));
        const QSizeF size(legendWidth + 8, fm.height() * double(named.size()) + 10);
        QRectF legend;
        int hidden = -1;
        for (const Corner corner : pane.legendCorners) {
            const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
            const bool top = corner == Corner::TopRight || corner == Corner::TopLeft;
            const QRectF candidate(
                QPointF(right ? area.right() - size.width() - 8 : area.left() + 8,
                        top ? area.top() + 8 : area.bottom() - size.height() - 8),
                size);
            int n = 0;
            for (std::size_t c = 0; c < m_curves.size(); ++c)
                if (std::clamp(m_curves[c].pane, 0, last) == i)
                    for (const auto &pt : drawn[c])
                        n += pt && candidate.contains(*pt);
            if (hidden < 0 || n < hidden) {
                hidden = n;
                legend = candidate;
            }
        }
        QColor back = palette().color(QPalette::Base);
        back.setAlpha(235);
        p.setPen(QPen(major, 0));
        p.setBrush(back);
        p.drawRect(legend);
        p.setBrush(Qt::NoBrush);
        for (std::size_t row = 0; row < named.size(); ++row) {
            const Curve &curve = m_curves[named[row]];
            const double yy = legend.top() + 5 + fm.height() * (double(row) + 0.5);
            p.setPen(curvePen(curve.style, palette()));
            p.drawLine(QPointF(legend.left() + 4, yy), QPointF(legend.left() + 4 + lineLength, yy));
            p.setPen(text);
            const double textWidth = legendWidth - lineLength - 8;
            p.drawText(QRectF(legend.left() + 10 + lineLength, yy - fm.height() / 2.0, textWidth,
                              fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(curve.name, Qt::ElideRight, int(textWidth)));
        }
    }

    // Where the pointer is: a dashed line over every pane, and the nearest
    // point of each curve.
    if (m_pointer && !m_curves.empty()) {
        const double x = xIn(areas.front(), *m_pointer);
        p.setPen(QPen(text, 0, Qt::DashLine));
        for (const QRectF &area : areas)
            p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.setPen(Qt::NoPen);
        for (std::size_t c = 0; c < m_curves.size(); ++c)
            if (const auto i = nearestPoint(c, *m_pointer); i && drawn[c][*i]) {
                p.setBrush(shown(m_curves[c].style.colour, palette()));
                p.drawEllipse(*drawn[c][*i], 3.5, 3.5);
            }
    }
}

void Plot::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracking)
        return QWidget::mouseMoveEvent(event);
    m_pointer = m_curves.empty() ? std::nullopt : xAt(event->position().x());
    update();
    emit pointerMoved(m_pointer);
}

void Plot::leaveEvent(QEvent *event)
{
    if (m_tracking) {
        m_pointer.reset();
        update();
        emit pointerMoved(std::nullopt);
    }
    QWidget::leaveEvent(event);
}

} // namespace velmarin::plot
