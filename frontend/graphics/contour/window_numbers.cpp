/*
 * Converts between the plot grid's numbers and the texts of the graphics window's boxes. It
 * formats with number_formats.h and reads back with cellNumericValue.
 */
#include "frontend/graphics/contour/window_numbers.h"

#include <cmath>

#include "frontend/graphics/contour/number_formats.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {

// The limits are parsed back from the shown texts rather than copied from DataMin/DataMax. The
// limits in use therefore equal what the boxes display.
LoadedScaleLimits scaleLimitsAfterLoad(const PlotGrid& grid) {
    LoadedScaleLimits limits;
    limits.minText = limitBoxText(grid.DataMin);
    limits.maxText = limitBoxText(grid.DataMax);
    limits.min = limitFromText(limits.minText);
    limits.max = limitFromText(limits.maxText);
    return limits;
}

RangeLabels rangeLabelsOf(const PlotGrid& grid) {
    return {rangeLabelText(grid.PlotXMin), rangeLabelText(grid.PlotXMax), rangeLabelText(grid.PlotYMin),
            rangeLabelText(grid.PlotYMax)};
}

double limitFromText(std::string_view text) { return cellNumericValue(text); }

std::int16_t contourLineCountFromText(std::string_view text) {
    const double value = std::nearbyint(cellNumericValue(text));  // halves to even
    // NaN is tested first because both range comparisons are false for it. Clamping before the
    // cast keeps an out-of-range double away from int16_t.
    if (std::isnan(value)) return 0;
    if (value >= 32767.0) return 32767;
    if (value <= -32768.0) return -32768;
    return static_cast<std::int16_t>(value);
}

bool contourLineCountBeyondRange(std::string_view text) {
    // A NaN compares false both ways, so it is not beyond range; the function above gives 0 for
    // it.
    const double value = std::nearbyint(cellNumericValue(text));
    return value > 32767.0 || value < -32768.0;
}

}  // namespace torvi::graphics
