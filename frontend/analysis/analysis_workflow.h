// The analysis window's workflow by enabling: which of its inputs and buttons each step enables or
// disables, and which control then takes the focus. AnalysisWindow applies these states to its controls.
#pragma once

#include <optional>

#include "frontend/shell/window_layer/enabling_table.h"

namespace torvi::analysis {

// The window's controls as the workflow groups them.
enum class WorkflowControl {
    Options,    // NEW DATA and IMPORT FROM FILE (Option1, Option2)
    OpenFile,   // Command1
    Previous,   // Command3
    ClearForm,  // Command4
    DataOk,     // Command5
    SaveData,   // Command6
    Analyze,    // Command7
    HelpQuit,   // Command8, Command9
    Names,      // Text7, Text8, Text1
    Scrolls,    // VScroll1..VScroll3
    Grids,      // MSFlexGrid1..MSFlexGrid3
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
    SaveDeclined,         // "OVERWRITE EXISTING FILE?" No
    SaveWritten,
    AnalyzeStarted,       // also after "INPUT FILE DOES NOT EXIST OR EMPTY"
    SolverRunning,        // only when a solver process was started
    SolverEnded,
    ViewerAnsweredNo,     // result viewer PREVIOUS, "UPDATE INPUT DATA?" No
    ViewerAnsweredYes
};

inline constexpr std::size_t kWorkflowControlCount = static_cast<std::size_t>(WorkflowControl::Count);

using WorkflowState = EnablingState<WorkflowControl>;

// The state after the event; controls the event does not name keep their state. focus, when given,
// names the control that receives the focus (OpenFile, DataOk, SaveData or Analyze).
WorkflowState applyWorkflowEvent(const WorkflowState& state, WorkflowEvent event,
                                 std::optional<WorkflowControl>* focus = nullptr);

// The state right after the window has loaded.
WorkflowState loadedWorkflowState();

}  // namespace torvi::analysis
