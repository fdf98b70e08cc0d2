// Refinement of the computed grid onto the plotted grid: plotted coordinates in equal sub-steps between
// neighbouring coarse coordinates, values bilinear inside each coarse cell.
#pragma once

#include <cstddef>
#include <vector>

#include "frontend/graphics/contour/plot_grid.h"
#include "frontend/graphics/contour/vertical_row_layout.h"

namespace torvi::graphics {

// The plotted coordinates of coarse coordinates c(1..N), N >= 2, with `steps` equal sub-steps per coarse
// interval: (N - 1) steps + 1 values; plotted line (i - 1) steps + 1 lies on c(i).
std::vector<double> subdivideAxis(const std::vector<double>& coarse, int steps);

// The cell-by-cell refinement. Bilinear values inside the cell whose lower-left plotted node is (i1, j1)
// and whose opposite node is (i1 + steps, j1 + steps), from its four corner values; the corners are
// written again, each from the formula (which may move it by a rounding step). Nodes on an edge that two
// cells share take the value of the cell refined later, and a cell takes the corner values that the
// cells before it left.
void refineCell(PlotGrid& grid, int i1, int j1, int steps);

// Every coarse cell of a plan section, rows of cells outer, columns inner, one by one.
void refineGridPlan(PlotGrid& grid, int columnCount, int rowCount, int steps);

// Every coarse cell of a vertical section, sub-interval by sub-interval as the layout placed them, one
// by one; no cell spans a layer interface.
void refineGridVertical(PlotGrid& grid, const VerticalRowLayout& layout, int columnCount, int steps);

// A row of cells: plotted rows firstRow .. firstRow + steps, between the computed rows `upper` (at
// firstRow) and `lower` (at firstRow + steps), counted from 0 in the coarse values.
struct RefinementBand {
    int firstRow = 0;
    std::size_t upper = 0;
    std::size_t lower = 0;
};

// The refinement of refineGridPlan and refineGridVertical on several threads, with the same bits at
// every node: the cells are taken band after band, columns inner, from the coarse values (computed row
// r, column c at coarse[r * columnCount + c], both from 0). The corner values each cell finds are worked
// out first in that order (they alone carry from one cell to the next); then the bands are filled apart,
// every node written once, by the cell that would write it last. Every node of the bands' rows is
// written, so the grid's values may start unwritten.
void refineBands(PlotGrid& grid, const std::vector<RefinementBand>& bands, std::vector<double> coarse, int columnCount,
                 int steps);

}  // namespace torvi::graphics
