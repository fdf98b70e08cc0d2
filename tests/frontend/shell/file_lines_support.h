// Test helpers for the files the windows write: a file's bytes as CR LF lines and back, runs of blanks,
// and code page 932 bytes of a UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/cp932.h"
#include "protocol/line_split.h"

namespace torvi::test {

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline std::string cp932(const std::string& utf8) { return *utf8ToCp932(utf8); }

// Each line ended by CR LF.
inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// The lines of a file ended by CR LF; a line ended otherwise (a lone LF, or none at the end of the
// file) is marked "<no CR LF>".
inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (const std::string_view line : splitLines(bytes)) {
        const std::size_t end = static_cast<std::size_t>(line.data() - bytes.data()) + line.size();
        lines.emplace_back(line);
        if (bytes.compare(end, 2, "\r\n") != 0) lines.back() += "<no CR LF>";
    }
    return lines;
}

}  // namespace torvi::test
