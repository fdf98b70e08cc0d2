// The windows of the run, owned by the program's main function (created after the application object
// and destroyed before it) or by a test. Every window is loaded on first use; the start-up and
// initial-setting windows stay loaded, hidden, for the rest of the run, and the graphics data window
// stays loaded, hidden, while the graphics window is shown. Each window gets what it needs of the
// windows before it through its context, which this holder fills:
//   language:       chosenLanguageBase() (the start-up window's choice)
//   unit system:    chosenUnitSystem()   (the initial-setting window's unit options)
//   working folder: shownWorkingFolder() (the folder the initial-setting window shows)
//   layers, loads:  the graphics data window's counts and grids, read by the graphics window
// The result viewer reads the analysis window, which opens it after a run.
#pragma once

#include <QString>
#include <functional>

#include "frontend/analysis/analysis_window.h"
#include "frontend/analysis/result_viewer.h"
#include "frontend/graphics/data_window/graphics_data_window.h"
#include "frontend/graphics/window/graphics_window.h"
#include "frontend/shell/files/settings_file.h"
#include "frontend/shell/window_layer/data_window_context.h"
#include "frontend/shell/window_layer/window_navigation.h"
#include "frontend/shell/windows/initial_setting_window.h"
#include "frontend/shell/windows/startup_window.h"
#include "frontend/shell/windows/version_window.h"

namespace torvi {

class ProgramWindows {
public:
    ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Destroyed in the reverse order: the windows that NEXT opens before the windows they read.
    LoadedWindow<StartupWindow> startupWindow;
    LoadedWindow<VersionWindow> versionWindow;
    LoadedWindow<InitialSettingWindow> initialSettingWindow;
    LoadedWindow<GraphicsDataWindow> graphicsDataWindow;
    LoadedWindow<GraphicsWindow> graphicsWindow;
    LoadedWindow<AnalysisWindow> analysisWindow;
    LoadedWindow<ResultViewer> resultViewer;

    // 100 when Japanese is chosen in the start-up window, 273 for English, 0 before the choice.
    int chosenLanguageBase() const;
    // 1-3 from the initial-setting window's unit options, 0 when none is on or the window is not loaded.
    int chosenUnitSystem() const;
    // The working folder as the initial-setting window shows it (empty when not loaded).
    QString shownWorkingFolder() const;

    // The window that NEXT of the initial-setting window leads to, loaded on first use: the analysis
    // window or the graphics data window; nullptr for no objective.
    QWidget* windowAfterSetting(NextWindow route);

    // Unloads every window (tests).
    void unloadAll();

private:
    // What a data window that NEXT opens reads of the windows before it; its PREVIOUS shows the
    // initial-setting window again, then calls unloadWindow to unload the window it leaves.
    DataWindowContext dataWindowContext(std::function<void()> unloadWindow);

    StartupWindow* newStartupWindow();
    VersionWindow* newVersionWindow();
    InitialSettingWindow* newInitialSettingWindow();
    GraphicsDataWindow* newGraphicsDataWindow();
    GraphicsWindow* newGraphicsWindow();
    AnalysisWindow* newAnalysisWindow();
};

}  // namespace torvi
