/*
 * Starts a program file without a window and collects what it printed. runProgramFile checks that
 * the file can be executed and builds posix_spawn file actions. These tie standard input to
 * /dev/null and standard output and error to two nameless temporary files, and can hand over a
 * duplicate of the folder lock at a fixed descriptor. The child runs with an environment filtered
 * by programEnvironment. The parent waits through the given ChildWait or waitForChildBlocking, and
 * only once the child has ended reads both files with takeContent, which also closes them.
 */
#include "frontend/shell/files/solver_process.h"

#include "frontend/shell/files/program_folder.h"
#include "protocol/working_folder_lock.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace torvi {
namespace {

// An unnamed file in the temporary folder (gone when closed), or -1.
int unnamedTemporaryFile() {
    const char* dir = std::getenv("TMPDIR");
    const std::string folder = dir && *dir ? dir : "/tmp";
    // O_TMPFILE makes a file with no name at all. Where the kernel or file system refuses it, a
    // named file from mkostemp is unlinked at once, so nothing is left in the folder once the
    // descriptor is closed.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    std::string name = folder + "/torvi-console-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

// The first kConsoleKept bytes of the file; closes it.
std::string takeContent(int fd) {
    std::string content;
    if (fd < 0) return content;
    // Reading starts from the beginning because the child's writes left the shared offset at the
    // end. If the seek fails the content stays empty, but the descriptor is still closed.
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
    // The last 4096-byte read can go past kConsoleKept, so the result is cut back here.
    if (content.size() > kConsoleKept) content.resize(kConsoleKept);
    return content;
}

// The environment of the program: ours without the lock variable, and with it naming the handed-over
// descriptor when there is one.
std::vector<std::string> programEnvironment(bool withLock) {
    const std::string prefix = std::string(kFolderLockVariable) + "=";
    std::vector<std::string> entries;
    for (char** e = environ; e && *e; ++e) {
        // Every entry starting with the lock variable's "NAME=" is dropped, so a value this
        // process inherited never reaches the child.
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) entries.emplace_back(*e);
    }
    if (withLock) entries.push_back(prefix + std::to_string(kInheritedLockDescriptor));
    return entries;
}

}  // namespace

std::optional<int> waitForChildBlocking(pid_t pid) {
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, 0);
        if (r == pid) return status;
        // EINTR restarts the wait; any other failure, such as ECHILD, gives no status.
        if (r < 0 && errno != EINTR) return std::nullopt;  // the child can no longer be awaited
    }
}

ProgramRun runProgramFile(const QString& programPath, const ProgramStartOptions& options, const ChildWait& wait) {
    ProgramRun run;
    const QByteArray path = QFile::encodeName(programPath);
    // A missing or non-executable file is reported with access's errno before anything is spawned;
    // an empty path counts as ENOENT.
    if (path.isEmpty() || ::access(path.constData(), X_OK) != 0) {
        run.startError = path.isEmpty() ? ENOENT : errno;
        return run;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int out = unnamedTemporaryFile();
    const int err = unnamedTemporaryFile();
    for (const auto& [fd, target] : {std::pair{out, STDOUT_FILENO}, std::pair{err, STDERR_FILENO}}) {
        if (fd >= 0)
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        else
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
    }
    // The lock goes to its fixed descriptor from a copy above the standard ones, so that no other
    // descriptor of the child is in its way (and a dup2 onto itself never leaves close-on-exec set).
    const int lockCopy = options.folderLock >= 0 ? ::fcntl(options.folderLock, F_DUPFD_CLOEXEC, 10) : -1;
    // When the lock cannot be duplicated, the child gets no lock and the variable is removed from
    // its environment.
    if (lockCopy >= 0) posix_spawn_file_actions_adddup2(&actions, lockCopy, kInheritedLockDescriptor);

    std::vector<std::string> environment = programEnvironment(lockCopy >= 0);
    std::vector<char*> envp;
    // envp points into the strings of environment, which must stay alive until posix_spawn has
    // returned.
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, path.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's duplicate is closed whether or not the start succeeded.
    if (lockCopy >= 0) ::close(lockCopy);
    if (error != 0) {
        run.startError = error;
        // The contents are dropped; takeContent is called only to close the temporary files.
        takeContent(out);
        takeContent(err);
        return run;
    }
    run.started = true;

    const std::optional<int> status = wait ? wait(pid) : waitForChildBlocking(pid);
    if (status && WIFEXITED(*status)) run.exitStatus = WEXITSTATUS(*status);
    run.console = takeContent(out);
    std::string errors = takeContent(err);
    // Output made only of blanks, CR and LF counts as empty, so standard error is reported
    // instead. For example, "\r\n" on standard output and "bad input" on standard error give the
    // console "bad input". Tabs count as text.
    if (run.console.find_first_not_of(" \r\n") == std::string::npos) run.console = std::move(errors);
    return run;
}

ProgramRun runProgramFileAndWait(const QString& programPath, const ProgramStartOptions& options) {
    return runProgramFile(programPath, options, waitForChildBlocking);
}

ProgramRun runProgramAndWait(const QString& programName) {
    return runProgramFileAndWait(programFolderFile(programName));
}

}  // namespace torvi
