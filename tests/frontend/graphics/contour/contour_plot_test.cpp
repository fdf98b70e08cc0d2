// Pixel tests of whole drawings, rendered offscreen at the design size of the drawing surface.
#include "frontend/graphics/contour/contour_plot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/graphics/contour/contour_lines.h"
#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/point_marks.h"
#include "frontend/graphics/contour/plot_geometry.h"
#include "frontend/graphics/contour/section_fixtures.h"
#include "frontend/shell/shell_test_app.h"

namespace torvi::graphics {
namespace {

constexpr int kDesignWidth = 529, kDesignHeight = 540;

std::vector<double> Steps(double from, double to, double step) {
    std::vector<double> v;
    for (double x = from; x <= to + 1e-9; x += step) v.push_back(x);
    return v;
}

PlotGrid planGrid(const std::function<double(double, double)>& f) {
    const SectionGrid s = test::planSection(Steps(-50, 50, 10), Steps(0, 40, 10));
    CsvGridLoad load = parseCsvGrid(test::planCsv(s, f), s);
    EXPECT_TRUE(load.grid);
    return *load.grid;
}

PlotGrid verticalGrid(const std::function<double(double, double)>& f) {
    const SectionGrid s =
        test::verticalSection(Steps(-50, 50, 10), {test::sevenDepths(0, 10), test::sevenDepths(10, 30), test::sevenDepths(30, 50)});
    CsvGridLoad load = parseCsvGrid(test::verticalCsv(s, [&](int, int, int, double x, double z) { return f(x, z); }), s);
    EXPECT_TRUE(load.grid);
    return *load.grid;
}

DisplayItems Items(bool fill, bool lines, bool legend, bool points, bool values) {
    return {fill, lines, legend, points, values};
}

struct Rendered {
    PictureBox picture{kDesignWidth, kDesignHeight};
    int x(double user) const { return static_cast<int>(PictureBox::pixelOf(picture.DeviceX(user))); }
    int y(double user) const { return static_cast<int>(PictureBox::pixelOf(picture.DeviceY(user))); }
    ColorValue at(int px, int py) const { return picture.PixelColor(px, py); }
};

Rendered Render(const PlotGrid& g, DisplayItems items, int contourLines = 20) {
    torvi::test::App();
    Rendered r;
    ContourPlotRequest request;
    request.items = items;
    request.scaleMin = g.DataMin;
    request.scaleMax = g.DataMax;
    request.contourLineCount = contourLines;
    request.title = {OutputComponentId::EpsX, "10", std::int16_t{2}};
    EXPECT_TRUE(DrawContourPlot(r.picture, g, request));
    return r;
}

::testing::AssertionResult Near(ColorValue got, ColorValue want, int tolerance = 0) {
    const bool ok = std::abs(redOf(got) - redOf(want)) <= tolerance && std::abs(greenOf(got) - greenOf(want)) <= tolerance &&
                    std::abs(blueOf(got) - blueOf(want)) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << redOf(got) << ", " << greenOf(got) << ", " << blueOf(got) << ") instead of ("
                                         << redOf(want) << ", " << greenOf(want) << ", " << blueOf(want) << ")";
}

constexpr ColorValue kBlue = Rgb(0, 0, 255), kCyan = Rgb(0, 255, 255), kGreen = Rgb(0, 255, 0),
                     kYellow = Rgb(255, 255, 0), kRed = Rgb(255, 0, 0), kBlack = Rgb(0, 0, 0);

TEST(ContourPlotPixels, ARampAlongXRunsFromBlueToRed) {
    const Rendered r = Render(planGrid([](double x, double) { return x; }), Items(true, false, false, false, false));
    const int row = r.y(20);
    EXPECT_TRUE(Near(r.at(r.x(-50) + 2, row), kBlue, 16));
    EXPECT_TRUE(Near(r.at(r.x(-25), row), kCyan, 16));
    EXPECT_TRUE(Near(r.at(r.x(0), row), kGreen, 16));
    EXPECT_TRUE(Near(r.at(r.x(25), row), kYellow, 16));
    EXPECT_TRUE(Near(r.at(r.x(50) - 2, row), kRed, 16));
    // Outside the plot area the picture stays black.
    EXPECT_TRUE(Near(r.at(r.x(0), r.y(40) - 5), kBlack));
    EXPECT_TRUE(Near(r.at(r.x(50) + 5, row), kBlack));
}

TEST(ContourPlotPixels, YIsUpInAPlanAndDepthIsDownInAVerticalSection) {
    const Rendered plan = Render(planGrid([](double, double y) { return y; }), Items(true, false, false, false, false));
    EXPECT_TRUE(Near(plan.at(plan.x(10), plan.y(40) + 2), kRed, 16));  // beside the tick at x = 0
    EXPECT_TRUE(Near(plan.at(plan.x(10), plan.y(0) - 2), kBlue, 16));
    const Rendered vertical = Render(verticalGrid([](double, double z) { return z; }), Items(true, false, false, false, false));
    EXPECT_TRUE(Near(vertical.at(vertical.x(10), vertical.y(0) + 2), kBlue, 16));
    EXPECT_TRUE(Near(vertical.at(vertical.x(10), vertical.y(50) - 2), kRed, 16));
    EXPECT_EQ(vertical.y(0), 40);
}

TEST(ContourPlotPixels, ContourLinesTakeTheirLevelsColoursOrGreyOverTheFill) {
    // Five levels: -50, -25, 0, 25, 50; on f = x they stand at those x.
    const PlotGrid g = planGrid([](double x, double) { return x; });
    const Rendered lines = Render(g, Items(false, true, false, false, false), 5);
    const int row = lines.y(20);
    EXPECT_TRUE(Near(lines.at(lines.x(-25), row), kCyan, 1));
    EXPECT_TRUE(Near(lines.at(lines.x(0), row), kGreen));
    EXPECT_TRUE(Near(lines.at(lines.x(25), row), kYellow, 1));
    EXPECT_TRUE(Near(lines.at(lines.x(12.5), row), kBlack));  // between the levels nothing is drawn
    const Rendered grey = Render(g, Items(true, true, false, false, false), 5);
    for (double x : {-25.0, 0.0, 25.0}) EXPECT_TRUE(Near(grey.at(grey.x(x), row), kGreyContourColor)) << x;
    EXPECT_TRUE(Near(grey.at(grey.x(12.5), row), Rgb(127, 255, 0), 16));  // the fill between them
    // Fewer than two levels draw no lines.
    const Rendered none = Render(g, Items(false, true, false, false, false), 1);
    EXPECT_TRUE(Near(none.at(none.x(0), row), kBlack));
}

TEST(ContourPlotPixels, TheLegendIsRedAtItsTopAndBlueAtItsBottom) {
    for (const PlotGrid& g : {planGrid([](double x, double) { return x; }), verticalGrid([](double x, double) { return x; })}) {
        Rendered r = Render(g, Items(false, false, true, false, false));
        r.picture.FontSize = 10;
        r.picture.FontBold = r.picture.FontItalic = true;
        const auto legend = legendPlacement(r.picture.initialScale(), plotAreaOf(g), g.Kind(), r.picture.TextHeight("0"));
        ASSERT_TRUE(legend);
        const int x = r.x(legend->barLeft + 0.5 * legend->barWidth);
        const int top = static_cast<int>(PictureBox::pixelSpan(r.picture.DeviceY(legend->barTop), r.picture.DeviceY(legend->barBottom)).first);
        const int bottom = static_cast<int>(PictureBox::pixelSpan(r.picture.DeviceY(legend->barTop), r.picture.DeviceY(legend->barBottom)).second);
        EXPECT_TRUE(Near(r.at(x, top), kRed, 8));
        EXPECT_TRUE(Near(r.at(x, bottom), kBlue, 8));
        EXPECT_TRUE(Near(r.at(x, (top + bottom) / 2), kGreen, 8));
        EXPECT_TRUE(Near(r.at(x, top - 12), kBlack));  // the bar's own height, nothing above
    }
}

// Non-black pixels in a rectangle of the picture.
int lit(const Rendered& r, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) n += r.at(x, y) != kBlack;
    }
    return n;
}

