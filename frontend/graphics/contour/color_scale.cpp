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

ColorScale::ColorScale(double low, double high) : factor_(colorScaleFactor(low, high)) {
    a_ = low * factor_;  // exact: a factor of 1 leaves every double as it is
    b_ = high * factor_;
    q1_ = 0.25 * (3.0 * a_ + b_);
    middle_ = 0.5 * (a_ + b_);
    q3_ = 0.25 * (a_ + 3.0 * b_);
}

ColorValue ColorScale::at(double v) const {
    if (factor_ != 1.0) v *= factor_;
    const double a = a_, b = b_, q1 = q1_, middle = middle_, q3 = q3_;
    if (v < a && v < b) return rgb(0, 0, 0);
    if (v > a && v > b) return rgb(0, 0, 0);
    if (v <= a) return rgb(0, 0, 255);
    if (v <= q1) return rgb(0, channelOf(v - a, q1 - a), 255);
    if (v <= middle) return rgb(0, 255, channelOf(v - middle, q1 - middle));
    if (v <= q3) return rgb(channelOf(v - middle, q3 - middle), 255, 0);
    if (v <= b) return rgb(255, channelOf(v - b, q3 - b), 0);
    return rgb(0, 0, 0);  // not a number: no test above holds
}

ColorValue colorSet(double v, double a, double b) { return ColorScale(a, b).at(v); }

}  // namespace torvi::graphics
