// The straight line through two points, which places the plot area and the legend in the picture.
#pragma once

#include <optional>

namespace torvi::graphics {

// The value at x of the line through (x1, y1) and (x2, y2): slope m = (y2 - y1) / (x2 - x1), intercept
// c = y1 - m x1, result m x + c. No value when x1 = x2.
inline std::optional<double> linearMap(double x, double x1, double y1, double x2, double y2) {
    if (x2 - x1 == 0.0) return std::nullopt;
    const double m = (y2 - y1) / (x2 - x1);
    const double c = y1 - m * x1;
    return m * x + c;
}

}  // namespace torvi::graphics
