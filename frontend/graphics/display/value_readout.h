// The value read-out: a left click inside the plot area shows the value of the plotted component at the
// clicked point, interpolated bilinearly in the plotted cell that holds it.
//
// The cell is found along each axis as the interval columnX(i) < x < columnX(i + 1) (both strict, the last
// such interval if several qualify); a point exactly on a plotted grid line, the frame included, lies in
// no cell and shows nothing. With the cell's corners z1 = (ix, jy), z2 = (ix + 1, jy), z3 = (ix + 1,
// jy + 1), z4 = (ix, jy + 1), ax = |x - columnX(ix)|, dx = |columnX(ix + 1) - columnX(ix)| and the same in y:
//   zA = z1 + ax (z2 - z1) / dx,  zB = z4 + ax (z3 - z4) / dx,  value = zA + ay (zB - zA) / dy.
#pragma once

#include <cmath>
#include <optional>

namespace torvi::graphics {

inline constexpr int kLeftButtonOnly = 1;  // the button argument of a press: 1 left, 2 right, 4 middle, sums

struct ReadoutPoint {
    int button = 0;  // the buttons pressed together
    double x = 0.0;  // user coordinates of the press (cm)
    double y = 0.0;
};

// Grid: a plot grid with plottedColumnCount() and plottedRowCount(), columnX(i), rowY(j) and valueAt(i, j)
// 1-based, and the plot area PlotXMin .. PlotYMax. Nothing when the press is not the left button alone, no
// grid is loaded (gridLoaded false), the point lies outside the plot area or on a plotted grid line.
template <class Grid>
std::optional<double> readoutValue(const Grid& g, bool gridLoaded, const ReadoutPoint& p) {
    if (p.button != kLeftButtonOnly || !gridLoaded) return std::nullopt;
    if (!(g.PlotXMin <= p.x && p.x <= g.PlotXMax && g.PlotYMin <= p.y && p.y <= g.PlotYMax)) return std::nullopt;
    int ix = 0;
    for (int i = 1; i < g.plottedColumnCount(); ++i) {
        if (g.columnX(i) < p.x && p.x < g.columnX(i + 1)) ix = i;
    }
    int jy = 0;
    for (int j = 1; j < g.plottedRowCount(); ++j) {
        if (g.rowY(j) < p.y && p.y < g.rowY(j + 1)) jy = j;
    }
    if (ix == 0 || jy == 0) return std::nullopt;
    const double ax = std::abs(p.x - g.columnX(ix));
    const double dx = std::abs(g.columnX(ix + 1) - g.columnX(ix));
    const double ay = std::abs(p.y - g.rowY(jy));
    const double dy = std::abs(g.rowY(jy + 1) - g.rowY(jy));
    if (dx == 0.0 || dy == 0.0) return std::nullopt;
    const double z1 = g.valueAt(ix, jy);
    const double z2 = g.valueAt(ix + 1, jy);
    const double z3 = g.valueAt(ix + 1, jy + 1);
    const double z4 = g.valueAt(ix, jy + 1);
    const double zA = z1 + ax * (z2 - z1) / dx;
    const double zB = z4 + ax * (z3 - z4) / dx;
    return zA + ay * (zB - zA) / dy;
}

}  // namespace torvi::graphics
