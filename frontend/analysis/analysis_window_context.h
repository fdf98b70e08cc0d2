// What the analysis window reads from the windows before it and asks of the program around it: what
// every data window reads (the language, the unit system, the working folder, the road back to the
// initial-setting window, the screen scaling) and the solver program.
#pragma once

#include <QString>

#include "frontend/shell/window_layer/data_window_context.h"

namespace torvi {

struct AnalysisWindowContext : DataWindowContext {
    // Full path of the point-analysis solver; empty: TORVI_PX12 of the program folder.
    QString solverProgram;
};

}  // namespace torvi
