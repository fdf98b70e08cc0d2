// TORVI_WIN: starts with the start-up window; the windows lead on from there. The windows belong to
// this function: they are destroyed before the application object, whichever way the run ends (QUIT,
// the end of the session, or a termination request of the system).
#include <QApplication>

#include "frontend/app/program_windows.h"
#include "frontend/app/termination_requests.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/window_navigation.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvi::configureApplication(app);
    torvi::quitOnTerminationRequests(app);
    int status = 0;
    {
        torvi::ProgramWindows windows;
        torvi::showAndRaise(windows.startupWindow.get());
        status = app.exec();
    }
    // Windows unloaded by the last events handled go too, before the application object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
