// The graphics window in the program: TO GRAPHICS of the graphics data window opens it (loading it on
// first use) over the data window, which stays loaded and hidden; the graphics window reads the
// language, the unit system and the working folder from the program's start-up and initial-setting
// windows and the layers and loads through the data window's view at each START ANALYSIS. Its PREVIOUS
// shows the data window again and unloads the graphics window.
//
// The graphics data window's own opener owns one of these (so that the graphics window goes with it)
// and calls open() from TO GRAPHICS.
#pragma once

#include <QPointer>
#include <functional>

#include "frontend/graphics/data_window/graphics_data_view.h"
#include "frontend/graphics/window/graphics_window_context.h"
#include "frontend/shell/window_layer/window_navigation.h"

class QWidget;

namespace torvi {

class Form6;
class ProgramWindows;

class GraphicsWindowOpener {
public:
    explicit GraphicsWindowOpener(ProgramWindows& windows);
    ~GraphicsWindowOpener();
    GraphicsWindowOpener(const GraphicsWindowOpener&) = delete;
    GraphicsWindowOpener& operator=(const GraphicsWindowOpener&) = delete;

    // TO GRAPHICS: hides dataWindow and shows the graphics window in front. view returns what the data
    // window holds at the moment it is called.
    Form6& open(QWidget& dataWindow, std::function<graphics::GraphicsDataView()> view);

    // The contour display that loads and draws the CSV grid file of each run (see GraphicsWindowContext).
    void setContourDisplay(std::function<bool(Form6&, const CsvGridHandOver&)> loadCsvGrid,
                           std::function<void(Form6&)> drawContourPlot);

    // The graphics window when it is loaded, and its unloading.
    Form6* loaded() const;
    void unload();

private:
    ProgramWindows& windows_;
    QPointer<QWidget> dataWindow_;
    std::function<graphics::GraphicsDataView()> view_;
    std::function<bool(Form6&, const CsvGridHandOver&)> loadCsvGrid_;
    std::function<void(Form6&)> drawContourPlot_;
    LoadedWindow<Form6> window_;
};

}  // namespace torvi
