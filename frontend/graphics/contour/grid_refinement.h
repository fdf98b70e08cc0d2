// Refinement of the computed grid onto the plotted grid: plotted coordinates in equal sub-steps between
// neighbouring coarse coordinates, values bilinear inside each coarse cell.
#pragma once

#include <vector>

#include "frontend/graphics/contour/plot_grid.h"
#include "frontend/graphics/contour/vertical_row_layout.h"

namespace torvi::graphics {

// The plotted coordinates of coarse coordinates c(1..N), N >= 2, with `steps` equal sub-steps per coarse
// interval: (N - 1) steps + 1 values; plotted line (i - 1) steps + 1 lies on c(i).
std::vector<double> SubdivideAxis(const std::vector<double>& coarse, int steps);

// Bilinear values inside the cell whose lower-left plotted node is (i1, j1) and whose opposite node is
// (i1 + steps, j1 + steps), from its four corner values; the corners keep their values. Nodes on an edge
// that two cells share take the value of the cell refined later.
void RefineCell(PlotGrid& grid, int i1, int j1, int steps);

// Every coarse cell of a plan section, rows of cells outer, columns inner.
void RefineGridPlan(PlotGrid& grid, int columnCount, int rowCount, int steps);

// Every coarse cell of a vertical section, sub-interval by sub-interval as the layout placed them; no
// cell spans a layer interface.
void RefineGridVertical(PlotGrid& grid, const VerticalRowLayout& layout, int columnCount, int steps);

}  // namespace torvi::graphics
