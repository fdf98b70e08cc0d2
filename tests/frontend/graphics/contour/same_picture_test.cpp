// The fast drawing (per device pixel, each cell's own levels) and the drawing as the procedure states it
// (one box per cell, every level in every cell) give the same picture.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/graphics/contour/contour_plot.h"
#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/section_fixtures.h"
#include "frontend/shell/shell_test_app.h"

namespace torvi::graphics {
namespace {

std::vector<double> evenSteps(double from, double step, int count) {
    std::vector<double> v;
    for (int k = 0; k < count; ++k) v.push_back(from + k * step);
    return v;
}

// A strain-like field: two bumps of opposite sign and a slope.
double strainField(double x, double y) {
    return 3e-4 * std::exp(-((x - 5) * (x - 5) + y * y) / 200) -
           2e-4 * std::exp(-((x + 20) * (x + 20) + (y - 10) * (y - 10)) / 80) + 1e-6 * x;
}

// True when the pixel's centre lies within half a pixel of a plotted grid line: there the order in which
// the boxes overdraw each other decides its colour.
bool onCellEdge(const PictureBox& p, const PlotGrid& g, int x, int y) {
    for (int i = 1; i <= g.plottedColumnCount(); ++i) {
        if (std::fabs(p.deviceX(g.columnX(i)) - (x + 0.5)) <= 0.5) return true;
    }
    for (int j = 1; j <= g.plottedRowCount(); ++j) {
        if (std::fabs(p.deviceY(g.rowY(j)) - (y + 0.5)) <= 0.5) return true;
    }
    return false;
}

void expectSamePicture(const PlotGrid& g, DisplayItems items, double low, double high, int levels, int width,
                       int height) {
    torvi::test::testApplication();
    PictureBox fast(width, height), literal(width, height);
    ContourPlotRequest request;
    request.items = items;
    request.scaleMin = low;
    request.scaleMax = high;
    request.contourLineCount = levels;
    ASSERT_TRUE(renderContourPlot(fast, g, request));
    request.method = DrawingMethod::Literal;
    ASSERT_TRUE(renderContourPlot(literal, g, request));
    int differing = 0, offEdge = 0, coloured = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            coloured += fast.pixelColor(x, y) != rgb(0, 0, 0);
            if (fast.pixelColor(x, y) == literal.pixelColor(x, y)) continue;
            ++differing;
            offEdge += !onCellEdge(fast, g, x, y);
        }
    }
    EXPECT_EQ(offEdge, 0) << differing << " pixels differ";
    EXPECT_GT(coloured, items.colorFill ? width * height / 4 : 1000);  // the comparison saw a drawing
}

TEST(SamePicture, FastAndLiteralDrawingsAgreeOnAPlan) {
    const SectionGrid s = test::planSection(evenSteps(-60, 5, 25), evenSteps(-30, 7.5, 9));  // 241 x 81 plotted nodes
    const CsvGridLoad load = parseCsvGrid(test::planCsv(s, strainField), s);
    ASSERT_TRUE(load.grid);
    const PlotGrid& g = *load.grid;
    expectSamePicture(g, {true, false, false, false, false}, g.DataMin, g.DataMax, 20, 529, 540);
    expectSamePicture(g, {false, true, false, false, false}, g.DataMin, g.DataMax, 20, 529, 540);
    expectSamePicture(g, {true, true, true, true, false}, g.DataMin, g.DataMax, 30, 529, 540);
    expectSamePicture(g, {true, true, false, false, false}, g.DataMax, g.DataMin, 7, 300, 260);  // reversed limits
    expectSamePicture(g, {false, true, false, false, false}, -1e-4, 1e-4, 25, 1000, 700);        // part of the range
}

TEST(SamePicture, FastAndLiteralDrawingsAgreeOnAVerticalSectionWithCellsSmallerThanPixels) {
    const SectionGrid s = test::verticalSection(
        evenSteps(-60, 2, 61),
        {test::sevenDepths(0, 5), test::sevenDepths(5, 15), test::sevenDepths(15, 35), test::sevenDepths(35, 55)});
    const CsvGridLoad load = parseCsvGrid(
        test::verticalCsv(
            s, [](int layer, int, int, double x, double z) { return strainField(x, z) * (layer % 2 ? 1 : 0.5); }),
        s);
    ASSERT_TRUE(load.grid);
    const PlotGrid& g = *load.grid;  // 601 x 244 plotted nodes in 449 x 460 pixels
    expectSamePicture(g, {true, false, false, false, false}, g.DataMin, g.DataMax, 20, 529, 540);
    expectSamePicture(g, {false, true, true, false, false}, g.DataMin, g.DataMax, 20, 529, 540);
    expectSamePicture(g, {true, true, false, false, false}, g.DataMin, g.DataMax, 200, 529, 540);
}

}  // namespace
}  // namespace torvi::graphics
