// The computed points on the plot: a marker "X" centred on each, and each value as a label "0.00E-0",
// under the marker in a plan and centred on the point in a vertical section (where the two values of an
// interface stand on top of each other).
#pragma once

#include "frontend/graphics/contour/plot_grid.h"
#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {

inline constexpr ColorValue kPointColor = rgb(255, 204, 0);
inline constexpr ColorValue kValueColor = rgb(255, 100, 100);

void drawPoints(PictureBox& picture, const PlotGrid& grid, ColorValue color);
void drawValues(PictureBox& picture, const PlotGrid& grid, ColorValue color);

}  // namespace torvi::graphics
