// SPDX-License-Identifier: MIT
#include "velmarin/point_kernel/point_kernel.h"

#include "velmarin/attenuation/attenuation.h"
#include "velmarin/attenuation/srd126.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace velmarin::point_kernel {
namespace {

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

constexpr double kSecondsPerHour = 3600;
constexpr double kMicroPerUnit = 1e6;

std::optional<double> muenRhoAir(double energy)
{
    const auto *air = attenuation::srd126::findTable4("Air, Dry (near sea level)");
    if (!air || !attenuation::inTables(energy))
        return std::nullopt;
    const auto c = attenuation::interpolate(air->rows, energy, attenuation::Side::Above);
    if (!c)
        return std::nullopt;
    return c->muenRho;
}

bool sameMaterial(const material::Composition &a, const material::Composition &b)
{
    const auto &x = a.components(), &y = b.components();
    if (x.size() != y.size() || a.density().value != b.density().value)
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].z != y[i].z || x[i].massFraction.value != y[i].massFraction.value)
            return false;
    return true;
}

} // namespace

double Result::doseReductionFactor() const
{
    return unshielded / shielded;
}

double exposureMilliRoentgenPerHour(double microGrayPerHour)
{
    return microGrayPerHour * 1e-6 / kGrayPerRoentgen * 1e3;
}

std::variant<Result, Error> airKerma(const Arrangement &arrangement)
{
    if (arrangement.lines.empty())
        return failure(ErrorCode::BadSource, Reason::NoLines);
    if (!(arrangement.activityBq >= 0) || !std::isfinite(arrangement.activityBq))
        return failure(ErrorCode::BadSource, Reason::BadActivity,
                       {printed(arrangement.activityBq)});
    if (!(arrangement.distanceCm > 0) || !std::isfinite(arrangement.distanceCm))
        return failure(ErrorCode::BadGeometry, Reason::BadDistance,
                       {printed(arrangement.distanceCm)});
    double total = 0;
    for (std::size_t i = 0; i < arrangement.layers.size(); ++i) {
        const double t = arrangement.layers[i].thicknessCm;
        if (!(t >= 0) || !std::isfinite(t))
            return failure(ErrorCode::BadGeometry, Reason::BadThickness,
                           {std::to_string(i + 1), printed(t)});
        total += t;
    }
    if (total > arrangement.distanceCm * (1 + 1e-12))
        return failure(ErrorCode::BadGeometry, Reason::LayersBeyondDistance,
                       {printed(total), printed(arrangement.distanceCm)});
    Result result;
    if (!arrangement.layers.empty()) {
        result.buildupLayer = arrangement.buildupLayer.value_or(arrangement.layers.size() - 1);
        if (result.buildupLayer >= arrangement.layers.size())
            return failure(ErrorCode::BadGeometry, Reason::NoSuchLayer,
                           {std::to_string(result.buildupLayer + 1),
                            std::to_string(arrangement.layers.size())});
        const material::Composition *first = nullptr;
        for (const auto &layer : arrangement.layers) {
            if (layer.thicknessCm <= 0)
                continue;
            if (!first)
                first = &layer.composition;
            else if (!sameMaterial(*first, layer.composition))
                result.flags |= Multilayer;
        }
    }

    const double geometry =
        arrangement.activityBq /
        (4 * std::numbers::pi * arrangement.distanceCm * arrangement.distanceCm);
    // A denormal distance or a huge activity: no rate a double holds.
    if (!std::isfinite(geometry * kGrayPerMeVPerGram * 1e6))
        return failure(ErrorCode::BadSource, Reason::RateOverflow,
                       {printed(arrangement.activityBq), printed(arrangement.distanceCm)});
    for (const auto &line : arrangement.lines) {
        const auto muen = muenRhoAir(line.energy);
        if (!muen)
            return failure(ErrorCode::BadSource, Reason::EnergyOutsideAirTable,
                           {printed(line.energy)});
        if (!(line.yield >= 0) || !std::isfinite(line.yield))
            return failure(ErrorCode::BadSource, Reason::BadYield,
                           {printed(line.energy), printed(line.yield)});
        LineResult r;
        r.line = line;
        r.muenRhoAir = *muen;
        for (std::size_t i = 0; i < arrangement.layers.size(); ++i) {
            const auto mfp = buildup::meanFreePaths(arrangement.layers[i].composition, line.energy,
                                                    arrangement.layers[i].thicknessCm);
            if (const auto *e = std::get_if<buildup::Error>(&mfp))
                return failure(ErrorCode::BadLayer, Reason::LayerUnusable,
                               {std::to_string(i + 1), std::to_string(e->reason)});
            r.mfp += std::get<double>(mfp);
        }
        if (r.mfp > 0) {
            const auto b =
                arrangement.buildupTable
                    ? buildup::factor(*arrangement.buildupTable, line.energy, r.mfp)
                    : buildup::factor(
                          arrangement.layers[result.buildupLayer].composition.components(),
                          line.energy, r.mfp);
            if (const auto *v = std::get_if<buildup::Result>(&b)) {
                r.buildup = v->value;
                r.buildupFlags = v->flags;
            } else {
                r.buildupError = std::get<buildup::Error>(b);
                r.flags |= NoBuildup;
            }
        }
        r.flags |= result.flags;
        const double fluence = geometry * line.yield;
        const double toRate =
            kGrayPerMeVPerGram * line.energy * r.muenRhoAir * kSecondsPerHour * kMicroPerUnit;
        r.fluenceRate = fluence * std::exp(-r.mfp);
        r.unshielded = fluence * toRate;
        r.narrowBeam = r.fluenceRate * toRate;
        r.shielded = r.narrowBeam * r.buildup;
        result.unshielded += r.unshielded;
        result.narrowBeam += r.narrowBeam;
        result.shielded += r.shielded;
        result.buildupFlags |= r.buildupFlags;
        result.flags |= r.flags;
        result.lines.push_back(std::move(r));
    }
    return result;
}

