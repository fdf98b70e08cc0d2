/*
 * Checks coarse line counts against the contour display's limits; the vertical check looks at
 * columns before layers.
 */
#include "frontend/graphics/section/grid_limits.h"

namespace torvi::graphics {

bool withinPointLimit(std::int64_t pointCount) { return pointCount <= kMaxGridPoints; }

std::optional<PlotCapacityExcess> checkPlotCapacity(SectionKind kind, int columns, int rows, int layers) {
    if (kind == SectionKind::Plan) {
        if (columns > kMaxCoarseLines || rows > kMaxCoarseLines) return PlotCapacityExcess::PlanLines;
        return std::nullopt;
    }
    // When both columns and layers exceed their limits, only the columns are reported.
    if (columns > kMaxCoarseLines) return PlotCapacityExcess::VerticalColumns;
    if (layers > kMaxVerticalLayers) return PlotCapacityExcess::VerticalLayers;
    return std::nullopt;
}

}  // namespace torvi::graphics
