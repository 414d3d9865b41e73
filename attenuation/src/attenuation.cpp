// SPDX-License-Identifier: MIT
#include "velmarin/attenuation/attenuation.h"

#include "velmarin/material/elements.h"
#include "velmarin/material/names.h"
#include "velmarin/material/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace velmarin::attenuation {
namespace {

// Energies typed in keV and divided by 1000 miss the printed MeV value by an
// ulp or so; anything closer than this is that printed energy.
constexpr double kSameEnergy = 1e-9;

bool sameEnergy(double a, double b)
{
    return std::abs(a - b) <= kSameEnergy * std::max(std::abs(a), std::abs(b));
}

double logLog(double e, double e0, double e1, double v0, double v1)
{
    if (v0 <= 0 || v1 <= 0)
        return 0;
    const double t = std::log(e / e0) / std::log(e1 / e0);
    return std::exp(std::log(v0) + t * std::log(v1 / v0));
}

bool sameFraction(const material::Constituent &shown, const srd126::Constituent &table2)
{
    const auto a = material::decimal(shown.massFraction.text);
    const auto b = material::decimal(table2.fractionText);
    if (a && b)
        return a->sameValue(*b);
    return shown.massFraction.value == table2.fraction;
}

} // namespace

std::optional<Coefficients> interpolate(std::span<const srd126::Row> rows, double energy, Side side)
{
    if (rows.empty() || !(energy > 0))
        return std::nullopt;
    const auto close = [energy](const srd126::Row &row) { return sameEnergy(row.energy, energy); };
    if ((energy < rows.front().energy && !close(rows.front())) ||
        (energy > rows.back().energy && !close(rows.back())))
        return std::nullopt;

    auto it = std::lower_bound(rows.begin(), rows.end(), energy * (1 - kSameEnergy),
                               [](const srd126::Row &row, double e) { return row.energy < e; });
    if (it != rows.end() && close(*it)) {
        // The pair of an edge: lower limit first.
        if (side == Side::Above && it + 1 != rows.end() && (it + 1)->energy == it->energy)
            ++it;
        return Coefficients{it->muRho, it->muenRho};
    }
    const auto &hi = *it;
    const auto &lo = *(it - 1);
    return Coefficients{logLog(energy, lo.energy, hi.energy, lo.muRho, hi.muRho),
                        logLog(energy, lo.energy, hi.energy, lo.muenRho, hi.muenRho)};
}

std::optional<Coefficients> mixture(std::span<const WeightedTable> tables, double energy, Side side)
{
    Coefficients sum;
    for (const auto &table : tables) {
        const auto element = interpolate(table.rows, energy, side);
        if (!element)
            return std::nullopt;
        sum.muRho += table.fraction * element->muRho;
        sum.muenRho += table.fraction * element->muenRho;
    }
    return sum;
}

std::string formatValue(double value)
{
    return material::formatScientific(value, 3);
}

std::string formatEnergy(double energy)
{
    return material::formatScientific(energy, 5);
}

const srd126::Table4Material *matchTable4(std::span<const material::Constituent> constituents)
{
    for (const auto &material : srd126::table4()) {
        if (material.composition.size() != constituents.size())
            continue;
        const bool same = std::all_of(
            material.composition.begin(), material.composition.end(),
            [&](const srd126::Constituent &printed) {
                return std::count_if(constituents.begin(), constituents.end(),
                                     [&](const material::Constituent &c) {
                                         return c.z == printed.z && sameFraction(c, printed);
                                     }) == 1;
            });
        if (same)
            return &material;
    }
    return nullptr;
}

