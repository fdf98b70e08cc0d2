// The hidden start of a solver program and the wait for its end.
#pragma once

#include <sys/types.h>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace torvi {

struct ProgramRun {
    bool started = false;  // false: the program could not be started (nothing was awaited)
    int startError = 0;    // errno of a failed start
    int exitStatus = -1;   // exit status when the program ended normally, -1 otherwise (not used by
                           // the windows: success is judged by the files the run leaves)
    std::string console;   // what the program wrote on its standard output (UTF-8), at most kConsoleKept
                           // bytes; its standard error when the standard output stayed empty
};

inline constexpr std::size_t kConsoleKept = 8192;

struct ProgramStartOptions {
    // A descriptor holding the working folder's lock (see protocol/working_folder_lock.h), handed to
    // the program as kInheritedLockDescriptor and named in its environment; -1: none (the variable is
    // then removed from the program's environment).
    int folderLock = -1;
};

// Waits until the started child process pid has ended and gives its wait status (as waitpid does);
// empty when it can no longer be awaited.
using ChildWait = std::function<std::optional<int>(pid_t pid)>;

// The blocking wait: the calling thread sleeps in waitpid until the child ends.
std::optional<int> waitForChildBlocking(pid_t pid);

// Starts the program file with no arguments, in the current directory, standard input from /dev/null,
// and waits for it to end through wait, without a time limit. Its standard output and standard error go
// to two unnamed temporary files (nothing is left in an unread pipe, and nothing in the working folder),
// read once it has ended.
ProgramRun runProgramFile(const QString& programPath, const ProgramStartOptions& options, const ChildWait& wait);

// runProgramFile with the blocking wait, for callers without windows.
ProgramRun runProgramFileAndWait(const QString& programPath, const ProgramStartOptions& options = {});

// The same for a program file name of the program folder.
ProgramRun runProgramAndWait(const QString& programName);

}  // namespace torvi
