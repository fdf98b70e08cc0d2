// VIEW IN SUB-DIVISIONS: the results table regrouped into five column bands.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/analysis/subdivision_view.h"

namespace torvi::analysis {
namespace {

// Every line, the last included, ends in CRLF, as the view writes its own lines.
std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// A table line whose six column groups are told apart by their letters: group g is widths[g] copies of
// its own character.
std::string tableLine(const std::vector<std::string>& groupCharacters, const int (&widths)[6]) {
    std::string line;
    for (std::size_t g = 0; g < 6; ++g) {
        // Widths count characters, not bytes, so a multi-byte group such as "σ" still takes
        // widths[g] characters.
        for (int i = 0; i < widths[g]; ++i) line += groupCharacters[g];
    }
    return line;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The lines before the second marker, which the view copies through unchanged.
const std::vector<std::string> kHead = {
    "   <TORVI Ver2.3>", " ", "   ====  LAYER PROFILE ====", " ", "  LAYER    YOUNG'S", "  NUMBER   MODULUS(MPa)",
    "    1   3000.00",   " ",
};
const std::string kSecondMarker = "   ===== ANALYTICAL RESULTS =====";

TEST(SubdivisionView, ThreePointsGiveFiveBandsOfFiveLines) {
    std::vector<std::string> table;
    // Three points give five table lines: two heading rows and one line per point.
    for (const char* letters : {"nNabcd", "uUefgh", "1Aijkl", "2Bmnop", "3Cqrst"}) {
        std::vector<std::string> groups;
        for (int g = 0; g < 6; ++g) groups.push_back(std::string(1, letters[g]));
        table.push_back(tableLine(groups, kBandWidths));
    }
    std::vector<std::string> file = kHead;
    file.push_back(kSecondMarker);
    file.insert(file.end(), table.begin(), table.end());

    std::vector<std::string> expected = kHead;
    expected.insert(expected.end(), {"", kSecondMarker, ""});
    // Each band keeps the first 30 characters and adds its own 36-character slice; group 3, for
    // example, takes characters 102 to 137. A blank line follows each band.
    for (int group = 1; group < 6; ++group) {
        for (const std::string& line : table)
            expected.push_back(line.substr(0, 30) + line.substr(30 + 36 * (group - 1), 36));
        expected.push_back("");
    }
    EXPECT_EQ(subdivisionView(crlf(file), 3, false), crlf(expected));
}

TEST(SubdivisionView, JapaneseColumnNamesAreCutWithTheirOwnWidths) {
    // Column names with Greek letters: one character per name shorter than the columns of numbers.
    const std::string names = tableLine({"x", "u", "σ", "τ", "ε", "γ"}, kJapaneseFirstRowWidths);
    const std::string units = tableLine({"c", "m", "p", "q", "r", "s"}, kBandWidths);
    const std::string row = tableLine({"1", "2", "3", "4", "5", "6"}, kBandWidths);
    const std::string file = crlf({" ", "   =======  層特性  =======", kSecondMarker, names, units, row});

    const std::string japanese = subdivisionView(file, 1, true);
    const std::string expectedFirstBand = repeat("x", 30) + repeat("u", 36) + "\r\n" + repeat("c", 30) +
                                          repeat("m", 36) + "\r\n" + repeat("1", 30) + repeat("2", 36) + "\r\n\r\n";
    // Cut with its own widths, the second band holds the 33 σ and nothing of the next group.
    const std::string expectedSecondBand = repeat("x", 30) + repeat("σ", 33) + "\r\n" + repeat("c", 30) +
                                           repeat("p", 36) + "\r\n" + repeat("1", 30) + repeat("3", 36) + "\r\n\r\n";
    EXPECT_NE(japanese.find(expectedFirstBand + expectedSecondBand), std::string::npos);
    EXPECT_TRUE(japanese.ends_with(repeat("x", 30) + repeat("γ", 33) + "\r\n" + repeat("c", 30) + repeat("s", 36) +
                                   "\r\n" + repeat("1", 30) + repeat("6", 36) + "\r\n\r\n"));

    // In English the same line is cut with the standard widths.
    const std::string english = subdivisionView(file, 1, false);
    // With the standard 36 the English cut runs past the 33 σ and takes 3 τ.
    EXPECT_NE(english.find(repeat("x", 30) + repeat("σ", 33) + repeat("τ", 3) + "\r\n"), std::string::npos);
}

TEST(SubdivisionView, FileWithoutItsSecondMarker) {
    const std::vector<std::string> file = {"   <TORVI Ver2.3>", " ", "   ====  LAYER PROFILE ====", "    1   3000.00"};
    // Two points give 4 lines per band. With no marker the view keeps the whole file and adds five
    // bands of 4 empty lines, each followed by its separator.
    EXPECT_EQ(subdivisionView(crlf(file), 2, false), crlf(file) + repeat(repeat("\r\n", 4) + "\r\n", 5));
}

TEST(SubdivisionView, LinesBeyondTheTableAndAfterAThirdMarkerAreDropped) {
    const std::string row = tableLine({"a", "b", "c", "d", "e", "f"}, kBandWidths);
    const std::string extra = tableLine({"z", "z", "z", "z", "z", "z"}, kBandWidths);
    const std::string file =
        crlf({"   ====  LAYER PROFILE ====", kSecondMarker, row, row, row, extra, extra, "   === third", "after"});
    const std::string view = subdivisionView(file, 1, false);
    EXPECT_EQ(view.find('z'), std::string::npos);
    EXPECT_EQ(view.find("third"), std::string::npos);
    EXPECT_EQ(view.find("after"), std::string::npos);
    EXPECT_TRUE(view.ends_with(repeat("a", 30) + repeat("f", 36) + "\r\n\r\n"));
}

TEST(SubdivisionView, ShortLinesLeaveEmptyCellsAndLineFeedsAreLineEnds) {
    const std::string file = "   ====  P ====\n   ===== R =====\n" + repeat("a", 40) + "\n";
    // No points leave two lines per band: the 40-character line and a heading row the file lacks.
    // That heading row comes out empty.
    const std::string view = subdivisionView(file, 0, false);
    // Band 1 gets the line's last 10 characters. Bands 2 to 5 start past its end and keep only the
    // first 30. Output lines end in CRLF although the input used bare LF.
    EXPECT_EQ(view, "   ====  P ====\r\n\r\n   ===== R =====\r\n\r\n" + repeat("a", 30) + repeat("a", 10) +
                        "\r\n\r\n\r\n" + repeat(repeat("a", 30) + "\r\n\r\n\r\n", 4));
}

}  // namespace
}  // namespace torvi::analysis
