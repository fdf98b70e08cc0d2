#include "frontend/graphics/contour/legend.h"

#include <algorithm>
#include <cmath>

#include "frontend/graphics/contour/color_scale.h"
#include "frontend/graphics/contour/linear_map.h"
#include "frontend/graphics/contour/number_formats.h"

namespace torvi::graphics {
namespace {

void setLabelFont(PictureBox& p) {
    p.foreColor = kLegendLabelColor;
    p.fontBold = true;
    p.fontItalic = true;
    p.fontSize = 10;
}

// The limits the bar's colours are worked out between: the colour scale's limits on its own footing
// (colorScaleFactor), so that the line from one end of the bar to the other stays finite for any finite
// limits (-1e308 and 1e308 would make its slope infinite). The colours are those of the limits themselves.
struct BarLimits {
    double min, max;
};
BarLimits barLimits(double zmin, double zmax) {
    const double factor = colorScaleFactor(zmin, zmax);
    return {zmin * factor, zmax * factor};
}

// The value shown at user position t of the bar.
std::optional<double> barValue(const LegendGeometry& g, SectionKind kind, double t, double zmin, double zmax) {
    if (kind == SectionKind::Plan) return linearMap(t, g.barTop, zmax, g.barBottom, zmin);
    return linearMap(t, g.barBottom, zmin, g.barTop, zmax);
}

}  // namespace

LegendLabels legendLabelTexts(double zmin, double zmax) {
    double middle = 0.5 * (zmin + zmax);
    // Limits whose sum passes the largest double (1e308 and 1.5e308, say) are halved first.
    if (!std::isfinite(middle) && std::isfinite(zmin) && std::isfinite(zmax)) middle = 0.5 * zmin + 0.5 * zmax;
    return {valueLabelText(zmax), valueLabelText(middle), valueLabelText(zmin)};
}

void drawLegend(PictureBox& p, const PictureScale& initial, const PlotArea& area, SectionKind kind, double zmin,
                double zmax) {
    setLabelFont(p);
    const QString sample = QStringLiteral("0");
    const std::optional<LegendGeometry> g = legendPlacement(initial, area, kind, p.textHeight(sample));
    if (!g) return;

    const BarLimits bar = barLimits(zmin, zmax);
    const double low = std::min(bar.min, bar.max), high = std::max(bar.min, bar.max);
    const auto [firstRow, lastRow] = PictureBox::pixelSpan(p.deviceY(g->barTop), p.deviceY(g->barBottom));
    const long long x0 = PictureBox::pixelOf(p.deviceX(g->barLeft));
    const long long x1 = PictureBox::pixelOf(p.deviceX(g->barLeft + g->barWidth));
    const long long from = std::max<long long>(firstRow, 0);
    const long long to = std::min<long long>(lastRow, p.heightPixels() - 1);
    for (long long row = from; row <= to; ++row) {
        const std::optional<double> z = barValue(*g, kind, p.userY(static_cast<double>(row) + 0.5), bar.min, bar.max);
        const double shown = z ? std::clamp(*z, low, high) : bar.min;
        p.pixelRun(row, x0, x1, colorSet(shown, bar.min, bar.max));
    }

    setLabelFont(p);
    const LegendLabels labels = legendLabelTexts(zmin, zmax);
    auto print = [&](double y, const std::string& text) {
        p.currentX = g->labelX;
        p.currentY = y;
        p.print(QString::fromStdString(text));
    };
    print(g->maxLabelY, labels.max);
    print(g->minLabelY, labels.min);
    print(g->middleLabelY, labels.middle);
}

void drawLegendBarLiteral(PictureBox& p, const PictureScale& initial, const PlotArea& area, SectionKind kind,
                          double zmin, double zmax) {
    setLabelFont(p);
    const std::optional<LegendGeometry> g = legendPlacement(initial, area, kind, p.textHeight(QStringLiteral("0")));
    if (!g) return;
    const double lower = std::min(g->barTop, g->barBottom), upper = std::max(g->barTop, g->barBottom);
    if (!(upper - lower < 1e9)) return;
    const BarLimits bar = barLimits(zmin, zmax);
    for (double t = lower; t <= upper; t += 0.01) {
        const std::optional<double> z = barValue(*g, kind, t, bar.min, bar.max);
        p.drawLine(g->barLeft, t, g->barLeft + g->barWidth, t, colorSet(z.value_or(bar.min), bar.min, bar.max));
    }
}

}  // namespace torvi::graphics
