// Writing and reading whole files, for the front-end and the solvers alike.
// Writing a file so that it is either complete or not changed at all: the bytes go to a temporary file
// of a fresh name in the target's folder, are made durable (fsync) and closed, and the temporary file is
// renamed over the target only when it is whole; every step is checked, and a failed write leaves no
// temporary file. No fixed temporary name is ever used, so no file of the user's is overwritten.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torvi {

struct WriteReport {
    bool ok = false;
    std::string error;    // when not ok: the file's name and the system's reason (the window adds a headline)
    int errorNumber = 0;  // when not ok: the system's error number
};

// The steps of a safe write, for a writer that fills its temporary file piece by piece (the solvers'
// result files). Each returns 0, or the error number (errno) of the failure.
//   createTempFile: a new file from pattern (its XXXXXX, followed by suffixLength more bytes, replaced;
//                   the name made is left in pattern), with the permissions of a file created normally;
//                   fd receives its descriptor.
//   writeAll:       all of bytes, however many writes it takes.
//   syncAndClose:   makes the file durable and closes fd (whatever happens).
int createTempFile(std::string& pattern, int suffixLength, int& fd);
int writeAll(int fd, std::string_view bytes);
int syncAndClose(int fd);

// writeAll and syncAndClose in one: fd is closed whatever happens.
int writeAllAndClose(int fd, std::string_view bytes);

// Writes target through a fresh temporary file beside it (".<name>.XXXXXX").
WriteReport writeFileSafely(const std::filesystem::path& target, std::string_view bytes);

// A safe write in two steps, for a writer that decides only after the new content is on the disk
// whether it replaces the target: prepareReplacement writes the pieces, one after the other, into a
// fresh temporary file beside target (".<name>.XXXXXX"; with the permission bits `mode`, or those of a
// file created normally when mode is negative), makes it durable and closes it; commitReplacement
// renames it over target; discardReplacement removes it. A replacement neither committed nor discarded
// is removed when it goes out of scope. Failures name the target.
class PreparedReplacement {
public:
    PreparedReplacement() = default;
    PreparedReplacement(PreparedReplacement&& other) noexcept;
    PreparedReplacement& operator=(PreparedReplacement&& other) noexcept;
    PreparedReplacement(const PreparedReplacement&) = delete;
    PreparedReplacement& operator=(const PreparedReplacement&) = delete;
    ~PreparedReplacement();

    bool ok() const { return report_.ok; }
    const WriteReport& report() const { return report_; }  // the preparation's failure, if any

private:
    friend PreparedReplacement prepareReplacementWith(const std::filesystem::path&, int,
                                                      const std::function<int(int)>&);
    friend WriteReport commitReplacement(PreparedReplacement&);
    friend void discardReplacement(PreparedReplacement&);

    std::filesystem::path target_;
    std::string temp_;  // empty when there is nothing to remove
    WriteReport report_;
};

PreparedReplacement prepareReplacement(const std::filesystem::path& target, const std::string_view* pieces,
                                       std::size_t pieceCount, int mode = -1);

// The same with the new content made of head followed by the whole of the open file sourceFd (from its
// start, whatever its position, which stays), copied by the system where it can (copy_file_range), so
// that it need not have been read first. A failure to read sourceFd is reported with target's name.
PreparedReplacement prepareReplacementCopying(const std::filesystem::path& target, std::string_view head, int sourceFd,
                                              int mode = -1);
WriteReport commitReplacement(PreparedReplacement& prepared);
void discardReplacement(PreparedReplacement& prepared);

// Writes target safely from pieces written one after the other (no joined copy is made).
WriteReport writeFileSafely(const std::filesystem::path& target, const std::string_view* pieces,
                            std::size_t pieceCount);

// Reads the whole file as bytes into content. Returns 0, or the error number (errno) when the file cannot
// be opened or read.
int readFileBytes(const std::filesystem::path& file, std::string& content);

// The whole content of a file as bytes; empty optional when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// A failure to read one of a run's input files, in words: the file's name as given (bytes of the file
// system) and what failed, in English.
struct InputFileFailure {
    std::string file;
    std::string what;
    bool notRegular = false;  // the name is a FIFO, a device or a folder, refused unread
};

// The whole content of folder/name, opened for reading only (a missing file is never created) and
// without waiting: a FIFO, a device or a folder is refused at once, unread. On failure, `failure`
// names the file and the reason ("cannot be opened for reading: ...", "cannot be read: ..." or "is not
// a regular file", with notRegular set).
std::optional<std::string> readInputFile(const std::filesystem::path& folder, const std::string& name,
                                         InputFileFailure& failure);

// The beginning of an input file, read only as far as its reader asks, for a file of which the reader
// needs the first lines alone: opened as readInputFile opens it, then read on piece by piece. What the
// reader has passed over it drops, so that only the bytes it still needs are held.
class InputFileBeginning {
public:
    InputFileBeginning() = default;
    InputFileBeginning(const InputFileBeginning&) = delete;
    InputFileBeginning& operator=(const InputFileBeginning&) = delete;
    ~InputFileBeginning();

    // Opens folder/name; false, with `failure` filled as readInputFile fills it, when it cannot be read.
    bool open(const std::filesystem::path& folder, const std::string& name, InputFileFailure& failure);
    // Reads on up to `more` bytes after those held, fewer only at the end of the file; false, with
    // `failure` filled, when the read fails.
    bool readOn(std::size_t more, InputFileFailure& failure);
    // Drops the first n bytes held.
    void drop(std::size_t n) { bytes_.erase(0, n); }

    const std::string& bytes() const { return bytes_; }  // what is read and not dropped
    bool complete() const { return complete_; }          // the end of the file is reached

private:
    int fd_ = -1;
    std::string bytes_;
    bool complete_ = false;
};

}  // namespace torvi
