/*
 * Tests of the contour colour mapping, which places a value between two limits on a scale running
 * blue, cyan, green, yellow, red, and makes values outside the limits or not finite black. Fixed
 * points on 0..4 pin the channel values, and further cases cover equal, reversed and huge limits.
 * colorFormedPerValue is a reference that forms the quarter anchors again for each value, and both
 * colorSet and a ColorScale built once must match it.
 */
#include "frontend/graphics/contour/color_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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

// On 0..4 the anchors are 1, 2 and 3. For 0.25 the green is floor(0.25 * 255 / 1) = 63, and for
// 1.5 the blue is floor(-0.5 * 255 / -1) = 127. At 3.999 the green floors to 0, so that value is
// already pure red.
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

// The reference checks v <= a before any quarter, so with equal limits only the limit itself is
// blue. With reversed limits every value between them is blue.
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
            // This form of interpolation stays finite, whereas high - low would overflow to
            // infinity for these limits.
            const double value = low * (1 - share) + high * share;
            const ColorValue got = colorSet(value, low, high), want = colorSet(4 * share, 0, 4);
            // The summed channel difference may be 1, which allows one step of floor rounding.
            EXPECT_LE(std::abs(redOf(got) - redOf(want)) + std::abs(greenOf(got) - greenOf(want)) +
                          std::abs(blueOf(got) - blueOf(want)),
                      1)
                << low << ".." << high << " at " << eighth << "/8: (" << redOf(got) << ", " << greenOf(got) << ", "
                << blueOf(got) << ")";
        }
        EXPECT_EQ(colorSet(-INFINITY, low, high), rgb(0, 0, 0));
        EXPECT_EQ(colorSet(INFINITY, low, high), rgb(0, 0, 0));
    }
    // Equal limits at the largest double make only that value blue. 1e308 lies below both limits
    // and so is black.
    expectColors(largest, largest, {{largest, rgb(0, 0, 255)}, {1e308, rgb(0, 0, 0)}});
    expectColors(largest, -largest, {{0, rgb(0, 0, 255)}, {-largest, rgb(0, 0, 255)}, {-INFINITY, rgb(0, 0, 0)}});
}

TEST(colorSet, AValueThatIsNotANumberIsBlack) {
    expectColors(0, 4, {{std::nan(""), rgb(0, 0, 0)}, {INFINITY, rgb(0, 0, 0)}, {-INFINITY, rgb(0, 0, 0)}});
}

// The scale as each value's colour was once formed, the limits looked at for every value.
ColorValue colorFormedPerValue(double v, double a, double b) {
    if (const double factor = colorScaleFactor(a, b); factor != 1.0) {
        v *= factor;
        a *= factor;
        b *= factor;
    }
    // The channel floors numerator * 255 / denominator and clamps it to 0..255. A NaN quotient
    // fails c >= 0.0 and gives 0.
    const auto channel = [](double numerator, double denominator) {
        const double c = std::floor(numerator * 255.0 / denominator);
        return c >= 0.0 ? static_cast<int>(std::min(c, 255.0)) : 0;
    };
    // The quarter anchors are the points a quarter, half and three quarters of the way from a to
    // b; on 0..4 they are 1, 2 and 3.
    const double q1 = 0.25 * (3.0 * a + b), middle = 0.5 * (a + b), q3 = 0.25 * (a + 3.0 * b);
    // The value is tested against both limits, so reversed limits are handled without swapping
    // them.
    if ((v < a && v < b) || (v > a && v > b)) return rgb(0, 0, 0);
    if (v <= a) return rgb(0, 0, 255);
    if (v <= q1) return rgb(0, channel(v - a, q1 - a), 255);
    // Between q1 and middle both differences are negative, so the blue falls from 255 at q1 to 0
    // at middle.
    if (v <= middle) return rgb(0, 255, channel(v - middle, q1 - middle));
    if (v <= q3) return rgb(channel(v - middle, q3 - middle), 255, 0);
    if (v <= b) return rgb(255, channel(v - b, q3 - b), 0);
    // A NaN value fails every comparison above and ends here as black.
    return rgb(0, 0, 0);
}

// A scale decided once for a fill colours every value as the scale formed for each value alone: at the
// anchors and next to them, between and beyond the limits, for ordinary, equal, reversed, tiny and
// largest limits.
TEST(ColorScale, DecidedOnceColoursEveryValueAsWhenFormedPerValue) {
    const double largest = std::numeric_limits<double>::max();
    const std::pair<double, double> limits[] = {
        {0, 4},           {-3.2e-4, 1.7e-3},   {2, 2},        {4, 0}, {1e-300, 3e-300}, {-1e308, 1e308}, {-largest, 0},
        {1e308, largest}, {largest, -largest}, {-0x1p1000, 1}};
    for (const auto& [low, high] : limits) {
        const ColorScale scale(low, high);
        // Besides NaN and the infinities, both signed zeros are checked.
        std::vector<double> values = {std::nan(""), INFINITY, -INFINITY, 0.0, -0.0};
        const double q1 = 0.25 * (3.0 * low + high), middle = 0.5 * (low + high), q3 = 0.25 * (low + 3.0 * high);
        // Each anchor and its neighbouring doubles on both sides are tested, where the branch
        // boundaries and the floor are most likely to differ.
        for (const double anchor : {low, high, q1, middle, q3})
            for (const double toward : {-INFINITY, INFINITY})
                values.insert(values.end(), {anchor, std::nextafter(anchor, toward)});
        // For huge limits this difference form yields infinities or NaN, and the next loop's form
        // stays finite, so both kinds of value are compared.
        for (int k = -20; k <= 1020; ++k) values.push_back(low + (high - low) * (k / 1000.0));
        for (int k = -20; k <= 1020; ++k) values.push_back(low * (1 - k / 1000.0) + high * (k / 1000.0));
        for (const double v : values) {
            const ColorValue want = colorFormedPerValue(v, low, high);
            EXPECT_EQ(scale.at(v), want) << v << " between " << low << " and " << high;
            EXPECT_EQ(colorSet(v, low, high), want) << v << " between " << low << " and " << high;
        }
    }
}

}  // namespace
}  // namespace torvi::graphics
