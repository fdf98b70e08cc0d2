// The read-out value: the plotted cell that holds the click and the bilinear value in it.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/graphics/display/value_readout.h"

namespace torvi::graphics {
namespace {

// A plot grid of 3 x 3 nodes on x = 0, 10, 20 and y = -5, 0, 5 with z = x + 100 y + x y / 10 (bilinear in
// every cell), or 7 at every node.
struct SmallGrid {
    std::vector<double> xs{0, 10, 20}, ys{-5, 0, 5};
    double PlotXMin = 0, PlotXMax = 20, PlotYMin = -5, PlotYMax = 5;
    int plottedColumnCount() const { return 3; }
    int plottedRowCount() const { return 3; }
    double columnX(int i) const { return xs[static_cast<std::size_t>(i - 1)]; }
    double rowY(int j) const { return ys[static_cast<std::size_t>(j - 1)]; }
    bool constant = false;
    double valueAt(int i, int j) const {
        if (constant) return 7.0;
        const double x = columnX(i), y = rowY(j);
        return x + 100 * y + x * y / 10;
    }
};

double exactValue(double x, double y) { return x + 100 * y + x * y / 10; }

TEST(ValueReadout, BilinearInTheCellThatHoldsTheClick) {
    const SmallGrid g;
    for (auto [x, y] : {std::pair{2.5, -4.0}, {7.5, -0.5}, {0.001, -4.999}, {9.999, -0.001}, {5.0, -2.5}}) {
        const auto v = readoutValue(g, true, {kLeftButtonOnly, x, y});
        ASSERT_TRUE(v) << x << "," << y;
        EXPECT_NEAR(*v, exactValue(x, y), 1e-9) << x << "," << y;
    }
    // The middle of a cell is the mean of its corners; a cell whose corners agree shows that value.
    EXPECT_NEAR(*readoutValue(g, true, {1, 5.0, -2.5}),
                (exactValue(0, -5) + exactValue(10, -5) + exactValue(10, 0) + exactValue(0, 0)) / 4, 1e-12);
    SmallGrid flat;
    flat.constant = true;
    for (auto [x, y] : {std::pair{10.5, 0.5}, {19.9, 4.9}, {1.0, -4.0}})
        EXPECT_EQ(*readoutValue(flat, true, {1, x, y}), 7.0);
    // Near a node: almost the node's value.
    EXPECT_NEAR(*readoutValue(g, true, {1, 9.9999, -4.9999}), exactValue(10, -5), 0.02);
}

TEST(ValueReadout, NothingOffTheCellsOrForOtherButtons) {
    const SmallGrid g;
    struct Case {
        const char* what;
        bool gridLoaded;
        int button;
        double x, y;
    };
    const Case cases[] = {
        {"right button", true, 2, 5, -2.5},
        {"left and right together", true, 3, 5, -2.5},
        {"middle button", true, 4, 5, -2.5},
        {"no grid loaded", false, 1, 5, -2.5},
        {"left of the plot area", true, 1, -0.1, -2.5},
        {"above the plot area", true, 1, 5, 5.1},
        {"on the frame", true, 1, 0, -2.5},
        {"on the frame's corner", true, 1, 20, 5},
        {"on an inner grid line", true, 1, 10, -2.5},
        {"on a horizontal grid line", true, 1, 5, 0},
        {"on a node", true, 1, 10, 0},
    };
    for (const Case& c : cases) EXPECT_FALSE(readoutValue(g, c.gridLoaded, {c.button, c.x, c.y})) << c.what;
}

}  // namespace
}  // namespace torvi::graphics
