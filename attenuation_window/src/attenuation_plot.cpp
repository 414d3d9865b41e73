// SPDX-License-Identifier: MIT
#include "velmarin/attenuation_window/attenuation_plot.h"

#include "velmarin/wording/attenuation.h"

#include <algorithm>
#include <cmath>

namespace velmarin::attenuation_window {
namespace {

constexpr double kLow = 1e-3;          // 1 keV in MeV
constexpr double kHigh = 20;           // 20 MeV
constexpr int kSamplesPerDecade = 120; // smooth enough between grid points at 2x

// The light shades keep the hues (blue, orange) of the dark ones.
plot::Colour muColour()
{
    return {AttenuationPlot::muColor(), QColor(110, 170, 255)};
}
plot::Colour muenColour()
{
    return {AttenuationPlot::muenColor(), QColor(255, 150, 60)};
}

} // namespace

AttenuationPlot::AttenuationPlot(QWidget *parent) : plot::Plot(parent)
{
    setXAxis(kLow, kHigh, tr("光子エネルギー (MeV)"));
    plot::Pane pane;
    pane.title = QStringLiteral("μ/ρ, μen/ρ (cm²/g)");
    pane.legendCorners = {plot::Corner::TopRight};
    setPanes({pane});
    setPointerTracking(true);
    connect(this, &plot::Plot::pointerMoved, this, &AttenuationPlot::readOut);
}

QColor AttenuationPlot::muColor()
{
    return QColor(0, 84, 180);
}
QColor AttenuationPlot::muenColor()
{
    return QColor(214, 80, 0);
}

QColor AttenuationPlot::muColor(const QColor &background)
{
    return plot::shown(muColour(), background);
}
QColor AttenuationPlot::muenColor(const QColor &background)
{
    return plot::shown(muenColour(), background);
}

QSize AttenuationPlot::sizeHint() const
{
    return {720, 440};
}
QSize AttenuationPlot::minimumSizeHint() const
{
    // Narrow enough for the strip beside a centred main window on 1600 pixels.
    return {280, 220};
}

void AttenuationPlot::setMaterial(const attenuation::Material *material)
{
    m_material = material;
    std::vector<plot::Curve> curves;
    if (material) {
        plot::Curve mu{QStringLiteral("μ/ρ"), {muColour()}, {}};
        plot::Curve muen{QStringLiteral("μen/ρ"), {muenColour()}, {}};
        // The grid as printed (both sides of every edge, so an edge is a
        // vertical step), and between its points the material's own curve
        // at even steps in log E.
        struct Sample {
            double energy, muRho, muenRho;
        };
        std::vector<Sample> samples;
        for (const auto &row : material->grid())
            samples.push_back({row.energy, row.value.muRho, row.value.muenRho});
        const double lo = std::log10(kLow), hi = std::log10(kHigh);
        const int steps = static_cast<int>(std::ceil((hi - lo) * kSamplesPerDecade));
        for (int i = 1; i < steps; ++i) {
            const double energy = std::pow(10.0, lo + (hi - lo) * i / steps);
            if (const auto point = material->at(energy); point && !point->below)
                samples.push_back({energy, point->value.muRho, point->value.muenRho});
        }
        std::stable_sort(samples.begin(), samples.end(),
                         [](const Sample &a, const Sample &b) { return a.energy < b.energy; });
        for (const Sample &s : samples) {
            mu.points.push_back({s.energy, s.muRho});
            muen.points.push_back({s.energy, s.muenRho});
        }
        curves = {std::move(mu), std::move(muen)};
    }
    setCurves(std::move(curves));
    emit pointed(QString());
}

void AttenuationPlot::readOut(std::optional<double> energy)
{
    const auto point = energy && m_material ? m_material->at(*energy) : std::nullopt;
    if (!point) {
        emit pointed(QString());
        return;
    }
    QString text = QStringLiteral("E = %1 MeV   μ/ρ = %2 cm²/g   μen/ρ = %3 cm²/g")
                       .arg(QString::fromStdString(attenuation::formatEnergy(*energy)),
                            QString::fromStdString(point->value.muRhoText),
                            QString::fromStdString(point->value.muenRhoText));
    if (point->value.mixtureMuRho)
        text += QStringLiteral("   (%1)").arg(wording::muRhoSource(point->value));
    emit pointed(text);
}

} // namespace velmarin::attenuation_window
