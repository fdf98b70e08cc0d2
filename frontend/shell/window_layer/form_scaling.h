// Screen scaling of the four windows laid out for 810 x 640 pixels (analysis, result viewer,
// graphics data, graphics).
#pragma once

#include <QSize>

namespace torvi {

class DesignedWindow;

inline constexpr int kScaledDesignWidthPx = 810;
inline constexpr int kScaledDesignHeightPx = 640;

// Moves and sizes every designed control of the window in its registry order (left and width by x,
// top and height by y; a combo box in left, top and width only, each alone), then, when
// gScaleFormToo is set, the window itself (position and client size). A control without a place,
// or one whose widget is gone, keeps its place; nothing is raised. Fonts are not changed.
void scaleFormControls(float x, float y, DesignedWindow& window);

struct ScaleFactors {
    float x;
    float y;
};

// The load-time scaling of a scaled window: fills gTwipsPerPixelX/Y and gScreenWidthPx/HeightPx
// from the window's screen, sets gScaleFormToo, and calls scaleFormControls with
// x = width / 810 and y = height / 640. Returns the factors.
ScaleFactors scaleWindowToScreen(DesignedWindow& window);
// The same for a given screen size in pixels and twips per pixel (tests, or a chosen screen).
ScaleFactors scaleWindowToScreenSize(DesignedWindow& window, QSize screenPx, int twipsPerPixel);

}  // namespace torvi
