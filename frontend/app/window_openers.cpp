#include "frontend/app/window_openers.h"

#include "frontend/analysis/analysis_window_opener.h"
#include "frontend/graphics/data_window/graphics_data_window_opener.h"
#include "frontend/graphics/window/graphics_window_opener.h"
#include "frontend/shell/windows/program_windows.h"

namespace torvi {

void RegisterWindowOpeners(ProgramWindows& windows) {
    RegisterAnalysisWindow(windows);
    RegisterGraphicsWindow(RegisterGraphicsDataWindow(windows), windows);
}

}  // namespace torvi
