#include "frontend/graphics/contour/color_scale.h"

#include <algorithm>
#include <cmath>

namespace torvi::graphics {
namespace {

// floor(numerator x 255 / denominator) as a channel: the product first, then the quotient.
int channelOf(double numerator, double denominator) {
    const double c = std::floor(numerator * 255.0 / denominator);
    if (!(c >= 0.0)) return 0;
    return static_cast<int>(std::min(c, 255.0));
}

// Limits from this magnitude on are scaled down by kLargeLimitScale (to below 2^960, so that three times a
// limit and 255 times their difference stay finite).
constexpr double kLargeLimit = 0x1p1000;
constexpr double kLargeLimitScale = 0x1p-64;

}  // namespace

double colorScaleFactor(double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high)) return 1.0;
    return std::max(std::abs(low), std::abs(high)) >= kLargeLimit ? kLargeLimitScale : 1.0;
}

ColorValue colorSet(double v, double a, double b) {
    if (const double factor = colorScaleFactor(a, b); factor != 1.0) {
        v *= factor;
        a *= factor;
        b *= factor;
    }
    const double q1 = 0.25 * (3.0 * a + b);
    const double middle = 0.5 * (a + b);
    const double q3 = 0.25 * (a + 3.0 * b);
    if (v < a && v < b) return rgb(0, 0, 0);
    if (v > a && v > b) return rgb(0, 0, 0);
    if (v <= a) return rgb(0, 0, 255);
    if (v <= q1) return rgb(0, channelOf(v - a, q1 - a), 255);
    if (v <= middle) return rgb(0, 255, channelOf(v - middle, q1 - middle));
    if (v <= q3) return rgb(channelOf(v - middle, q3 - middle), 255, 0);
    if (v <= b) return rgb(255, channelOf(v - b, q3 - b), 0);
    return rgb(0, 0, 0);  // not a number: no test above holds
}

}  // namespace torvi::graphics
