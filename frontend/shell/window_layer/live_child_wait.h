// The wait for a solver run that keeps the windows alive: the event loop runs until the child process
// ends, so windows repaint and answer the desktop, while every user input made meanwhile is dropped
// (UserInputDrop). The wait has no time limit; nothing the user does can start anything during it.
#pragma once

#include <sys/types.h>
#include <optional>

#include "frontend/shell/files/solver_process.h"

namespace torvi {

// Waits until the child pid ends, running a local event loop meanwhile; gives its wait status, or
// empty when it can no longer be awaited. The end is noticed through a process descriptor
// (pidfd_open), or by polling where the system has none. Should the application end its event loops
// meanwhile (a termination request), the child is asked to end (SIGTERM) and awaited.
// Without an application object it is the blocking wait.
std::optional<int> waitForChildLive(pid_t pid);

// Starts a solver program as runProgramFile does and waits for it with waitForChildLive.
ProgramRun runProgramFileLive(const QString& programPath, const ProgramStartOptions& options = {});

}  // namespace torvi
