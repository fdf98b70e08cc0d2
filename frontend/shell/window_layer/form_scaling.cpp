/*
 * Rescales a designed window from its 810 x 640 pixel layout to its screen. scaleWindowToScreen
 * measures the screen and its twips per pixel, and scaleWindowToScreenSize turns them into width
 * and height factors. scaleFormControls then multiplies each registered control's twip geometry by
 * those factors.
 */
#include "frontend/shell/window_layer/form_scaling.h"

#include "frontend/shell/window_layer/window_base.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace torvi {
namespace {

// Rounds to the nearest integer, halves to even.
std::int16_t roundHalfEven(double v) { return static_cast<std::int16_t>(std::nearbyint(v)); }

}  // namespace

void scaleFormControls(float x, float y, DesignedWindow& window, bool windowItselfToo) {
    for (int i = 0; i < window.controlCount(); ++i) {
        const DesignedControl& c = window.controlAt(i);
        QWidget* w = c.widget.data();
        if (c.kind == ControlKind::NoPosition || !w) continue;
        const TwipRect r = twipGeometry(*w);
        if (c.kind == ControlKind::ComboBox) {
            // Three separate assignments; the height stays as the combo box has it.
            const int heightPx = w->height();
            TwipRect moved = r;
            moved.left = r.left * x;
            moved.top = r.top * y;
            moved.width = r.width * x;
            w->setGeometry(twipsToPixels(moved.left), twipsToPixels(moved.top), twipsToPixels(moved.width), heightPx);
        } else {
            setTwipGeometry(*w, {r.left * x, r.top * y, r.width * x, r.height * y});
        }
    }
    if (windowItselfToo) {
        const TwipRect r = window.windowTwips();
        window.setWindowTwips({r.left * x, r.top * y, r.width * x, r.height * y});
    }
}

ScreenScaling scaleWindowToScreenSize(DesignedWindow& window, QSize screenPx, int twipsPerPixel) {
    ScreenScaling s;
    s.twipsPerPixelX = static_cast<std::int16_t>(twipsPerPixel);
    s.twipsPerPixelY = static_cast<std::int16_t>(twipsPerPixel);
    // Pixels go to twips and back with the same factor, so the pixel size is kept. For example,
    // 1620 x 1280 gives x = 1620 / 810 = 2 and y = 1280 / 640 = 2.
    const double screenWidthTwips = double(screenPx.width()) * twipsPerPixel;
    const double screenHeightTwips = double(screenPx.height()) * twipsPerPixel;
    s.screenHeightPx = roundHalfEven(screenHeightTwips / s.twipsPerPixelY);
    s.screenWidthPx = roundHalfEven(screenWidthTwips / s.twipsPerPixelX);
    s.x = static_cast<float>(s.screenWidthPx) / float(kScaledDesignWidthPx);
    s.y = static_cast<float>(s.screenHeightPx) / float(kScaledDesignHeightPx);
    scaleFormControls(s.x, s.y, window, true);
    return s;
}

ScreenScaling scaleWindowToScreen(DesignedWindow& window) {
    // Falls back to the primary screen when the window has none. With no screen at all, the design
    // size is used and both factors come out as 1.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    QSize size(kScaledDesignWidthPx, kScaledDesignHeightPx);
    int twipsPerPixel = kTwipsPerPixel;
    if (screen) {
        size = screen->geometry().size();
        const double dpi = screen->logicalDotsPerInchX();
        // An inch is 1440 twips, so 96 logical dpi gives 15 twips per pixel and 144 dpi gives 10.
        // The result is never below 1.
        if (dpi > 0) twipsPerPixel = std::max(1, static_cast<int>(std::nearbyint(1440.0 / dpi)));
    }
    return scaleWindowToScreenSize(window, size, twipsPerPixel);
}

}  // namespace torvi
