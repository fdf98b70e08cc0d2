// What a section grid may hold: at most 100000 points for the solver run, and no more coarse lines than
// the contour display can draw (each coarse step is drawn as ten plotted steps, each layer of a vertical
// section as 61 plotted rows, at most 3000 plotted lines per axis).
#pragma once

#include <cstdint>
#include <optional>

#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

// True for at most kMaxGridPoints points.
bool withinPointLimit(std::int64_t pointCount);

enum class PlotCapacityExcess {
    PlanLines,        // more than 300 coarse columns or rows in a plan section
    VerticalColumns,  // more than 300 coarse columns in a vertical section
    VerticalLayers    // more than 49 layers in a vertical section
};

// Empty when the grid can be drawn. columns and rows: coarse counts; layers: the vertical section's.
std::optional<PlotCapacityExcess> checkPlotCapacity(SectionKind kind, int columns, int rows, int layers);

}  // namespace torvi::graphics
