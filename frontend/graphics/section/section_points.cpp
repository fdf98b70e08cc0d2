/*
 * Generates the points of a plan or vertical section from a SectionGrid's coarse axes, rebuilds
 * their coordinates from the grid afterwards, and checks each point against the layer tops.
 * verticalSectionPoints also rewrites grid.CoarseY and grid.RowCount, so pointCoordinates must
 * read the grid after it has run; planSectionPoints leaves the grid unchanged. Every coordinate
 * passes through roundCoordinate to two decimals, so the written points and the rebuilt
 * coordinates agree.
 */
#include "frontend/graphics/section/section_points.h"

#include <cmath>

#include "frontend/graphics/section/section_round.h"
#include "protocol/shared_limits.h"

namespace torvi::graphics {
namespace {

// Reads a 1-based entry and gives 0 for an index below 1 or beyond the list, so a short list
// counts the missing layers as 0 thick.
double entryAt(const std::vector<double>& v, int index1) {
    return index1 >= 1 && static_cast<std::size_t>(index1) <= v.size() ? v[static_cast<std::size_t>(index1 - 1)] : 0.0;
}

}  // namespace

std::vector<GridPoint> planSectionPoints(const SectionGrid& grid, std::int16_t layer, double z) {
    std::vector<GridPoint> points;
    points.reserve(grid.CoarseX.size() * grid.CoarseY.size());
    for (const FixedPoint4& y : grid.CoarseY) {
        const double roundedY = roundCoordinate(y, 2);
        for (const FixedPoint4& x : grid.CoarseX) points.push_back({layer, roundCoordinate(x, 2), roundedY, z});
    }
    return points;
}

std::vector<double> drawnThicknesses(const std::vector<double>& thicknesses, int layerCount) {
    std::vector<double> h;
    for (int i = 1; i <= layerCount - 1; ++i) h.push_back(entryAt(thicknesses, i));
    // The subgrade's drawn thickness copies the last entry, which is layer layerCount - 1's
    // thickness, or is 60 cm when the subgrade stands alone. For layerCount 0 the list stays
    // empty. Example: thicknesses {5, 20} with layerCount 3 give {5, 20, 20}.
    if (layerCount >= 1) h.push_back(layerCount >= 2 ? h.back() : kLoneSubgradeThickness);
    return h;
}

std::vector<GridPoint> verticalSectionPoints(SectionGrid& grid, const std::vector<double>& thicknesses, double y) {
    const std::vector<double> h = drawnThicknesses(thicknesses, grid.LayerCount);
    // DivisionsY equal steps give DivisionsY + 1 depths per layer, which is 7 with the usual 6
    // divisions.
    const int depths = static_cast<int>(std::nearbyint(grid.DivisionsY)) + 1;
    std::vector<GridPoint> points;
    points.reserve(static_cast<std::size_t>(depths) * h.size() * grid.CoarseX.size());
    grid.CoarseY.clear();
    double top = 0.0;
    for (int layer = 1; layer <= grid.LayerCount; ++layer) {
        // top sums the drawn thicknesses above this layer. entryAt(h, 0) is 0, so layer 1 starts
        // at the surface.
        top += entryAt(h, layer - 1);
        // The step is held in four decimals and added six times, so a layer's bottom may differ
        // from top + thickness by a few ten-thousandths. The later two-decimal rounding absorbs
        // that difference, for example with a thickness of 10 cut into 10/6 steps.
        const FixedPoint4 step = FixedPoint4::fromDouble(entryAt(h, layer) / grid.DivisionsY);
        FixedPoint4 d = FixedPoint4::fromDouble(top);
        for (int m = 1; m <= depths; ++m) {
            if (m > 1) d += step;
            const double z = roundCoordinate(d, 2);
            // CoarseY stores the depth already rounded, so pointCoordinates returns it as it is
            // without rounding again.
            grid.CoarseY.push_back(FixedPoint4::fromDouble(z));
            for (const FixedPoint4& x : grid.CoarseX) {
                points.push_back({static_cast<std::int16_t>(layer), roundCoordinate(x, 2), y, z});
            }
        }
    }
    // Each layer adds 7 rows, and each interface appears twice; for example, 3 layers give 21
    // rows.
    grid.RowCount = static_cast<std::int16_t>(grid.CoarseY.size());
    return points;
}

SectionPointCoordinates pointCoordinates(const SectionGrid& grid) {
    SectionPointCoordinates points;
    // A grid that was never run has no kind and yields empty coordinates, even when its axes hold
    // values.
    if (grid.Kind == SectionKind::None) return points;
    const bool plan = grid.Kind == SectionKind::Plan;
    for (const FixedPoint4& x : grid.CoarseX) points.columnX.push_back(roundCoordinate(x, 2));
    for (const FixedPoint4& row : grid.CoarseY) {
        // A vertical section's depths are stored rounded already.
        points.rowY.push_back(plan ? roundCoordinate(row, 2) : grid.Position);
        points.rowZ.push_back(plan ? grid.Position : row.toDouble());
    }
    return points;
}

std::vector<double> layerTopDepths(const std::vector<double>& thicknesses, int entries) {
    std::vector<double> tops;
    double depth = 0.0;
    for (int i = 1; i <= entries; ++i) {
        // Each top is the sum of the thicknesses above it: thicknesses {5, 20} with entries 3 give
        // tops {0, 5, 25}.
        if (i > 1) depth += entryAt(thicknesses, i - 1);
        tops.push_back(depth);
    }
    return tops;
}

std::optional<std::size_t> firstRefusedPoint(const std::vector<GridPoint>& points, int layerCount,
                                             const std::vector<double>& tops) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int layer = points[k].layer;
        const double z = points[k].z;
        bool refused = false;
        // A layer number outside 0..layerCount is refused whatever its depth.
        if (layer < 0 || layer > layerCount) {
            refused = true;
        } else if (layerCount == 1 || layer >= layerCount) {
            refused = z < entryAt(tops, layer) - kDepthTolerance;
        } else {
            refused = z < entryAt(tops, layer) - kDepthTolerance || z > entryAt(tops, layer + 1) + kDepthTolerance;
        }
        if (refused) return k;
    }
    return std::nullopt;
}

}  // namespace torvi::graphics
