// The graphics data window in the program: the initial-setting window's NEXT with the graphics
// objective opens it (loading it on first use), it reads the language, the unit system and the working
// folder from the loaded start-up and initial-setting windows, its PREVIOUS shows the initial-setting
// window again and unloads it, and its TO GRAPHICS shows the graphics window registered here.
#pragma once

#include <QWidget>
#include <functional>

namespace torvi {

class Form5;
class ProgramWindows;

void RegisterGraphicsDataWindow(ProgramWindows& windows);

// The window that TO GRAPHICS shows (loading it on its first call); until one is registered, TO
// GRAPHICS says that the window is not available.
void SetGraphicsWindowOpener(std::function<QWidget*()> opener);

// The program's graphics data window when it is loaded (the graphics window reads it), and its
// unloading (tests).
Form5* LoadedGraphicsDataWindow();
void UnloadGraphicsDataWindow();

}  // namespace torvi
