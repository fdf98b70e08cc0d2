// The one colour scale of the contour display: blue at the lower limit, then cyan, green and yellow, to
// red at the upper limit; black outside the limits and for a value that is not a number. The legend bar
// and the contour lines in their levels' colours take their colours from colorSet; the fill takes them
// from ColorScale::at, the same colours with the scale worked out once for the whole fill.
#pragma once

#include "frontend/graphics/picture/color_value.h"

namespace torvi::graphics {

// The colour of value between the limits low (blue) and high (red). With the anchors q1 = 0.25 (3 low +
// high), middle = 0.5 (low + high), q3 = 0.25 (low + 3 high), one channel moves at a time: green rises
// from low to q1, blue falls to middle, red rises to q3, green falls to high. A value below both limits,
// above both, or not a number is black. With equal or reversed limits every value between them is blue.
// Any finite limits give the whole scale: see colorScaleFactor.
ColorValue colorSet(double value, double low, double high);

// The colour scale of one pair of limits, its anchors worked out once, for a drawing that colours many
// values between the same limits (the fill): at(value) is colorSet(value, low, high), bit for bit.
class ColorScale {
public:
    ColorScale(double low, double high);
    ColorValue at(double value) const;

private:
    double factor_;  // colorScaleFactor(low, high)
    double a_, b_, q1_, middle_, q3_;
};

// Finite limits of a magnitude from 2^1000 (about 1e301) on would carry the scale's sums and differences
// (3 low + high, (value - low) x 255, high - low) past the largest double, to infinity. For such limits the
// scale works on the value and the limits multiplied by this factor, a power of two: it leaves every ratio
// the colours are made of as it is and keeps every sum finite. 1 for all other limits, which are taken as
// they are.
double colorScaleFactor(double low, double high);

}  // namespace torvi::graphics
