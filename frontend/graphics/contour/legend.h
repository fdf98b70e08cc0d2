// The colour legend: a narrow bar showing the colour scale from zmin at its lower end to zmax at its
// upper end, and three labels "0.00E-0" beside it (maximum, middle, minimum), white, bold and italic.
#pragma once

#include <string>

#include "frontend/graphics/contour/plot_geometry.h"
#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {

inline constexpr ColorValue kLegendLabelColor = rgb(255, 255, 255);

// The three labels: the maximum, the middle 0.5 (zmin + zmax) and the minimum, "0.00E-0".
struct LegendLabels {
    std::string max, middle, min;
};
LegendLabels legendLabelTexts(double zmin, double zmax);

// The bar is drawn one line per device pixel row, each in the colour of the value at the row's centre,
// kept between the limits so that the bar's ends are never black.
void drawLegend(PictureBox& picture, const PictureScale& initial, const PlotArea& area, SectionKind kind, double zmin,
                double zmax);

// The bar as the procedure states it: one line every 0.01 user units from the lower end upwards (on the
// screen), a running position accumulating the step. Kept for the benchmark.
void drawLegendBarLiteral(PictureBox& picture, const PictureScale& initial, const PlotArea& area, SectionKind kind,
                          double zmin, double zmax);

}  // namespace torvi::graphics
