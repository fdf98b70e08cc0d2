#include "frontend/graphics/contour/color_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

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

// Any finite limits give the whole scale, also those whose sums and differences pass the largest double:
// the colour at a place between the limits is the colour at that place between 0 and 4 (within a step of
// rounding).
TEST(colorSet, LimitsAsLargeAsADoubleHoldsGiveTheWholeScale) {
    const double largest = std::numeric_limits<double>::max();
    const std::pair<double, double> limits[] = {{-1e308, 1e308}, {-largest, largest}, {1e308, largest}, {-largest, 0}};
    for (auto [low, high] : limits) {
        for (int eighth = 0; eighth <= 8; ++eighth) {
            const double share = eighth / 8.0;
            const double value = low * (1 - share) + high * share;
            const ColorValue got = colorSet(value, low, high), want = colorSet(4 * share, 0, 4);
            EXPECT_LE(std::abs(redOf(got) - redOf(want)) + std::abs(greenOf(got) - greenOf(want)) +
                          std::abs(blueOf(got) - blueOf(want)),
                      1)
                << low << ".." << high << " at " << eighth << "/8: (" << redOf(got) << ", " << greenOf(got) << ", "
                << blueOf(got) << ")";
        }
        EXPECT_EQ(colorSet(-INFINITY, low, high), rgb(0, 0, 0));
        EXPECT_EQ(colorSet(INFINITY, low, high), rgb(0, 0, 0));
    }
    expectColors(largest, largest, {{largest, rgb(0, 0, 255)}, {1e308, rgb(0, 0, 0)}});
    expectColors(largest, -largest, {{0, rgb(0, 0, 255)}, {-largest, rgb(0, 0, 255)}, {-INFINITY, rgb(0, 0, 0)}});
}

TEST(colorSet, AValueThatIsNotANumberIsBlack) {
    expectColors(0, 4, {{std::nan(""), rgb(0, 0, 0)}, {INFINITY, rgb(0, 0, 0)}, {-INFINITY, rgb(0, 0, 0)}});
}

}  // namespace
}  // namespace torvi::graphics
