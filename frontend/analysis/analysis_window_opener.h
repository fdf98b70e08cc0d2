// The analysis window in the program: the initial-setting window's NEXT with the analysis objective
// opens it (loading it on first use), it reads the language, the unit system and the working folder
// from the program's loaded start-up and initial-setting windows, and its PREVIOUS shows the
// initial-setting window again and unloads it.
#pragma once

#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

class AnalysisWindow;
class ProgramWindows;

// Registers the analysis window's opener with the program's windows, which then own the window. The
// window as the program holds it is returned (tests look at it and unload it).
LoadedWindow<AnalysisWindow>& registerAnalysisWindow(ProgramWindows& windows);

}  // namespace torvi
