#include "frontend/shell/files/solver_process.h"

#include "frontend/shell/files/program_folder.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace torvi {

ProgramRun RunProgramAndWait(const QString& programName) {
    return RunProgramFileAndWait(ProgramFolderFile(programName));
}

ProgramRun RunProgramFileAndWait(const QString& programPath) {
    ProgramRun run;
    const QByteArray path = QFile::encodeName(programPath);
    if (path.isEmpty() || ::access(path.constData(), X_OK) != 0) {
        run.startError = path.isEmpty() ? ENOENT : errno;
        return run;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        run.startError = error;
        return run;
    }
    run.started = true;

    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, 0);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) return run;  // the child can no longer be awaited
    }
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    return run;
}

}  // namespace torvi
