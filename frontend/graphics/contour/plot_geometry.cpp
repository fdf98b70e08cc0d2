/*
 * Places the plot area and the colour legend inside the picture's user coordinates and lists the
 * plotted nodes that hold computed values. Every position is derived through linearMap, so a
 * degenerate picture or area yields no result instead of an infinite slope.
 */
#include "frontend/graphics/contour/plot_geometry.h"

#include "frontend/graphics/contour/linear_map.h"

namespace torvi::graphics {

std::optional<UserRectangle> plotUserRectangle(const PictureScale& s, const PlotArea& a, SectionKind kind) {
    const double A = s.left, B = s.top, C = s.width, D = s.height;
    if (!(C > kLeftMargin + kRightMargin) || !(D > kTopMargin + kBottomMargin)) return std::nullopt;
    // These map the plot area onto the picture's interior between the margins and read off the
    // user value of the picture's own edges. With left 0, width 1000, margins of 100 and x from 0
    // to 80, the slope is 0.1, so left = -10 and right = 90.
    const auto left = linearMap(A, A + kLeftMargin, a.xMin, A + C - kRightMargin, a.xMax);
    const auto right = linearMap(A + C, A + kLeftMargin, a.xMin, A + C - kRightMargin, a.xMax);
    const double yUpper = B + kTopMargin, yLower = B + D - kBottomMargin;
    const bool plan = kind == SectionKind::Plan;
    // For Plan, yMax is at the picture's top; for Vertical, the values at the picture's two ends
    // are swapped.
    const auto top = linearMap(plan ? B : B + D, yUpper, a.yMax, yLower, a.yMin);
    const auto bottom = linearMap(plan ? B + D : B, yUpper, a.yMax, yLower, a.yMin);
    if (!left || !right || !top || !bottom) return std::nullopt;
    if (!(a.xMax > a.xMin) || !(a.yMax > a.yMin)) return std::nullopt;  // no width, no height (or reversed)
    return UserRectangle{*left, *top, *right, *bottom};
}

std::optional<LegendGeometry> legendPlacement(const PictureScale& s, const PlotArea& a, SectionKind kind, double th) {
    const double A = s.left, B = s.top, C = s.width, D = s.height;
    LegendGeometry g;
    // The bar's width, height and label gap are fixed fractions of the plot area's extent, not of
    // the picture.
    g.barWidth = (a.xMax - a.xMin) * 0.586854 / 20;
    const double h = (a.yMax - a.yMin) * 7.124464 / 20;
    const double gap = (a.xMax - a.xMin) * 0.1643192 / 20;
    const auto x0 = linearMap(400, 0, a.xMin, A + C, a.xMax);
    const bool plan = kind == SectionKind::Plan;
    // This fails when D (Plan) or B + D (Vertical) is zero. The bar grows towards lower y in Plan
    // and towards higher y in Vertical.
    const auto y0 = plan ? linearMap(400, 0, a.yMax, D, a.yMin) : linearMap(400, 0, a.yMin, B + D, a.yMax);
    if (!x0 || !y0) return std::nullopt;
    g.barLeft = *x0;
    g.barTop = *y0;
    g.barBottom = plan ? *y0 - h : *y0 + h;
    const double middle = plan ? *y0 - h / 2 : *y0 + h / 2;
    g.labelX = *x0 + g.barWidth + gap;
    g.maxLabelY = *y0 - 0.4 * th;
    g.minLabelY = g.barBottom - 0.8 * th;
    g.middleLabelY = middle - 0.4 * th;
    return g;
}

std::vector<PlotNode> computedNodes(const PlotGrid& g) {
    std::vector<PlotNode> nodes;
    const bool plan = g.sectionKind() == SectionKind::Plan;
    nodes.reserve(g.ComputedColumns.size() * g.ComputedRows.size());
    auto add = [&](int i, int j) {
        // Computed indices are plotted positions counted from 1. Any index outside the plotted
        // grid is skipped, so the result may be shorter than the reserved count.
        if (i >= 1 && i <= g.plottedColumnCount() && j >= 1 && j <= g.plottedRowCount()) nodes.push_back({i, j});
    };
    // Plan lists nodes row by row; Vertical lists them column by column.
    if (plan) {
        for (int j : g.ComputedRows)
            for (int i : g.ComputedColumns) add(i, j);
    } else {
        for (int i : g.ComputedColumns)
            for (int j : g.ComputedRows) add(i, j);
    }
    return nodes;
}

}  // namespace torvi::graphics
