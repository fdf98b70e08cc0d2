// Numbers that the graphics window shows after a load and reads back from its boxes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/graphics/contour/plot_grid.h"

namespace torvi::graphics {

// The colour-scale limits as the MIN. VALUE and MAX. VALUE boxes show them right after a load (the data
// extremes to three significant digits) and the numbers those texts stand for, which become the limits:
// a data minimum of -0.000123456 shows as "-1.23E-04" and the limit becomes -0.000123.
struct LoadedScaleLimits {
    std::string minText, maxText;
    double min = 0.0, max = 0.0;
};
LoadedScaleLimits scaleLimitsAfterLoad(const PlotGrid& grid);

// The four range labels: smallest and largest horizontal and vertical coordinate, "0.00".
struct RangeLabels {
    std::string xMin, xMax, yMin, yMax;
};
RangeLabels rangeLabelsOf(const PlotGrid& grid);

// A limit box's number: the leading number of its text, 0 when there is none.
double limitFromText(std::string_view text);

// The contour-line count of its box: the leading number of the text rounded to the nearest integer
// (halves to even), 0 when the text does not begin with a number, and kept inside the 16-bit range
// ("1e9" gives 32767) instead of overflowing.
std::int16_t contourLineCountFromText(std::string_view text);

// The text's count lies beyond the 16-bit range ("1e9", "-40000"): the count box is to show the count it
// was brought to instead.
bool contourLineCountBeyondRange(std::string_view text);

}  // namespace torvi::graphics
