// SPDX-License-Identifier: MIT
#include "velmarin/photon_processes/photon_processes.h"

#include "velmarin/photon_processes/xcom_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace velmarin::photon_processes {

double Partials::totalWithCoherent() const
{
    return coherent + totalWithoutCoherent();
}

double Partials::totalWithoutCoherent() const
{
    return incoherent + photoelectric + pairNuclear + pairElectron;
}

namespace {

using xcom_data::GridRow;

// XCOM puts the pair thresholds, grid points 1.022 and 2.044 MeV, at their
// exact values before it interpolates.
constexpr double kPairNuclearThreshold = 1.022007;
constexpr double kPairElectronThreshold = 2.044014;

bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::fabs(b);
}

// A natural cubic spline (second derivative zero at both ends), as XCOM's
// spline routine makes it.
class NaturalSpline {
public:
    NaturalSpline(std::vector<double> x, std::vector<double> y) : x_(std::move(x)), y_(std::move(y))
    {
        const std::size_t n = x_.size();
        m_.assign(n, 0.0);
        if (n < 3)
            return;
        std::vector<double> c(n, 0.0), d(n, 0.0);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const double h0 = x_[i] - x_[i - 1], h1 = x_[i + 1] - x_[i];
            const double a = h0, b = 2 * (h0 + h1), cc = h1;
            const double r = 6 * ((y_[i + 1] - y_[i]) / h1 - (y_[i] - y_[i - 1]) / h0);
            const double denom = b - a * c[i - 1];
            c[i] = cc / denom;
            d[i] = (r - a * d[i - 1]) / denom;
        }
        for (std::size_t i = n - 2; i >= 1; --i)
            m_[i] = d[i] - c[i] * m_[i + 1];
    }

    double operator()(double x) const
    {
        const std::size_t n = x_.size();
        if (n == 1)
            return y_[0];
        std::size_t i = std::upper_bound(x_.begin(), x_.end(), x) - x_.begin();
        i = std::clamp<std::size_t>(i, 1, n - 1) - 1;
        const double h = x_[i + 1] - x_[i];
        const double a = (x_[i + 1] - x) / h, b = (x - x_[i]) / h;
        return a * y_[i] + b * y_[i + 1] +
               ((a * a * a - a) * m_[i] + (b * b * b - b) * m_[i + 1]) * h * h / 6;
    }

private:
    std::vector<double> x_, y_, m_;
};

// The grid XCOM interpolates on: without the lower row of each edge pair,
// with the pair thresholds exact.
struct Node {
    double energy;
    const GridRow *row;
};

std::vector<Node> interpolationNodes(int z)
{
    const auto rows = xcom_data::grid(z);
    std::vector<bool> lower(rows.size(), false);
    for (const auto &edge : xcom_data::edges(z))
        lower[edge.rowBelow] = true;
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (lower[i])
            continue;
        double e = rows[i].energy;
        if (same(e, 1.022))
            e = kPairNuclearThreshold;
        else if (same(e, 2.044))
            e = kPairElectronThreshold;
        nodes.push_back({e, &rows[i]});
    }
    return nodes;
}

double logLogSpline(const std::vector<Node> &nodes, std::size_t process, double energy)
{
    std::vector<double> x, y;
    for (const auto &n : nodes) {
        x.push_back(std::log(n.energy));
        y.push_back(std::log(n.row->barn[process]));
    }
    return std::exp(NaturalSpline(std::move(x), std::move(y))(std::log(energy)));
}

// Pair production: ln[sigma / ((E - Eth)/E)^3] in ln E over the points above
// the threshold, its value at the threshold extrapolated from the three
// nearest, as XCOM does.
double pairSpline(const std::vector<Node> &nodes, std::size_t process, double threshold,
                  double energy)
{
    if (energy <= threshold)
        return 0.0;
    const auto reduced = [threshold](double e, double sigma) {
        const double f = (e - threshold) / e;
        return std::log(sigma / (f * f * f));
    };
    std::vector<double> x{std::log(threshold)}, y{0.0};
    for (const auto &n : nodes) {
        if (n.energy > threshold * (1 + 1e-12)) {
            x.push_back(std::log(n.energy));
            y.push_back(reduced(n.energy, n.row->barn[process]));
        }
    }
    y[0] = 3.006275 * y[1] - 2.577757 * y[2] + 0.571482 * y[3];
    const double f = (energy - threshold) / energy;
    return std::exp(NaturalSpline(std::move(x), std::move(y))(std::log(energy))) * f * f * f;
}

// Photoelectric below the K edge: linear in ln sigma and ln E within the table
// of the interval between the edges around the energy (the one above, at an
// edge itself).
double belowKEdge(int z, double energy)
{
    const auto tables = xcom_data::edgeTables(z);
    const xcom_data::EdgeTable *table = &tables.front();
    for (const auto &t : tables)
        if (t.points.front().energy <= energy * (1 + 1e-12))
            table = &t;
    const auto &p = table->points;
    std::size_t i = 1;
    while (i + 1 < p.size() && p[i].energy < energy)
        ++i;
    if (p.size() == 1)
        return p[0].photoelectricBarn;
    const double t = std::log(energy / p[i - 1].energy) / std::log(p[i].energy / p[i - 1].energy);
    return std::exp(std::log(p[i - 1].photoelectricBarn) +
                    t * std::log(p[i].photoelectricBarn / p[i - 1].photoelectricBarn));
}

