// The graphics data window's workflow by enabling: which of its inputs and buttons each step enables or
// disables, and which control then takes the focus. GraphicsDataWindow applies each step to its
// controls. The grids are also enabled by every change of their count caption, which GraphicsDataWindow
// does itself.
#pragma once

#include "frontend/shell/window_layer/enabling_table.h"

namespace torvi::graphics {

// The window's controls as the workflow groups them.
enum class DataWorkflowControl {
    Options,     // NEW DATA and IMPORT FROM FILE
    OpenFile,    // OPEN FILE
    Previous,    // PREVIOUS
    ClearForm,   // CLEAR FORM
    DataOk,      // DATA OK!
    SaveData,    // SAVE DATA
    ToGraphics,  // TO GRAPHICS
    HelpQuit,    // HELP and QUIT
    FileName,    // the graphics input file's name box
    Scrolls,     // the two count scroll bars
    Grids,       // the layer and load grids
    Count
};

enum class DataWorkflowEvent {
    WindowLoaded,
    NewData,
    ImportFromFile,
    ClearForm,
    DataOkPassed,
    DataOkRefusedCountsOrName,  // INITIAL SETTING ERROR! or IN/OUTPUT FILE ERROR!
    DataOkRefusedRow,           // LAYER PROPERTIES ERROR! or LOAD ERROR!
    SaveWritten,
    SaveNotWritten,       // "OVERWRITE EXISTING FILE?" answered No, or the write failed
    OpenFileAnsweredNo,   // "UPDATE INPUT FILE?" No: on to the graphics with the file as read
    OpenFileAnsweredYes,  // Yes: edit it
    GraphicsAnsweredYes,  // the graphics window's PREVIOUS: the inputs unlocked
    GraphicsAnsweredNo    // the graphics window's PREVIOUS: the data stay locked
};

using DataWorkflowState = EnablingState<DataWorkflowControl>;
using DataWorkflowStep = EnablingStep<DataWorkflowControl>;

// What the event does: for each control 1 (enable), 0 (disable) or kLeaveEnabling, and the control that
// then takes the focus, if any (OpenFile, DataOk, SaveData or ToGraphics).
DataWorkflowStep workflowStep(DataWorkflowEvent event);

}  // namespace torvi::graphics
