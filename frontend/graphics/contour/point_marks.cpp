#include "frontend/graphics/contour/point_marks.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "frontend/graphics/contour/number_formats.h"
#include "frontend/graphics/contour/plot_geometry.h"

namespace torvi::graphics {

void drawPoints(PictureBox& p, const PlotGrid& g, ColorValue color) {
    p.FontSize = 10;
    p.FontBold = true;
    p.FontItalic = false;
    p.ForeColor = color;
    const QString mark = QStringLiteral("X");
    const double halfWidth = 0.5 * p.textWidth(mark), halfHeight = 0.5 * p.TextHeight(mark);
    const PictureBox::TextStamp stamp = p.makeStamp(mark);  // the same marker everywhere
    for (const PlotNode& n : computedNodes(g)) {
        p.CurrentX = g.GridX(n.i) - halfWidth;
        p.CurrentY = g.GridY(n.j) - halfHeight;
        p.printStamp(stamp);
    }
}

void drawValues(PictureBox& p, const PlotGrid& g, ColorValue color) {
    p.FontSize = 7;
    p.FontBold = false;
    p.FontItalic = false;
    p.ForeColor = color;
    const bool plan = g.Kind() == SectionKind::Plan;
    const double th = p.TextHeight(QStringLiteral("0"));
    // Three significant digits repeat often over a grid: each label text is rendered once.
    std::unordered_map<std::string, std::pair<double, PictureBox::TextStamp>> labels;
    for (const PlotNode& n : computedNodes(g)) {
        const std::string text = valueLabelText(g.Value(n.i, n.j));
        auto found = labels.find(text);
        if (found == labels.end()) {
            const QString label = QString::fromStdString(text);
            found = labels.emplace(text, std::make_pair(p.textWidth(label), p.makeStamp(label))).first;
        }
        p.CurrentX = g.GridX(n.i) - 0.5 * found->second.first;
        p.CurrentY = plan ? g.GridY(n.j) + 0.5 * th : g.GridY(n.j) - 0.5 * th;
        p.printStamp(found->second.second);
    }
}

}  // namespace torvi::graphics
