/*
 * Draws the plot area's frame, its scales and its title line on a PictureBox. Every print goes
 * through printAt, which moves the picture's current position and then prints, so each text is
 * placed by its left end and upper coordinate. drawFrameAndScales sets the picture's font, colour
 * and pen width as it goes and leaves them changed, except that the pen width ends at 1. Only the
 * left scale labels may be moved and shrunk (leftScaleLabelPlace), and only the bottom ones may be
 * slid sideways (bottomScaleLabelX); both keep one pixel clear of the picture's edge.
 */
#include "frontend/graphics/contour/plot_frame.h"

#include "frontend/graphics/contour/number_formats.h"
#include "frontend/shell/texts/program_title.h"

namespace torvi::graphics {
namespace {

void printAt(PictureBox& p, double x, double y, const QString& text) {
    p.currentX = x;
    p.currentY = y;
    p.print(text);
}

constexpr double kScaleFontSize = 10.0;
constexpr double kSmallestScaleFontSize = 5.0;
// Pixels kept free between a moved label and the picture's edge, and between it and the frame.
constexpr double kEdgePixels = 1.0;
constexpr double kFramePixels = 3.0;

// Converts a horizontal pixel count to user units from the picture's width: with a scale width of
// 8000 and 800 pixels, one pixel is 10 units. It is used only for horizontal gaps.
double userUnitsOfPixels(const PictureBox& p, double pixels) { return pixels * p.scaleWidth() / p.widthPixels(); }

}  // namespace

// The label is measured in 10 points, whatever size the picture is set to. Ending a quarter width
// short of xMin means starting 1.25 widths left of it.
ScaleLabelPlace leftScaleLabelPlace(PictureBox& p, double xMin, const QString& label) {
    const double given = p.fontSize;
    ScaleLabelPlace place;
    p.fontSize = kScaleFontSize;
    double width = p.textWidth(label);
    place.x = xMin - 1.25 * width;
    if (place.x < p.scaleLeft()) {
        const double leftEdge = p.scaleLeft() + userUnitsOfPixels(p, kEdgePixels);
        // The room runs from one pixel inside the left edge to three pixels short of the frame.
        // The size drops in half-point steps until the label fits or reaches 5 points, so a label
        // that is still too wide at 5 points may touch the frame.
        const double room = xMin - userUnitsOfPixels(p, kFramePixels) - leftEdge;
        while (width > room && p.fontSize > kSmallestScaleFontSize) {
            p.fontSize -= 0.5;
            width = p.textWidth(label);
        }
        place.x = leftEdge;
        place.fontSize = p.fontSize;
    }
    // The size is restored here, so callers must apply place.fontSize themselves.
    p.fontSize = given;
    return place;
}

double bottomScaleLabelX(const PictureBox& p, double x, const QString& label) {
    const double width = p.textWidth(label);
    const double right = p.scaleLeft() + p.scaleWidth();
    // Right overflow is corrected first and left overflow last. A label wider than the whole
    // picture therefore ends up starting at the left edge.
    double left = x - 0.5 * width;
    if (left + width > right) left = right - userUnitsOfPixels(p, kEdgePixels) - width;
    if (left < p.scaleLeft()) left = p.scaleLeft() + userUnitsOfPixels(p, kEdgePixels);
    return left;
}

std::array<double, 5> scaleMarks(double min, double max) {
    const double step = 0.25 * (max - min);
    std::array<double, 5> marks{};
    // Each mark is min + k·step rather than a running sum: for 0..10 this gives 0, 2.5, 5, 7.5,
    // 10, with the last mark equal to max.
    for (int k = 0; k <= 4; ++k) marks[static_cast<std::size_t>(k)] = min + k * step;
    return marks;
}

void drawFrameAndScales(PictureBox& p, const PlotArea& a, SectionKind kind, ColorValue color, bool withScales) {
    p.fontItalic = false;
    p.foreColor = color;
    p.drawWidth = 2;
    p.drawBox(a.xMin, a.yMax, a.xMax, a.yMin, color);
    const std::array<double, 5> xs = scaleMarks(a.xMin, a.xMax);
    const std::array<double, 5> ys = scaleMarks(a.yMin, a.yMax);
    const bool plan = kind == SectionKind::Plan;
    if (withScales) {
        const QString tick = QStringLiteral("I");
        const QString dash = QStringLiteral("-");
        for (int k = 0; k <= 4; ++k) {
            const double x = xs[static_cast<std::size_t>(k)];
            if (k >= 1 && k <= 3) {
                p.fontSize = 10;
                p.fontBold = true;
                const double th = p.textHeight(tick);
                const double cx = x - 0.5 * p.textWidth(tick);
                // The y axis runs opposite ways in the two section kinds, so the fractions of the
                // text height that put ticks and labels outside the frame swap with the kind.
                printAt(p, cx, plan ? a.yMin - 0.75 * th : a.yMin - 0.25 * th, tick);
                printAt(p, cx, plan ? a.yMax - 0.25 * th : a.yMax - 0.75 * th, tick);
            }
            p.fontSize = kScaleFontSize;
            p.fontBold = false;
            const QString label = QString::fromStdString(scaleLabelText(x));
            const double th = p.textHeight(label);
            printAt(p, bottomScaleLabelX(p, x, label), plan ? a.yMin + 0.5 * th : a.yMax + 0.5 * th, label);
        }
        for (int k = 0; k <= 4; ++k) {
            const double y = ys[static_cast<std::size_t>(k)];
            if (k >= 1 && k <= 3) {
                p.fontSize = 20;
                p.fontBold = false;
                const double cy = y - 0.6 * p.textHeight(dash);
                // The dashes stand inside the frame: the left one starts at xMin and the right one
                // ends at xMax.
                printAt(p, a.xMin, cy, dash);
                printAt(p, a.xMax - p.textWidth(dash), cy, dash);
            }
            p.fontBold = false;
            const QString label = QString::fromStdString(scaleLabelText(y));
            // leftScaleLabelPlace chooses its own size, so the 20-point dash size set above does
            // not affect the label. The height used below is measured after its size is applied.
            const ScaleLabelPlace place = leftScaleLabelPlace(p, a.xMin, label);
            p.fontSize = place.fontSize;
            printAt(p, place.x, y - 0.5 * p.textHeight(label), label);
        }
    }
    p.drawWidth = 1;
}

QString titleText(SectionKind kind, const TitleInputs& in) {
    QString component;
    if (in.component == OutputComponentId::EpsX) component = QStringLiteral("EPSx");
    if (in.component == OutputComponentId::EpsZ) component = QStringLiteral("EPSz");
    // Only EpsX and EpsZ have a name. Any other component, and any kind other than Plan or
    // Vertical, yields an empty title.
    if (component.isEmpty()) return {};
    const QString position = QString::fromStdString(in.positionText);
    if (kind == SectionKind::Plan) {
        // Without a layer the text after "Layer#=" is empty.
        const QString layer = in.layerOfInterest ? QString::number(*in.layerOfInterest) : QString();
        return component + QStringLiteral("  Section: X-Y  Z=") + position + QStringLiteral("cm") +
               QStringLiteral("  Layer#=") + layer + QStringLiteral("  ") + programTitle(1);
    }
    if (kind == SectionKind::Vertical) {
        return component + QStringLiteral("  Section: X-Z  Y=") + position + QStringLiteral("cm") +
               QStringLiteral("  ") + programTitle(1);
    }
    return {};
}

void drawTitle(PictureBox& p, const PlotArea& a, SectionKind kind, const QString& title, ColorValue color) {
    p.foreColor = color;
    p.fontSize = 10;
    p.fontItalic = false;
    p.fontBold = true;
    // The title is right-aligned to xMax above the edge that is the top for this kind.
    const double top = kind == SectionKind::Plan ? a.yMax : a.yMin;
    printAt(p, a.xMax - p.textWidth(title), top - 1.1 * p.textHeight(title), title);
}

}  // namespace torvi::graphics
