#include "frontend/graphics/contour/csv_grid_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frontend/graphics/contour/grid_refinement.h"
#include "frontend/graphics/contour/vertical_row_layout.h"
#include "frontend/graphics/grid_run/parallel_work.h"

#include "frontend/graphics/contour/section_fixtures.h"

namespace torvi::graphics {
namespace {

using test::planSection;
using test::sevenDepths;
using test::verticalSection;

// Value of the vertical fixtures: layer, depth and column can be read off it.
double coded(int layer, int depth, int column, double, double) { return layer * 100 + depth * 10 + column; }

TEST(CsvGridLoader, PlanValuesLandOnTheCoarseNodesAndAreBilinearBetween) {
    const SectionGrid s = planSection({0, 10, 30}, {0, 20});
    const double values[] = {1, 2, 3, 4, 5, 6};
    int n = 0;
    const CsvGridLoad load = parseCsvGrid(test::planCsv(s, [&](double, double) { return values[n++]; }), s);
    ASSERT_TRUE(load.grid);
    const PlotGrid& g = *load.grid;
    EXPECT_EQ(g.plottedColumnCount(), 21);
    EXPECT_EQ(g.plottedRowCount(), 11);
    const std::pair<int, int> nodes[] = {{1, 1}, {11, 1}, {21, 1}, {1, 11}, {11, 11}, {21, 11}};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(g.valueAt(nodes[k].first, nodes[k].second), values[k]);
    EXPECT_DOUBLE_EQ(g.valueAt(6, 6), (1 + 2 + 4 + 5) / 4.0);  // half-way node: mean of the corners
    EXPECT_DOUBLE_EQ(g.valueAt(16, 6), (2 + 3 + 5 + 6) / 4.0);
    EXPECT_DOUBLE_EQ(g.valueAt(13, 1), 2.2);  // along an edge: linear
    EXPECT_DOUBLE_EQ(g.columnX(6), 5.0);
    EXPECT_DOUBLE_EQ(g.columnX(16), 20.0);
    EXPECT_DOUBLE_EQ(g.rowY(11), 20.0);
    EXPECT_EQ(g.PlotXMin, 0);
    EXPECT_EQ(g.PlotXMax, 30);
    EXPECT_EQ(g.PlotYMax, 20);
    EXPECT_EQ(g.DataMin, 1);
    EXPECT_EQ(g.DataMax, 6);
}

TEST(CsvGridLoader, VerticalLayersTakeSixtyOneRowsAndKeepInterfacesApart) {
    const SectionGrid s = verticalSection({0, 10, 20}, {sevenDepths(0, 6), sevenDepths(6, 18), sevenDepths(18, 30)});
    const CsvGridLoad load = parseCsvGrid(test::verticalCsv(s, coded), s);
    ASSERT_TRUE(load.grid);
    const PlotGrid& g = *load.grid;
    EXPECT_EQ(g.plottedColumnCount(), 21);
    EXPECT_EQ(g.plottedRowCount(), 183);
    // The interface at 6 cm: the last row of layer 1 and the first row of layer 2, each with its values.
    EXPECT_DOUBLE_EQ(g.rowY(61), 6.0);
    EXPECT_DOUBLE_EQ(g.rowY(62), 6.0);
    EXPECT_DOUBLE_EQ(g.valueAt(1, 61), 171);
    EXPECT_DOUBLE_EQ(g.valueAt(1, 62), 211);
    EXPECT_DOUBLE_EQ(g.valueAt(11, 61), 172);
    EXPECT_DOUBLE_EQ(g.valueAt(11, 122), 272);  // second interface, layer 2 side
    EXPECT_DOUBLE_EQ(g.valueAt(11, 123), 312);  // layer 3 side
    EXPECT_DOUBLE_EQ(g.valueAt(21, 183), 373);  // last value of the file
    // Inside a layer the values are interpolated; next to an interface only from the own layer.
    EXPECT_DOUBLE_EQ(g.valueAt(1, 56), 166);
    EXPECT_DOUBLE_EQ(g.valueAt(6, 57), (161 + 162) / 2.0 + 10 * 0.6);
    EXPECT_DOUBLE_EQ(g.rowY(72), 8.0);
    EXPECT_EQ(g.PlotYMin, 0);
    EXPECT_EQ(g.PlotYMax, 30);
}

// The lines are read on this many threads (the bytes cut into as many parts) while it is in scope.
struct LineThreads {
    explicit LineThreads(int n) { setRowThreads(n); }
    ~LineThreads() { setRowThreads(0); }
};

TEST(CsvGridLoader, CommentLinesAreSkippedWhereverTheyStand) {
    const SectionGrid s = planSection({0, 10}, {0, 10});
    std::string text =
        "# a\r\n 0 , 0 , 5 , 1 \r\n#\r\n 10 , 0 , 5 , 2 \n 0 , 10 , 5 , 3 \r\n# mid\r\n"
        " 10 , 10 , 5 , 4 \r\n# end";
    for (int threads : {1, 5, 40}) {
        const LineThreads count(threads);
        const CsvGridLoad load = parseCsvGrid(text, s);
        ASSERT_TRUE(load.grid) << threads;
        EXPECT_DOUBLE_EQ(load.grid->valueAt(1, 1), 1);
        EXPECT_DOUBLE_EQ(load.grid->valueAt(11, 11), 4);
        EXPECT_DOUBLE_EQ(load.grid->valueAt(6, 6), 2.5);
    }
}

TEST(CsvGridLoader, AFileThatDoesNotFitTheSectionGridGivesNoGrid) {
    const SectionGrid plan = planSection({0, 10}, {0, 10});
    const std::string good = " 0 , 0 , 5 , 1 \r\n 10 , 0 , 5 , 2 \r\n 0 , 10 , 5 , 3 \r\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a line missing", test::csvHeader() + good},
        {"a line too many", test::csvHeader() + good + " 10 , 10 , 5 , 4 \r\n 10 , 10 , 5 , 4 \r\n"},
        {"three fields", good + " 10 , 10 , 5 \r\n"},
        {"five fields", good + " 10 , 10 , 5 , 4 , 1 \r\n"},
        {"a field not a number", good + " 10 , 10 , 5 , abc \r\n"},
        {"a number with trailing text", good + " 10 , 10 , 5 , 4x \r\n"},
        {"an empty field", good + " 10 , 10 , , 4 \r\n"},
        {"an empty line among the data",
         " 0 , 0 , 5 , 1 \r\n\r\n 10 , 0 , 5 , 2 \r\n 0 , 10 , 5 , 3 \r\n 10 , 10 , 5 , 4 \r\n"},
        {"a value beyond the number range", good + " 10 , 10 , 5 , 1E999 \r\n"},
        {"only comments", test::csvHeader()},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        for (int threads : {1, 5}) {
            const LineThreads count(threads);
            const CsvGridLoad load = parseCsvGrid(c.text, plan);
            EXPECT_FALSE(load.grid) << c.what << ", threads " << threads;
            EXPECT_EQ(load.problem, CsvGridProblem::WrongShape) << c.what << ", threads " << threads;
        }
    }
    // A vertical section asks for 7 x LayerCount x ColumnCount lines: 3 x 7 x 2 = 42, not 41.
    const SectionGrid vertical = verticalSection({0, 10}, {sevenDepths(0, 6), sevenDepths(6, 18), sevenDepths(18, 30)});
    std::string text = test::verticalCsv(vertical, coded);
    ASSERT_TRUE(parseCsvGrid(text, vertical).grid);
    text.erase(text.rfind(" 10"));
    EXPECT_EQ(parseCsvGrid(text, vertical).problem, CsvGridProblem::WrongShape);
    // No section chosen, or a file that cannot be read.
    EXPECT_EQ(parseCsvGrid(good, SectionGrid{}).problem, CsvGridProblem::WrongShape);
    EXPECT_EQ(readCsvGridFile("/nonexistent/TORVI_PX.CSV", plan).problem, CsvGridProblem::Unreadable);
}

