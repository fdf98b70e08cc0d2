// The analysis window in the program: the initial-setting window's NEXT with the analysis objective
// opens it (loading it on first use), it reads the language, the unit system and the working folder
// from the loaded start-up and initial-setting windows, and its PREVIOUS shows the initial-setting
// window again and unloads it.
#pragma once

namespace torvi {

class Form3;
class ProgramWindows;

void RegisterAnalysisWindow(ProgramWindows& windows);

// The program's analysis window when it is loaded, and its unloading (tests).
Form3* LoadedAnalysisWindow();
void UnloadAnalysisWindow();

}  // namespace torvi
