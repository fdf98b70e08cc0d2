// The hidden start of a solver program and the wait for its end.
#pragma once

#include <QString>

namespace torvi {

struct ProgramRun {
    bool started = false;  // false: the program could not be started (nothing was awaited)
    int startError = 0;    // errno of a failed start
    int exitStatus = -1;   // exit status when the program ended normally, -1 otherwise (not used by
                           // the windows: success is judged by the files the run leaves)
};

// Starts the program file name of the program folder with no arguments, in the current directory,
// standard input from /dev/null and its output discarded (nothing is left in an unread pipe), and
// waits for it to end without a time limit. The calling thread blocks meanwhile.
ProgramRun RunProgramAndWait(const QString& programName);

// The same for a program file given by its full path.
ProgramRun RunProgramFileAndWait(const QString& programPath);

}  // namespace torvi