// Values the refinement cannot interpolate finitely (1e308 makes infinities and NaNs between the
// nodes) are refused; up to 1e300 every refined node is finite. A line that is not four numbers
// outranks a value too large, on any number of threads.
TEST(CsvGridLoader, NumbersBeyond1e300AreRefusedAndUpToItEveryNodeIsFinite) {
    const SectionGrid plan = planSection({0, 10}, {0, 10});
    const std::string three = " 0 , 0 , 5 , 1 \r\n 10 , 0 , 5 , -1E300 \r\n 0 , 10 , 5 , 3 \r\n";
    const struct {
        const char* what;
        std::string text;
        CsvGridProblem expected;
    } cases[] = {
        {"a value of 1e308", three + " 10 , 10 , 5 , 1E308 \r\n", CsvGridProblem::ValueTooLarge},
        {"a value of -1.0000001e300", three + " 10 , 10 , 5 , -1.0000001E300 \r\n", CsvGridProblem::ValueTooLarge},
        {"an X of 1e308", three + " 1E308 , 10 , 5 , 4 \r\n", CsvGridProblem::ValueTooLarge},
        {"1e308, then a line that is not four numbers", three + " 10 , 10 , 5 , 1E308 \r\n 10 , 10 , 5 \r\n",
         CsvGridProblem::WrongShape},
        {"values of 1e300 and -1e300", three + " 10 , 10 , 5 , 1E300 \r\n", CsvGridProblem::None},
    };
    for (const auto& c : cases) {
        for (int threads : {1, 5}) {
            SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(threads));
            const LineThreads count(threads);
            const CsvGridLoad load = parseCsvGrid(c.text, plan);
            EXPECT_EQ(load.problem, c.expected);
            EXPECT_EQ(load.grid.has_value(), c.expected == CsvGridProblem::None);
            if (!load.grid) continue;
            for (int j = 1; j <= load.grid->plottedRowCount(); ++j)
                for (int i = 1; i <= load.grid->plottedColumnCount(); ++i)
                    ASSERT_TRUE(std::isfinite(load.grid->valueAt(i, j))) << i << ", " << j;
        }
    }
}