Partials fromRow(const GridRow &row)
{
    return {row.barn[xcom_data::Coherent], row.barn[xcom_data::Incoherent],
            row.barn[xcom_data::Photoelectric], row.barn[xcom_data::PairNuclear],
            row.barn[xcom_data::PairElectron]};
}

std::string printed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

} // namespace

std::optional<Partials> elementBarn(int z, double energy, Side side)
{
    const auto rows = xcom_data::grid(z);
    if (rows.empty() || !(energy >= kMinEnergy * (1 - 1e-12) && energy <= kMaxEnergy * (1 + 1e-12)))
        return std::nullopt;
    const auto edges = xcom_data::edges(z);
    for (const auto &edge : edges) {
        if (same(energy, rows[edge.rowAbove].energy) || same(energy, edge.energy)) {
            Partials p = fromRow(rows[edge.rowAbove]);
            if (side == Side::Below)
                p.photoelectric = rows[edge.rowBelow].barn[xcom_data::Photoelectric];
            return p;
        }
    }
    const auto nodes = interpolationNodes(z);
    for (const auto &n : nodes)
        if (same(energy, n.row->energy))
            return fromRow(*n.row);

    Partials p;
    p.coherent = logLogSpline(nodes, xcom_data::Coherent, energy);
    p.incoherent = logLogSpline(nodes, xcom_data::Incoherent, energy);
    p.pairNuclear = pairSpline(nodes, xcom_data::PairNuclear, kPairNuclearThreshold, energy);
    p.pairElectron = pairSpline(nodes, xcom_data::PairElectron, kPairElectronThreshold, energy);
    if (edges.empty()) {
        p.photoelectric = logLogSpline(nodes, xcom_data::Photoelectric, energy);
    } else {
        const auto k =
            std::max_element(edges.begin(), edges.end(),
                             [](const auto &a, const auto &b) { return a.energy < b.energy; });
        if (energy >= k->energy) {
            std::vector<Node> above;
            for (const auto &n : nodes)
                if (n.row >= &rows[k->rowAbove])
                    above.push_back(n);
            p.photoelectric = logLogSpline(above, xcom_data::Photoelectric, energy);
        } else {
            p.photoelectric = belowKEdge(z, energy);
        }
    }
    return p;
}

std::optional<Partials> element(int z, double energy, Side side)
{
    auto p = elementBarn(z, energy, side);
    if (!p)
        return p;
    const double f = kAvogadroPerBarn / xcom_data::atomicWeight(z);
    return Partials{p->coherent * f, p->incoherent * f, p->photoelectric * f, p->pairNuclear * f,
                    p->pairElectron * f};
}

std::variant<Partials, Error> mixture(std::span<const material::Constituent> constituents,
                                      double energy, Side side)
{
    if (!(energy >= kMinEnergy * (1 - 1e-12)))
        return Error{ErrorCode::BadEnergy,
                     0,
                     static_cast<int>(Reason::EnergyBelowGrid),
                     {printed(energy), printed(kMinEnergy)}};
    if (!(energy <= kMaxEnergy * (1 + 1e-12)))
        return Error{ErrorCode::BadEnergy,
                     0,
                     static_cast<int>(Reason::EnergyAboveGrid),
                     {printed(energy), printed(kMaxEnergy)}};
    double sum = 0;
    for (const auto &c : constituents) {
        if (xcom_data::grid(c.z).empty())
            return Error{ErrorCode::NoData,
                         0,
                         static_cast<int>(Reason::ElementOutsideTables),
                         {std::to_string(c.z)}};
        const double w = c.massFraction.value;
        if (!(w >= 0))
            return Error{ErrorCode::BadFraction,
                         0,
                         static_cast<int>(Reason::NegativeFraction),
                         {std::to_string(c.z),
                          c.massFraction.text.empty() ? printed(w) : c.massFraction.text}};
        sum += w;
    }
    if (!(sum > 0) || !std::isfinite(sum))
        return Error{ErrorCode::BadFraction, 0, static_cast<int>(Reason::NoPositiveFraction), {}};
    Partials total;
    for (const auto &c : constituents) {
        const double w = c.massFraction.value / sum;
        if (w == 0)
            continue;
        const auto p = *element(c.z, energy, side);
        total.coherent += w * p.coherent;
        total.incoherent += w * p.incoherent;
        total.photoelectric += w * p.photoelectric;
        total.pairNuclear += w * p.pairNuclear;
        total.pairElectron += w * p.pairElectron;
    }
    return total;
}

std::variant<Partials, Error> mixture(const material::Composition &composition, double energy,
                                      Side side)
{
    return mixture(composition.components(), energy, side);
}

} // namespace velmarin::photon_processes
