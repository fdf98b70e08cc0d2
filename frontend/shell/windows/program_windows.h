// The windows of the run. The start-up window, the version-information window and the initial-setting
// window are loaded on first use; the start-up and initial-setting windows stay loaded, hidden, for
// the rest of the run, and the later windows read their controls through here:
//   language:       ChosenLanguageBase() (or form1.get().Option1 / Option2)
//   unit system:    ChosenUnitSystem()   (Form2.Option1-Option3)
//   working folder: ShownWorkingFolder() (Form2.Label2)
// The windows that the initial-setting window's NEXT opens are not part of the shell: the program
// (TORVI_WIN) registers an opener for each (setAnalysisWindowOpener, setGraphicsDataWindowOpener).
#pragma once

#include <QString>
#include <functional>

#include "frontend/shell/windows/form1_startup.h"
#include "frontend/shell/windows/form2_initial_setting.h"
#include "frontend/shell/windows/form7_version_info.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

class ProgramWindows {
public:
    static ProgramWindows& instance();

    LoadedWindow<Form1> form1;
    LoadedWindow<Form7> form7;
    LoadedWindow<Form2> form2;

    // An opener returns the window to show (loading it on its first call), or nullptr.
    using Opener = std::function<QWidget*()>;
    void setAnalysisWindowOpener(Opener opener) { analysis_ = std::move(opener); }
    void setGraphicsDataWindowOpener(Opener opener) { graphicsData_ = std::move(opener); }
    // The window that NEXT of the initial-setting window leads to; nullptr when there is none.
    QWidget* openWindowAfterSetting(NextWindow route) const;
    bool hasOpener(NextWindow route) const;

    // Unloads every window (tests; the program itself never does this).
    void unloadAll();

private:
    ProgramWindows() = default;
    Opener analysis_;
    Opener graphicsData_;
};

// 100 when Japanese is chosen in the start-up window, 273 for English, 0 before the choice.
int ChosenLanguageBase();
// 1-3 from the initial-setting window's unit options, 0 when none is on or the window is not loaded.
int ChosenUnitSystem();
// The working folder as the initial-setting window shows it (empty when not loaded).
QString ShownWorkingFolder();

}  // namespace torvi
