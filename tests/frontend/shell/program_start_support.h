// The program's road from its start as a user takes it: the start-up window with its language chosen
// and its button to the initial-setting window pressed, then the initial-setting window with the
// working folder chosen through its folder button (the folder dialog answered from the script). The
// objective, the unit system and NEXT are left to the test. Windows is what holds the windows: the
// program's windows, or the shell's own in its tests.
#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/window_layer/window_navigation.h"
#include "frontend/shell/windows/initial_setting_window.h"
#include "frontend/shell/windows/startup_window.h"

namespace torvi::test {

template <class Windows>
InitialSettingWindow& startUpToInitialSetting(Windows& windows, bool japanese, ScriptedDialogBackend& dialogs,
                                              const QString& workingFolder) {
    StartupWindow& start = windows.startupWindow.get();
    showAndRaise(start);
    (japanese ? start.japaneseOption() : start.englishOption())->click();
    start.nextButton()->click();
    InitialSettingWindow& setting = windows.initialSettingWindow.get();
    setting.activateWindow();
    dialogs.chooseFolder(workingFolder);
    setting.searchButton()->click();
    return setting;
}

}  // namespace torvi::test
