#include "frontend/graphics/contour/color_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torvi::graphics {
namespace {

struct ColorCase {
    double value;
    ColorValue expected;
};

void expectColors(double low, double high, std::initializer_list<ColorCase> cases) {
    for (const auto& c : cases) {
        const ColorValue got = colorSet(c.value, low, high);
        EXPECT_EQ(got, c.expected) << "value " << c.value << " limits " << low << ".." << high << ": got ("
                                   << redOf(got) << ", " << greenOf(got) << ", " << blueOf(got) << ")";
    }
}

TEST(colorSet, RunsFromBlueThroughCyanGreenAndYellowToRed) {
    expectColors(0, 4,
                 {{0, rgb(0, 0, 255)},
                  {0.25, rgb(0, 63, 255)},
                  {0.5, rgb(0, 127, 255)},
                  {1, rgb(0, 255, 255)},
                  {1.5, rgb(0, 255, 127)},
                  {2, rgb(0, 255, 0)},
                  {2.5, rgb(127, 255, 0)},
                  {3, rgb(255, 255, 0)},
                  {3.5, rgb(255, 127, 0)},
                  {3.999, rgb(255, 0, 0)},
                  {4, rgb(255, 0, 0)},
                  {-0.1, rgb(0, 0, 0)},
                  {4.1, rgb(0, 0, 0)}});
}

TEST(colorSet, EqualAndReversedLimitsColourOnlyTheRangeBetweenThemBlue) {
    expectColors(2, 2, {{2, rgb(0, 0, 255)}, {1.9, rgb(0, 0, 0)}, {2.1, rgb(0, 0, 0)}});
    expectColors(
        4, 0, {{0, rgb(0, 0, 255)}, {2, rgb(0, 0, 255)}, {4, rgb(0, 0, 255)}, {-1, rgb(0, 0, 0)}, {5, rgb(0, 0, 0)}});
}

TEST(colorSet, AValueThatIsNotANumberIsBlack) {
    expectColors(0, 4, {{std::nan(""), rgb(0, 0, 0)}, {INFINITY, rgb(0, 0, 0)}, {-INFINITY, rgb(0, 0, 0)}});
}

}  // namespace
}  // namespace torvi::graphics
