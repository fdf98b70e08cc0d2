// Test helpers for the files the windows write: a file's bytes as CR LF lines and back, runs of blanks,
// and code page 932 bytes of a UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/text/cp932.h"

namespace torvi::test {

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline std::string cp932(const std::string& utf8) { return *utf8ToCp932(utf8); }

// Each line ended by CR LF.
inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// The lines of a file ended by CR LF; a last line without one is marked "<no CR LF>".
inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace torvi::test
