/*
 * Writes a result file under a temporary name in its final folder and renames it into place only
 * once it is complete. The calls go in order: open creates the file and copies its name into a
 * fixed slot table that the signal handler reads, write appends, finish syncs and closes, and
 * commit renames the file and frees the slot. discard, which the destructor calls, closes the
 * file, unlinks it if it was never committed and frees the slot. Only the first error is kept. The
 * free functions remove leftover temporary files by their name pattern and install the cleanup
 * handlers.
 */
#include "solver/report/pending_file.h"

#include "protocol/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace torvi {
namespace {

// Temporary names that a signal handler removes; plain char arrays so the handler touches no heap.
constexpr int kSlots = 8;
constexpr std::size_t kPathBytes = 4096;
char pendingPaths[kSlots][kPathBytes];
volatile std::sig_atomic_t pendingSlotUsed[kSlots];

// Returns -1 when the path cannot fit with its terminator or all eight slots are taken; the file
// still works, but no handler removes it. The name is copied before the flag is set, so the
// handler never reads a half-copied name.
int claimSlot(const std::string& path) {
    if (path.size() >= kPathBytes) return -1;
    for (int i = 0; i < kSlots; ++i) {
        if (!pendingSlotUsed[i]) {
            std::memcpy(pendingPaths[i], path.c_str(), path.size() + 1);
            pendingSlotUsed[i] = 1;
            return i;
        }
    }
    return -1;
}

void releaseSlot(int slot) {
    if (slot >= 0) pendingSlotUsed[slot] = 0;
}

// After the unlinks it restores the default action and raises the signal again, so the process
// still ends the way the signal ends it.
extern "C" void removeTempFilesAndDie(int sig) {
    for (int i = 0; i < kSlots; ++i)
        if (pendingSlotUsed[i]) ::unlink(pendingPaths[i]);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// For example "out/r.txt" gives "out", "r.txt" gives "." and "/r.txt" gives "/".
std::string folderOf(const std::string& name) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return name.substr(0, slash);
}

constexpr std::string_view kTempPrefix = "TORVI_PX-";
constexpr std::string_view kTempSuffix = ".TMP";
constexpr std::size_t kTempUniqueBytes = 6;  // the XXXXXX of the pattern

}  // namespace

PendingFile::~PendingFile() { discard(); }

void PendingFile::fail(const char* what, int err) {
    // Later failures are dropped, so error() names the first cause.
    if (!error_.empty()) return;
    error_ = std::string(what) + " " + finalName_;
    if (!tempName_.empty()) error_ += " (temporary file " + tempName_ + ")";
    error_ += std::string(": ") + std::strerror(err);
}

bool PendingFile::open(const std::string& finalName) {
    finalName_ = finalName;
    std::string pattern = folderOf(finalName) + "/" + std::string(kTempPrefix) + std::string(kTempUniqueBytes, 'X') +
                          std::string(kTempSuffix);
    int fd = -1;
    if (const int error = createTempFile(pattern, 4, fd)) {
        fail("cannot create a temporary file for", error);
        return false;
    }
    // The pattern, as createTempFile leaves it, becomes the temporary name.
    tempName_ = pattern;
    fd_ = fd;
    written_ = 0;
    // A slot that cannot be claimed is not an error: open still succeeds.
    slot_ = claimSlot(tempName_);
    return ok();
}

bool PendingFile::write(std::string_view bytes) {
    if (!ok() || fd_ < 0) return false;
    if (const int error = writeAll(fd_, bytes)) {
        fail("cannot write", error);
        return false;
    }
    // The disk gets these bytes now, while the run goes on, so that finish() waits for little more
    // than the last of them. Only a hint: finish() still makes the whole file durable.
    ::sync_file_range(fd_, static_cast<off_t>(written_), static_cast<off_t>(bytes.size()), SYNC_FILE_RANGE_WRITE);
    // written_ is the file offset where the next sync hint starts.
    written_ += bytes.size();
    return true;
}

bool PendingFile::finish() {
    // A repeated call returns the first call's result without touching the file.
    if (fd_ < 0) return ok() && finished_;
    // After a failed write the file is only closed, and the earlier error stands.
    if (!ok()) {
        ::close(fd_);
    } else if (const int error = syncAndClose(fd_)) {
        fail("cannot flush and close", error);
    }
    fd_ = -1;
    finished_ = ok();
    return finished_;
}

bool PendingFile::commit() {
    // Renames only after a successful finish; a second commit just returns true.
    if (!finished_ || committed_) return committed_;
    if (::rename(tempName_.c_str(), finalName_.c_str()) != 0) {
        fail("cannot rename", errno);
        return false;
    }
    committed_ = true;
    releaseSlot(slot_);
    slot_ = -1;
    return true;
}

void PendingFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // A committed file keeps its final name; the slot is freed in either case.
    if (!committed_ && !tempName_.empty()) ::unlink(tempName_.c_str());
    releaseSlot(slot_);
    slot_ = -1;
    tempName_.clear();
    finished_ = false;
}

bool removeIfPresent(const std::string& name, std::string& error) {
    // A file that is already missing counts as removed.
    if (::unlink(name.c_str()) == 0 || errno == ENOENT) return true;
    const int unlinkError = errno;
    // A read-only file system refuses the removal before it looks for the file: with no old file there
    // is nothing to replace, only a file that cannot be written.
    struct stat st {};
    const bool absent = ::lstat(name.c_str(), &st) != 0 && errno == ENOENT;
    error = (absent ? "cannot write " : "cannot replace ") + name + ": " + std::strerror(unlinkError);
    return false;
}

bool isPendingFileName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempUniqueBytes + kTempSuffix.size()) return false;
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return false;
    for (char c : name.substr(kTempPrefix.size(), kTempUniqueBytes)) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

int removeLeftoverPendingFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isPendingFileName(entry->d_name)) continue;
        struct stat st {};
        // Symbolic links are not followed, and any entry that is not a regular file is left alone.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

void installPendingFileCleanup() {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) {
        struct sigaction current {};
        if (::sigaction(sig, nullptr, &current) != 0) continue;
        if (current.sa_handler == SIG_IGN) continue;  // an ignored signal stays ignored
        struct sigaction action {};
        action.sa_handler = removeTempFilesAndDie;
        sigemptyset(&action.sa_mask);
        ::sigaction(sig, &action, nullptr);
    }
}

}  // namespace torvi
