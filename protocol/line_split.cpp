#include "protocol/line_split.h"

#include <cstring>

namespace torvi {

std::vector<std::string_view> splitLines(std::string_view content, LoneCr loneCr) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    const std::size_t n = content.size();
    if (loneCr == LoneCr::InLine) {
        // Only LF ends a line: the line ends are found by memchr.
        while (start < n) {
            const void* found = std::memchr(content.data() + start, '\n', n - start);
            if (found == nullptr) break;
            const auto i = static_cast<std::size_t>(static_cast<const char*>(found) - content.data());
            std::size_t stop = i;
            if (stop > start && content[stop - 1] == '\r') --stop;
            lines.push_back(content.substr(start, stop - start));
            start = i + 1;
        }
    }
    for (std::size_t i = start; loneCr == LoneCr::EndsLine && i < n; ++i) {
        const char c = content[i];
        if (c == '\n') {
            std::size_t stop = i;
            if (stop > start && content[stop - 1] == '\r') --stop;
            lines.push_back(content.substr(start, stop - start));
            start = i + 1;
        } else if (c == '\r' && loneCr == LoneCr::EndsLine && (i + 1 == n || content[i + 1] != '\n')) {
            lines.push_back(content.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < n) {
        // The last line, without a LF: a CR at the very end of the file still ends it.
        std::size_t stop = n;
        if (content[stop - 1] == '\r') --stop;
        lines.push_back(content.substr(start, stop - start));
    }
    return lines;
}

}  // namespace torvi
