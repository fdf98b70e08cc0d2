// Every refusal of the input checks, run through the built point solver on a fixture folder in both
// languages: the exact console lines, exit status 1, and no file created.
#include "solver/input/console_messages.h"

#include <gtest/gtest.h>

#include "tests/solver/input/input_test_support.h"

using namespace torvi;
using namespace torvi::input_testing;

namespace {

// One fixture folder, whose Untitled.eva holds one bad value, paired with the exact console text
// the point solver must print for it in each language.
struct MessageCase {
    const char* fixture;
    const char* english;
    const char* japanese;
};

// Each text is compared byte for byte, so field widths and trailing line ends vary from case to
// case: refuse-layer-thickness pads its layer number to twelve columns while
// refuse-bottom-properties pads it to three, and the Japanese counts text ends in a single line
// end.
const MessageCase kCases[] = {
    {"refuse-results-name", "\n ERROR: XYZ-FILE IS MISSING!\n\n", "\n エラー! XYZ-ファイルがない\n\n"},
    {"refuse-output-path", "\n ERROR: XYZ-FILE IS MISSING!\n\n", "\n エラー! XYZ-ファイルがない\n\n"},
    {"refuse-principal-name", "\n ERROR: EIGEN-FILE IS MISSING!\n\n", "\n エラー! EIGEN-ファイルがない\n\n"},
    {"refuse-counts-negative", "\n ERROR: NUMBER OF LAYERS, LOAD OR MEASUREMENT POINTS!\n\n",
     "\n エラー! 層数か載荷数か注目点\n"},
    {"refuse-layer-thickness", "\n ERROR: PROPERTIES OF LAYER-           2!\n\n", "\n エラー！   2層の特性\n\n"},
    {"refuse-layer-poisson", "\n MU(           1) SHOULD BE <= 0.50!\n",
     "\n MU(           1)を0.5以下にして下さい!\n\n"},
    {"refuse-slip-negative", "\n SLIP RATE NO.   2 SHOULD BE >= 0!\n\n",
     "\n 層間すべり率  2 番が零以上にして下さい!\n\n"},
    {"refuse-slip-one", "\n SLIP RATE NO.   1 SHOULD BE < 1.0!\n\n", "\n 層間すべり率  1 番が１以下にして下さい!\n\n"},
    {"refuse-bottom-properties", "\n ERROR: PROPERTIES OF LAYER-  2!\n\n", "\n エラー！   2層の特性\n\n"},
    {"refuse-bottom-poisson", "\n MU(  2) SHOULD BE <= 0.50\n\n", "\n MU(           2)を0.5以下にして下さい!\n\n"},
    {"refuse-load-radius", "\n ERROR: DATA OF LOAD-  2!\n\n", "\n エラー！　  2の載荷点!\n\n"},
    {"refuse-point-record", "\n ERROR: MEASUREMENT POINT-   3!\n\n", "\n エラー！　    3の注目点!\n\n"},
    {"refuse-point-layer", "\n ERROR: LAYER NUMBER FOR MEASUREMENT POINT-    2\n\n",
     "\n エラー！　    2の注目点の層数番号\n\n"},
    {"refuse-point-depth", "\n ERROR: LAYER NUMBER OR Z-COORDINATE OF MEASUREMENT POINT-    2\n\n",
     "\n エラー！　    2注目点の層数番号もしくはZ-座標\n\n"},
};

}  // namespace

TEST(InputMessages, EveryRefusalInBothLanguagesThroughThePointSolver) {
    for (const MessageCase& c : kCases) {
        // Language 1 is Japanese and 2 English, as the trace label and the choice of expected text
        // show.
        for (int language : {1, 2}) {
            SCOPED_TRACE(std::string(c.fixture) + (language == 1 ? " (Japanese)" : " (English)"));
            ScratchFolder folder;
            fs::copy(fs::path(TORVI_FIXTURES_DIR) / c.fixture, folder.path());
            // Initial_File is written after the copy; it names Untitled.eva, sets the language
            // under test and unit system 3.
            writeFile(folder.path() / "Initial_File", initialFileText(language, 3, "Untitled.eva"));
            // The input file is read now so the run can be shown to leave it unchanged.
            const std::string evaBefore = readFile(folder.path() / "Untitled.eva");
            const ProgramRun run = runSolver("TORVI_PX12", folder.path());
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, language == 1 ? c.japanese : c.english);
            EXPECT_EQ(run.err, "");
            // A refusal must create no file, so only the two input files may remain.
            EXPECT_EQ(folder.names(), (std::set<std::string>{"Initial_File", "Untitled.eva"}));
            EXPECT_EQ(readFile(folder.path() / "Untitled.eva"), evaBefore);
        }
    }
}

TEST(InputMessages, FieldsOverflowIntoAsterisksAndTheMemoryMessageHasItsOwnLines) {
    // MessageTable takes the language number first and the build second.
    const MessageTable english(2, SolverBuild::Point), japanese(1, SolverBuild::Point);
    // The English point-number field holds four characters, so 12345 becomes four asterisks; the
    // Japanese text still prints all five digits.
    EXPECT_EQ(english.format(MessageId::PointRecord, 12345), "\n ERROR: MEASUREMENT POINT-****!\n\n");
    EXPECT_EQ(japanese.format(MessageId::PointRecord, 12345), "\n エラー！　12345の注目点!\n\n");
    // The load number field is three wide, so 1000 overflows to three asterisks.
    EXPECT_EQ(english.format(MessageId::Load, 1000), "\n ERROR: DATA OF LOAD-***!\n\n");
    // The English memory text has no leading line end, but the Japanese one does.
    EXPECT_EQ(english.format(MessageId::Memory), " NO ENOUGH MEMORY -> SHOULD REDUCE PROBLEM SIZE!\n\n");
    EXPECT_EQ(japanese.format(MessageId::Memory), "\n メモリが足りない -> 計算規模を小さくしてください!\n\n");
    // The grid solver's Japanese negative-slip text has one more character; all else is shared.
    EXPECT_EQ(MessageTable(1, SolverBuild::Grid).format(MessageId::NegativeSlip, 4),
              "\n 層間すべり率の  4 番が零以上にして下さい!\n\n");
    // In English the grid build's text is the same as the point build's.
    EXPECT_EQ(MessageTable(2, SolverBuild::Grid).format(MessageId::NegativeSlip, 4),
              english.format(MessageId::NegativeSlip, 4));
}

// Point 12345 of a file that ends after 12344 points, through the program: four asterisks in English.
TEST(InputMessages, PointNumberTooWideForItsField) {
    EvaText eva;
    // Two layers, one load and 12345 points are promised, but only 12344 point records follow, so
    // the read fails on record 12345.
    eva.counts = "  2         1      12345";
    eva.points.assign(12344, "    1               0            0            5");
    ScratchFolder folder;
    writeFile(folder.path() / "big.eva", eva.text());
    writeFile(folder.path() / "Initial_File", initialFileText(2, 3, "big.eva"));
    const ProgramRun run = runSolver("TORVI_PX12", folder.path());
    EXPECT_EQ(run.status, 1);
    // The missing record's number is reported through the same four-wide field, so it shows as
    // asterisks.
    EXPECT_EQ(run.out, "\n ERROR: MEASUREMENT POINT-****!\n\n");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"Initial_File", "big.eva"}));
}
