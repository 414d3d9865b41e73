// SPDX-License-Identifier: MIT
#include "velmarin/buildup/buildup.h"

#include "velmarin/photon_processes/photon_processes.h"
#include "velmarin/photon_processes/xcom_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace velmarin::buildup {
namespace {

using gp_data::EdgeSide;
using gp_data::Row;

std::string printed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

Error failure(ErrorCode code, Reason reason, std::vector<std::string> values = {})
{
    return Error{code, 0, static_cast<int>(reason), std::move(values)};
}

double kOf(const Coefficients &k, double x)
{
    const double tanhMinus2 = std::tanh(-2.0);
    return k.c * std::pow(x, k.a) + k.d * (std::tanh(x / k.xk - 2) - tanhMinus2) / (1 - tanhMinus2);
}

// Akima's spline (as scipy's Akima1DInterpolator makes it) through (x, y),
// evaluated at t; outside the nodes, the end interval's cubic extended. Two
// nodes: the line through them.
double akima(std::span<const double> x, std::span<const double> y, double t)
{
    const std::size_t n = x.size();
    if (n == 1)
        return y[0];
    std::size_t i = std::upper_bound(x.begin(), x.end(), t) - x.begin();
    i = std::clamp<std::size_t>(i, 1, n - 1) - 1;
    if (n == 2)
        return y[0] + (y[1] - y[0]) * (t - x[0]) / (x[1] - x[0]);
    // Slopes of the intervals, two made up at each end.
    std::vector<double> m(n + 3);
    for (std::size_t k = 0; k + 1 < n; ++k)
        m[k + 2] = (y[k + 1] - y[k]) / (x[k + 1] - x[k]);
    m[1] = 2 * m[2] - m[3];
    m[0] = 2 * m[1] - m[2];
    m[n + 1] = 2 * m[n] - m[n - 1];
    m[n + 2] = 2 * m[n + 1] - m[n];
    std::vector<double> f12(n);
    double largest = 0;
    for (std::size_t k = 0; k < n; ++k) {
        f12[k] = std::fabs(m[k + 3] - m[k + 2]) + std::fabs(m[k + 1] - m[k]);
        largest = std::max(largest, f12[k]);
    }
    const auto derivative = [&](std::size_t k) {
        const double f1 = std::fabs(m[k + 3] - m[k + 2]), f2 = std::fabs(m[k + 1] - m[k]);
        if (f12[k] > 1e-9 * largest)
            return (f1 * m[k + 1] + f2 * m[k + 2]) / f12[k];
        return 0.5 * (m[k + 3] + m[k]);
    };
    const double h = x[i + 1] - x[i];
    const double t0 = derivative(i), t1 = derivative(i + 1);
    const double slope = m[i + 2];
    const double c2 = (3 * slope - 2 * t0 - t1) / h;
    const double c3 = (t0 + t1 - 2 * slope) / (h * h);
    const double s = t - x[i];
    return y[i] + s * (t0 + s * (c2 + s * c3));
}

// XCOM's K-edge energy of an element; 0 when it has none.
double kEdge(int z)
{
    for (const auto &edge : photon_processes::xcom_data::edges(z))
        if (edge.name == "K")
            return edge.energy;
    return 0;
}

bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::fabs(b);
}

void noteRow(const Row &row, AtEnergy &at)
{
    if (row.copied)
        at.flags |= Placeholder;
    if (!std::isnan(row.fitMaxDeviationPct)) {
        at.fitDeviationPct = std::isnan(at.fitDeviationPct)
                                 ? row.fitMaxDeviationPct
                                 : std::max(at.fitDeviationPct, row.fitMaxDeviationPct);
        if (row.fitMaxDeviationPct > kLargeFitDeviationPct)
            at.flags |= LargeFitDeviation;
    }
}

std::optional<Error> checkEnergy(double energy)
{
    if (!(energy >= kMinEnergy * (1 - 1e-12)))
        return failure(ErrorCode::BadEnergy, Reason::EnergyBelowRange,
                       {printed(energy), printed(kMinEnergy)});
    if (!(energy <= kMaxEnergy * (1 + 1e-12)))
        return failure(ErrorCode::BadEnergy, Reason::EnergyAboveRange,
                       {printed(energy), printed(kMaxEnergy)});
    return std::nullopt;
}

std::optional<Error> compositionError(const photon_processes::Error &e)
{
    using photon_processes::Reason;
    switch (static_cast<Reason>(e.reason)) {
    case Reason::ElementOutsideTables:
        return failure(ErrorCode::BadComposition, buildup::Reason::ElementWithoutData, e.values);
    case Reason::NegativeFraction:
    case Reason::NoPositiveFraction:
        return failure(ErrorCode::BadComposition, buildup::Reason::BadFraction, e.values);
    default:
        return failure(ErrorCode::BadEnergy, buildup::Reason::EnergyBelowRange, e.values);
    }
}

} // namespace

