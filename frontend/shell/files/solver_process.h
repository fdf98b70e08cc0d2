// The hidden start of a solver program and the wait for its end.
#pragma once

#include <QString>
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

// Starts the program file name of the program folder with no arguments, in the current directory,
// standard input from /dev/null, and waits for it to end without a time limit. The calling thread blocks
// meanwhile. Its standard output and standard error go to two unnamed temporary files (nothing is left
// in an unread pipe, and nothing in the working folder), read once it has ended.
ProgramRun RunProgramAndWait(const QString& programName);

// The same for a program file given by its full path.
ProgramRun RunProgramFileAndWait(const QString& programPath);

}  // namespace torvi