TEST(CsvGridLoader, GridsBeyondThePlottedLimitAreRefused) {
    std::vector<double> xs;
    for (int i = 0; i < 301; ++i) xs.push_back(i);
    EXPECT_EQ(parseCsvGrid("", planSection(xs, {0, 1})).problem, CsvGridProblem::TooLarge);
    xs.pop_back();  // 300 columns: 2991 plotted, accepted
    const SectionGrid s = planSection(xs, {0, 1});
    EXPECT_TRUE(parseCsvGrid(test::planCsv(s, [](double x, double) { return x; }), s).grid);
    std::vector<std::vector<double>> layers;
    for (int l = 0; l < 50; ++l) layers.push_back(sevenDepths(l, l + 1));
    EXPECT_EQ(parseCsvGrid("", verticalSection({0, 1}, layers)).problem, CsvGridProblem::TooLarge);
}

TEST(CsvGridLoader, ThinSubIntervalsAreSkippedWithoutShiftingLaterValues) {
    // Layer 2 has a sub-interval of 0.0005 cm in its middle.
    const std::vector<double> layer2 = {6, 8, 10, 10.0005, 12, 14, 16};
    const SectionGrid s = verticalSection({0, 10}, {sevenDepths(0, 6), layer2, sevenDepths(16, 28)});
    const CsvGridLoad load = parseCsvGrid(test::verticalCsv(s, coded), s);
    ASSERT_TRUE(load.grid);
    const PlotGrid& g = *load.grid;
    EXPECT_EQ(g.plottedRowCount(), 61 + 51 + 61);
    EXPECT_DOUBLE_EQ(g.valueAt(1, 82), 231);  // bottom of the second sub-interval: depth 3
    EXPECT_DOUBLE_EQ(g.valueAt(1, 92), 251);  // after the skipped one: depth 5 (depth 4 is not drawn)
    EXPECT_NEAR(g.rowY(92), 12.0, 1e-12);
    EXPECT_DOUBLE_EQ(g.valueAt(11, 113), 312);  // layer 3 starts with its own values
    EXPECT_DOUBLE_EQ(g.valueAt(11, 173), 372);

    // A layer without thickness adds no rows; the first sub-interval of a layer may be the thin one.
    const SectionGrid flat =
        verticalSection({0, 10}, {sevenDepths(0, 6), std::vector<double>(7, 6.0), {6, 6.0005, 8, 10, 12, 14, 16}});
    const CsvGridLoad flatLoad = parseCsvGrid(test::verticalCsv(flat, coded), flat);
    ASSERT_TRUE(flatLoad.grid);
    EXPECT_EQ(flatLoad.grid->plottedRowCount(), 61 + 51);
    EXPECT_DOUBLE_EQ(flatLoad.grid->valueAt(1, 61), 171);
    EXPECT_DOUBLE_EQ(flatLoad.grid->valueAt(1, 62), 321);  // layer 3, its second depth starts the rows
    EXPECT_DOUBLE_EQ(flatLoad.grid->rowY(62), 6.0005);
    EXPECT_DOUBLE_EQ(flatLoad.grid->valueAt(1, 72), 331);

    // Every layer without thickness: nothing to draw.
    const SectionGrid none = verticalSection({0, 10}, {std::vector<double>(7, 0.0)});
    EXPECT_EQ(parseCsvGrid(test::verticalCsv(none, coded), none).problem, CsvGridProblem::WrongShape);
}

