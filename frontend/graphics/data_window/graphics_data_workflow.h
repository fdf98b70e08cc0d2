// The graphics data window's workflow by enabling: which of its inputs and buttons each step enables or
// disables, and which control then takes the focus. GraphicsDataWindow applies these states to its controls. The
// grids are also enabled by every change of their count caption, which GraphicsDataWindow does itself.
#pragma once

#include "frontend/shell/window_layer/enabling_table.h"

namespace torvi::graphics {

// The window's controls as the workflow groups them.
enum class DataControl {
    Options,     // NEW DATA and IMPORT FROM FILE (Option1, Option2)
    OpenFile,    // Command1
    Previous,    // Command3
    ClearForm,   // Command4
    DataOk,      // Command5
    SaveData,    // Command6
    ToGraphics,  // Command7
    HelpQuit,    // Command8, Command9
    FileName,    // Text3
    Scrolls,     // VScroll1, VScroll2
    Grids,       // MSFlexGrid1, MSFlexGrid2
    Count
};

enum class DataEvent {
    WindowLoaded,
    NewData,
    ImportFromFile,
    ClearForm,
    DataOkPassed,
    DataOkRefusedCountsOrName,  // 58 or 63
    DataOkRefusedRow,           // 59 or 60
    SaveWritten,
    SaveNotWritten,             // "OVERWRITE EXISTING FILE?" answered No, or the write failed
    OpenFileAnsweredNo,         // "UPDATE INPUT FILE?" No: on to the graphics with the file as read
    OpenFileAnsweredYes,        // Yes: edit it
    GraphicsAnsweredYes,        // the graphics window's PREVIOUS: the inputs unlocked
    GraphicsAnsweredNo          // the graphics window's PREVIOUS: the data stay locked
};

inline constexpr std::size_t kDataControlCount = static_cast<std::size_t>(DataControl::Count);

using DataWorkflowState = EnablingState<DataControl>;

// What a step does: for each control 1 (enable), 0 (disable) or -1 (leave as it is), and the control
// that then takes the focus, if any (OpenFile, DataOk, SaveData or ToGraphics).
using DataStep = EnablingStep<DataControl>;
DataStep dataStep(DataEvent event);

}  // namespace torvi::graphics
