// Contour lines by the CONREC method (P. Bourke, "CONREC: a contouring subroutine", Byte, June 1987):
// each cell of the plotted grid is cut into four triangles around its centre, a case table on the signs
// of a triangle's vertices against the level picks the segment, and its ends are interpolated linearly
// along the triangle's sides.
//
// As the display uses it: nc equally spaced levels from zmin to zmax inclusive (fewer than 2 draw
// nothing); a cell whose largest corner value is 1E37 or more is skipped; a level equal to a cell's
// largest corner value is not drawn in that cell; every segment is drawn in its level's colour on the
// colour scale, or in light grey (200, 200, 200) over the colour fill.
//
// The segments are found passing over square tiles of cells whose values hold no level, the levels of
// each remaining cell found by binary search among its tile's, in the order in which they are drawn: cell
// rows from the last to the first, cells from the first column to the last, levels upwards, triangles 1
// to 4. drawContourLines draws them in that order batch by batch as they are found, so that the picture
// is the same as drawing each segment as soon as it is found, and the memory it takes is that of one
// batch whatever the number of levels.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "frontend/graphics/contour/color_scale.h"
#include "frontend/graphics/contour/plot_grid.h"

namespace torvi::graphics {

class PictureBox;

inline constexpr ColorValue kGreyContourColor = rgb(200, 200, 200);
inline constexpr double kMissingValueThreshold = 1e37;

struct ContourSegment {
    double x1, y1, x2, y2;
    ColorValue color;
};

// The levels z(1..nc): zmin + ((zmax - zmin) / (nc - 1)) (k - 1); empty for nc below 2. For finite limits
// whose difference passes the largest double, zmin (1 - s) + zmax s with s = (k - 1) / (nc - 1).
std::vector<double> contourLevels(double zmin, double zmax, int nc);

// Segments found before drawContourLines draws them (about 1.3 MB).
inline constexpr std::size_t kContourSegmentBatch = 1 << 15;

// Draws the contour lines of the plot grid, with grey true for the grey lines over the fill; afterBatch (when
// given) is called after each batch is drawn, where a long drawing lets its window live on.
void drawContourLines(PictureBox& picture, const PlotGrid& grid, double zmin, double zmax, int nc, bool grey,
                      const std::function<void()>& afterBatch = {});

// Every segment of the plot grid at once (tests, and the benchmark's comparison of holding them all).
std::vector<ContourSegment> contourSegments(const PlotGrid& grid, double zmin, double zmax, int nc, bool grey);
void drawContourSegments(PictureBox& picture, const std::vector<ContourSegment>& segments);

// The contour lines as the procedure states them: every level tested in every cell, the level's colour
// worked out for every level of every cell that passes the cell test, each segment drawn at once. Kept
// for the benchmark and for the test that both ways draw the same picture.
void drawContourLinesLiteral(PictureBox& picture, const PlotGrid& grid, double zmin, double zmax, int nc, bool grey);

}  // namespace torvi::graphics
