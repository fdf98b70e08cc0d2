#include "frontend/graphics/contour/window_numbers.h"

#include <cmath>

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/graphics/contour/number_formats.h"

namespace torvi::graphics {

LoadedScaleLimits ScaleLimitsAfterLoad(const PlotGrid& grid) {
    LoadedScaleLimits limits;
    limits.minText = LimitBoxText(grid.DataMin);
    limits.maxText = LimitBoxText(grid.DataMax);
    limits.min = LimitFromText(limits.minText);
    limits.max = LimitFromText(limits.maxText);
    return limits;
}

RangeLabels RangeLabelsOf(const PlotGrid& grid) {
    return {RangeLabelText(grid.PlotXMin), RangeLabelText(grid.PlotXMax), RangeLabelText(grid.PlotYMin),
            RangeLabelText(grid.PlotYMax)};
}

double LimitFromText(std::string_view text) { return cellNumericValue(text); }

std::int16_t ContourLineCountFromText(std::string_view text) {
    const double value = std::nearbyint(cellNumericValue(text));  // halves to even
    if (std::isnan(value)) return 0;
    if (value >= 32767.0) return 32767;
    if (value <= -32768.0) return -32768;
    return static_cast<std::int16_t>(value);
}

}  // namespace torvi::graphics
