#include "frontend/shell/files/solver_process.h"

#include "frontend/shell/files/program_folder.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace torvi {
namespace {

// An unnamed file in the temporary folder (gone when closed), or -1.
int UnnamedTemporaryFile() {
    const char* dir = std::getenv("TMPDIR");
    const std::string folder = dir && *dir ? dir : "/tmp";
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    std::string name = folder + "/torvi-console-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

// The first kConsoleKept bytes of the file; closes it.
std::string TakeContent(int fd) {
    std::string content;
    if (fd < 0) return content;
    if (::lseek(fd, 0, SEEK_SET) == 0) {
        char buffer[4096];
        while (content.size() < kConsoleKept) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            content.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (content.size() > kConsoleKept) content.resize(kConsoleKept);
    return content;
}

}  // namespace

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
    const int out = UnnamedTemporaryFile();
    const int err = UnnamedTemporaryFile();
    for (const auto& [fd, target] : {std::pair{out, STDOUT_FILENO}, std::pair{err, STDERR_FILENO}}) {
        if (fd >= 0)
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        else
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
    }

    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        run.startError = error;
        TakeContent(out);
        TakeContent(err);
        return run;
    }
    run.started = true;

    int status = 0;
    bool ended = false;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, 0);
        if (r == pid) {
            ended = true;
            break;
        }
        if (r < 0 && errno != EINTR) break;  // the child can no longer be awaited
    }
    if (ended && WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    run.console = TakeContent(out);
    std::string errors = TakeContent(err);
    if (run.console.find_first_not_of(" \r\n") == std::string::npos) run.console = std::move(errors);
    return run;
}

}  // namespace torvi
