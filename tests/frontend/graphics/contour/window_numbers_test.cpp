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
    EXPECT_EQ(labels.xMax, "35.01");
    EXPECT_EQ(labels.yMin, "0.00");
}

TEST(WindowNumbers, ContourCountIsRoundedAndKeptInSixteenBits) {
    const struct {
        const char* text;
        int count;
    } cases[] = {{"2.5", 2},     {"3.5", 4},   {"1e2", 100},   {"1D2", 100},     {"", 0},          {"x", 0},
                 {" 12abc", 12}, {"250", 250}, {"1e9", 32767}, {"-1e9", -32768}, {"1e999", 32767}, {"32767.4", 32767}};
    for (const auto& c : cases) EXPECT_EQ(contourLineCountFromText(c.text), c.count) << c.text;
}

}  // namespace
}  // namespace torvi::graphics