double gpFormula(const Coefficients &k, double mfp, unsigned &flags)
{
    if (mfp < 0.5)
        flags |= BelowFitDepth;
    if (mfp <= 0)
        return 1.0;
    double x = mfp;
    if (x > kHeldDepth) {
        flags |= HeldAtMaximum;
        x = kHeldDepth;
    }
    double kx;
    if (x <= kFitDepth) {
        kx = kOf(k, x);
    } else {
        // Harima et al. (1991): K between 35 and 40 mfp carried on.
        flags |= Extrapolated;
        const double k35 = kOf(k, 35), k40 = kOf(k, 40);
        if (std::fabs(k40 - k35) < 1e-4) {
            kx = k40;
        } else {
            const double xi = (std::pow(x / 35, 0.1) - 1) / (std::pow(40.0 / 35, 0.1) - 1);
            const double ratio = std::fabs(k35 - 1) < 1e-4 ? 1e4 : (k40 - 1) / (k35 - 1);
            if (ratio >= 0 && ratio <= 1)
                kx = 1 + (k35 - 1) * std::pow(ratio, xi);
            else
                kx = k35 * std::pow(k40 / k35, std::pow(xi, 0.8));
        }
    }
    if (kx == 1)
        return 1 + (k.b - 1) * x;
    return 1 + (k.b - 1) * std::expm1(x * std::log(kx)) / (kx - 1);
}

const gp_data::Material *tableMaterial(std::string_view name)
{
    for (const auto &m : gp_data::materials())
        if (m.name == name)
            return &m;
    return nullptr;
}

const gp_data::Material *tableElement(int z)
{
    for (const auto &m : gp_data::materials())
        if (z > 0 && m.z == z)
            return &m;
    return nullptr;
}

std::variant<AtEnergy, Error> coefficients(const gp_data::Material &material, double energy)
{
    if (auto e = checkEnergy(energy))
        return *e;
    AtEnergy at;
    at.fitDeviationPct = std::nan("");
    auto rows = material.rows;
    for (const auto &row : rows) {
        if (same(energy, row.energy)) {
            at.coefficients = {row.b, row.c, row.a, row.xk, row.d};
            noteRow(row, at);
            if (row.edge == EdgeSide::Above && row.fitMaxDeviationPct > kLargeFitDeviationPct)
                at.flags |= NearKEdge;
            // The run of poorly fitted rows above a K edge.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].edge != EdgeSide::Above)
                    continue;
                for (std::size_t j = i; j < rows.size() && &rows[j] <= &row; ++j) {
                    if (!(rows[j].fitMaxDeviationPct > kLargeFitDeviationPct))
                        break;
                    if (&rows[j] == &row)
                        at.flags |= NearKEdge;
                }
            }
            return at;
        }
    }
    // The side of the K edge: never a spline across the pair.
    std::size_t first = 0, count = rows.size();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].edge != EdgeSide::Below)
            continue;
        const double edge = kEdge(material.z);
        const double split = edge > 0 ? edge : std::sqrt(rows[i].energy * rows[i + 1].energy);
        if (energy < split) {
            count = i + 1;
            if (energy > rows[i].energy)
                at.flags |= BetweenEdgeRows;
        } else {
            first = i + 1;
            count = rows.size() - first;
            if (energy < rows[i + 1].energy)
                at.flags |= BetweenEdgeRows;
        }
    }
    const auto side = rows.subspan(first, count);
    std::vector<double> x, b, c, a, xk, d;
    for (const auto &row : side) {
        x.push_back(std::log(row.energy));
        b.push_back(row.b);
        c.push_back(row.c);
        a.push_back(row.a);
        xk.push_back(row.xk);
        d.push_back(row.d);
    }
    const double t = std::log(energy);
    at.coefficients = {akima(x, b, t), akima(x, c, t), akima(x, a, t), akima(x, xk, t),
                       akima(x, d, t)};
    // The rows around the energy, or the end row the side is extended from.
    std::size_t hi = std::upper_bound(x.begin(), x.end(), t) - x.begin();
    std::size_t lo = hi == 0 ? 0 : hi - 1;
    hi = std::min(hi, side.size() - 1);
    for (std::size_t i : {lo, hi}) {
        noteRow(side[i], at);
        // Above a K edge, until the fit is good again.
        if (first > 0 && side[i].fitMaxDeviationPct > kLargeFitDeviationPct) {
            bool run = true;
            for (std::size_t j = 0; j < i; ++j)
                run = run && side[j].fitMaxDeviationPct > kLargeFitDeviationPct;
            if (run)
                at.flags |= NearKEdge;
        }
    }
    return at;
}

