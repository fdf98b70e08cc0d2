// Writing a file so that it is either complete or not changed at all: the bytes go to a temporary file
// in the target's folder, which is renamed over the target only when it is whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torvi::analysis {

struct WriteReport {
    bool ok = false;
    std::string error;  // when not ok: the file's name and the system's reason (the window adds a headline)
};

WriteReport writeFileSafely(const std::filesystem::path& target, std::string_view bytes);

// The whole content of a file as bytes; empty optional when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

}  // namespace torvi::analysis
