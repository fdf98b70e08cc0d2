// The graphics data window in the program: the initial-setting window's NEXT with the graphics
// objective opens it (loading it on first use), it reads the language, the unit system and the working
// folder from the program's loaded start-up and initial-setting windows, its PREVIOUS shows the
// initial-setting window again and unloads it, and its TO GRAPHICS shows the window of graphicsWindow.
#pragma once

#include <QWidget>
#include <functional>

#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

class Form5;
class ProgramWindows;

// The graphics data window as the program holds it (owned by the program's windows).
struct GraphicsDataWindowSlot {
    LoadedWindow<Form5> window;
    // What TO GRAPHICS shows (loading it on its first call); while it is empty, TO GRAPHICS says that the
    // window is not available. The graphics window registers itself here, and reads the data window
    // through `window`.
    std::function<QWidget*()> graphicsWindow;

    explicit GraphicsDataWindowSlot(ProgramWindows& windows);
};

// Registers the graphics data window's opener with the program's windows, which then own the window.
GraphicsDataWindowSlot& RegisterGraphicsDataWindow(ProgramWindows& windows);

}  // namespace torvi
