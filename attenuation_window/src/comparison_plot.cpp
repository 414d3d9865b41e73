// SPDX-License-Identifier: MIT
#include "velmarin/attenuation_window/comparison_plot.h"

#include "velmarin/attenuation/comparison.h"

#include <QEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmarin::attenuation_window {
namespace {

constexpr double kLow = 1e-3; // 1 keV in MeV
constexpr double kHigh = 20;  // 20 MeV
constexpr int kSamplesPerDecade = 60;

// Okabe and Ito, "Color Universal Design" (2008): told apart with any of the
// common colour-vision deficiencies.
constexpr QRgb kOkabeIto[] = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7,
                              0xE69F00, 0x56B4E9, 0xF0E442, 0x000000};
constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                    Qt::DashDotDotLine};

plot::Colour colourOf(int index)
{
    constexpr int n = int(std::size(kOkabeIto));
    return {QColor::fromRgb(kOkabeIto[((index % n) + n) % n])};
}

// A curve sampled at `energies` (in order, each once): one point where both
// sides of the energy agree, both sides, lower first, at an edge of either
// material; `value` gives nothing where there is none.
template <typename F> std::vector<plot::Point> sampled(const std::vector<double> &energies, F value)
{
    std::vector<plot::Point> points;
    for (const double e : energies) {
        const std::optional<double> below = value(e, attenuation::Side::Below);
        const std::optional<double> above = value(e, attenuation::Side::Above);
        if (below)
            points.push_back({e, *below});
        if (above && (!below || *above != *below))
            points.push_back({e, *above});
    }
    return points;
}

} // namespace

ComparisonPlot::ComparisonPlot(QWidget *parent) : plot::Plot(parent)
{
    setAccessibleName(tr("比較のグラフ"));
    setXAxis(kLow, kHigh, tr("光子エネルギー (MeV)"));
    rebuild();
}

QSize ComparisonPlot::sizeHint() const
{
    return {720, 420};
}
QSize ComparisonPlot::minimumSizeHint() const
{
    return {320, 200};
}

QColor ComparisonPlot::curveColour(int index, const QPalette &palette)
{
    return plot::shown(colourOf(index), palette);
}

Qt::PenStyle ComparisonPlot::curveStyle(int index)
{
    constexpr int n = int(std::size(kStyles));
    return kStyles[((index % n) + n) % n];
}

QString ComparisonPlot::styleName(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine:
        return tr("破線");
    case Qt::DotLine:
        return tr("点線");
    case Qt::DashDotLine:
        return tr("一点鎖線");
    case Qt::DashDotDotLine:
        return tr("二点鎖線");
    default:
        break;
    }
    return tr("実線");
}

QString ComparisonPlot::legendText() const
{
    QStringList lines;
    for (int i = 0; i < int(m_materials.size()); ++i)
        lines << tr("%1. %2: 色 %3、%4")
                     .arg(i + 1)
                     .arg(m_materials[std::size_t(i)].name, curveColour(i, palette()).name(),
                          styleName(curveStyle(i)));
    return lines.join(u'\n');
}

void ComparisonPlot::setCurves(std::vector<Curve> curves)
{
    m_materials = std::move(curves);
    rebuild();
}

void ComparisonPlot::setQuantity(Quantity quantity)
{
    m_quantity = quantity;
    rebuild();
}

void ComparisonPlot::setView(View view, const attenuation::Material *reference,
                             const QString &referenceName)
{
    m_reference = reference;
    m_referenceName = referenceName;
    m_view = reference ? view : View::Coefficients;
    rebuild();
}

void ComparisonPlot::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        setAccessibleDescription(legendText());
    plot::Plot::changeEvent(event);
}

std::pair<double, double> ComparisonPlot::ratioRange()
{
    sample();
    return valueRange(0);
}

const std::vector<plot::Curve> &ComparisonPlot::curves()
{
    sample();
    return plot::Plot::curves();
}

void ComparisonPlot::paintEvent(QPaintEvent *event)
{
    sample();
    plot::Plot::paintEvent(event);
}

void ComparisonPlot::rebuild()
{
    m_sampled = false;
    setAccessibleDescription(legendText());
    update();
}

void ComparisonPlot::sample()
{
    if (m_sampled)
        return;
    m_sampled = true;
    const bool ratio = m_view == View::Ratio && m_reference;
    const bool mu = m_quantity == Quantity::MuRho;
    const QString quantity = mu ? QStringLiteral("μ/ρ") : QStringLiteral("μen/ρ");
    plot::Pane pane;
    pane.legendCorners = {plot::Corner::TopRight, plot::Corner::TopLeft, plot::Corner::BottomRight,
                          plot::Corner::BottomLeft};
    pane.roomForLegend = true;
    if (ratio) {
        pane.title = tr("(%1) / (%1)基準: %2").arg(quantity, m_referenceName);
        pane.scale = plot::Scale::Linear;
        pane.line = 1.0; // where the material is the reference's equal
    } else {
        pane.title = quantity + QStringLiteral(" (cm²/g)");
    }
    setPanes({pane});

    // Where to sample: even steps in log E, and every grid energy of the
    // material (and of the reference, whose edges the ratio shows too).
    std::vector<double> common;
    const double lo = std::log10(kLow), hi = std::log10(kHigh);
    const int steps = int(std::ceil((hi - lo) * kSamplesPerDecade));
    for (int i = 0; i <= steps; ++i)
        common.push_back(std::pow(10.0, lo + (hi - lo) * i / steps));
    if (ratio)
        for (const auto &row : m_reference->grid())
            common.push_back(row.energy);

    std::vector<plot::Curve> curves;
    for (std::size_t c = 0; c < m_materials.size(); ++c) {
        plot::Curve curve{m_materials[c].name, {colourOf(int(c)), curveStyle(int(c)), 2.2}, {}};
        if (const attenuation::Material *m = m_materials[c].material) {
            std::vector<double> energies = common;
            for (const auto &row : m->grid())
                energies.push_back(row.energy);
            std::sort(energies.begin(), energies.end());
            energies.erase(std::unique(energies.begin(), energies.end()), energies.end());
            if (ratio)
                curve.points = sampled(energies, [&](double e, attenuation::Side side) {
                    const auto r = attenuation::ratioAt(*m, *m_reference, e, side);
                    return r ? std::optional<double>(mu ? r->muRho : r->muenRho) : std::nullopt;
                });
            else
                curve.points = sampled(energies, [&](double e, attenuation::Side side) {
                    const auto v = attenuation::valueAt(*m, e, side);
                    return v ? std::optional<double>(mu ? v->muRho : v->muenRho) : std::nullopt;
                });
            // A ratio of 0 is where the reference has no value: no point.
            std::erase_if(curve.points, [](const plot::Point &p) { return !(p.y > 0); });
        }
        curves.push_back(std::move(curve));
    }
    plot::Plot::setCurves(std::move(curves));
}

} // namespace velmarin::attenuation_window
