// The analysis window's workflow by enabling: which of its inputs and buttons each step enables or
// disables, and which control then takes the focus. AnalysisWindow applies each step to its controls.
#pragma once

#include "frontend/shell/window_layer/enabling_table.h"

namespace torvi::analysis {

// The window's controls as the workflow groups them.
enum class WorkflowControl {
    Options,    // NEW DATA and IMPORT FROM FILE
    OpenFile,   // OPEN FILE
    Previous,   // PREVIOUS
    ClearForm,  // CLEAR FORM
    DataOk,     // DATA OK!
    SaveData,   // SAVE DATA
    Analyze,    // ANALYZE
    HelpQuit,   // HELP and QUIT
    Names,      // the three file name boxes
    Scrolls,    // the three count scroll bars
    Grids,      // the layer, load and point grids
    Count
};

enum class WorkflowEvent {
    WindowLoaded,
    NewData,
    ImportFromFile,
    ClearForm,
    OpenFileAnsweredNo,   // "UPDATE INPUT FILE?" No: analyse the file unchanged
    OpenFileAnsweredYes,  // Yes: edit it
    DataOkRefused,
    DataOkPassed,
    SaveDeclined,  // "OVERWRITE EXISTING FILE?" No
    SaveWritten,
    AnalyzeStarted,  // also after "INPUT FILE DOES NOT EXIST OR EMPTY"
    SolverRunning,   // only when a solver process was started
    SolverEnded,
    ViewerAnsweredNo,  // result viewer PREVIOUS, "UPDATE INPUT DATA?" No
    ViewerAnsweredYes
};

using WorkflowState = EnablingState<WorkflowControl>;
using WorkflowStep = EnablingStep<WorkflowControl>;

// What the event does: for each control 1 (enable), 0 (disable) or kLeaveEnabling, and the control that
// then takes the focus, if any (OpenFile, DataOk, SaveData or Analyze). The row of WindowLoaded names
// every control.
WorkflowStep workflowStep(WorkflowEvent event);

}  // namespace torvi::analysis