// The plot grid of the cell-by-cell refinement: the file's values on the coarse nodes of a grid with the
// loaded grid's coordinates, then every cell in turn.
PlotGrid cellByCell(const SectionGrid& s, const PlotGrid& loaded, const std::vector<double>& values, int steps) {
    PlotGrid g(s.Kind, loaded.plottedColumnCount(), loaded.plottedRowCount());
    for (int i = 1; i <= g.plottedColumnCount(); ++i) g.columnX(i) = loaded.columnX(i);
    for (int j = 1; j <= g.plottedRowCount(); ++j) g.rowY(j) = loaded.rowY(j);
    if (s.Kind == SectionKind::Plan) {
        std::size_t n = 0;
        for (int r = 1; r <= s.RowCount; ++r) {
            for (int c = 1; c <= s.ColumnCount; ++c) g.valueAt((c - 1) * steps + 1, (r - 1) * steps + 1) = values[n++];
        }
        refineGridPlan(g, s.ColumnCount, s.RowCount, steps);
    } else {
        const VerticalRowLayout layout = buildVerticalRowLayout(s, steps);
        for (const PlacedSubInterval& p : layout.subIntervals) {
            for (int c = 1; c <= s.ColumnCount; ++c) {
                const int i = (c - 1) * steps + 1;
                if (p.startsLayer) {
                    g.valueAt(i, p.firstRow) =
                        values[verticalDataIndex(layout, s.ColumnCount, p.layer, p.upperDepth, c)];
                }
                g.valueAt(i, p.lastRow) =
                    values[verticalDataIndex(layout, s.ColumnCount, p.layer, p.upperDepth + 1, c)];
            }
        }
        refineGridVertical(g, layout, s.ColumnCount, steps);
    }
    return g;
}

// The load refines band by band on several threads; a cell's corners carry the rounding of the cells
// refined before it, so every node must still have the bits of the cell-by-cell refinement.
TEST(CsvGridLoader, RefinedOnSeveralThreadsWithTheBitsOfTheCellByCellRefinement) {
    const std::vector<double> xs = {-35, -31.67, -28.33, -3.01, 0, 0.07, 17.5, 33.33, 120.01};
    const SectionGrid plan = planSection(xs, {-12.5, -1.01, 0, 3.37, 9.99, 41.23});
    const SectionGrid vertical = verticalSection(
        xs, {sevenDepths(0, 7.3), {7.3, 8.52, 9.73, 9.7305, 12.17, 13.38, 14.6}, sevenDepths(14.6, 21.9)});
    std::vector<double> values;
    const auto value = [&values](double x, double z) {
        values.push_back(std::sin(x * 0.37 + z * 1.13) * 1.7e-4 + 3e-5);
        return values.back();
    };
    for (const SectionGrid& s : {plan, vertical}) {
        values.clear();
        const std::string text =
            s.Kind == SectionKind::Plan
                ? test::planCsv(s, value)
                : test::verticalCsv(s, [&](int, int, int, double x, double z) { return value(x, z); });
        PlotGrid reference;
        for (int threads : {1, 3, 16}) {
            setRowThreads(threads);
            const CsvGridLoad load = parseCsvGrid(text, s, 10);
            setRowThreads(0);
            ASSERT_TRUE(load.grid);
            const PlotGrid& g = *load.grid;
            if (threads == 1) reference = cellByCell(s, g, values, 10);
            ASSERT_EQ(g.plottedRowCount(), reference.plottedRowCount());
            int differing = 0;
            for (int j = 1; j <= g.plottedRowCount(); ++j) {
                const std::size_t rowBytes = sizeof(double) * static_cast<std::size_t>(g.plottedColumnCount());
                differing += std::memcmp(g.rowValues(j), reference.rowValues(j), rowBytes) != 0;
            }
            EXPECT_EQ(differing, 0) << "rows differ, threads " << threads;
        }
    }
}

TEST(CsvGridLoader, GetMinMaxKeepsTheFirstOfEqualExtremes) {
    double lo = 99, hi = -99;
    getMinMax(lo, hi, {3, -1, 7, -1, 7});
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 7);
    getMinMax(lo, hi, {});
    EXPECT_EQ(lo, -1);
}

}  // namespace
}  // namespace torvi::graphics
