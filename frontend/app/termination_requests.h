// A termination request of the system (SIGTERM from a task manager or the session's end, SIGHUP when
// the terminal goes, SIGINT) ends the program as QUIT does: the event loop ends with status 0 and the
// windows are released in order, instead of the process dying in the middle of an event.
#pragma once

class QCoreApplication;

namespace torvi {

void quitOnTerminationRequests(QCoreApplication& app);

}  // namespace torvi
