// The graphics data window in the program: the initial-setting window's NEXT with the graphics
// objective opens it (loading it on first use), it reads the language, the unit system and the working
// folder from the program's loaded start-up and initial-setting windows, its PREVIOUS shows the
// initial-setting window again and unloads it, and its TO GRAPHICS shows the graphics window that the
// program registers with it.
#pragma once

#include <QWidget>
#include <functional>

#include "frontend/graphics/data_window/graphics_data_window.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

class ProgramWindows;

// The graphics data window as the program holds it, and the road on from it.
struct GraphicsDataWindowHolder {
    explicit GraphicsDataWindowHolder(std::function<GraphicsDataWindow*()> factory) : window(std::move(factory)) {}

    LoadedWindow<GraphicsDataWindow> window;
    // TO GRAPHICS: the graphics window to show (loaded on its first call). While it is empty or gives
    // nullptr, TO GRAPHICS says that the window is not available. The graphics window reads this
    // window's counts and grids through window.ifLoaded()->dataView().
    std::function<QWidget*()> graphicsWindowOpener;
};

// Registers the graphics data window's opener with the program's windows, which then own the window.
// The window as the program holds it is returned (the graphics window is registered with it; tests
// look at the window and unload it).
GraphicsDataWindowHolder& registerGraphicsDataWindow(ProgramWindows& windows);

}  // namespace torvi
