#include "frontend/app/window_openers.h"

#include "frontend/shell/windows/program_windows.h"

#ifdef TORVI_HAVE_ANALYSIS
#include "frontend/analysis/analysis_window_opener.h"
#endif

namespace torvi {

void RegisterWindowOpeners(ProgramWindows& windows) {
#ifdef TORVI_HAVE_ANALYSIS
    RegisterAnalysisWindow(windows);
#endif
    // The graphics data window registers here once it joins the program. Until then NEXT with the
    // graphics objective reports that its window is not available.
    (void)windows;
}

}  // namespace torvi
