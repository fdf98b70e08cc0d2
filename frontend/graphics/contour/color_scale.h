// The one colour scale of the contour display: blue at the lower limit, then cyan, green and yellow, to
// red at the upper limit; black outside the limits and for a value that is not a number. The fill, the
// legend bar and the contour lines in their levels' colours all take their colours from ColorSet.
#pragma once

#include <cstdint>

namespace torvi::graphics {

// A colour value: red in the lowest byte, green in the second, blue in the third.
using ColorValue = std::uint32_t;

constexpr ColorValue Rgb(int red, int green, int blue) {
    return static_cast<ColorValue>(red & 0xFF) | (static_cast<ColorValue>(green & 0xFF) << 8) |
           (static_cast<ColorValue>(blue & 0xFF) << 16);
}
constexpr int RedOf(ColorValue c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorValue c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorValue c) { return static_cast<int>((c >> 16) & 0xFF); }

// The colour of value between the limits low (blue) and high (red). With the anchors q1 = 0.25 (3 low +
// high), middle = 0.5 (low + high), q3 = 0.25 (low + 3 high), one channel moves at a time: green rises
// from low to q1, blue falls to middle, red rises to q3, green falls to high. A value below both limits,
// above both, or not a number is black. With equal or reversed limits every value between them is blue.
ColorValue ColorSet(double value, double low, double high);

}  // namespace torvi::graphics
