// The graphics window in the program: TO GRAPHICS of the graphics data window opens it (loading it on
// first use) over the data window, which stays loaded and hidden. The graphics window reads the
// language, the unit system and the working folder from the program's start-up and initial-setting
// windows and the layers and loads through the data window's view at each START ANALYSIS. Its PREVIOUS
// shows the data window again and unloads the graphics window.
#pragma once

#include <functional>

#include "frontend/graphics/window/graphics_window.h"
#include "frontend/graphics/window/graphics_window_context.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

class ProgramWindows;
struct GraphicsDataWindowHolder;

// The graphics window as the program holds it (owned by the graphics data window's holder, so that
// it goes with the data window).
struct GraphicsWindowHolder {
    explicit GraphicsWindowHolder(std::function<GraphicsWindow*()> factory) : window(std::move(factory)) {}

    LoadedWindow<GraphicsWindow> window;
};

// Registers the graphics window as the road on from the graphics data window (its TO GRAPHICS).
GraphicsWindowHolder& registerGraphicsWindow(GraphicsDataWindowHolder& data, ProgramWindows& windows);

}  // namespace torvi
