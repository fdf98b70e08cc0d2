// Writing and reading whole files, for the front-end and the solvers alike.
// Writing a file so that it is either complete or not changed at all: the bytes go to a temporary file
// in the target's folder, are made durable (fsync) and closed, and the temporary file is renamed over the
// target only when it is whole; every step is checked, and a failed write leaves no temporary file.
#pragma once

#include <filesystem>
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

// Writes target through the named temporary file temp (in the same folder; created with mode, or emptied
// when it is there already). A failure removes temp and leaves target as it was.
WriteReport writeFileSafelyThrough(const std::filesystem::path& target, const std::filesystem::path& temp,
                                   std::string_view bytes, unsigned mode);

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
};

// The whole content of folder/name, opened for reading only (a missing file is never created). On
// failure, `failure` names the file and the reason ("cannot be opened for reading: ..." or "cannot be
// read: ...").
std::optional<std::string> readInputFile(const std::filesystem::path& folder, const std::string& name,
                                         InputFileFailure& failure);

}  // namespace torvi
