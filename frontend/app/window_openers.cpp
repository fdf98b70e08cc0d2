#include "frontend/app/window_openers.h"

#include "frontend/shell/windows/program_windows.h"

#ifdef TORVI_HAVE_ANALYSIS
#include "frontend/analysis/analysis_window_opener.h"
#endif
#ifdef TORVI_HAVE_GRAPHICS
#include "frontend/graphics/data_window/graphics_data_window_opener.h"
#include "frontend/graphics/window/graphics_window_opener.h"
#endif

namespace torvi {

void RegisterWindowOpeners(ProgramWindows& windows) {
#ifdef TORVI_HAVE_ANALYSIS
    RegisterAnalysisWindow(windows);
#endif
#ifdef TORVI_HAVE_GRAPHICS
    RegisterGraphicsWindow(RegisterGraphicsDataWindow(windows), windows);
#endif
    (void)windows;
}

}  // namespace torvi
