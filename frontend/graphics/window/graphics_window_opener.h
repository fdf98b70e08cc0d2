// The graphics window in the program: TO GRAPHICS of the graphics data window opens it (loading it on
// first use) over the data window, which stays loaded and hidden; the graphics window reads the
// language, the unit system and the working folder from the loaded start-up and initial-setting
// windows and the layers and loads through the data window's view at each START ANALYSIS. Its PREVIOUS
// shows the data window again and unloads the graphics window.
#pragma once

#include <functional>

#include "frontend/graphics/data_window/graphics_data_view.h"
#include "frontend/graphics/window/graphics_window_context.h"

class QWidget;

namespace torvi {

class Form6;

// TO GRAPHICS: hides dataWindow and shows the graphics window in front. view returns what the data
// window holds at the moment it is called.
Form6& OpenGraphicsWindow(QWidget& dataWindow, std::function<graphics::GraphicsDataView()> view);

// The contour display that loads and draws the CSV grid file of each run (see GraphicsWindowContext);
// set once by the program before the graphics window is first opened.
void SetContourDisplay(std::function<bool(Form6&, const CsvGridHandOver&)> loadCsvGrid,
                       std::function<void(Form6&)> drawContourPlot);

// The program's graphics window when it is loaded, and its unloading (tests, PREVIOUS).
Form6* LoadedGraphicsWindow();
void UnloadGraphicsWindow();

}  // namespace torvi
