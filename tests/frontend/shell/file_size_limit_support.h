// Test helper for writes that fail part-way: the body runs in a child process that may write no file
// beyond a given size, so a write past it fails with EFBIG (the signal it would raise is ignored).
// Works without special rights, also for root, for whom a read-only folder is no obstacle.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace torvi::test {

// The body's result (0 .. 255) as the child's exit status; -1 when the child did not end normally.
template <typename Body>
int inChildWithFileSizeLimit(std::size_t bytes, Body body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace torvi::test
