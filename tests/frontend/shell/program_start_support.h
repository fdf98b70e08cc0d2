// The program's road from its start as a user takes it: the start-up window with its language chosen
// and its button to the initial-setting window pressed, then the initial-setting window with the
// working folder chosen through its folder button (the folder dialog answered from the script). The
// objective, the unit system and NEXT are left to the test.
#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/window_layer/window_navigation.h"
#include "frontend/shell/windows/program_windows.h"

namespace torvi::test {

inline InitialSettingWindow& startUpToInitialSetting(ProgramWindows& windows, bool japanese, ScriptedDialogBackend& dialogs,
                                      const QString& workingFolder) {
    StartupWindow& start = windows.startupWindow.get();
    showAndRaise(start);
    (japanese ? start.Option1 : start.Option2)->click();
    start.Command2->click();
    InitialSettingWindow& setting = windows.initialSettingWindow.get();
    setting.activateWindow();
    dialogs.chooseFolder(workingFolder);
    setting.Command1->click();
    return setting;
}

}  // namespace torvi::test
