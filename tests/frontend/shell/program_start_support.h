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

inline Form2& startUpToInitialSetting(ProgramWindows& windows, bool japanese, ScriptedDialogBackend& dialogs,
                                      const QString& workingFolder) {
    Form1& start = windows.form1.get();
    showAndRaise(start);
    (japanese ? start.Option1 : start.Option2)->click();
    start.Command2->click();
    Form2& setting = windows.form2.get();
    setting.activateWindow();
    dialogs.chooseFolder(workingFolder);
    setting.Command1->click();
    return setting;
}

}  // namespace torvi::test
