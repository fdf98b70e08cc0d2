#include "frontend/graphics/contour/contour_plot.h"

#include "frontend/graphics/contour/cell_fill.h"
#include "frontend/graphics/contour/contour_lines.h"
#include "frontend/graphics/contour/legend.h"
#include "frontend/graphics/contour/plot_geometry.h"
#include "frontend/graphics/contour/point_marks.h"

namespace torvi::graphics {

bool DrawContourPlot(PictureBox& picture, const PlotGrid& grid, const ContourPlotRequest& r) {
    picture.Cls();
    const PictureScale initial = picture.InitialScale();
    const PlotArea area = PlotAreaOf(grid);
    const SectionKind kind = grid.Kind();
    const std::optional<UserRectangle> user = PlotUserRectangle(initial, area, kind);
    if (!user) return false;
    picture.SetScale(user->left, user->top, user->right, user->bottom);
    picture.DrawWidth = 1;

    const bool literal = r.method == DrawingMethod::Literal;
    if (r.items.colorFill) {
        if (literal) {
            FillCellsLiteral(picture, r.scaleMin, r.scaleMax, grid);
        } else {
            FillCells(picture, r.scaleMin, r.scaleMax, grid);
        }
    }
    if (r.items.contourLines) {
        const bool grey = r.items.colorFill;
        if (literal) {
            DrawContourLinesLiteral(picture, grid, r.scaleMin, r.scaleMax, r.contourLineCount, grey);
        } else {
            DrawContourLines(picture, grid, r.scaleMin, r.scaleMax, r.contourLineCount, grey);
        }
    }
    DrawFrameAndScales(picture, area, kind, kFrameColor, !r.items.values);
    if (r.items.points) DrawPoints(picture, grid, kPointColor);
    if (r.items.values) DrawValues(picture, grid, kValueColor);
    DrawTitle(picture, area, kind, TitleText(kind, r.title), kTitleColor);
    if (r.items.legend) DrawLegend(picture, initial, area, kind, r.scaleMin, r.scaleMax);
    return true;
}

}  // namespace torvi::graphics
