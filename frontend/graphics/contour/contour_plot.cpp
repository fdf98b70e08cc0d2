/*
 * Picks the per-pixel or the literal drawing for both the fill and the lines from one request
 * field, so the two never mix in a picture.
 */
#include "frontend/graphics/contour/contour_plot.h"

#include "frontend/graphics/contour/cell_fill.h"
#include "frontend/graphics/contour/contour_lines.h"
#include "frontend/graphics/contour/legend.h"
#include "frontend/graphics/contour/plot_geometry.h"
#include "frontend/graphics/contour/point_marks.h"

namespace torvi::graphics {

bool renderContourPlot(PictureBox& picture, const PlotGrid& grid, const ContourPlotRequest& r) {
    picture.clear();
    const PictureScale initial = picture.initialScale();
    const PlotArea area = plotAreaOf(grid);
    const SectionKind kind = grid.sectionKind();
    const std::optional<UserRectangle> user = plotUserRectangle(initial, area, kind);
    // With no usable rectangle the picture stays cleared, at its initial scale.
    if (!user) return false;
    // Every later drawing call works in these user coordinates, so the scale is set before any of
    // them.
    picture.setScale(user->left, user->top, user->right, user->bottom);
    picture.drawWidth = 1;

    const bool literal = r.method == DrawingMethod::Literal;
    if (r.items.colorFill) {
        if (literal) {
            fillCellsLiteral(picture, r.scaleMin, r.scaleMax, grid);
        } else {
            fillCells(picture, r.scaleMin, r.scaleMax, grid);
        }
    }
    if (r.items.contourLines) {
        // The lines are drawn over the fill, so they go grey whenever the fill is shown.
        const bool grey = r.items.colorFill;
        if (literal) {
            drawContourLinesLiteral(picture, grid, r.scaleMin, r.scaleMax, r.contourLineCount, grey);
        } else {
            drawContourLines(picture, grid, r.scaleMin, r.scaleMax, r.contourLineCount, grey, r.afterBatch);
        }
    }
    drawFrameAndScales(picture, area, kind, kFrameColor, !r.items.values);
    if (r.items.points) drawPoints(picture, grid, kPointColor);
    if (r.items.values) drawValues(picture, grid, kValueColor);
    drawTitle(picture, area, kind, titleText(kind, r.title), kTitleColor);
    // The legend is laid out from the initial scale, not from the plot's user coordinates.
    if (r.items.legend) drawLegend(picture, initial, area, kind, r.scaleMin, r.scaleMax);
    return true;
}

}  // namespace torvi::graphics