std::variant<Material, Error> Material::make(std::vector<material::Constituent> constituents,
                                             double density)
{
    double sum = 0;
    for (const auto &c : constituents) {
        if (srd126::elementRows(c.z).empty())
            return Error{ErrorCode::NoTable, 0, int(Reason::NoTableForZ), {std::to_string(c.z)}};
        if (!(c.massFraction.value >= 0) || !std::isfinite(c.massFraction.value))
            return Error{
                ErrorCode::BadFraction, 0, int(Reason::BadFraction), {c.massFraction.text}};
        sum += c.massFraction.value;
    }
    if (!(sum > 0))
        return Error{ErrorCode::NoPositiveFraction, 0, int(Reason::NoPositiveFraction), {}};

    Material m;
    m.table4_ = matchTable4(constituents);
    // The mixture rule weighs by fractions that add up to one; printed ones
    // miss that by their rounding.
    std::erase_if(constituents,
                  [](const material::Constituent &c) { return c.massFraction.value == 0; });
    for (auto &c : constituents)
        c.massFraction.value /= sum;
    m.constituents_ = std::move(constituents);
    for (const auto &c : m.constituents_)
        m.tables_.push_back({srd126::elementRows(c.z), c.massFraction.value});
    m.density_ = density > 0 && std::isfinite(density) ? density : 0;

    if (m.table4_) {
        for (const auto &row : m.table4_->rows) {
            GridRow out{row.energy, std::string(row.energyText), std::string(row.edge), {}};
            out.value.muRho = row.muRho;
            out.value.muRhoText = row.muRhoText;
            out.value.muRhoSource = Source::Table4;
            const Side side = row.edge.empty() ? Side::Below : Side::Above;
            const double rule = m.mixture(row.energy, side).muRho;
            if (rule > 0 && std::abs(row.muRho / rule - 1) > kTable4Anomaly)
                out.value.mixtureMuRho = rule;
            if (row.muenRhoText.empty()) {
                // Table 4 has a hole here (Concrete, Ordinary at 1 keV).
                const Side side = row.edge.empty() ? Side::Below : Side::Above;
                out.value.muenRho = m.mixture(row.energy, side).muenRho;
                out.value.muenRhoText = formatValue(out.value.muenRho);
            } else {
                out.value.muenRho = row.muenRho;
                out.value.muenRhoText = row.muenRhoText;
                out.value.muenRhoSource = Source::Table4;
            }
            m.grid_.push_back(std::move(out));
        }
    } else if (m.constituents_.size() == 1) {
        // One element: Table 3 itself, its rows and edges as printed.
        m.element_ = m.constituents_.front().z;
        for (const auto &row : srd126::elementRows(m.element_)) {
            GridRow out{row.energy,
                        std::string(row.energyText),
                        row.edge.empty() ? std::string()
                                         : std::to_string(m.element_) + " " + std::string(row.edge),
                        {}};
            out.value = {row.muRho,
                         row.muenRho,
                         std::string(row.muRhoText),
                         std::string(row.muenRhoText),
                         Source::Table3,
                         Source::Table3,
                         std::nullopt};
            m.grid_.push_back(std::move(out));
        }
    } else {
        m.buildMixtureGrid();
    }
    return m;
}

std::variant<Material, Error> Material::fromComposition(const material::Composition &composition)
{
    for (const auto &component : composition.components())
        if (component.z < 1 || component.z > srd126::kMaxZ)
            return Error{ErrorCode::NoTable,
                         0,
                         int(Reason::NoTableForSymbol),
                         {std::string(component.symbol())}};
    return make(composition.components(), composition.density().value);
}

Value Material::mixtureValue(double energy, Side side) const
{
    const Coefficients c = mixture(energy, side);
    return Value{c.muRho,
                 c.muenRho,
                 formatValue(c.muRho),
                 formatValue(c.muenRho),
                 Source::MixtureRule,
                 Source::MixtureRule,
                 std::nullopt};
}

Coefficients Material::mixture(double energy, Side side) const
{
    return attenuation::mixture(tables_, energy, side).value_or(Coefficients{});
}

