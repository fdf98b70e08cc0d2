// The frame of the plot area with its scales, and the title line above it.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>

#include "frontend/graphics/contour/plot_geometry.h"
#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {

inline constexpr ColorValue kFrameColor = rgb(200, 200, 200);
inline constexpr ColorValue kTitleColor = rgb(255, 255, 255);

// The five places of an axis' scale labels: min + k (max - min) / 4 for k = 0..4, counted, so that the
// last one is never lost to a running sum that rounds past the maximum.
std::array<double, 5> scaleMarks(double min, double max);

// The frame (2 pixels wide) and, when withScales, the scales: labels "0.0" left of and below the frame at
// the minimum, the three quarter points and the maximum of each axis (always five, at min + k (max - min)
// / 4), ticks "I" on the upper and lower edges and "-" inside the left and right edges at the three inner
// quarter points. Every label stands whole inside the picture (see the places below). Leaves drawWidth 1.
void drawFrameAndScales(PictureBox& picture, const PlotArea& area, SectionKind kind, ColorValue color, bool withScales);

// Where a label of the vertical scale is printed: its left end and its font size (points). Its designed
// place ends a quarter of its width left of the frame (xMin), in 10 points. A label too wide for the
// margin starts at the picture's left edge instead and, when it would still reach the frame, is printed
// in a smaller size that leaves it clear of it (down to 5 points). Leaves the picture's fontSize as given.
struct ScaleLabelPlace {
    double x = 0.0;
    double fontSize = 10.0;
};
ScaleLabelPlace leftScaleLabelPlace(PictureBox& picture, double xMin, const QString& label);

// The left end of a label of the horizontal scale centred on x (in the current font), moved inwards as far
// as it would reach past the picture's left or right edge.
double bottomScaleLabelX(const PictureBox& picture, double x, const QString& label);

// What the title line says.
struct TitleInputs {
    OutputComponentId component = OutputComponentId::None;
    std::string positionText;                     // the position of the plane, as the title shows it
    std::optional<std::int16_t> layerOfInterest;  // the layer of an X-Y section
};
// "EPSx  Section: X-Y  Z=10cm  Layer#=2  <TORVI Ver2.3>", "EPSz  Section: X-Z  Y=0cm  <TORVI Ver2.3>";
// empty for a component or section that is not chosen.
QString titleText(SectionKind kind, const TitleInputs& inputs);

// The title, bold, ending at the plot area's right edge, its lower edge a tenth of its height above the
// frame.
void drawTitle(PictureBox& picture, const PlotArea& area, SectionKind kind, const QString& title, ColorValue color);

}  // namespace torvi::graphics
