/*
 * Runs the solver as a child process in the working folder and waits for it to end. A
 * close-on-exec pipe tells a failed start apart from a run: the child writes its errno into the
 * pipe only when chdir or execv fails, and a successful exec closes the pipe with nothing written.
 * The parent reads the pipe, reaps the child, and reports NotStarted only when an error number
 * arrived.
 */
#include "frontend/analysis/solver_process.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace torvi::analysis {

SolverStart runSolverProgram(const std::filesystem::path& program, const std::filesystem::path& workingFolder) {
    // The path is made absolute before the child changes directory, so a relative program path
    // still names the same file after chdir.
    const std::string programPath = std::filesystem::absolute(program).string();
    const std::string folder = workingFolder.string();
    if (::access(programPath.c_str(), X_OK) != 0) return SolverStart::NotStarted;

    // A pipe closed on exec tells the parent whether the program really started.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return SolverStart::NotStarted;

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return SolverStart::NotStarted;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        int error = 0;
        if (::chdir(folder.c_str()) != 0) {
            error = errno;
        } else {
            const int devNull = ::open("/dev/null", O_RDONLY);
            if (devNull >= 0) {
                ::dup2(devNull, STDIN_FILENO);
                if (devNull != STDIN_FILENO) ::close(devNull);
            }
            char* const argv[] = {const_cast<char*>(programPath.c_str()), nullptr};
            ::execv(programPath.c_str(), argv);
            error = errno;
        }
        // _exit skips the parent's atexit handlers and stdio flushes, which the forked copy must
        // not run; 127 marks the failed start.
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }

    ::close(report[1]);
    // With its own write end closed, the parent sees end of file once the child's copy closes on
    // exec or exit; got > 0 means the child wrote an error number.
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);

    int status = 0;
    // The wait is retried after a signal interruption; the status it fills is never examined.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return got > 0 ? SolverStart::NotStarted : SolverStart::Finished;
}

}  // namespace torvi::analysis