std::variant<Thickness, Error> thicknessFor(const Arrangement &arrangement, std::size_t layer,
                                            double targetMicroGyPerHour)
{
    if (layer >= arrangement.layers.size())
        return failure(ErrorCode::BadGeometry, Reason::NoSuchLayer,
                       {std::to_string(layer + 1), std::to_string(arrangement.layers.size())});
    if (!(targetMicroGyPerHour > 0) || !std::isfinite(targetMicroGyPerHour))
        return failure(ErrorCode::BadTarget, Reason::BadTargetRate,
                       {printed(targetMicroGyPerHour)});
    Arrangement trial = arrangement;
    const auto at = [&](double t) -> std::variant<Result, Error> {
        trial.layers[layer].thicknessCm = t;
        return airKerma(trial);
    };
    auto none = at(0);
    if (auto *e = std::get_if<Error>(&none))
        return *e;
    if (std::get<Result>(none).shielded <= targetMicroGyPerHour)
        return Thickness{0, std::get<Result>(none), true};
    double others = 0;
    for (std::size_t i = 0; i < arrangement.layers.size(); ++i)
        if (i != layer)
            others += arrangement.layers[i].thicknessCm;
    const double room = arrangement.distanceCm - others;
    auto full = at(room);
    if (auto *e = std::get_if<Error>(&full))
        return *e;
    if (std::get<Result>(full).shielded > targetMicroGyPerHour)
        return failure(ErrorCode::BadTarget, Reason::TargetNotReached,
                       {printed(targetMicroGyPerHour), printed(std::get<Result>(full).shielded)});
    // Bisection: the rate falls with the thickness (the GP fit's small dips
    // with depth aside, which it then finds one crossing of).
    double lo = 0, hi = room;
    for (int i = 0; i < 200 && hi - lo > 1e-12 * room; ++i) {
        const double mid = 0.5 * (lo + hi);
        const auto r = at(mid);
        if (auto *e = std::get_if<Error>(&r))
            return *e;
        (std::get<Result>(r).shielded > targetMicroGyPerHour ? lo : hi) = mid;
    }
    auto final = at(hi);
    if (auto *e = std::get_if<Error>(&final))
        return *e;
    return Thickness{hi, std::get<Result>(final), false};
}

} // namespace velmarin::point_kernel
