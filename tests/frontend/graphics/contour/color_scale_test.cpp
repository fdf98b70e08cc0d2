#include "frontend/graphics/contour/color_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torvi::graphics {
namespace {

struct ColorCase {
    double value;
    ColorValue expected;
};

void ExpectColors(double low, double high, std::initializer_list<ColorCase> cases) {
    for (const auto& c : cases) {
        const ColorValue got = ColorSet(c.value, low, high);
        EXPECT_EQ(got, c.expected) << "value " << c.value << " limits " << low << ".." << high << ": got ("
                                   << RedOf(got) << ", " << GreenOf(got) << ", " << BlueOf(got) << ")";
    }
}

TEST(ColorSet, RunsFromBlueThroughCyanGreenAndYellowToRed) {
    ExpectColors(0, 4,
                 {{0, Rgb(0, 0, 255)},       {0.25, Rgb(0, 63, 255)},   {0.5, Rgb(0, 127, 255)},
                  {1, Rgb(0, 255, 255)},     {1.5, Rgb(0, 255, 127)},   {2, Rgb(0, 255, 0)},
                  {2.5, Rgb(127, 255, 0)},   {3, Rgb(255, 255, 0)},     {3.5, Rgb(255, 127, 0)},
                  {3.999, Rgb(255, 0, 0)},   {4, Rgb(255, 0, 0)},       {-0.1, Rgb(0, 0, 0)},
                  {4.1, Rgb(0, 0, 0)}});
}

TEST(ColorSet, EqualAndReversedLimitsColourOnlyTheRangeBetweenThemBlue) {
    ExpectColors(2, 2, {{2, Rgb(0, 0, 255)}, {1.9, Rgb(0, 0, 0)}, {2.1, Rgb(0, 0, 0)}});
    ExpectColors(4, 0, {{0, Rgb(0, 0, 255)}, {2, Rgb(0, 0, 255)}, {4, Rgb(0, 0, 255)}, {-1, Rgb(0, 0, 0)}, {5, Rgb(0, 0, 0)}});
}

TEST(ColorSet, AValueThatIsNotANumberIsBlack) {
    ExpectColors(0, 4, {{std::nan(""), Rgb(0, 0, 0)}, {INFINITY, Rgb(0, 0, 0)}, {-INFINITY, Rgb(0, 0, 0)}});
}

}  // namespace
}  // namespace torvi::graphics
