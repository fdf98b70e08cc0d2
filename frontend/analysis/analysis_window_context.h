// What the analysis window reads from the windows before it and asks of the program around it: what
// every data window reads (the language, the unit system, the working folder, the road back to the
// initial-setting window, the screen scaling), the solver program and the result viewer it opens.
#pragma once

#include <QString>

#include "frontend/shell/window_layer/data_window_context.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

class ResultViewer;

struct AnalysisWindowContext : DataWindowContext {
    // Full path of the point-analysis solver; empty: TORVI_PX12 of the program folder.
    QString solverProgram;
    // The result viewer, held by the program around the window: ANALYZE loads and shows it after a run
    // that completed, and the viewer's PREVIOUS unloads it. Null: no viewer opens.
    LoadedWindow<ResultViewer>* resultViewer = nullptr;
};

}  // namespace torvi
