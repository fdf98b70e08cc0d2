/*
 * Registers the two windows that NEXT can lead to. The graphics data window is registered first,
 * because the graphics window is registered with what that step returns.
 */
#include "frontend/app/window_openers.h"

#include "frontend/analysis/analysis_window_opener.h"
#include "frontend/graphics/data_window/graphics_data_window_opener.h"
#include "frontend/graphics/window/graphics_window_opener.h"
#include "frontend/shell/windows/program_windows.h"

namespace torvi {

void registerWindowOpeners(ProgramWindows& windows) {
    registerAnalysisWindow(windows);
    registerGraphicsWindow(registerGraphicsDataWindow(windows), windows);
}

}  // namespace torvi
