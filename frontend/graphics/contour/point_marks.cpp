#include "frontend/graphics/contour/point_marks.h"

#include "frontend/graphics/contour/number_formats.h"
#include "frontend/graphics/contour/plot_geometry.h"

namespace torvi::graphics {

void DrawPoints(PictureBox& p, const PlotGrid& g, ColorValue color) {
    p.FontSize = 10;
    p.FontBold = true;
    p.FontItalic = false;
    p.ForeColor = color;
    const QString mark = QStringLiteral("X");
    const double halfWidth = 0.5 * p.TextWidth(mark), halfHeight = 0.5 * p.TextHeight(mark);
    for (const PlotNode& n : ComputedNodes(g)) {
        p.CurrentX = g.GridX(n.i) - halfWidth;
        p.CurrentY = g.GridY(n.j) - halfHeight;
        p.Print(mark);
    }
}

void DrawValues(PictureBox& p, const PlotGrid& g, ColorValue color) {
    p.FontSize = 7;
    p.FontBold = false;
    p.FontItalic = false;
    p.ForeColor = color;
    const bool plan = g.Kind() == SectionKind::Plan;
    const double th = p.TextHeight(QStringLiteral("0"));
    for (const PlotNode& n : ComputedNodes(g)) {
        const QString label = QString::fromStdString(ValueLabelText(g.Value(n.i, n.j)));
        p.CurrentX = g.GridX(n.i) - 0.5 * p.TextWidth(label);
        p.CurrentY = plan ? g.GridY(n.j) + 0.5 * th : g.GridY(n.j) - 0.5 * th;
        p.Print(label);
    }
}

}  // namespace torvi::graphics
