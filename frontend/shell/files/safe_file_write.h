// Writing and reading whole files without Qt.
// Writing a file so that it is either complete or not changed at all: the bytes go to a temporary file
// in the target's folder, which is renamed over the target only when it is whole.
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

// Writes all of bytes to the open descriptor fd, makes them durable and closes fd (whatever happens).
// Returns 0, or the error number of the first failure.
int writeAllAndClose(int fd, std::string_view bytes);

WriteReport writeFileSafely(const std::filesystem::path& target, std::string_view bytes);

// Reads the whole file as bytes into content. Returns 0, or the error number (errno) when the file cannot
// be opened or read.
int readFileBytes(const std::filesystem::path& file, std::string& content);

// The whole content of a file as bytes; empty optional when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

}  // namespace torvi