TEST(ContourPlotPixels, AnalyticalResultsLeaveTheMarginsEmptyButTheFrame) {
    PlotGrid g = planGrid([](double x, double) { return x; });
    const Rendered withScales = Render(g, Items(false, false, false, false, false));
    EXPECT_GT(lit(withScales, 0, 503, kDesignWidth - 1, kDesignHeight - 1), 50);  // the scale labels below
    EXPECT_GT(lit(withScales, 0, 45, 47, 495), 50);                               // and to the left
    g.ComputedRows.clear();  // no value labels of their own in the margins
    const Rendered r = Render(g, Items(false, false, false, false, true));
    EXPECT_EQ(lit(r, 0, 503, kDesignWidth - 1, kDesignHeight - 1), 0);
    EXPECT_EQ(lit(r, 0, 45, 47, 495), 0);
    EXPECT_TRUE(Near(r.at(r.x(0), r.y(0)), kFrameColor));  // the frame's lower edge is still drawn
    EXPECT_TRUE(Near(r.at(r.x(-50), r.y(20)), kFrameColor));
    EXPECT_EQ(lit(r, r.x(-50) + 3, r.y(40) + 3, r.x(50) - 3, r.y(0) - 3), 0);  // no ticks inside
}

TEST(ContourPlotPixels, PointsAreMarkedAtTheComputedNodes) {
    for (const PlotGrid& g : {planGrid([](double x, double) { return x; }), verticalGrid([](double x, double) { return x; })}) {
        const Rendered r = Render(g, Items(false, false, false, true, false));
        int marked = 0;
        const std::vector<PlotNode> nodes = computedNodes(g);
        for (const PlotNode& n : nodes) {
            const int cx = r.x(g.GridX(n.i)), cy = r.y(g.GridY(n.j));
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) found = found || r.at(cx + dx, cy + dy) == kPointColor;
            }
            marked += found;
        }
        EXPECT_EQ(marked, static_cast<int>(nodes.size()));
        // Half-way between two computed columns there is no marker.
        EXPECT_NE(r.at(r.x(-45), r.y(g.GridY(g.ComputedRows[1]))), kPointColor);
    }
}

TEST(ContourPlotPixels, ATooSmallPictureOrAFlatPlotAreaDrawsNothing) {
    torvi::test::App();
    PlotGrid g = planGrid([](double x, double) { return x; });
    ContourPlotRequest request;
    request.scaleMin = g.DataMin;
    request.scaleMax = g.DataMax;
    PictureBox tiny(80, 80);
    EXPECT_FALSE(DrawContourPlot(tiny, g, request));
    g.PlotXMax = g.PlotXMin;
    PictureBox picture(kDesignWidth, kDesignHeight);
    EXPECT_FALSE(DrawContourPlot(picture, g, request));
    Rendered blank;
    EXPECT_TRUE(picture.Image() == blank.picture.Image());
}

}  // namespace
}  // namespace torvi::graphics
