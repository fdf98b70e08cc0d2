// Where the plot lies in the picture: the user coordinates that put the plot area inside its margins,
// the legend's place and size, and the plotted nodes that carry computed values.
#pragma once

#include <optional>
#include <vector>

#include "frontend/graphics/contour/plot_grid.h"
#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {

// Margins around the plot area in twips: a margin unit of 600, 1.25 units on the left, 0.75 on the
// right, 1 above and 1 below.
inline constexpr double kMarginUnit = 600.0;
inline constexpr double kLeftMargin = 750.0;
inline constexpr double kRightMargin = 450.0;
inline constexpr double kTopMargin = 600.0;
inline constexpr double kBottomMargin = 600.0;

struct PlotArea {
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
};
inline PlotArea plotAreaOf(const PlotGrid& g) { return {g.PlotXMin, g.PlotXMax, g.PlotYMin, g.PlotYMax}; }

// User coordinates of the picture's edges.
struct UserRectangle {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

// The user coordinates for a plot area in a picture of initial scale s: xMin falls 750 twips from the
// left edge and xMax 450 from the right; in a plan yMax lies 600 below the top (Y upwards), in a vertical
// section yMin does (depth downwards). No rectangle for a plot area without width or height, or a
// picture too small for its margins.
std::optional<UserRectangle> plotUserRectangle(const PictureScale& s, const PlotArea& area, SectionKind kind);

// The legend: a colour bar near the plot area's upper-left corner, as if the plot area filled the whole
// picture 400 twips in from its edges, and its three labels to the right of it.
struct LegendGeometry {
    double barLeft = 0.0, barWidth = 0.0;
    double barTop = 0.0;     // user coordinate of the bar's upper end on the screen (shows zmax)
    double barBottom = 0.0;  // of its lower end (shows zmin)
    double labelX = 0.0;     // left edge of the labels
    double maxLabelY = 0.0, middleLabelY = 0.0, minLabelY = 0.0;  // their top edges
};
// textHeight: the height of a label in user units (negative in a plan, whose Y axis points up).
std::optional<LegendGeometry> legendPlacement(const PictureScale& s, const PlotArea& area, SectionKind kind,
                                              double textHeight);

struct PlotNode {
    int i = 0, j = 0;
    friend bool operator==(const PlotNode&, const PlotNode&) = default;
};
// The plotted nodes of the computed points in drawing order: a plan row by row, a vertical section
// column by column, each layer's depths from the top (an interface twice, once for each layer).
std::vector<PlotNode> computedNodes(const PlotGrid& grid);

}  // namespace torvi::graphics
