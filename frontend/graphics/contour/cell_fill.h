// The colour fill: every cell of the plotted grid in the colour of the value at its centre (the mean of
// its four corners) on the colour scale between the two limits.
//
// fillCells colours each device pixel with the cell its centre lies in; where a pixel centre lies on an
// edge shared by two cells, the later cell (rows upwards, columns to the right within a row) wins, as it
// would by painting over the earlier one. fillCellsLiteral paints one filled box per cell in that order,
// for the benchmark and the test that both ways give the same picture.
#pragma once

#include "frontend/graphics/contour/color_scale.h"
#include "frontend/graphics/contour/plot_grid.h"

namespace torvi::graphics {

class PictureBox;

// The centre value of the cell with lower-left node (i, j): A along the lower edge, B along the upper
// edge, then half-way between them.
inline double cellCentreValue(double d11, double d21, double d12, double d22) {
    const double a = d11 + 0.5 * (d21 - d11);
    const double b = d12 + 0.5 * (d22 - d12);
    return a + 0.5 * (b - a);
}

void fillCells(PictureBox& picture, double low, double high, const PlotGrid& grid);
void fillCellsLiteral(PictureBox& picture, double low, double high, const PlotGrid& grid);

}  // namespace torvi::graphics
