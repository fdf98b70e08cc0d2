#include "frontend/app/window_openers.h"

#include "frontend/shell/program_windows.h"

namespace torvi {

void RegisterWindowOpeners(ProgramWindows& windows) {
    // The analysis window and the graphics data window register here, for example:
    //   static LoadedWindow<Form3> form3;
    //   windows.setAnalysisWindowOpener([] { return &form3.get(); });
    // Until a window is registered, NEXT with its objective reports that it is not available.
    (void)windows;
}

}  // namespace torvi