std::variant<AtEnergy, Error> coefficients(std::span<const material::Constituent> constituents,
                                           double energy)
{
    if (auto e = checkEnergy(energy))
        return *e;
    const auto partials = photon_processes::mixture(constituents, energy);
    if (const auto *e = std::get_if<photon_processes::Error>(&partials))
        return *compositionError(*e);
    int only = 0;
    for (const auto &c : constituents)
        if (c.massFraction.value > 0)
            only = only == 0 ? c.z : -1;
    if (only > 0)
        if (const auto *m = tableElement(only))
            return coefficients(*m, energy);
    const auto &p = std::get<photon_processes::Partials>(partials);
    const double ratio = p.incoherent / p.totalWithoutCoherent();

    // The table's elements in Z order, with their ratios at this energy.
    std::vector<const gp_data::Material *> elements;
    std::vector<double> ratios;
    for (const auto &m : gp_data::materials()) {
        if (m.z == 0)
            continue;
        const auto q = *photon_processes::element(m.z, energy);
        elements.push_back(&m);
        ratios.push_back(q.incoherent / q.totalWithoutCoherent());
    }
    // Near K edges the ratio does not fall with Z throughout, and more than
    // one pair may bracket it: then the pair nearest the material's
    // mass-weighted Z.
    double meanZ = 0, sum = 0;
    for (const auto &c : constituents) {
        if (c.massFraction.value > 0) {
            meanZ += c.massFraction.value * c.z;
            sum += c.massFraction.value;
        }
    }
    meanZ /= sum;
    std::size_t found = elements.size();
    double nearest = 0;
    int brackets = 0;
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        const bool upper = i == 0 ? ratios[i] >= ratio : ratios[i] > ratio;
        if (upper && ratio >= ratios[i + 1]) {
            const double distance =
                std::max({0.0, elements[i]->z - meanZ, meanZ - elements[i + 1]->z});
            if (found == elements.size() || distance < nearest) {
                found = i;
                nearest = distance;
            }
            ++brackets;
        }
    }
    if (found == elements.size()) {
        const double top = *std::max_element(ratios.begin(), ratios.end());
        if (ratio > top)
            return failure(ErrorCode::NoEquivalent, Reason::RatioAboveLightest,
                           {printed(energy), printed(ratio), printed(ratios.front())});
        return failure(ErrorCode::NoEquivalent, Reason::RatioBelowHeaviest,
                       {printed(energy), printed(ratio), printed(ratios.back())});
    }
    const double z1 = elements[found]->z, z2 = elements[found + 1]->z;
    const double r1 = ratios[found], r2 = ratios[found + 1];
    const double zeq =
        (z1 * (std::log(r2) - std::log(ratio)) + z2 * (std::log(ratio) - std::log(r1))) /
        (std::log(r2) - std::log(r1));
    auto one = coefficients(*elements[found], energy);
    auto two = coefficients(*elements[found + 1], energy);
    const auto &p1 = std::get<AtEnergy>(one);
    const auto &p2 = std::get<AtEnergy>(two);
    const double w1 = (std::log(z2) - std::log(zeq)) / (std::log(z2) - std::log(z1));
    const double w2 = (std::log(zeq) - std::log(z1)) / (std::log(z2) - std::log(z1));
    const auto mix = [&](double Coefficients::*field) {
        return p1.coefficients.*field * w1 + p2.coefficients.*field * w2;
    };
    AtEnergy at;
    at.coefficients = {mix(&Coefficients::b), mix(&Coefficients::c), mix(&Coefficients::a),
                       mix(&Coefficients::xk), mix(&Coefficients::d)};
    at.flags = p1.flags | p2.flags | EquivalentZ | (brackets > 1 ? EquivalentZAmbiguous : 0u);
    at.fitDeviationPct = std::isnan(p1.fitDeviationPct) ? p2.fitDeviationPct
                         : std::isnan(p2.fitDeviationPct)
                             ? p1.fitDeviationPct
                             : std::max(p1.fitDeviationPct, p2.fitDeviationPct);
    at.zeq = zeq;
    at.z1 = static_cast<int>(z1);
    at.z2 = static_cast<int>(z2);
    at.ratio = ratio;
    return at;
}

namespace {

std::variant<Result, Error> evaluate(std::variant<AtEnergy, Error> at, double mfp)
{
    if (auto *e = std::get_if<Error>(&at))
        return *e;
    if (!(mfp >= 0))
        return failure(ErrorCode::BadDepth, Reason::NegativeDepth, {printed(mfp)});
    Result r;
    r.at = std::get<AtEnergy>(at);
    r.flags = r.at.flags;
    r.value = gpFormula(r.at.coefficients, mfp, r.flags);
    return r;
}

} // namespace

std::variant<Result, Error> factor(const gp_data::Material &material, double energy, double mfp)
{
    return evaluate(coefficients(material, energy), mfp);
}

std::variant<Result, Error> factor(std::span<const material::Constituent> constituents,
                                   double energy, double mfp)
{
    return evaluate(coefficients(constituents, energy), mfp);
}

std::variant<double, Error> meanFreePaths(const material::Composition &composition, double energy,
                                          double thicknessCm)
{
    if (!(thicknessCm >= 0))
        return failure(ErrorCode::BadDepth, Reason::NegativeDepth, {printed(thicknessCm)});
    if (!(composition.density().value > 0))
        return failure(ErrorCode::BadComposition, Reason::NoDensity);
    const auto partials = photon_processes::mixture(composition, energy);
    if (const auto *e = std::get_if<photon_processes::Error>(&partials))
        return *compositionError(*e);
    return std::get<photon_processes::Partials>(partials).totalWithoutCoherent() *
           composition.density().value * thicknessCm;
}

} // namespace velmarin::buildup
