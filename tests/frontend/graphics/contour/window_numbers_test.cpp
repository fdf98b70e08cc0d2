/*
 * Checks the numbers the contour window shows after a load. `scaleLimitsAfterLoad` rounds the data
 * extremes to three significant digits, as two-digit-exponent text and as values. `rangeLabelsOf`
 * gives coordinates to two decimals. The contour count is read from text, rounded, and held to 16
 * bits with a flag when clamped.
 */
#include "frontend/graphics/contour/window_numbers.h"

#include <gtest/gtest.h>

namespace torvi::graphics {
namespace {

TEST(WindowNumbers, LimitsAfterALoadAreTheExtremesToThreeDigits) {
    PlotGrid grid(SectionKind::Plan, 2, 2);
    grid.DataMin = -0.000123456;
    grid.DataMax = 0.0123456;
    grid.PlotXMin = -35;
    grid.PlotXMax = 35.005;
    const LoadedScaleLimits limits = scaleLimitsAfterLoad(grid);
    EXPECT_EQ(limits.minText, "-1.23E-04");
    EXPECT_EQ(limits.maxText, "1.23E-02");
    EXPECT_DOUBLE_EQ(limits.min, -0.000123);
    EXPECT_DOUBLE_EQ(limits.max, 0.0123);
    const RangeLabels labels = rangeLabelsOf(grid);
    EXPECT_EQ(labels.xMin, "-35.00");
    // 35.005 shows as 35.01. yMin is not set here and shows as 0.00.
    EXPECT_EQ(labels.xMax, "35.01");
    EXPECT_EQ(labels.yMin, "0.00");
}

// A count beyond 16 bits is brought to the nearest the count holds, and its box is to show that.
TEST(WindowNumbers, ContourCountIsRoundedAndKeptInSixteenBits) {
    // Halves round to even (2.5 to 2, 3.5 to 4), and D serves as an exponent letter like E.
    // Reading stops at the first character that cannot continue a number, and empty or non-numeric
    // text gives 0. Anything rounding past the int16 range is clamped and flagged, so 32767.5
    // becomes 32767 with the flag set.
    const struct {
        const char* text;
        int count;
        bool beyond;
    } cases[] = {
        {"2.5", 2, false},       {"3.5", 4, false},         {"1e2", 100, false},       {"1D2", 100, false},
        {"", 0, false},          {"x", 0, false},           {" 12abc", 12, false},     {"250", 250, false},
        {"32767", 32767, false}, {"32767.4", 32767, false}, {"-32768", -32768, false}, {"32767.5", 32767, true},
        {"1e9", 32767, true},    {"-1e9", -32768, true},    {"1e999", 32767, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(contourLineCountFromText(c.text), c.count) << c.text;
        EXPECT_EQ(contourLineCountBeyondRange(c.text), c.beyond) << c.text;
    }
}

}  // namespace
}  // namespace torvi::graphics
