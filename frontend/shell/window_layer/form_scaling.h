// Screen scaling of the four windows laid out for 810 x 640 pixels (analysis, result viewer,
// graphics data, graphics).
#pragma once

#include <QSize>
#include <cstdint>

namespace torvi {

class DesignedWindow;

inline constexpr int kScaledDesignWidthPx = 810;
inline constexpr int kScaledDesignHeightPx = 640;

// Moves and sizes every designed control of the window in its registry order (left and width by x,
// top and height by y; a combo box in left, top and width only, each alone), then, when
// windowItselfToo, the window itself (position and client size). A control without a place, or one
// whose widget is gone, keeps its place; nothing is raised. Fonts are not changed.
void scaleFormControls(float x, float y, DesignedWindow& window, bool windowItselfToo);

// The screen a window was scaled to, and the factors from the design size to it.
struct ScreenScaling {
    std::int16_t twipsPerPixelX = 0;
    std::int16_t twipsPerPixelY = 0;
    std::int16_t screenWidthPx = 0;
    std::int16_t screenHeightPx = 0;
    float x = 1;  // screen width / 810
    float y = 1;  // screen height / 640
};

// The load-time scaling of a scaled window: the window's screen is measured, and the controls and the
// window itself are scaled by x = width / 810 and y = height / 640 (scaleFormControls). Returns what
// it used.
ScreenScaling scaleWindowToScreen(DesignedWindow& window);
// The same for a given screen size in pixels and twips per pixel (tests, or a chosen screen).
ScreenScaling scaleWindowToScreenSize(DesignedWindow& window, QSize screenPx, int twipsPerPixel);

}  // namespace torvi
