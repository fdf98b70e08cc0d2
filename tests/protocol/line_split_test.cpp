// Lines of a text file under both rules for a CR that no LF follows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "protocol/line_split.h"

namespace torvi {
namespace {

// Each view is copied into a string so the result compares directly with the expected vectors of
// strings.
std::vector<std::string> linesOf(std::string_view content, LoneCr loneCr) {
    std::vector<std::string> out;
    for (const std::string_view line : splitLines(content, loneCr)) out.emplace_back(line);
    return out;
}

TEST(LineSplit, EndsOfLinesUnderBothRules) {
    using L = std::vector<std::string>;
    struct Case {
        std::string_view content;
        L inLine, endsLine;
    };
    // Under InLine a lone CR stays in its line ("a\rb", "\r") but one at the file's end is dropped
    // ("x\r" gives "x"); under EndsLine it ends a line ("\r\r\n" gives two empty lines). A final
    // line end never adds an empty line.
    const Case cases[] = {
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a\r\nb\nc", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a\r\n\r\n", {"a", ""}, {"a", ""}},
        {"\n\n", {"", ""}, {"", ""}},
        {"a\rb\r\nc\r", {"a\rb", "c"}, {"a", "b", "c"}},
        {"\r\r\n", {"\r"}, {"", ""}},
        {"x\r", {"x"}, {"x"}},
    };
    for (const Case& c : cases) {
        // The content is printed with its escapes, so a failing case shows its CRs and LFs.
        EXPECT_EQ(linesOf(c.content, LoneCr::InLine), c.inLine) << testing::PrintToString(std::string(c.content));
        EXPECT_EQ(linesOf(c.content, LoneCr::EndsLine), c.endsLine) << testing::PrintToString(std::string(c.content));
    }
}

}  // namespace
}  // namespace torvi
