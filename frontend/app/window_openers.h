// Where the initial-setting window's NEXT leads: the analysis window (objective 1) and the graphics
// data window (objective 2), registered with the program's windows.
#pragma once

namespace torvi {

class ProgramWindows;

void registerWindowOpeners(ProgramWindows& windows);

}  // namespace torvi
