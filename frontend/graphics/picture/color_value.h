// A colour as the picture box takes it: red in the lowest byte, green in the second, blue in the third.
#pragma once

#include <cstdint>

namespace torvi::graphics {

using ColorValue = std::uint32_t;

constexpr ColorValue rgb(int red, int green, int blue) {
    return static_cast<ColorValue>(red & 0xFF) | (static_cast<ColorValue>(green & 0xFF) << 8) |
           (static_cast<ColorValue>(blue & 0xFF) << 16);
}
constexpr int redOf(ColorValue c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(ColorValue c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(ColorValue c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace torvi::graphics
