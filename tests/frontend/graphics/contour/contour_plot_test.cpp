// Pixel tests of whole drawings, rendered offscreen at the design size of the drawing surface.
#include "frontend/graphics/contour/contour_plot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "frontend/graphics/contour/contour_lines.h"
#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/plot_geometry.h"
#include "frontend/graphics/contour/point_marks.h"
#include "frontend/graphics/contour/section_fixtures.h"
#include "frontend/shell/shell_test_app.h"

namespace torvi::graphics {
namespace {

// The drawing surface's design size in pixels; the fixed pixel rectangles probed further down (the
// margins below and to the left, and pixel row 40 as the top of the plot area) hold only at this
// size.
constexpr int kDesignWidth = 529, kDesignHeight = 540;

// The last value is kept even when repeated addition leaves x slightly above `to`, because of the
// 1e-9 slack. For example, -50 to 50 in steps of 10 gives 11 values.
std::vector<double> evenSteps(double from, double to, double step) {
    std::vector<double> v;
    for (double x = from; x <= to + 1e-9; x += step) v.push_back(x);
    return v;
}

// Builds a plan section with columns at x = -50..50 and rows at y = 0..40, writes f at every node
// as CSV text and loads it through parseCsvGrid, so the grid is refined just as a loaded file
// would be.
PlotGrid planGrid(const std::function<double(double, double)>& f) {
    const SectionGrid s = test::planSection(evenSteps(-50, 50, 10), evenSteps(0, 40, 10));
    CsvGridLoad load = parseCsvGrid(test::planCsv(s, f), s);
    EXPECT_TRUE(load.grid);
    return *load.grid;
}

// Builds a vertical section of three layers with seven depths each, spanning 0..10, 10..30 and
// 30..50, at x = -50..50. Each node's value is f of its x and depth, and its layer, depth and
// column indices are ignored.
PlotGrid verticalGrid(const std::function<double(double, double)>& f) {
    const SectionGrid s = test::verticalSection(
        evenSteps(-50, 50, 10), {test::sevenDepths(0, 10), test::sevenDepths(10, 30), test::sevenDepths(30, 50)});
    CsvGridLoad load =
        parseCsvGrid(test::verticalCsv(s, [&](int, int, int, double x, double z) { return f(x, z); }), s);
    EXPECT_TRUE(load.grid);
    return *load.grid;
}

// The flags in order: fill, lines, legend, points, values.
DisplayItems itemsOf(bool fill, bool lines, bool legend, bool points, bool values) {
    return {fill, lines, legend, points, values};
}

// The picture is made at the design size. x and y turn user coordinates into pixel columns and
// rows through the picture's own device transform, so the probes follow the plot's scale rather
// than fixed pixel numbers.
struct Rendered {
    PictureBox picture{kDesignWidth, kDesignHeight};
    int x(double user) const { return static_cast<int>(PictureBox::pixelOf(picture.deviceX(user))); }
    int y(double user) const { return static_cast<int>(PictureBox::pixelOf(picture.deviceY(user))); }
    ColorValue at(int px, int py) const { return picture.pixelColor(px, py); }
};

// Drawn between the limits given, or else between the data's extremes.
Rendered render(const PlotGrid& g, DisplayItems items, int contourLines = 20,
                std::optional<std::pair<double, double>> limits = std::nullopt) {
    // The test application is set up before anything is drawn.
    torvi::test::testApplication();
    Rendered r;
    ContourPlotRequest request;
    request.items = items;
    // Without explicit limits, the colour scale spans exactly the data's minimum and maximum.
    request.scaleMin = limits ? limits->first : g.DataMin;
    request.scaleMax = limits ? limits->second : g.DataMax;
    request.contourLineCount = contourLines;
    request.title = {OutputComponentId::EpsX, "10", std::int16_t{2}};
    // Every render here is expected to succeed; the failure cases call renderContourPlot directly.
    EXPECT_TRUE(renderContourPlot(r.picture, g, request));
    return r;
}

::testing::AssertionResult nearColor(ColorValue got, ColorValue want, int tolerance = 0) {
    // Each channel must lie within the tolerance; with the default of 0 the colours must match
    // exactly. A failure prints both RGB triples.
    const bool ok = std::abs(redOf(got) - redOf(want)) <= tolerance &&
                    std::abs(greenOf(got) - greenOf(want)) <= tolerance &&
                    std::abs(blueOf(got) - blueOf(want)) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << redOf(got) << ", " << greenOf(got) << ", " << blueOf(got)
                                         << ") instead of (" << redOf(want) << ", " << greenOf(want) << ", "
                                         << blueOf(want) << ")";
}

// The stops of the colour scale from low to high, plus the background colour.
constexpr ColorValue kBlue = rgb(0, 0, 255), kCyan = rgb(0, 255, 255), kGreen = rgb(0, 255, 0),
                     kYellow = rgb(255, 255, 0), kRed = rgb(255, 0, 0), kBlack = rgb(0, 0, 0);

// f = x with the limits at the data's extremes -50 and 50: the quarter points -25, 0 and 25 fall
// on cyan, green and yellow. The end probes step 2 pixels inward to stay off the frame, and a
// tolerance of 16 allows for the fill's colour bands.
TEST(ContourPlotPixels, ARampAlongXRunsFromBlueToRed) {
    const Rendered r = render(planGrid([](double x, double) { return x; }), itemsOf(true, false, false, false, false));
    const int row = r.y(20);
    EXPECT_TRUE(nearColor(r.at(r.x(-50) + 2, row), kBlue, 16));
    EXPECT_TRUE(nearColor(r.at(r.x(-25), row), kCyan, 16));
    EXPECT_TRUE(nearColor(r.at(r.x(0), row), kGreen, 16));
    EXPECT_TRUE(nearColor(r.at(r.x(25), row), kYellow, 16));
    EXPECT_TRUE(nearColor(r.at(r.x(50) - 2, row), kRed, 16));
    // Outside the plot area the picture stays black.
    EXPECT_TRUE(nearColor(r.at(r.x(0), r.y(40) - 5), kBlack));
    // Five pixels past the right edge of the plot area.
    EXPECT_TRUE(nearColor(r.at(r.x(50) + 5, row), kBlack));
}

// In a plan the largest y, 40, is at the top, so 2 pixels below it is red. In a vertical section
// depth 0 is at the top, so it is blue and the deepest value, 50, is red.
TEST(ContourPlotPixels, YIsUpInAPlanAndDepthIsDownInAVerticalSection) {
    const Rendered plan =
        render(planGrid([](double, double y) { return y; }), itemsOf(true, false, false, false, false));
    EXPECT_TRUE(nearColor(plan.at(plan.x(10), plan.y(40) + 2), kRed, 16));  // beside the tick at x = 0
    EXPECT_TRUE(nearColor(plan.at(plan.x(10), plan.y(0) - 2), kBlue, 16));
    const Rendered vertical =
        render(verticalGrid([](double, double z) { return z; }), itemsOf(true, false, false, false, false));
    EXPECT_TRUE(nearColor(vertical.at(vertical.x(10), vertical.y(0) + 2), kBlue, 16));
    EXPECT_TRUE(nearColor(vertical.at(vertical.x(10), vertical.y(50) - 2), kRed, 16));
    // Depth 0 lands on pixel row 40, the top of the plot area at the design size.
    EXPECT_EQ(vertical.y(0), 40);
}

TEST(ContourPlotPixels, ContourLinesTakeTheirLevelsColoursOrGreyOverTheFill) {
    // Five levels: -50, -25, 0, 25, 50; on f = x they stand at those x.
    const PlotGrid g = planGrid([](double x, double) { return x; });
    // Lines only, five levels. Cyan and yellow get a tolerance of 1; green at the centre level
    // must be exact.
    const Rendered lines = render(g, itemsOf(false, true, false, false, false), 5);
    const int row = lines.y(20);
    EXPECT_TRUE(nearColor(lines.at(lines.x(-25), row), kCyan, 1));
    EXPECT_TRUE(nearColor(lines.at(lines.x(0), row), kGreen));
    EXPECT_TRUE(nearColor(lines.at(lines.x(25), row), kYellow, 1));
    EXPECT_TRUE(nearColor(lines.at(lines.x(12.5), row), kBlack));  // between the levels nothing is drawn
    // With the fill switched on, every line is drawn in kGreyContourColor instead of its level's
    // colour.
    const Rendered grey = render(g, itemsOf(true, true, false, false, false), 5);
    for (double x : {-25.0, 0.0, 25.0}) EXPECT_TRUE(nearColor(grey.at(grey.x(x), row), kGreyContourColor)) << x;
    // In the fill, x = 12.5 is 0.625 of the way along the scale, half-way between green and
    // yellow, which gives (127, 255, 0) within the tolerance.
    EXPECT_TRUE(nearColor(grey.at(grey.x(12.5), row), rgb(127, 255, 0), 16));  // the fill between them
    // Fewer than two levels draw no lines.
    const Rendered none = render(g, itemsOf(false, true, false, false, false), 1);
    EXPECT_TRUE(nearColor(none.at(none.x(0), row), kBlack));
}

// The legend's position is recomputed after drawing, with the font set to 10 point bold italic, so
// that textHeight("0") measures that font when legendPlacement is called.
TEST(ContourPlotPixels, TheLegendIsRedAtItsTopAndBlueAtItsBottom) {
    for (const PlotGrid& g :
         {planGrid([](double x, double) { return x; }), verticalGrid([](double x, double) { return x; })}) {
        Rendered r = render(g, itemsOf(false, false, true, false, false));
        r.picture.fontSize = 10;
        r.picture.fontBold = r.picture.fontItalic = true;
        const auto legend =
            legendPlacement(r.picture.initialScale(), plotAreaOf(g), g.sectionKind(), r.picture.textHeight("0"));
        ASSERT_TRUE(legend);
        const int x = r.x(legend->barLeft + 0.5 * legend->barWidth);
        const auto barRows =
            PictureBox::pixelSpan(r.picture.deviceY(legend->barTop), r.picture.deviceY(legend->barBottom));
        const int top = static_cast<int>(barRows.first);
        const int bottom = static_cast<int>(barRows.second);
        EXPECT_TRUE(nearColor(r.at(x, top), kRed, 8));
        EXPECT_TRUE(nearColor(r.at(x, bottom), kBlue, 8));
        EXPECT_TRUE(nearColor(r.at(x, (top + bottom) / 2), kGreen, 8));
        // Twelve pixels above the bar's top row must still be background.
        EXPECT_TRUE(nearColor(r.at(x, top - 12), kBlack));  // the bar's own height, nothing above
    }
}

// Any finite limits give the whole colour scale: limits whose span passes the largest double draw the
// legend bar as limits of the same proportions do (its colours are made of ratios), and their middle level
// is a contour line.
TEST(ContourPlotPixels, LimitsAsLargeAsADoubleHoldsDrawTheWholeColourScale) {
    const double largest = std::numeric_limits<double>::max();
    for (const PlotGrid& g :
         {planGrid([](double x, double) { return x; }), verticalGrid([](double x, double) { return x; })}) {
        // The reference legend uses limits of -1 and 1, which have the same proportions as the
        // huge limits below, so its bar's pixels are the colours the huge limits must reproduce.
        const Rendered ordinary = render(g, itemsOf(false, false, true, false, false), 20, std::pair{-1.0, 1.0});
        for (auto [low, high] : {std::pair{-1e308, 1e308}, std::pair{-largest, largest}}) {
            Rendered r = render(g, itemsOf(false, false, true, false, false), 20, std::pair{low, high});
            r.picture.fontSize = 10;
            r.picture.fontBold = r.picture.fontItalic = true;
            const auto legend =
                legendPlacement(r.picture.initialScale(), plotAreaOf(g), g.sectionKind(), r.picture.textHeight("0"));
            ASSERT_TRUE(legend);
            const auto [top, bottom] =
                PictureBox::pixelSpan(r.picture.deviceY(legend->barTop), r.picture.deviceY(legend->barBottom));
            const auto [left, right] = PictureBox::pixelSpan(r.picture.deviceX(legend->barLeft),
                                                             r.picture.deviceX(legend->barLeft + legend->barWidth));
            // The bar must span more than 100 rows, so the comparison covers many colours.
            ASSERT_GT(bottom - top, 100);
            int unlike = 0;
            for (int y = static_cast<int>(top); y <= bottom; ++y) {
                for (int x = static_cast<int>(left); x <= right; ++x) {
                    // A black pixel inside the bar means that part of the scale was not drawn; the
                    // test stops at the first one.
                    ASSERT_NE(r.at(x, y), kBlack) << low << ": (" << x << ", " << y << ")";
                    // Counts the pixels differing from the reference by more than 1 in any
                    // channel.
                    unlike += !nearColor(r.at(x, y), ordinary.at(x, y), 1);
                }
            }
            EXPECT_EQ(unlike, 0) << low << ".." << high;
            const int x = r.x(legend->barLeft + 0.5 * legend->barWidth);
            EXPECT_TRUE(nearColor(r.at(x, static_cast<int>(top)), kRed, 8)) << low;
            EXPECT_TRUE(nearColor(r.at(x, static_cast<int>(bottom)), kBlue, 8)) << low;
            EXPECT_TRUE(nearColor(r.at(x, static_cast<int>(top + bottom) / 2), kGreen, 8)) << low;
        }
    }
    // Three levels, the middle one 0: on f = x its line stands at x = 0, green.
    const PlotGrid g = planGrid([](double x, double) { return x; });
    // Three levels from -largest to largest: the middle one is exactly 0.
    const Rendered lines = render(g, itemsOf(false, true, false, false, false), 3, std::pair{-largest, largest});
    EXPECT_TRUE(nearColor(lines.at(lines.x(0), lines.y(20)), kGreen));
}

// Non-black pixels in a rectangle of the picture.
int lit(const Rendered& r, int x0, int y0, int x1, int y1) {
    // Counts every pixel from x0..x1 and y0..y1, both ends included, that is not black.
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) n += r.at(x, y) != kBlack;
    }
    return n;
}

