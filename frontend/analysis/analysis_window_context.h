// What the analysis window reads from the windows before it and asks of the program around it: the
// language chosen in the start-up window, the unit system and the working folder of the initial-setting
// window, the road back to the initial-setting window, the solver program and the screen scaling.
// TORVI_WIN fills it from its loaded windows; tests fill it directly.
#pragma once

#include <QString>
#include <functional>

namespace torvi {

class DesignedWindow;

struct AnalysisWindowContext {
    // Language base of the start-up window's choice: 100 Japanese, 273 English.
    std::function<int()> languageBase;
    // Unit system 1-3 of the initial-setting window's options.
    std::function<int()> unitSystem;
    // The working folder as the initial-setting window shows it.
    std::function<QString()> workingFolder;
    // PREVIOUS: show the initial-setting window again and unload the analysis window.
    std::function<void()> previous;
    // Full path of the point-analysis solver; empty: TORVI_PX12 of the program folder.
    QString solverProgram;
    // Scales a window at load; empty: to the screen it is shown on (design size 810 x 640 pixels).
    std::function<void(DesignedWindow&)> scaleWindow;
};

}  // namespace torvi
