/*
 * Checks how a plot area is laid into the picture and what the legend and scales show.
 * `plotUserRectangle` turns the picture's initial scale in twips (7935 by 8100 at the design size)
 * into user coordinates that leave fixed margins. The tests install that scale with `setScale` and
 * read positions back in pixels through `deviceX`/`deviceY` and `pixelOf`. They also check legend
 * placement and text, five-mark scale labels, and the computed node indices of loaded plan and
 * vertical grids.
 */
#include "frontend/graphics/contour/plot_geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/legend.h"
#include "frontend/graphics/contour/number_formats.h"
#include "frontend/graphics/contour/plot_frame.h"
#include "frontend/graphics/contour/section_fixtures.h"
#include "frontend/shell/shell_test_app.h"

namespace torvi::graphics {
namespace {

// At 15 twips per pixel these are 7935 / 15 and 8100 / 15, the design scale in twips.
constexpr int kDesignWidth = 529, kDesignHeight = 540;  // the drawing surface at the design size

TEST(PlotGeometry, ThePlotAreaLiesInsideItsMarginsInBothOrientations) {
    torvi::test::testApplication();
    PictureBox picture(kDesignWidth, kDesignHeight);
    const PlotArea area{-35, 35, 0, 60};
    for (SectionKind kind : {SectionKind::Plan, SectionKind::Vertical}) {
        const auto r = plotUserRectangle(picture.initialScale(), area, kind);
        ASSERT_TRUE(r);
        picture.setScale(r->left, r->top, r->right, r->bottom);
        // Margins of 750 twips left and 450 right: 750 / 15 = 50 and (7935 - 450) / 15 = 499.
        EXPECT_EQ(PictureBox::pixelOf(picture.deviceX(area.xMin)), 50);
        EXPECT_EQ(PictureBox::pixelOf(picture.deviceX(area.xMax)), 499);
        const bool plan = kind == SectionKind::Plan;
        // Y up in a plan (yMax at the top), depth down in a vertical section (yMin at the top).
        EXPECT_EQ(PictureBox::pixelOf(picture.deviceY(plan ? area.yMax : area.yMin)), 40);
        EXPECT_EQ(PictureBox::pixelOf(picture.deviceY(plan ? area.yMin : area.yMax)), 500);
        // The 70 user units span 6735 twips, so the 750-twip left margin is 750 * 70 / 6735 ≈
        // 7.795 units, giving left ≈ -42.795.
        EXPECT_NEAR(r->left, -35 - 750 * 70.0 / (7935 - 1200), 1e-12);
    }
}

TEST(PlotGeometry, NoCoordinatesWithoutAPlotAreaOrRoomForTheMargins) {
    const PictureScale design{0, 0, 7935, 8100};
    // An area of zero width or height yields no rectangle.
    EXPECT_FALSE(plotUserRectangle(design, {1, 1, 0, 60}, SectionKind::Plan));      // no width
    EXPECT_FALSE(plotUserRectangle(design, {0, 10, 5, 5}, SectionKind::Vertical));  // no height
    // 1200 twips in width, or 1000 in height, leave no room once the 1200 twips of margins are
    // taken.
    EXPECT_FALSE(plotUserRectangle({0, 0, 1200, 8100}, {0, 10, 0, 10}, SectionKind::Plan));
    EXPECT_FALSE(plotUserRectangle({0, 0, 7935, 1000}, {0, 10, 0, 10}, SectionKind::Plan));
    // 1215 twips leave 15 twips for the area in each direction, enough for a rectangle.
    EXPECT_TRUE(plotUserRectangle({0, 0, 1215, 1215}, {0, 10, 0, 10}, SectionKind::Plan));
}

TEST(PlotGeometry, TheLegendStandsAtTheSamePlaceInBothOrientations) {
    torvi::test::testApplication();
    PictureBox picture(kDesignWidth, kDesignHeight);
    const PlotArea area{-35, 35, 0, 70};
    struct Placed {
        double left, right, top, bottom, labelX, maxLabel, middleLabel, minLabel;
    } placed[2];
    int n = 0;
    for (SectionKind kind : {SectionKind::Plan, SectionKind::Vertical}) {
        const auto r = plotUserRectangle(picture.initialScale(), area, kind);
        picture.setScale(r->left, r->top, r->right, r->bottom);
        // 16 pixels turned into user height units, so the label offsets below read as fractions of
        // 16 pixels.
        const double th = 16.0 / picture.heightPixels() * picture.scaleHeight();  // a 16-pixel label
        const auto g = legendPlacement(picture.initialScale(), area, kind, th);
        ASSERT_TRUE(g);
        placed[n++] = {picture.deviceX(g->barLeft),      picture.deviceX(g->barLeft + g->barWidth),
                       picture.deviceY(g->barTop),       picture.deviceY(g->barBottom),
                       picture.deviceX(g->labelX),       picture.deviceY(g->maxLabelY),
                       picture.deviceY(g->middleLabelY), picture.deviceY(g->minLabelY)};
    }
    // 400 twips from the plot area's corner as if it filled the picture: 72.6 and 62.7 pixels here.
    EXPECT_NEAR(placed[0].left, (750 + 400 * 6735.0 / 7935) / 15, 1e-9);
    EXPECT_NEAR(placed[0].top, (600 + 400 * 6900.0 / 8100) / 15, 1e-9);
    // Bar width and height scale with the plot area's 449 (499 - 50) by 460 (500 - 40) pixels.
    EXPECT_NEAR(placed[0].right - placed[0].left, 449 * 0.586854 / 20, 1e-9);
    EXPECT_NEAR(placed[0].bottom - placed[0].top, 460 * 7.124464 / 20, 1e-9);
    EXPECT_NEAR(placed[0].labelX - placed[0].right, 449 * 0.1643192 / 20, 1e-9);
    // The top label stands 0.4 label heights above the bar's top, the middle one likewise above
    // the bar's middle. The bottom label stands 0.8 above the bar's bottom.
    EXPECT_NEAR(placed[0].maxLabel, placed[0].top - 0.4 * 16, 1e-9);  // label tops on the screen
    EXPECT_NEAR(placed[0].middleLabel, (placed[0].top + placed[0].bottom) / 2 - 0.4 * 16, 1e-9);
    EXPECT_NEAR(placed[0].minLabel, placed[0].bottom - 0.8 * 16, 1e-9);
    // The vertical section's bar is 400 twips in from the picture's full height (B + D) instead of D:
    // with B = 0 the two are the same place.
    const double* a = &placed[0].left;
    const double* b = &placed[1].left;
    // Compares all eight placed values of the plan with those of the vertical section.
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(a[k], b[k], 1e-9) << k;
}

TEST(PlotGeometry, ScalesAlwaysCarryFiveLabelsEndingAtTheMaximum) {
    // A running sum of quarter steps passes 0.7 before the fifth label and 0.9 at it.
    const struct {
        double min, max;
        const char* labels[5];
    } cases[] = {{0.1, 0.7, {"0.1", "0.3", "0.4", "0.6", "0.7"}},
                 {0.3, 0.9, {"0.3", "0.5", "0.6", "0.8", "0.9"}},
                 {-35, 35, {"-35.0", "-17.5", "0.0", "17.5", "35.0"}}};
    for (const auto& c : cases) {
        // Labels show one decimal. For -35..35 the quarter step is 17.5, so every mark is exact.
        // For 0.1..0.7 the marks near 0.25 and 0.55 show as 0.3 and 0.6.
        const std::array<double, 5> marks = scaleMarks(c.min, c.max);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(scaleLabelText(marks[k]), c.labels[k]) << c.min << ".." << c.max << " " << k;
    }
}

TEST(PlotGeometry, LegendLabelsShowTheMaximumTheMiddleAndTheMinimum) {
    // Three significant digits with an unpadded exponent. The middle is (min + max) / 2: (12345 -
    // 0.00125) / 2 ≈ 6172.4994, shown as 6.17E3.
    const LegendLabels labels = legendLabelTexts(-0.00125, 12345);
    EXPECT_EQ(labels.max, "1.23E4");
    EXPECT_EQ(labels.middle, "6.17E3");
    EXPECT_EQ(labels.min, "-1.25E-3");
    // Equal limits show the same text in all three places.
    const LegendLabels equal = legendLabelTexts(2e-4, 2e-4);
    EXPECT_EQ(equal.max, "2.00E-4");
    EXPECT_EQ(equal.middle, "2.00E-4");
    EXPECT_EQ(equal.min, "2.00E-4");
    // Limits whose sum passes the largest double keep their middle.
    const double largest = std::numeric_limits<double>::max();
    const struct {
        double min, max;
        const char *maxText, *middleText, *minText;
    } large[] = {{-1e308, 1e308, "1.00E308", "0.00E0", "-1.00E308"},
                 {-largest, largest, "1.80E308", "0.00E0", "-1.80E308"},
                 {largest, largest, "1.80E308", "1.80E308", "1.80E308"},
                 {1e308, 1.5e308, "1.50E308", "1.25E308", "1.00E308"},
                 {-largest, -1e308, "-1.00E308", "-1.40E308", "-1.80E308"}};
    for (const auto& c : large) {
        const LegendLabels l = legendLabelTexts(c.min, c.max);
        EXPECT_EQ(l.max, c.maxText) << c.min << ".." << c.max;
        EXPECT_EQ(l.middle, c.middleText) << c.min << ".." << c.max;
        EXPECT_EQ(l.min, c.minText) << c.min << ".." << c.max;
    }
}

TEST(PlotGeometry, ComputedNodesOfAPlanAndOfAVerticalSection) {
    const SectionGrid plan = test::planSection({0, 10, 30}, {0, 20});
    const CsvGridLoad planLoad = parseCsvGrid(test::planCsv(plan, [](double x, double) { return x; }), plan);
    ASSERT_TRUE(planLoad.grid);
    // Node indices are 1-based and 10 apart per coarse interval whatever its length: the x gaps of
    // 10 and 20 cm both span 10 plotted columns.
    EXPECT_EQ(computedNodes(*planLoad.grid),
              (std::vector<PlotNode>{{1, 1}, {11, 1}, {21, 1}, {1, 11}, {11, 11}, {21, 11}}));

    const SectionGrid vertical = test::verticalSection({0, 10}, {test::sevenDepths(0, 6), test::sevenDepths(6, 18)});
    const CsvGridLoad load =
        parseCsvGrid(test::verticalCsv(vertical, [](int, int, int, double, double z) { return z; }), vertical);
    ASSERT_TRUE(load.grid);
    const std::vector<PlotNode> nodes = computedNodes(*load.grid);
    ASSERT_EQ(nodes.size(), 2u * 14u);  // two columns, seven depths in each of two layers
    // Layer one's seven depths fill rows 1..61. Layer two restarts at 62, so its top repeats the
    // interface row.
    const int rows[] = {1, 11, 21, 31, 41, 51, 61, 62, 72, 82, 92, 102, 112, 122};
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(nodes[k], (PlotNode{1, rows[k]}));
        EXPECT_EQ(nodes[14 + k], (PlotNode{11, rows[k]}));
    }
    // The interface at 6 cm is marked twice, once with each layer's row.
    EXPECT_EQ(load.grid->rowY(61), load.grid->rowY(62));
}

}  // namespace
}  // namespace torvi::graphics