TEST(ContourPlotPixels, AnalyticalResultsLeaveTheMarginsEmptyButTheFrame) {
    PlotGrid g = planGrid([](double x, double) { return x; });
    const Rendered withScales = render(g, itemsOf(false, false, false, false, false));
    // The rows from 503 down to the picture's bottom hold the x scale labels, and columns 0..47
    // hold the y scale labels.
    EXPECT_GT(lit(withScales, 0, 503, kDesignWidth - 1, kDesignHeight - 1), 50);  // the scale labels below
    EXPECT_GT(lit(withScales, 0, 45, 47, 495), 50);                               // and to the left
    g.ComputedRows.clear();  // no value labels of their own in the margins
    // The values flag is set, but with the computed rows cleared there are no labels to draw, and
    // the scale labels are left out too.
    const Rendered r = render(g, itemsOf(false, false, false, false, true));
    EXPECT_EQ(lit(r, 0, 503, kDesignWidth - 1, kDesignHeight - 1), 0);
    EXPECT_EQ(lit(r, 0, 45, 47, 495), 0);
    // The frame's lower edge, on the row of y = 0.
    EXPECT_TRUE(nearColor(r.at(r.x(0), r.y(0)), kFrameColor));  // the frame's lower edge is still drawn
    EXPECT_TRUE(nearColor(r.at(r.x(-50), r.y(20)), kFrameColor));
    // Three pixels in from every side of the frame, so the frame itself is not counted.
    EXPECT_EQ(lit(r, r.x(-50) + 3, r.y(40) + 3, r.x(50) - 3, r.y(0) - 3), 0);  // no ticks inside
}

