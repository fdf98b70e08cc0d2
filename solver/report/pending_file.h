// A result file that is written under a temporary name beside its final name and takes the final
// name only when the whole run has finished: a run that fails part-way, or is killed, never leaves a
// partial file that looks like a finished one. Every write, flush and close is checked.
#pragma once

#include <string>
#include <string_view>

namespace torvi {

class PendingFile {
public:
    PendingFile() = default;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();  // a file never committed is removed

    // Creates the temporary file in the folder of finalName. False (with error()) when it cannot.
    bool open(const std::string& finalName);

    // Appends bytes and starts writing them to the disk; the first failure sticks and every later
    // write is refused.
    bool write(std::string_view bytes);

    // Flushes to the disk and closes the temporary file; false on any failure.
    bool finish();

    // Renames the finished temporary file to its final name.
    bool commit();

    // Removes the temporary file (if still there) without committing.
    void discard();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& finalName() const { return finalName_; }

private:
    void fail(const char* what, int err);

    std::string finalName_, tempName_, error_;
    int fd_ = -1;
    std::size_t written_ = 0;  // bytes in the temporary file
    int slot_ = -1;            // place in the list that the signal handlers clean up
    bool finished_ = false, committed_ = false;
};

// Removes the named file when it exists. False (with a message in error) when an existing file
// cannot be removed ("cannot replace"), or when the folder refuses even a name that is not there, as a
// read-only file system does ("cannot write").
bool removeIfPresent(const std::string& name, std::string& error);

// True for a name of the temporary files open() makes: "TORVI_PX-" followed by six letters or digits
// and ".TMP".
bool isPendingFileName(std::string_view name);

// Removes the temporary files of earlier runs that were killed before they could remove them: every
// regular file of folder whose name isPendingFileName. Only the folder's lock holder may call it (a
// running solver's temporary file has such a name too). Returns the number of files removed.
int removeLeftoverPendingFiles(const std::string& folder);

// Installs handlers that remove every open temporary file when the process is interrupted or
// terminated (SIGINT, SIGTERM, SIGHUP, SIGXFSZ), then let the signal end the process.
void installPendingFileCleanup();

}  // namespace torvi
