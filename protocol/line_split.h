// Splitting the bytes of a text file into lines. A line ends at LF, a CR right before the LF being part
// of the line end; text after the last line end is one more line; an empty file has no lines.
#pragma once

#include <string_view>
#include <vector>

namespace torvi {

// Whether a CR that is not followed by LF ends a line too (the rule of the front-end's settings and
// result files, read as line input reads them) or is a character of its line (the solvers' rule).
enum class LoneCr { InLine, EndsLine };

// The lines of content, without their line ends (views into content).
std::vector<std::string_view> splitLines(std::string_view content, LoneCr loneCr = LoneCr::InLine);

}  // namespace torvi
