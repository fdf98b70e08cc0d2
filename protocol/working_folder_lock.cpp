#include "protocol/working_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace torvi {
namespace {

// Locks fd without waiting: Held, Busy, or Unavailable with the reason in error.
FolderLock::State lockDescriptor(int fd, int& error) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock::State::Held;
    error = errno;
    return error == EWOULDBLOCK ? FolderLock::State::Busy : FolderLock::State::Unavailable;
}

// The descriptor named by the environment variable when it is open on the current directory, or -1.
int inheritedDescriptor() {
    const char* text = std::getenv(kFolderLockVariable);
    if (!text || !*text) return -1;
    int fd = -1;
    const char* end = text + std::strlen(text);
    const auto [last, ec] = std::from_chars(text, end, fd);
    if (ec != std::errc() || last != end || fd < 0) return -1;
    struct stat held {
    }, here{};
    if (::fstat(fd, &held) != 0 || ::stat(".", &here) != 0) return -1;
    if (!S_ISDIR(held.st_mode) || held.st_dev != here.st_dev || held.st_ino != here.st_ino) return -1;
    return fd;
}

}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_), state_(other.state_), error_(other.error_) {
    other.fd_ = -1;
    other.state_ = State::Unavailable;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        state_ = other.state_;
        error_ = other.error_;
        other.fd_ = -1;
        other.state_ = State::Unavailable;
    }
    return *this;
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

FolderLock FolderLock::take(const std::filesystem::path& folder) {
    FolderLock lock;
    lock.fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock.fd_ < 0) {
        lock.error_ = errno;
        return lock;
    }
    lock.state_ = lockDescriptor(lock.fd_, lock.error_);
    if (lock.state_ != State::Held) lock.release();
    return lock;
}

FolderLock FolderLock::takeForSolverRun() {
    const int inherited = inheritedDescriptor();
    if (inherited >= 0) {
        // Locking the inherited copy again succeeds when it is the front-end's locked descriptor, and
        // locks the folder when nobody held it.
        FolderLock lock;
        lock.state_ = lockDescriptor(inherited, lock.error_);
        if (lock.state_ == State::Held) {
            lock.fd_ = inherited;
            return lock;
        }
    }
    return take(".");
}

}  // namespace torvi
