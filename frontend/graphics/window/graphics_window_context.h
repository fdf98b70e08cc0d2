// What the graphics window reads from the windows before it and asks of the program around it: the
// language of the start-up window, the unit system and the working folder of the initial-setting
// window, the graphics data window's counts and grids at each START ANALYSIS, the road back, the grid
// solver program, the screen scaling, and the contour display that loads the CSV grid file and draws it.
// TORVI_WIN fills it from its loaded windows; tests fill it directly.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "frontend/graphics/section/graphics_data_view.h"
#include "frontend/graphics/section/section_grid.h"

namespace torvi {

class DesignedWindow;
class GraphicsWindow;

// What a finished conversion hands to the contour display.
struct CsvGridHandOver {
    std::filesystem::path csvFile;                // "TORVI_PX.CSV" of the working folder
    const graphics::SectionGrid* grid = nullptr;  // the grid the file belongs to (its Kind recorded at START ANALYSIS)
    graphics::OutputComponentId component = graphics::OutputComponentId::None;  // the component written
};

struct GraphicsWindowContext {
    // Language base of the start-up window's choice: 100 Japanese, 273 English.
    std::function<int()> languageBase;
    // Unit system 1-3 of the initial-setting window's options.
    std::function<int()> unitSystem;
    // The working folder as the initial-setting window shows it.
    std::function<QString()> workingFolder;
    // The graphics data window's count captions and grid cells as they stand now.
    std::function<graphics::GraphicsDataView()> graphicsData;
    // PREVIOUS: back to the graphics data window, its inputs unlocked (the question answered Yes) or
    // left locked (No); this window is then unloaded.
    std::function<void(bool unlockInputs)> previous;
    // Full path of the grid solver; empty: TORVI_PX22 of the program folder.
    QString gridSolverProgram;
    // Scales the window at load; empty: to the screen it is shown on (design size 810 x 640 pixels).
    std::function<void(DesignedWindow&)> scaleWindow;
    // Stands in for the window's own contour display (tests of the run): loads the CSV grid file and
    // draws it; false when it could not (it has then said why). Empty: the window loads and draws it
    // itself (GraphicsWindow::loadCsvGrid).
    std::function<bool(GraphicsWindow&, const CsvGridHandOver&)> loadCsvGrid;
};

}  // namespace torvi
