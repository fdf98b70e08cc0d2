// The windows of the run, owned by the program's main function (created after the application object
// and destroyed before it) or by a test. The start-up, version-information and initial-setting windows
// are loaded on first use; the start-up and initial-setting windows stay loaded, hidden, for the rest of
// the run. Each window gets what it needs of the windows before it through a small context that this
// holder fills:
//   language:       chosenLanguageBase() (the start-up window's Option1 / Option2)
//   unit system:    chosenUnitSystem()   (InitialSettingWindow.Option1-Option3)
//   working folder: shownWorkingFolder() (InitialSettingWindow.Label2)
// The windows that the initial-setting window's NEXT opens are not part of the shell: the program
// (TORVI_WIN) registers an opener for each (setAnalysisWindowOpener, setGraphicsDataWindowOpener). An
// opener may own its window (captured by the opener); the holder releases the openers, and with them
// those windows, before its own windows.
#pragma once

#include <QString>
#include <functional>

#include "frontend/shell/windows/startup_window.h"
#include "frontend/shell/windows/initial_setting_window.h"
#include "frontend/shell/windows/version_window.h"
#include "frontend/shell/window_layer/data_window_context.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    LoadedWindow<StartupWindow> startupWindow;
    LoadedWindow<VersionWindow> versionWindow;
    LoadedWindow<InitialSettingWindow> initialSettingWindow;

    // An opener returns the window to show (loading it on its first call), or nullptr.
    using Opener = std::function<QWidget*()>;
    void setAnalysisWindowOpener(Opener opener) { analysis_ = std::move(opener); }
    void setGraphicsDataWindowOpener(Opener opener) { graphicsData_ = std::move(opener); }
    // The window that NEXT of the initial-setting window leads to; nullptr when there is none.
    QWidget* openWindowAfterSetting(NextWindow route) const;
    bool hasOpener(NextWindow route) const;

    // 100 when Japanese is chosen in the start-up window, 273 for English, 0 before the choice.
    int chosenLanguageBase() const;
    // 1-3 from the initial-setting window's unit options, 0 when none is on or the window is not loaded.
    int chosenUnitSystem() const;
    // The working folder as the initial-setting window shows it (empty when not loaded).
    QString shownWorkingFolder() const;
    // What a data window that NEXT opens reads of the windows before it; its PREVIOUS shows the
    // initial-setting window again, then calls unloadWindow to unload the window it leaves.
    DataWindowContext dataWindowContext(std::function<void()> unloadWindow);

    // Unloads the shell's windows (tests).
    void unloadAll();

private:
    // Declared after the windows: released first, with the later windows they own.
    Opener analysis_;
    Opener graphicsData_;
};

}  // namespace torvi