TEST(ContourPlotPixels, PointsAreMarkedAtTheComputedNodes) {
    for (const PlotGrid& g :
         {planGrid([](double x, double) { return x; }), verticalGrid([](double x, double) { return x; })}) {
        // Points only, with no fill or lines that could hide the markers.
        const Rendered r = render(g, itemsOf(false, false, false, true, false));
        int marked = 0;
        const std::vector<PlotNode> nodes = computedNodes(g);
        for (const PlotNode& n : nodes) {
            const int cx = r.x(g.columnX(n.i)), cy = r.y(g.rowY(n.j));
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy) {
                // A 3x3 neighbourhood around each node allows for rounding of the marker position.
                for (int dx = -1; dx <= 1; ++dx) found = found || r.at(cx + dx, cy + dy) == kPointColor;
            }
            marked += found;
        }
        EXPECT_EQ(marked, static_cast<int>(nodes.size()));
        // Half-way between two computed columns there is no marker.
        EXPECT_NE(r.at(r.x(-45), r.y(g.rowY(g.ComputedRows[1]))), kPointColor);
    }
}

TEST(ContourPlotPixels, ATooSmallPictureOrAFlatPlotAreaDrawsNothing) {
    torvi::test::testApplication();
    PlotGrid g = planGrid([](double x, double) { return x; });
    ContourPlotRequest request;
    request.scaleMin = g.DataMin;
    request.scaleMax = g.DataMax;
    // An 80 x 80 picture is refused.
    PictureBox tiny(80, 80);
    EXPECT_FALSE(renderContourPlot(tiny, g, request));
    // A plot area with no width is refused too.
    g.PlotXMax = g.PlotXMin;
    PictureBox picture(kDesignWidth, kDesignHeight);
    EXPECT_FALSE(renderContourPlot(picture, g, request));
    Rendered blank;
    // The refused render leaves the picture exactly like a freshly made one at the design size.
    EXPECT_TRUE(picture.image() == blank.picture.image());
}

}  // namespace
}  // namespace torvi::graphics
