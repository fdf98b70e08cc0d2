// TORVI_WIN: starts with the start-up window; the windows lead on from there.
#include <QApplication>

#include "frontend/app/window_openers.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/windows/program_windows.h"
#include "frontend/shell/window_layer/window_navigation.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvi::ConfigureApplication(app);
    torvi::RegisterWindowOpeners(torvi::ProgramWindows::instance());
    torvi::ShowAndRaise(torvi::ProgramWindows::instance().form1.get());
    return app.exec();
}
