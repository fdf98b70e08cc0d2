// The points of one section grid, in the order the grid file lists them and the solver computes them,
// and the check that every point lies in its layer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

struct GridPoint {
    std::int16_t layer = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;  // depth below the surface (cm)
};

// Plan section: rows of ascending Y, within a row ascending X, every point in layer at depth z; the
// coordinates rounded to two decimals.
std::vector<GridPoint> planSectionPoints(const SectionGrid& grid, std::int16_t layer, double z);

// Vertical section: fills grid.RowCount and grid.CoarseY with the depths, seven per layer from its top
// to its bottom (an interface twice, once with each layer's number), each rounded to two decimals after
// the steps of the layer were added in four decimals; within a depth every X of grid.CoarseX at
// position y. thicknesses: layers 1 .. LayerCount - 1; the subgrade is drawn as thick as the layer above
// it, or 60 cm when it is the only layer.
std::vector<GridPoint> verticalSectionPoints(SectionGrid& grid, const std::vector<double>& thicknesses, double y);

inline constexpr double kLoneSubgradeThickness = 60.0;

// Where the points of a section grid lie, as its grid file gave them to the solver: point k (counted
// from 0) lies at column k % columns and row k / columns, at X = columnX[column], Y = rowY[row] and
// Z = rowZ[row] (cm). In a plan section the rows are the Y coordinates at the plane's depth; in a
// vertical one the depths at the plane's Y.
struct SectionPointCoordinates {
    std::vector<double> columnX;
    std::vector<double> rowY;
    std::vector<double> rowZ;
    std::size_t count() const { return columnX.size() * rowY.size(); }
};

// The coordinates of the points of the grid's last START ANALYSIS (coarse coordinates rounded to two
// decimals, as planSectionPoints and verticalSectionPoints give them). Empty for a grid of no kind.
SectionPointCoordinates pointCoordinates(const SectionGrid& grid);

// The tops of the layers 1 .. entries (top of layer 1 is 0), from the thicknesses of layers 1, 2, ...;
// a thickness beyond the list counts as 0.
std::vector<double> layerTopDepths(const std::vector<double>& thicknesses, int entries);

// The thicknesses a vertical section draws: those of layers 1 .. layerCount - 1 and the subgrade's.
std::vector<double> drawnThicknesses(const std::vector<double>& thicknesses, int layerCount);

// The first point (0-based) that does not lie in its layer within 1e-10 cm: a layer number outside 0 ..
// layerCount, a depth above its layer's top, or, above the subgrade, below its bottom. tops holds the
// tops of layers 1, 2, ... (at least layerCount entries; one more gives the bottom of the last layer).
std::optional<std::size_t> firstRefusedPoint(const std::vector<GridPoint>& points, int layerCount,
                                             const std::vector<double>& tops);

}  // namespace torvi::graphics
