// The graphics input file: the writer's layout byte for byte, the reader's refusals in their order and
// its silent failures, and the round trip between them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/data_entry/text_ids.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/graphics/data_window/graphics_input_file_reader.h"
#include "frontend/graphics/data_window/graphics_input_file_writer.h"
#include "graphics_example.h"
#include "protocol/cp932.h"
#include "tests/frontend/shell/comma_locale_support.h"
#include "tests/frontend/shell/file_lines_support.h"

namespace torvi::graphics {
namespace {

using test_support::exampleGraphicsProblem;
using test_support::tableTexts;
namespace entry_text = data_entry::text;

using torvi::test::blanks;
using torvi::test::cp932;
using torvi::test::crlfLines;

// The example in English under unit system 3, line by line.
const std::vector<std::string> kExampleEnglishMetric = {
    cp932("LAYERS  \u3000LOADS"),
    blanks(2) + "3" + blanks(9) + "1",
    "",
    "LAYER PROPERTIES",
    cp932(" MODULUS(MPa)\u3000      \u3000\u3000   MU  \u3000      THICKNESS(cm)\u3000  SLIP RATE"),
    blanks(9) + "3000" + blanks(13) + "0.35" + blanks(15) + "15" + blanks(15) + "0",
    blanks(10) + "500" + blanks(14) + "0.4" + blanks(15) + "20" + blanks(13) + "0.5",
    blanks(10) + "100" + blanks(13) + "0.45",
    "",
    "LOAD POINT",
    "VERT. LOAD(kN)    RADIUS(cm)      X-AXIS(cm)      Y-AXIS(cm)     HORIZ. LOAD(kN)    ANGLE FROM X(deg)",
    blanks(8) + "49" + blanks(15) + "15" + blanks(16) + "0" + blanks(15) + "0" + blanks(14) + "0" + blanks(18) + "0",
};

// The example written in English under kUnitsKnMpa must split at CR LF into exactly the expected
// lines, in order and with none extra. The two size checks pin the expected table itself, so its
// field ends cannot drift unnoticed: layer rows end fields at 13, 30, 47 and 63, and the load row
// at 10, 27, 44, 60, 75 and 94.
TEST(GraphicsInputFileWriter, ExampleLayoutByteForByte) {
    const std::string bytes =
        graphicsInputFileBytes(exampleGraphicsProblem(), data_entry::kUnitsKnMpa, tableTexts(false));
    EXPECT_EQ(crlfLines(bytes), kExampleEnglishMetric);
    EXPECT_EQ(kExampleEnglishMetric[5].size(), 63u);
    EXPECT_EQ(kExampleEnglishMetric[11].size(), 94u);
    // The last line is ended too: the file closes with CR LF, not with its last value.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(GraphicsInputFileWriter, TwoLayersAndOneLoadMakeElevenLines) {
    GraphicsProblem p = exampleGraphicsProblem();
    p.layerCountCaption = " 2";
    p.layerRows = {{"3000", "0.35", "15", "0"}, {"100", "0.45", "", ""}};
    const std::vector<std::string> lines =
        crlfLines(graphicsInputFileBytes(p, data_entry::kUnitsKnMpa, tableTexts(false)));
    // Dropping one layer row shortens the layer block by one line, so 12 lines become 11, and the
    // empty line and the LOAD POINT label move up one place.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], blanks(2) + "2" + blanks(9) + "1");
    // The subgrade row still carries only modulus and mu: its thickness and slip fields are left
    // out, not written as blanks.
    EXPECT_EQ(lines[6], blanks(10) + "100" + blanks(13) + "0.45");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "LOAD POINT");
}

TEST(GraphicsInputFileWriter, LanguageAndUnitSystemChangeOnlyTheirLabelLines) {
    const GraphicsProblem p = exampleGraphicsProblem();
    const std::vector<std::string> english =
        crlfLines(graphicsInputFileBytes(p, data_entry::kUnitsKnMpa, tableTexts(false)));
    const std::vector<std::string> japanese =
        crlfLines(graphicsInputFileBytes(p, data_entry::kUnitsKnMpa, tableTexts(true)));
    const std::vector<std::string> kgf = crlfLines(graphicsInputFileBytes(p, data_entry::kUnitsKgf, tableTexts(false)));
    ASSERT_EQ(japanese.size(), english.size());
    ASSERT_EQ(kgf.size(), english.size());
    const std::vector<std::size_t> labelLines = {0, 3, 4, 9, 10};
    const std::vector<std::size_t> headerLines = {4, 10};
    for (std::size_t i = 0; i < english.size(); ++i) {
        const bool label = std::find(labelLines.begin(), labelLines.end(), i) != labelLines.end();
        const bool header = std::find(headerLines.begin(), headerLines.end(), i) != headerLines.end();
        // A line must differ between the languages exactly when it is a label line, and between
        // unit systems exactly when it is a header line, so counts and values stay identical in
        // all three files.
        EXPECT_EQ(japanese[i] != english[i], label) << "line " << i + 1;
        EXPECT_EQ(kgf[i] != english[i], header) << "line " << i + 1;
    }
    EXPECT_EQ(japanese[0], cp932("層数\u3000\u3000載荷点数"));
    EXPECT_EQ(japanese[3], cp932("層特性"));
    EXPECT_EQ(kgf[4], cp932("MODULUS(kgf/cm2)\u3000   \u3000\u3000   MU\u3000       THICKNESS(cm)\u3000   SLIP RATE"));
    EXPECT_EQ(kgf[10],
              "VERT. LOAD(kgf)   RADIUS(cm)      X-AXIS(cm)      Y-AXIS(cm)     HORIZ. LOAD(kgf)    ANGLE FROM X(deg)");
}

// Values are parsed and written again as numbers: "1.50" becomes 1.5, "3e-1" becomes 0.3, "2.5D+1"
// with its D exponent becomes 25, "abc" becomes 0 and "1,5" becomes 1.
TEST(GraphicsInputFileWriter, WritesNumericValuesAndSeparatesValuesThatFillTheirField) {
    GraphicsProblem p = exampleGraphicsProblem();
    p.layerRows[0] = {"1234567890123.5", "0.333333333333333", "1.50", "3e-1"};  // 15 and 17 characters
    p.loadRows[0] = {"1,5", "15", "abc", "-123456789012.25", "2.5D+1", "45"};
    const std::vector<std::string> lines =
        crlfLines(graphicsInputFileBytes(p, data_entry::kUnitsKnMpa, tableTexts(false)));
    // The 15-character modulus overruns its 13-wide field and starts the line. The 17-character mu
    // fills its 17-wide field and gets one separating blank. Each later field keeps its width
    // counted from where the previous one ended, so 1.5 ends 17 places after the mu.
    EXPECT_EQ(lines[5], "1234567890123.5 0.333333333333333" + blanks(14) + "1.5" + blanks(13) + "0.3");
    // Likewise the 16-character Y fills its 16-wide field and is preceded by one blank; the fields
    // after it keep their widths of 15 and 19.
    EXPECT_EQ(lines[11], blanks(9) + "1" + blanks(15) + "15" + blanks(16) + "0" + " -123456789012.25" + blanks(13) +
                             "25" + blanks(17) + "45");

    // Reading the written bytes back gives the long values' text unchanged, so the written number
    // form keeps every digit the value had.
    const GraphicsOpenOutcome back =
        readGraphicsInputFile(graphicsInputFileBytes(p, data_entry::kUnitsKnMpa, tableTexts(false)), "p.ven");
    ASSERT_EQ(back.kind, GraphicsOpenOutcome::Kind::Loaded);
    EXPECT_EQ(back.problem.layerRows[0][0], "1234567890123.5");
    EXPECT_EQ(back.problem.layerRows[0][1], "0.333333333333333");
    EXPECT_EQ(back.problem.loadRows[0][3], "-123456789012.25");
}

// The program runs under the user's locale; a locale whose decimal point is "," reaches neither the
// numbers written nor those read.
TEST(GraphicsInputFileWriter, NumbersDoNotFollowTheLocale) {
    GraphicsProblem p = exampleGraphicsProblem();
    p.loadRows[0] = {"49.5", "15.25", "1234.5", "-0.5", "10.75", "22.5"};
    std::string bytes;
    GraphicsOpenOutcome back;
    {
        // The write and the read both run while the comma-decimal locale object exists; the checks
        // run after the block has ended it.
        const torvi::test::CommaDecimalLocale german;
        ASSERT_TRUE(german.active()) << "no locale with a decimal comma is installed (tools/setup-deps.sh)";
        bytes = graphicsInputFileBytes(p, data_entry::kUnitsKnMpa, tableTexts(false));
        back = readGraphicsInputFile(bytes, "p.ven");
    }
    // The load line keeps its decimal points and its field ends at 10, 27, 44, 60, 75 and 94, as
    // in the default locale.
    EXPECT_EQ(crlfLines(bytes)[11], blanks(6) + "49.5" + blanks(12) + "15.25" + blanks(11) + "1234.5" + blanks(12) +
                                        "-0.5" + blanks(10) + "10.75" + blanks(15) + "22.5");
    ASSERT_EQ(back.kind, GraphicsOpenOutcome::Kind::Loaded);
    // The reader took every point as a decimal point, so the text read back equals what was
    // written.
    EXPECT_EQ(back.problem.loadRows, p.loadRows);
}

TEST(GraphicsInputFileReader, ReadsBackWhatTheWriterWritesInEitherLanguage) {
    // Each pairing of language with unit system 1 or 3 must load with the same rows: the labels
    // differ, but the data are found all the same.
    for (bool japanese : {false, true}) {
        for (int unit : {1, 3}) {
            const GraphicsProblem p = exampleGraphicsProblem();
            const GraphicsOpenOutcome back =
                readGraphicsInputFile(graphicsInputFileBytes(p, unit, tableTexts(japanese)), "pave.ven");
            ASSERT_EQ(back.kind, GraphicsOpenOutcome::Kind::Loaded) << japanese << unit;
            EXPECT_EQ(back.problem.layerCountCaption, " 3");
            EXPECT_EQ(back.problem.loadCountCaption, " 1");
            // The problem's file name is the name handed to the reader, not the example's "pave".
            EXPECT_EQ(back.problem.fileName, "pave.ven");
            EXPECT_EQ(back.problem.layerRows, p.layerRows);
            EXPECT_EQ(back.problem.loadRows, p.loadRows);
        }
    }
}

// A file of n layer lines and m load lines after the counts line "n m".
std::string fileOf(const std::string& counts, const std::vector<std::string>& layers,
                   const std::vector<std::string>& loads) {
    // The label and header lines hold any text here, since the reader only passes over them.
    std::string s = "LAYERS  LOADS\r\n" + counts + "\r\n\r\nLAYER PROPERTIES\r\nheader\r\n";
    for (const std::string& l : layers) s += l + "\r\n";
    s += "\r\nLOAD POINT\r\nheader\r\n";
    for (const std::string& l : loads) s += l + "\r\n";
    return s;
}

TEST(GraphicsInputFileReader, RefusalsAndFailedReadsInTheirOrder) {
    // A refusal gives its message pair; a failed read says where and why (the message's second line).
    const std::vector<std::string> layers = {"3000 0.35 15 0", "100 0.45"};
    const std::vector<std::string> loads = {"49 15 0 0 0 0"};
    using Kind = GraphicsOpenOutcome::Kind;
    struct Case {
        const char* what;
        std::string bytes;
        Kind kind;
        int messageId;
        const char* detail;  // Failed: what the message says under its headline
    };
    // The outcomes show the order of the checks. A read that cannot finish fails before any count
    // is refused: 0 layers on a file ending after the counts fails. Counts are refused before rows
    // are checked, and layers before loads. Slip rate may reach 0.99 but not 0.991, the subgrade's
    // mu may not be 0, a value beyond a double is refused rather than failed, and a load needs P
    // or Q nonzero.
    const Case cases[] = {
        {"a good file", fileOf("2 1", layers, loads), Kind::Loaded, 0, nullptr},
        {"0 layers, with bad rows", fileOf("0 1", {"0 0 0 0"}, {"0 0 0 0 0 0"}), Kind::Refused,
         entry_text::kInitialSettingError, nullptr},
        {"0 loads", fileOf("2 0", layers, {}), Kind::Refused, entry_text::kInitialSettingError, nullptr},
        {"a negative count", fileOf("-2 1", layers, loads), Kind::Refused, entry_text::kInitialSettingError, nullptr},
        {"0 layers on a file that ends after the counts", "x\r\n0 1\r\n", Kind::Failed, 0,
         "LINE 3 (LABEL LINE): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"mu 0.5 and s 0.99", fileOf("2 1", {"3000 0.5 15 0.99", "100 0.5"}, loads), Kind::Loaded, 0, nullptr},
        {"s 0.991", fileOf("2 1", {"3000 0.35 15 0.991", "100 0.45"}, loads), Kind::Refused,
         entry_text::kLayerPropertiesError, nullptr},
        {"subgrade mu 0", fileOf("2 1", {"3000 0.35 15 0", "100 0"}, loads), Kind::Refused,
         entry_text::kLayerPropertiesError, nullptr},
        {"bad layer before bad load", fileOf("2 1", {"0 0.35 15 0", "100 0.45"}, {"0 15 0 0 0 0"}), Kind::Refused,
         entry_text::kLayerPropertiesError, nullptr},
        {"modulus beyond a double", fileOf("2 1", {"1e999 0.35 15 0", "100 0.45"}, loads), Kind::Refused,
         entry_text::kLayerPropertiesError, nullptr},
        {"P and Q both 0", fileOf("2 1", layers, {"0 15 0 0 0 0"}), Kind::Refused, entry_text::kLoadError, nullptr},
        {"P 0 and Q 10", fileOf("2 1", layers, {"0 15 0 0 10 0"}), Kind::Loaded, 0, nullptr},
        {"X beyond a double", fileOf("2 1", layers, {"49 15 -1D999 0 0 0"}), Kind::Refused, entry_text::kLoadError,
         nullptr},
        {"the last load line missing", fileOf("2 2", layers, loads), Kind::Failed, 0,
         "LINE 12 (LOAD 2): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"the last load line missing, the line before it without its line end",
         fileOf("2 2", layers, loads).substr(0, fileOf("2 2", layers, loads).size() - 2), Kind::Failed, 0,
         "LINE 12 (LOAD 2): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"a load line cut after its radius", fileOf("2 1", layers, {"49 15"}), Kind::Failed, 0,
         "LINE 11 (LOAD 1): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"the counts line without its load count", "x\r\n2", Kind::Failed, 0,
         "LINE 2 (LOAD COUNT): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"a count of letters", fileOf("x 1", layers, loads), Kind::Failed, 0,
         "LINE 2 (LAYER COUNT): \"x\" IS NOT A NUMBER."},
        {"a fractional count", fileOf("2 2.5", layers, loads), Kind::Failed, 0,
         "LINE 2 (LOAD COUNT): \"2.5\" IS NOT A WHOLE NUMBER."},
        {"101 loads", fileOf("2 101", layers, loads), Kind::Failed, 0,
         "LINE 2 (LOAD COUNT): \"101\" IS MORE THAN THE WINDOW HOLDS (AT MOST 100)."},
        {"a value of letters", fileOf("2 1", {"3000 abc 15 0", "100 0.45"}, loads), Kind::Failed, 0,
         "LINE 6 (LAYER 1): \"abc\" IS NOT A NUMBER."},
        {"the last value without its line end",
         fileOf("2 1", layers, loads).substr(0, fileOf("2 1", layers, loads).size() - 2), Kind::Loaded, 0, nullptr},
        {"lines after the last load and no line end", fileOf("2 1", layers, loads) + "junk\r\n1 2", Kind::Loaded, 0,
         nullptr},
        {"LF line ends and values over lines", "t\n2 1\n\nL\nH\n3000 0.35\n15 0\n100 0.45\n\nL\nH\n49 15 0\n0 0 0\n",
         Kind::Loaded, 0, nullptr},
        {"one layer: the subgrade line, then the empty line", fileOf("1 1", {"100 0.45"}, loads), Kind::Loaded, 0,
         nullptr},
    };
    // A last value without its line end and lines after the last load are passed over. LF line
    // ends, and values running across lines, read the same, since values are taken in order
    // wherever the line breaks fall.
    for (const Case& c : cases) {
        const GraphicsOpenOutcome outcome = readGraphicsInputFile(c.bytes, "f.ven");
        EXPECT_EQ(outcome.kind, c.kind) << c.what;
        // Only a refusal carries a message id; the 0 given for the other kinds is not checked.
        if (c.kind == Kind::Refused) {
            EXPECT_EQ(outcome.refusal.messageId, c.messageId) << c.what;
        }
        if (c.kind == Kind::Failed) {
            // A failed read leaves no rows behind.
            EXPECT_TRUE(outcome.problem.layerRows.empty()) << c.what;
            EXPECT_EQ(data_entry::readFailureText(outcome.failure, "f.ven", data_entry::Language::English),
                      std::string("THE INPUT FILE COULD NOT BE READ: f.ven\n") + c.detail)
                << c.what;
        }
    }
}

// 101 good-looking layer lines still fail, because the count itself is over 100.
TEST(GraphicsInputFileReader, ACountAbove100EndsTheReadingEvenWhenTheFirst100LayersAreGood) {
    std::vector<std::string> layers(100, "3000 0.35 15 0");
    layers.push_back("100 0.45");
    const std::string bytes = fileOf("101 1", layers, {"49 15 0 0 0 0"});
    EXPECT_EQ(readGraphicsInputFile(bytes, "f.ven").kind, GraphicsOpenOutcome::Kind::Failed);
    // Without the first line, 99 layers and the subgrade make 100 lines for a count of 100, the
    // most the window holds, and that file loads.
    layers.erase(layers.begin());
    EXPECT_EQ(readGraphicsInputFile(fileOf("100 1", layers, {"49 15 0 0 0 0"}), "f.ven").kind,
              GraphicsOpenOutcome::Kind::Loaded);
    // The load count has the same limit of 100.
    EXPECT_EQ(
        readGraphicsInputFile(fileOf("1 101", {"100 0.45"}, std::vector<std::string>(101, "49 15 0 0 0 0")), "f.ven")
            .kind,
        GraphicsOpenOutcome::Kind::Failed);
}

}  // namespace
}  // namespace torvi::graphics
