/*
 * Applies the 99000 cm reach limit to the plane's position, to each load circle on both axes and
 * to an X-Z section's drawn depth. All three use the same finite-and-bounded test, and the file
 * also gives a position's title text.
 */
#include "frontend/graphics/section/section_reach.h"

#include <cmath>

#include "frontend/graphics/section/section_start.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {
namespace {

// isfinite rejects infinities and NaN. The bound is inclusive, so exactly 99000 passes.
bool withinReach(double magnitude) { return std::isfinite(magnitude) && magnitude <= kMaxSectionReach; }

}  // namespace

std::optional<double> sectionPosition(const std::string& text) {
    const double value = positionValue(text);
    if (!withinReach(std::fabs(value))) return std::nullopt;
    return value;
}

bool loadsWithinReach(const GraphicsDataView& data, int loadCount) {
    for (int i = 1; i <= loadCount; ++i) {
        const double radius = std::fabs(loadCellValue(data, i, 2));
        const double x = std::fabs(loadCellValue(data, i, 3));
        const double y = std::fabs(loadCellValue(data, i, 4));
        // Centre and radius add as magnitudes, so a load centred at -98990 with radius 20 reaches
        // 99010 and is refused.
        if (!withinReach(x + radius) || !withinReach(y + radius)) return false;
    }
    return true;
}

bool drawnDepthWithinReach(const std::vector<double>& drawnThicknesses) {
    double depth = 0.0;
    // Magnitudes are summed, so a negative thickness cannot offset the depth of the others.
    for (double h : drawnThicknesses) depth += std::fabs(h);
    return withinReach(depth);
}

std::string positionTitleText(double position) { return generalNumberText(position); }

}  // namespace torvi::graphics
