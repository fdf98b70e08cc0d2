// Another process holding a working folder's lock, as a second TORVI_WIN or a solver started by hand
// would: a forked child takes the lock and keeps it until the holder is destroyed.
#pragma once

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

#include "protocol/working_folder_lock.h"

namespace torvi::test {

class FolderLockHolder {
public:
    explicit FolderLockHolder(const std::filesystem::path& folder) {
        int ready[2], stop[2];
        if (::pipe(ready) != 0 || ::pipe(stop) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(stop[1]);
            const FolderLock lock = FolderLock::take(folder);
            const char held = lock.state() == FolderLock::State::Held ? 1 : 0;
            [[maybe_unused]] ssize_t n = ::write(ready[1], &held, 1);
            char byte;
            while (::read(stop[0], &byte, 1) > 0) {}
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        stop_ = stop[1];
        char held = 0;
        holding_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
    }
    ~FolderLockHolder() {
        if (stop_ >= 0) ::close(stop_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    FolderLockHolder(const FolderLockHolder&) = delete;
    FolderLockHolder& operator=(const FolderLockHolder&) = delete;

    bool holding() const { return holding_; }

private:
    pid_t pid_ = -1;
    int stop_ = -1;
    bool holding_ = false;
};

}  // namespace torvi::test