void Material::buildMixtureGrid()
{
    // NIST's grid for a material: the 36 standard energies, every edge of its
    // elements twice, and between two edges with no standard energy between
    // them (or between 1 keV and a first edge below 1.5 keV) one point at
    // their geometric mean, so that the curve there is not a straight line
    // across two steps. An element's own such point is taken from its table.
    struct Node {
        double energy;
        std::string text;
        std::string label; // empty for a standard energy
        int z = 0;         // whose edge
    };
    std::vector<Node> nodes;
    const auto standard = srd126::elementRows(1);
    for (const auto &row : standard)
        nodes.push_back({row.energy, std::string(row.energyText), {}, 0});
    std::vector<int> elements;
    for (const auto &c : constituents_)
        if (std::find(elements.begin(), elements.end(), c.z) == elements.end())
            elements.push_back(c.z); // an element listed twice has its edges once
    for (const int z : elements)
        for (const auto &row : srd126::elementRows(z))
            if (!row.edge.empty())
                nodes.push_back({row.energy, std::string(row.energyText),
                                 std::to_string(z) + " " + std::string(row.edge), z});
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node &a, const Node &b) { return a.energy < b.energy; });
    // Edges of two elements at one printed energy make one pair of rows.
    std::vector<Node> merged;
    for (auto &node : nodes) {
        if (!merged.empty() && merged.back().energy == node.energy) {
            if (!node.label.empty()) {
                auto &label = merged.back().label;
                label += label.empty() ? node.label : ", " + node.label;
                merged.back().z = merged.back().z ? merged.back().z : node.z;
            }
            continue;
        }
        merged.push_back(std::move(node));
    }

    const auto midpoint = [](const Node &lo, const Node &hi) -> std::pair<double, std::string> {
        if (lo.label.empty() || lo.z == hi.z)
            for (const auto &row : srd126::elementRows(hi.z))
                if (row.energy > lo.energy && row.energy < hi.energy && row.edge.empty())
                    return {row.energy, std::string(row.energyText)};
        const std::string text = formatEnergy(std::sqrt(lo.energy * hi.energy));
        double energy = 0;
        std::from_chars(text.data(), text.data() + text.size(), energy);
        return {energy, text};
    };
    const auto add = [this](double energy, const std::string &text, const std::string &edge,
                            Side side) {
        grid_.push_back({energy, text, edge, mixtureValue(energy, side)});
    };
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const Node &node = merged[i];
        if (node.label.empty()) {
            add(node.energy, node.text, {}, Side::Below);
            continue;
        }
        if (i > 0 && (!merged[i - 1].label.empty() || i == 1)) {
            const auto [energy, text] = midpoint(merged[i - 1], node);
            add(energy, text, {}, Side::Below);
        }
        add(node.energy, node.text, {}, Side::Below);
        add(node.energy, node.text, node.label, Side::Above);
    }
}

bool inTables(double energy)
{
    return energy >= kMinEnergy * (1 - kSameEnergy) && energy <= kMaxEnergy * (1 + kSameEnergy);
}

std::optional<Point> Material::at(double energy) const
{
    if (!inTables(energy))
        return std::nullopt;
    energy = std::clamp(energy, kMinEnergy, kMaxEnergy);
    const auto it = std::lower_bound(grid_.begin(), grid_.end(), energy * (1 - kSameEnergy),
                                     [](const GridRow &row, double e) { return row.energy < e; });
    if (it != grid_.end() && sameEnergy(it->energy, energy)) {
        Point point{it->energy, {}, std::nullopt, it->value};
        if (it + 1 != grid_.end() && (it + 1)->energy == it->energy) {
            point.below = it->value;
            point.value = (it + 1)->value;
            point.edge = (it + 1)->edge;
        }
        return point;
    }
    Value between = mixtureValue(energy, Side::Below);
    if (element_ != 0)
        between.muRhoSource = between.muenRhoSource = Source::Table3Interpolated;
    return Point{energy, {}, std::nullopt, between};
}

std::optional<double> Material::linear(double muRho) const
{
    if (density_ <= 0)
        return std::nullopt;
    return muRho * density_;
}

Side sideInGrid(std::span<const GridRow> grid, std::size_t row)
{
    return row + 1 < grid.size() && grid[row + 1].energy == grid[row].energy ? Side::Below
                                                                             : Side::Above;
}

std::string_view edgeOfRow(std::span<const GridRow> grid, std::size_t row)
{
    if (row >= grid.size())
        return {};
    if (sideInGrid(grid, row) == Side::Below)
        return grid[row + 1].edge;
    return row > 0 && grid[row - 1].energy == grid[row].energy ? std::string_view(grid[row].edge)
                                                               : std::string_view();
}

} // namespace velmarin::attenuation
