// A working folder of its own size or kind for one test: the test's body runs in a child process
// whose own view of the folder is a fresh tmpfs (a full or read-only folder without touching the
// machine's).
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace torvi::test {

// Runs body in a child process whose own view of `folder` is a fresh tmpfs mounted with `options`
// (and made read-only afterwards when readOnly): 0 when body held, 77 when the system allows no such
// mount, else body's code.
inline int inOwnTmpfs(const std::filesystem::path& folder, const char* options, bool readOnly,
                      const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(77);
        if (uid != 0) {
            const auto writeFile = [](const char* name, const std::string& text) {
                const int fd = ::open(name, O_WRONLY);
                const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
                if (fd >= 0) ::close(fd);
                return ok;
            };
            writeFile("/proc/self/setgroups", "deny");
            if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                ::_exit(77);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options) != 0) ::_exit(77);
        if (readOnly) {
            std::ofstream(folder / "Untitled.bre") << "an earlier run\r\n";
            if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(77);
        }
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace torvi::test
