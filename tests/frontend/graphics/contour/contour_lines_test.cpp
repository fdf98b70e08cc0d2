#include "frontend/graphics/contour/contour_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvi::graphics {
namespace {

// One cell: x 0..1, y 0..2, corner values d(1,1), d(2,1), d(2,2), d(1,2).
PlotGrid oneCell(double d11, double d21, double d22, double d12) {
    PlotGrid g(SectionKind::Plan, 2, 2);
    g.columnX(1) = 0;
    g.columnX(2) = 1;
    g.rowY(1) = 0;
    g.rowY(2) = 2;
    g.valueAt(1, 1) = d11;
    g.valueAt(2, 1) = d21;
    g.valueAt(2, 2) = d22;
    g.valueAt(1, 2) = d12;
    return g;
}

bool sameSegment(const ContourSegment& a, const ContourSegment& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.color == b.color;
}

TEST(Conrec, TheOneCellExampleGivesItsSegmentsInLevelColoursOrGrey) {
    const PlotGrid g = oneCell(0, 1, 1, 0);
    for (bool grey : {false, true}) {
        const ColorValue blue = grey ? kGreyContourColor : rgb(0, 0, 255);
        const ColorValue green = grey ? kGreyContourColor : rgb(0, 255, 0);
        const std::vector<ContourSegment> expected = {
            {0, 0, 0, 2, blue},       // level 0: the left edge once (triangle 4, case 3)
            {0.5, 1, 0.5, 0, green},  // level 0.5: centre to the lower edge (triangle 1, case 5)
            {0.5, 1, 0.5, 2, green},  // and to the upper edge (triangle 3, case 5)
        };                            // level 1 equals the largest corner: nothing
        const std::vector<ContourSegment> got = contourSegments(g, 0, 1, 3, grey);
        ASSERT_EQ(got.size(), expected.size()) << "grey " << grey;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_TRUE(sameSegment(got[k], expected[k])) << "segment " << k << ": (" << got[k].x1 << ", " << got[k].y1
                                                          << ") - (" << got[k].x2 << ", " << got[k].y2 << ")";
        }
    }
}

TEST(Conrec, CellsAndCountsThatDrawNothing) {
    const struct {
        const char* what;
        PlotGrid grid;
        double zmin, zmax;
        int nc;
    } cases[] = {
        {"flat cell at a level", oneCell(0.5, 0.5, 0.5, 0.5), 0, 1, 3},
        {"a corner at 1E37", oneCell(0, 1, 1e37, 0), 0, 1, 3},
        {"a corner above 1E37", oneCell(0, 1, 2e38, 0), 0, 1, 5},
        {"cell above the limits", oneCell(5, 6, 7, 8), 0, 1, 3},
        {"cell below the limits", oneCell(-5, -6, -7, -8), 0, 1, 3},
        {"one level", oneCell(0, 1, 1, 0), 0, 1, 1},
        {"no level", oneCell(0, 1, 1, 0), 0, 1, 0},
        {"a negative count", oneCell(0, 1, 1, 0), 0, 1, -32768},
        {"equal limits on a flat field", oneCell(2, 2, 2, 2), 2, 2, 20},
        {"a value that is not a number", oneCell(0, 1, std::nan(""), 0), 0, 1, 3},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(contourSegments(c.grid, c.zmin, c.zmax, c.nc, false).empty()) << c.what;
    }
    EXPECT_TRUE(contourSegments(PlotGrid(SectionKind::Plan, 1, 5), 0, 1, 3, false).empty());
}

TEST(Conrec, LevelsRunFromTheFirstLimitToTheLast) {
    EXPECT_EQ(contourLevels(0, 1, 2), (std::vector<double>{0, 1}));
    EXPECT_EQ(contourLevels(1, 0, 3), (std::vector<double>{1, 0.5, 0}));
    EXPECT_EQ(contourLevels(2, 2, 3), (std::vector<double>{2, 2, 2}));
    EXPECT_TRUE(contourLevels(0, 1, 1).empty());
    // Limits whose difference passes the largest double still give finite levels in order, from the first
    // limit to the last.
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(contourLevels(-1e308, 1e308, 5), (std::vector<double>{-1e308, -5e307, 0, 5e307, 1e308}));
    EXPECT_EQ(contourLevels(-largest, largest, 3), (std::vector<double>{-largest, 0, largest}));
    EXPECT_EQ(contourLevels(largest, -largest, 3), (std::vector<double>{largest, 0, -largest}));
    const std::vector<double> many = contourLevels(-largest, largest, 32767);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
    EXPECT_TRUE(std::all_of(many.begin(), many.end(), [](double z) { return std::isfinite(z); }));
    EXPECT_EQ(many.front(), -largest);
    EXPECT_EQ(many.back(), largest);
    // Falling levels find the same segments as rising ones, in the order of their own levels.
    const PlotGrid g = oneCell(0, 1, 1, 0);
    const std::vector<ContourSegment> falling = contourSegments(g, 1, 0, 3, true);
    ASSERT_EQ(falling.size(), 3u);
    EXPECT_EQ(falling[0].x1, 0.5);  // level 0.5 comes before level 0
    EXPECT_EQ(falling[2].x1, 0.0);
}

}  // namespace
}  // namespace torvi::graphics
