// What the graphics data window reads from the windows before it and asks of the program around it:
// what every data window reads (the language, the unit system, the working folder, the road back to the
// initial-setting window, the screen scaling) and the road on to the graphics window.
#pragma once

#include <functional>

#include "frontend/shell/window_layer/data_window_context.h"

class QWidget;

namespace torvi {

struct GraphicsDataWindowContext : DataWindowContext {
    // TO GRAPHICS: the graphics window to show (loaded on its first call); empty or nullptr while the
    // program has none.
    std::function<QWidget*()> graphicsWindow;
};

}  // namespace torvi
