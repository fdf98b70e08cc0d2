// Windows without a Close command, and the end of the program.
#pragma once

class QApplication;
class QWidget;

namespace torvi {

// Removes the window's Close command: the title bar loses its close button, and a close request of
// the window system (the close button, the window menu, Alt+F4) is refused. Closes made by the
// program itself (QWidget::close, QApplication::closeAllWindows) still go through, so quitting works.
// Call it while the window is being set up, before it is first shown.
void removeCloseCommand(QWidget& window);
bool isCloseCommandRemoved(const QWidget& window);

// Application set-up of TORVI_WIN: the program does not end when its last visible window closes
// (windows stay loaded while hidden), the design fonts resolve to the installed fonts, and disabled
// controls show the designs' greyed text.
void configureApplication(QApplication& app);

// QUIT: ends the whole program at once, without questions.
void endProgram();

}  // namespace torvi
