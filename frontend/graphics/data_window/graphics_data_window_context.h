// What the graphics data window reads from the windows before it and asks of the program around it: the
// language chosen in the start-up window, the unit system and the working folder of the initial-setting
// window, the road back to the initial-setting window, the road on to the graphics window and the screen
// scaling. TORVI_WIN fills it from its loaded windows; tests fill it directly.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace torvi {

class DesignedWindow;

struct GraphicsDataWindowContext {
    // Language base of the start-up window's choice: 100 Japanese, 273 English.
    std::function<int()> languageBase;
    // Unit system 1-3 of the initial-setting window's options.
    std::function<int()> unitSystem;
    // The working folder as the initial-setting window shows it.
    std::function<QString()> workingFolder;
    // PREVIOUS: show the initial-setting window again and unload the graphics data window.
    std::function<void()> previous;
    // TO GRAPHICS: the graphics window to show (loaded on its first call); empty or nullptr while the
    // program has none.
    std::function<QWidget*()> graphicsWindow;
    // Scales a window at load; empty: to the screen it is shown on (design size 810 x 640 pixels).
    std::function<void(DesignedWindow&)> scaleWindow;
};

}  // namespace torvi
