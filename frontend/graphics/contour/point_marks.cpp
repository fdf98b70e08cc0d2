/*
 * Draws the computed points of a plot grid onto a picture box, in the order computedNodes gives.
 * drawPoints stamps one bold marker at every node. drawValues prints each node's value as a label.
 * Both functions set the picture's font and colour themselves, so any earlier settings are
 * overwritten. Each distinct text is rendered once as a stamp and printed at every node that shows
 * it.
 */
#include "frontend/graphics/contour/point_marks.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "frontend/graphics/contour/number_formats.h"
#include "frontend/graphics/contour/plot_geometry.h"

namespace torvi::graphics {

// The font is fixed before the marker is measured and stamped, so the half sizes and the stamp
// below use the same font.
void drawPoints(PictureBox& p, const PlotGrid& g, ColorValue color) {
    p.fontSize = 10;
    p.fontBold = true;
    p.fontItalic = false;
    p.foreColor = color;
    const QString mark = QStringLiteral("X");
    const double halfWidth = 0.5 * p.textWidth(mark), halfHeight = 0.5 * p.textHeight(mark);
    const PictureBox::TextStamp stamp = p.makeStamp(mark);  // the same marker everywhere
    // Half the marker's width and height are taken off the node's coordinates so that the marker's
    // centre lands on the node rather than its corner.
    for (const PlotNode& n : computedNodes(g)) {
        p.currentX = g.columnX(n.i) - halfWidth;
        p.currentY = g.rowY(n.j) - halfHeight;
        p.printStamp(stamp);
    }
}

void drawValues(PictureBox& p, const PlotGrid& g, ColorValue color) {
    p.fontSize = 7;
    p.fontBold = false;
    p.fontItalic = false;
    p.foreColor = color;
    const bool plan = g.sectionKind() == SectionKind::Plan;
    // One digit's height sets the vertical shift of every label, whatever its text.
    const double th = p.textHeight(QStringLiteral("0"));
    // Three significant digits repeat often over a grid: each label text is rendered once.
    std::unordered_map<std::string, std::pair<double, PictureBox::TextStamp>> labels;
    for (const PlotNode& n : computedNodes(g)) {
        const std::string text = valueLabelText(g.valueAt(n.i, n.j));
        // Values that round to the same label text share one cache entry, and with it one width
        // and one stamp.
        auto found = labels.find(text);
        if (found == labels.end()) {
            const QString label = QString::fromStdString(text);
            found = labels.emplace(text, std::make_pair(p.textWidth(label), p.makeStamp(label))).first;
        }
        p.currentX = g.columnX(n.i) - 0.5 * found->second.first;
        // The two section kinds shift by half a digit height in opposite senses. In a vertical
        // section the label's top goes half a line back from the depth, which centres it on the
        // point.
        p.currentY = plan ? g.rowY(n.j) + 0.5 * th : g.rowY(n.j) - 0.5 * th;
        p.printStamp(found->second.second);
    }
}

}  // namespace torvi::graphics
