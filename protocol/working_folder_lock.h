// One run at a time in a working folder. A run (the front-end's, from before it writes the run's
// input files until it has post-processed the results, and every solver process) holds an exclusive
// flock on the working folder itself, opened read-only as a directory. The lock belongs to the open
// folder descriptor: it ends when the last copy of that descriptor is closed, also when the process is
// killed, so a crashed run never leaves the folder locked.
//
// The front-end hands its lock to the solver it starts: the child inherits a copy of the locked
// descriptor as descriptor kInheritedLockDescriptor, and the environment variable kFolderLockVariable
// names it. The solver locks that descriptor again, which succeeds because the lock is already its
// own; without the variable (a solver started by hand) it opens and locks the folder itself. Either
// way a second run on a locked folder is refused instead of interleaving with the first.
//
// A file system that cannot lock (flock refused for another reason than a lock held elsewhere) does
// not stop a run: the run then goes on without the lock.
#pragma once

#include <filesystem>

namespace torvi {

inline constexpr const char* kFolderLockVariable = "TORVI_FOLDER_LOCK_FD";
inline constexpr int kInheritedLockDescriptor = 3;

class FolderLock {
public:
    enum class State {
        Held,        // this process holds the lock
        Busy,        // another run holds it
        Unavailable  // the folder cannot be opened, or its file system does not lock (error() tells)
    };

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();  // closes the descriptor, which ends the lock unless a child still holds a copy

    // Opens folder and locks it without waiting.
    static FolderLock take(const std::filesystem::path& folder);

    // The lock of the current directory for a solver run: the descriptor named by kFolderLockVariable
    // when it is open on the current directory, else the current directory opened here.
    static FolderLock takeForSolverRun();

    State state() const { return state_; }
    bool busy() const { return state_ == State::Busy; }
    // The locked descriptor (to hand to a child), or -1 when the lock is not held.
    int descriptor() const { return state_ == State::Held ? fd_ : -1; }
    int error() const { return error_; }  // errno of an Unavailable lock

private:
    void release();

    int fd_ = -1;
    State state_ = State::Unavailable;
    int error_ = 0;
};

}  // namespace torvi
