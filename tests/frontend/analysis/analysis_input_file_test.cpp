// The analysis input file: the writer byte for byte, safe replacement, and the reader's round trip, its
// refusals in their order and the files it refuses because the solver would read them otherwise.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis_test_support.h"
#include "example_problem.h"
#include "frontend/analysis/analysis_input_file_reader.h"
#include "frontend/analysis/analysis_input_file_writer.h"
#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/data_entry/file_choice.h"
#include "frontend/data_entry/input_file_bytes.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "protocol/cp932.h"
#include "protocol/whole_file.h"
#include "tests/frontend/shell/comma_locale_support.h"

namespace torvi::analysis {
namespace {

using data_entry::chosenFileRefusal;
using data_entry::FilePart;
using data_entry::kMaxInputFileBytes;
using data_entry::Language;
using data_entry::readFailureText;
using data_entry::ReadProblem;
namespace entry_text = data_entry::text;

using test_support::blanks;
using test_support::cp932;
using test_support::crlfLines;
using test_support::exampleProblem;
using test_support::expectedExampleFile;
using test_support::fileLabel;
using test_support::fileLabels;
using test_support::joinLines;

TEST(InputFileWriter, ExampleByteForByte) {
    // Metric units and English labels produce exactly the stored example, 19 lines ended by CR LF.
    const std::string bytes = analysisInputFileBytes(exampleProblem(), data_entry::kUnitsKnMpa, fileLabels(false));
    EXPECT_EQ(bytes, expectedExampleFile());
    const std::vector<std::string> lines = crlfLines(bytes);
    ASSERT_EQ(lines.size(), 19u);
    // The counts line holds three right-aligned fields of 3, 10 and 11 characters: 3 + 10 + 11 =
    // 24.
    EXPECT_EQ(lines[5].size(), 24u);
    // A layer row is 13 + 17 + 17 + 16 = 63 for modulus, Poisson ratio, thickness and slip rate.
    EXPECT_EQ(lines[9].size(), 63u);
    // The bottom layer row stops after modulus and Poisson ratio, 13 + 17 = 30, because its
    // thickness and slip rate are empty.
    EXPECT_EQ(lines[10].size(), 30u);
    // A load row has six fields; the last, the angle, is 19 wide and starts at character 75, so 75
    // + 19 = 94.
    EXPECT_EQ(lines[14].size(), 94u);
    // A point row is 5 + 16 + 13 + 13 = 47 for layer number, X, Y and Z.
    EXPECT_EQ(lines[18].size(), 47u);
}

// Only the eight label lines change with the language; names, counts and every number are written
// alike.
TEST(InputFileWriter, JapaneseDiffersOnlyInItsLabelLinesAndIsCodePage932) {
    const std::vector<std::string> english =
        crlfLines(analysisInputFileBytes(exampleProblem(), data_entry::kUnitsKnMpa, fileLabels(false)));
    const std::vector<std::string> japanese =
        crlfLines(analysisInputFileBytes(exampleProblem(), data_entry::kUnitsKnMpa, fileLabels(true)));
    ASSERT_EQ(japanese.size(), english.size());
    // 0-based lines of the label and header lines, each with the label id it must hold.
    const std::map<std::size_t, int> labelLines = {
        {0, entry_text::kOutputFilenameLabel},   {4, entry_text::kCountsLabel},
        {7, entry_text::kLayerPropertiesLabel},  {8, entry_text::kLayerHeaderMpa},
        {12, entry_text::kLoadPointLabel},       {13, entry_text::kLoadHeaderKn},
        {16, entry_text::kPointOfInterestLabel}, {17, entry_text::kPointHeader}};
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (labelLines.count(i)) {
            // The Japanese label is written in code page 932.
            EXPECT_EQ(japanese[i], cp932(fileLabel(labelLines.at(i), true))) << "line " << i + 1;
            EXPECT_NE(japanese[i], english[i]) << "line " << i + 1;
        } else {
            EXPECT_EQ(japanese[i], english[i]) << "line " << i + 1;
        }
    }
    EXPECT_EQ(japanese[7], "\x91\x77\x93\xc1\x90\xab");  // 層特性 in code page 932
}

TEST(InputFileWriter, UnitSystemsOneAndTwoDifferOnlyInTheTwoUnitHeaders) {
    const std::vector<std::string> metric =
        crlfLines(analysisInputFileBytes(exampleProblem(), data_entry::kUnitsKnMpa, fileLabels(false)));
    for (int unitSystem : {data_entry::kUnitsKgf, data_entry::kUnitsKgfToMpa}) {
        const std::vector<std::string> kgf =
            crlfLines(analysisInputFileBytes(exampleProblem(), unitSystem, fileLabels(false)));
        ASSERT_EQ(kgf.size(), metric.size());
        for (std::size_t i = 0; i < kgf.size(); ++i) {
            // The layer header is compared after conversion to code page 932, the load header as
            // it stands.
            if (i == 8)
                EXPECT_EQ(kgf[i], cp932(fileLabel(69, false)));
            else if (i == 13)
                EXPECT_EQ(kgf[i], fileLabel(72, false));
            else
                EXPECT_EQ(kgf[i], metric[i]) << "unit system " << unitSystem << ", line " << i + 1;
        }
    }
}

// Ten thousand points, the most the window holds.
TEST(InputFileWriter, TenThousandPointsFillTheirCountField) {
    AnalysisProblem problem = exampleProblem();
    problem.pointCountCaption = " 10000";
    problem.points.assign(10000, {"1", "0", "0", "5"});
    const std::vector<std::string> lines =
        crlfLines(analysisInputFileBytes(problem, data_entry::kUnitsKnMpa, fileLabels(false)));
    // The 18 lines before the first point row, the example's 19 less its one point, then one row
    // per point.
    EXPECT_EQ(lines.size(), 15u + 2 + 1 + 10000);
    // "10000" exactly fills the 11-wide point-count field after six blanks.
    EXPECT_EQ(lines[5], blanks(2) + "2" + blanks(9) + "1" + blanks(6) + "10000");
}

TEST(InputFileWriter, WritesCellValuesNotCellTexts) {
    AnalysisProblem problem = exampleProblem();
    problem.layers[0] = {"3e3", "0.350", " 10", "abc"};
    problem.points[0] = {"1.5", "0", "0", "12"};
    const std::vector<std::string> lines =
        crlfLines(analysisInputFileBytes(problem, data_entry::kUnitsKnMpa, fileLabels(false)));
    // "3e3" is written 3000, "0.350" 0.35, " 10" 10, and the non-number "abc" as slip rate 0.
    EXPECT_EQ(lines[9], blanks(9) + "3000" + blanks(13) + "0.35" + blanks(15) + "10" + blanks(15) + "0");
    // The layer cell 1.5 is written as layer 2.
    EXPECT_EQ(lines[18], blanks(4) + "2" + blanks(15) + "0" + blanks(12) + "0" + blanks(11) + "12");
}

TEST(InputFileWriter, ANumberFillingItsFieldKeepsABlankBeforeIt) {
    AnalysisProblem problem = exampleProblem();
    // Written with 15 significant digits this is 17 characters, exactly the width of the
    // Poisson-ratio field.
    problem.layers[0][1] = "0.3333333333333333";     // 17 characters once written: fills its field
    problem.loads[0][5] = "-1.23456789012345E+100";  // longer than its field of 19
    problem.layerCountCaption = " 2";
    const std::vector<std::string> lines =
        crlfLines(analysisInputFileBytes(problem, data_entry::kUnitsKnMpa, fileLabels(false)));
    // The writer still puts a blank before it, so the row grows to 64 characters and the later
    // fields shift by one.
    EXPECT_EQ(lines[9], blanks(9) + "3000" + " 0.333333333333333" + blanks(15) + "10" + blanks(15) + "0");
    // The 22-character angle overflows its 19-wide field and still gets its blank, which parts it
    // from the Q value before it.
    EXPECT_EQ(lines[14].substr(75), " -1.23456789012345E+100");

    // A field that opens its row needs no blank: 100 layers fill the 3-wide count field.
    std::string row;
    // The last argument marks the row's first field, right-aligned with no forced blank: "100"
    // fills its 3 characters exactly.
    appendField(row, "100", 3, true);
    appendField(row, "1", 10, false);
    EXPECT_EQ(row, "100" + blanks(9) + "1");

    // Values that touch only through the forced blank are still split apart and read back as
    // written.
    const OpenOutcome read = readAnalysisInputFile(joinLines(lines), "x.eva");
    ASSERT_EQ(read.kind, OpenOutcome::Kind::Loaded);
    EXPECT_EQ(read.problem.layers[0][1], "0.333333333333333");
    EXPECT_EQ(read.problem.loads[0][5], "-1.23456789012345E+100");
}

// The program runs under the user's locale (Qt sets it at start-up); a locale whose decimal point is ","
// must reach neither the numbers written nor the numbers read.
TEST(InputFileWriter, NumbersDoNotFollowTheLocale) {
    AnalysisProblem problem = exampleProblem();
    problem.layers[0] = {"3000.5", "0.35", "12345.25", "0.5"};
    std::string bytes;
    OpenOutcome read;
    double cell = 0;
    std::string text;
    {
        // All four calls run while the comma locale is in force; it ends with the block.
        const torvi::test::CommaDecimalLocale german;
        ASSERT_TRUE(german.active()) << "no locale with a decimal comma is installed (tools/setup-deps.sh)";
        bytes = analysisInputFileBytes(problem, data_entry::kUnitsKnMpa, fileLabels(false));
        read = readAnalysisInputFile(bytes, "x.eva");
        // "1.5" is read with the point as its decimal separator despite the locale.
        cell = cellNumericValue("1.5");
        // No digit grouping, and a point as the decimal separator.
        text = generalNumberText(1234567.5);
    }
    EXPECT_NE(bytes.find(" 3000.5"), std::string::npos);
    EXPECT_NE(bytes.find(" 12345.25"), std::string::npos);
    ASSERT_EQ(read.kind, OpenOutcome::Kind::Loaded);
    EXPECT_EQ(read.problem.layers[0], (LayerCells{"3000.5", "0.35", "12345.25", "0.5"}));
    EXPECT_EQ(cell, 1.5);
    EXPECT_EQ(text, "1234567.5");
}

class InputFileOnDisk : public test_support::ScratchFolder {};

TEST_F(InputFileOnDisk, SavingReplacesTheWholeFile) {
    // The old file is over 5000 bytes, longer than the example, so any leftover tail would show in
    // the comparison.
    writeBytes("Untitled.eva", std::string(5000, 'x') + "\r\nold line\r\n");
    const WriteReport report =
        saveAnalysisInputFile(folder() / "Untitled.eva", exampleProblem(), data_entry::kUnitsKnMpa, fileLabels(false));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(readBytes("Untitled.eva"), expectedExampleFile());
    // The folder holds only the saved file: no temporary file or copy remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);  // no temporary file left
}

TEST_F(InputFileOnDisk, AFailedWriteIsReportedAndChangesNothing) {
    // A folder where the file should go makes the save fail.
    std::filesystem::create_directory(folder() / "taken.eva");
    const WriteReport overFolder =
        saveAnalysisInputFile(folder() / "taken.eva", exampleProblem(), data_entry::kUnitsKnMpa, fileLabels(false));
    EXPECT_FALSE(overFolder.ok);
    // The error text names the file that could not be written.
    EXPECT_NE(overFolder.error.find("taken.eva"), std::string::npos);
    // The folder in the way is left as it was.
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "taken.eva"));

    // A missing parent folder fails too, and the scratch folder still holds only taken.eva.
    const WriteReport noFolder = saveAnalysisInputFile(folder() / "missing" / "a.eva", exampleProblem(),
                                                       data_entry::kUnitsKnMpa, fileLabels(false));
    EXPECT_FALSE(noFolder.ok);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);
}

TEST(InputFileReader, ReadsBackWhatTheWriterWrites) {
    AnalysisProblem problem = exampleProblem();
    problem.layerCountCaption = " 3";
    problem.loadCountCaption = " 2";
    problem.pointCountCaption = " 4";
    // A comma and a blank inside the results name, and the leading blank of the principal-values
    // name, survive the round trip.
    problem.resultsName = "my road, 2.bre";
    problem.principalName = " road.san";
    problem.layers = {
        {"1.50e4", "0.5", "0.0001", "0.99"}, {"2500.25", "0.35", "12345678901234567", "0"}, {"80", "0.45", "", ""}};
    problem.loads = {{"-49", "15.5", "-1e-7", "3e20", "0", "-90"}, {"0", "0.001", "100", "-100", "-12.5", "45"}};
    problem.points = {{"1", "0", "0", "0"},
                      {"2.5", "-1.5E+3", "0.000015", "0.0001"},
                      {"3", "7", "7", "2e16"},
                      {"2", "1", "1", "1e-11"}};
    // Z 1e-11 would lie above layer 2, whose top is layer 1's thickness of 0.0001; 5 lies inside
    // layer 2.
    problem.points[3][3] = "5";
    // Every pairing of label language and unit system must read back alike.
    for (bool japanese : {false, true}) {
        for (int unitSystem : {data_entry::kUnitsKgf, data_entry::kUnitsKnMpa}) {
            const std::string bytes = analysisInputFileBytes(problem, unitSystem, fileLabels(japanese));
            // The reader takes the input name from the file name it is given, not from the file.
            const OpenOutcome read = readAnalysisInputFile(bytes, "road.eva");
            ASSERT_EQ(read.kind, OpenOutcome::Kind::Loaded) << "refused with " << read.refusal.messageId;
            const AnalysisProblem& got = read.problem;
            // Counts come back as captions with a leading blank.
            EXPECT_EQ(got.layerCountCaption, " 3");
            EXPECT_EQ(got.loadCountCaption, " 2");
            EXPECT_EQ(got.pointCountCaption, " 4");
            EXPECT_EQ(got.inputName, "road.eva");
            EXPECT_EQ(got.resultsName, "my road, 2.bre");
            EXPECT_EQ(got.principalName, " road.san");
            // Texts come back in the writer's number form: 1.50e4 as 15000, and 12345678901234567
            // rounded to 15 significant digits as 1.23456789012346E+16.
            const std::vector<LayerCells> layers = {{"15000", "0.5", "0.0001", "0.99"},
                                                    {"2500.25", "0.35", "1.23456789012346E+16", "0"},
                                                    {"80", "0.45", "", ""}};
            EXPECT_EQ(got.layers, layers);
            // -1e-7 comes back as -1E-07 and 3e20 as 3E+20.
            const std::vector<LoadCells> loads = {{"-49", "15.5", "-1E-07", "3E+20", "0", "-90"},
                                                  {"0", "0.001", "100", "-100", "-12.5", "45"}};
            EXPECT_EQ(got.loads, loads);
            // The layer cell 2.5 comes back as layer 2, -1.5E+3 as -1500, 0.000015 as 1.5E-05
            // while 0.0001 stays as it is, and 2e16 as 2E+16.
            const std::vector<PointCells> points = {{"1", "0", "0", "0"},
                                                    {"2", "-1500", "1.5E-05", "0.0001"},
                                                    {"3", "7", "7", "2E+16"},
                                                    {"2", "1", "1", "5"}};
            EXPECT_EQ(got.points, points);
            // What was read is written again unchanged.
            EXPECT_EQ(analysisInputFileBytes(got, unitSystem, fileLabels(japanese)), bytes);
        }
    }
}

TEST(InputFileReader, AcceptsLineFeedsAndCountsSpreadOverLines) {
    std::string bytes = expectedExampleFile();
    std::string lf;
    // Drops every CR, leaving LF line ends only.
    for (char c : bytes) {
        if (c != '\r') lf += c;
    }
    EXPECT_EQ(readAnalysisInputFile(lf, "a.eva").kind, OpenOutcome::Kind::Loaded);
    std::vector<std::string> lines = crlfLines(bytes);
    // The counts are read as values rather than by column: a comma and a line break between them
    // are accepted.
    lines[5] = "2,";  // counts separated by a comma and running on over two lines
    lines.insert(lines.begin() + 6, " 1   1");
    const OpenOutcome spread = readAnalysisInputFile(joinLines(lines), "a.eva");
    ASSERT_EQ(spread.kind, OpenOutcome::Kind::Loaded);
    // The caption is rebuilt in the window's form, " 1", from the count on the inserted line.
    EXPECT_EQ(spread.problem.pointCountCaption, " 1");
}

struct FileCase {
    const char* what;
    std::size_t line;  // 0-based line of the example file to replace
    std::string text;
    OpenOutcome::Kind kind;
    int messageId;
    // In the table below it is false for the two empty names and true for every other refusal.
    bool focusToQuit;
};

TEST(InputFileReader, RefusesBadFilesWithTheirMessagesInOrder) {
    using Kind = OpenOutcome::Kind;
    // A layer-1 row without its slip rate, which each case appends.
    const std::string layerRow = blanks(9) + "3000" + blanks(13) + "0.35" + blanks(15) + "10" + blanks(15);
    // The cells between a point's layer number and its Z: X and Y, both 0.
    const std::string pointRow = blanks(15) + "0" + blanks(12) + "0" + blanks(12);
    // Only a results name with one dot and a lower-case .bre loads: road.BRE, road and a.b.bre are
    // refused, and the principal-values name may not end in .bre. 48 r's and .bre make 52 bytes,
    // over 50. A point 5e-11 above the surface still loads; 0.001 above does not.
    const FileCase cases[] = {
        {"the example", 99, "", Kind::Loaded, 0, false},
        {"results name road.BRE", 1, "road.BRE", Kind::Refused, text::kOutputFileError, true},
        {"results name without a dot", 1, "road", Kind::Refused, text::kOutputFileError, true},
        {"results name a.b.bre", 1, "a.b.bre", Kind::Refused, text::kOutputFileError, true},
        {"results name road.bre", 1, "road.bre", Kind::Loaded, 0, false},
        {"empty results name", 1, "", Kind::Refused, text::kOutputFileError, false},
        {"empty principal-values name", 2, "", Kind::Refused, text::kOutputFileError, false},
        {"principal-values name with .bre", 2, "x.bre", Kind::Refused, text::kOutputFileError, true},
        {"results name leading out of the folder", 1, "../up.bre", Kind::Refused, text::kOutputFileError, true},
        {"results name beyond 50 bytes", 1, std::string(48, 'r') + ".bre", Kind::Refused, text::kOutputFileError, true},
        {"results name with a tab", 1, "road\t1.bre", Kind::Refused, text::kOutputFileError, true},
        {"principal-values name with a lone CR", 2, "road\r1.san", Kind::Refused, text::kOutputFileError, true},
        {"name checked before the counts", 1, "road", Kind::Refused, text::kOutputFileError, true},
        {"count 0", 5, "  0         1          1", Kind::Refused, entry_text::kInitialSettingError, true},
        {"negative count", 5, "  2        -1          1", Kind::Refused, entry_text::kInitialSettingError, true},
        {"slip rate 0.99", 9, layerRow + "0.99", Kind::Loaded, 0, false},
        {"slip rate 0.995", 9, layerRow + "0.995", Kind::Refused, entry_text::kLayerPropertiesError, true},
        {"bottom modulus 0", 10, "0 0.4", Kind::Refused, entry_text::kLayerPropertiesError, true},
        {"value beyond a double", 9, layerRow + "1e999", Kind::Refused, entry_text::kLayerPropertiesError, true},
        {"radius 0", 14, "49 0 0 0 0 0", Kind::Refused, entry_text::kLoadError, true},
        {"P and Q 0", 14, "0 15 0 0 0 0", Kind::Refused, entry_text::kLoadError, true},
        {"load centre beyond a double", 14, "49 15 1e999 0 0 0", Kind::Refused, entry_text::kLoadError, true},
        {"layer number 0", 18, "    0" + pointRow + "0", Kind::Refused, text::kMeasurementPointError, true},
        {"layer number above n", 18, "    3" + pointRow + "50", Kind::Refused, text::kMeasurementPointError, true},
        {"point just above the surface", 18, "    1" + pointRow + "-0.00000000005", Kind::Loaded, 0, false},
        {"point above the surface", 18, "    1" + pointRow + "-0.001", Kind::Refused, text::kMeasurementPointError,
         true},
        {"point below its layer", 18, "    1" + pointRow + "10.5", Kind::Refused, text::kMeasurementPointError, true},
        {"point in the bottom layer beyond a double", 18, "    2" + pointRow + "1e999", Kind::Refused,
         text::kMeasurementPointError, true},
    };
    for (const FileCase& c : cases) {
        std::vector<std::string> lines = crlfLines(expectedExampleFile());
        // An index beyond the file leaves it unchanged.
        if (c.line < lines.size()) lines[c.line] = c.text;
        const OpenOutcome outcome = readAnalysisInputFile(joinLines(lines), "x.eva");
        EXPECT_EQ(outcome.kind, c.kind) << c.what;
        // Refusal and focus are compared only when both sides refused; a mismatch of kinds is
        // already reported above.
        if (c.kind == Kind::Refused && outcome.kind == Kind::Refused) {
            EXPECT_EQ(outcome.refusal, (MessagePair{c.messageId, entry_text::kAnalysisStopped})) << c.what;
            EXPECT_EQ(outcome.focusToQuit, c.focusToQuit) << c.what;
        }
    }
}

// Failed, unlike Refused, means the file could not be read into a problem at all.
TEST(InputFileReader, EveryFailedReadSaysWhereAndWhy) {
    // Each failure names the line, what the field belongs to and what was wrong with it, and loads nothing.
    const std::string pointRow = blanks(15) + "0" + blanks(12) + "0" + blanks(12);
    const std::string example = expectedExampleFile();
    std::vector<std::string> cutLoad = crlfLines(example);
    cutLoad.resize(15);
    cutLoad[14] = "49 15 0";
    struct Case {
        const char* what;
        std::string bytes;
        const char* detail;  // the message's second line, in English
    };
    // A copy of the example with one 0-based line replaced.
    const auto replaced = [&example](std::size_t line, const std::string& text) {
        std::vector<std::string> lines = crlfLines(example);
        lines[line] = text;
        return joinLines(lines);
    };
    // Counts are bounded by what the window holds, 100 layers and 10000 points, must be whole
    // numbers and must fit in 16 bits, -32768 to 32767. Line numbers in the messages are 1-based.
    const Case cases[] = {
        {"101 layers", replaced(5, "101         1          1"),
         "LINE 6 (LAYER COUNT): \"101\" IS MORE THAN THE WINDOW HOLDS (AT MOST 100)."},
        {"10001 points", replaced(5, "  2         1      10001"),
         "LINE 6 (POINT COUNT): \"10001\" IS MORE THAN THE WINDOW HOLDS (AT MOST 10000)."},
        {"a fractional count", replaced(5, "  2       1.5          1"),
         "LINE 6 (LOAD COUNT): \"1.5\" IS NOT A WHOLE NUMBER."},
        {"a count that is not a number", replaced(5, "  2         x          1"),
         "LINE 6 (LOAD COUNT): \"x\" IS NOT A NUMBER."},
        {"a count beyond 16 bits", replaced(5, "  2         1      -40000"),
         "LINE 6 (POINT COUNT): \"-40000\" IS OUTSIDE THE RANGE -32768 TO 32767."},
        {"a modulus edited by hand", replaced(9, "3o00 0.35 10 0"), "LINE 10 (LAYER 1): \"3o00\" IS NOT A NUMBER."},
        {"a layer number beyond 16 bits", replaced(18, "40000" + pointRow + "5"),
         "LINE 19 (POINT 1): \"40000\" IS OUTSIDE THE RANGE -32768 TO 32767."},
        {"cut in the load row", joinLines(cutLoad), "LINE 15 (LOAD 1): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"cut after the counts", example.substr(0, example.find("\r\n\r\nLAYER PROPERTIES") + 2),
         "LINE 7 (LABEL LINE): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"3 points counted, 1 held", replaced(5, "  2         1          3"),
         "LINE 20 (POINT 2): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"3 points counted, 1 held, its line without its line end",
         replaced(5, "  2         1          3").substr(0, example.size() - 2),
         "LINE 20 (POINT 2): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"3 points counted, 1 held, empty lines after it", replaced(5, "  2         1          3") + "\r\n  \r\n",
         "LINE 20 (POINT 2): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
        {"a point row cut before its Z", example.substr(0, example.rfind('5')),
         "LINE 19 (POINT 1): THE FILE ENDS BEFORE ITS DATA ARE COMPLETE."},
    };
    for (const Case& c : cases) {
        const OpenOutcome outcome = readAnalysisInputFile(c.bytes, "x.eva");
        // Every case must end as Failed with neither layers nor loads.
        EXPECT_EQ(outcome.kind, OpenOutcome::Kind::Failed) << c.what;
        EXPECT_TRUE(outcome.problem.layers.empty() && outcome.problem.loads.empty()) << c.what;
        // The message opens with the file name and gives the place and the reason on its second
        // line.
        EXPECT_EQ(readFailureText(outcome.failure, "x.eva", Language::English),
                  std::string("THE INPUT FILE COULD NOT BE READ: x.eva\n") + c.detail)
            << c.what;
    }
    // The same in Japanese.
    const OpenOutcome handEdited = readAnalysisInputFile(replaced(9, "3o00 0.35 10 0"), "道路.eva");
    EXPECT_EQ(readFailureText(handEdited.failure, "道路.eva", Language::Japanese),
              "入力ファイルを読み込めませんでした：道路.eva\n10行目（層 1）：「3o00」は数値ではありません。");
    const OpenOutcome cut = readAnalysisInputFile(replaced(5, "  2         1          3"), "x.eva");
    EXPECT_EQ(
        readFailureText(cut.failure, "x.eva", Language::Japanese),
        "入力ファイルを読み込めませんでした：x.eva\n20行目（着目点 2）：データの途中でファイルが終わっています。");
}

// A file edited by hand that the window reads alike but the solver reads otherwise (the window reads label
// and empty lines by position, the solver absorbs empty lines in its label reads and starts each record on
// a line of its own) is refused where the two readings part; files the two read alike still load.
TEST(InputFileReader, RefusesAFileTheSolverWouldReadOtherwise) {
    // Three layers, two loads and six points as SAVE DATA writes them: the labels are lines 1, 5, 8 and 9,
    // 14 and 15, 19 and 20; the empty lines 4, 7, 13 and 18.
    const std::optional<std::string> pair = readFileBytes(TORVI_FIXTURES_DIR "/two-loads/pair.eva");
    ASSERT_TRUE(pair);
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        void (*edit)(Lines&);
        const char* detail;  // the message's second line, in English; nullptr: the file loads
    };
    // Erased and inserted indices are 0-based, one less than the line numbers in the messages.
    const Case cases[] = {
        {"as written", [](Lines&) {}, nullptr},
        {"the empty line before the point label deleted and a seventh point appended",
         [](Lines& l) {
             l.erase(l.begin() + 17);
             l.push_back("    3              10            0           60");
         },
         "LINE 21 (POINT 1): THE SOLVER WOULD TAKE IT FROM LINE 20."},
        {"the results name after a comma in line 1, line 2 deleted",
         [](Lines& l) {
             l[0] = "OUTPUT FILENAME,pair.bre";
             l.erase(l.begin() + 1);
         },
         "LINE 1 (RESULT FILE NAMES): THE SOLVER WOULD TAKE IT FROM LINE 2."},
        {"an extra empty line before the layer label, the layer header deleted",
         [](Lines& l) {
             l.erase(l.begin() + 8);
             l.insert(l.begin() + 6, "");
         },
         "LINE 10 (LAYER 1): THE SOLVER WOULD TAKE IT FROM LINE 11."},
        {"a layer row holding the first value of the next",
         [](Lines& l) {
             l[9] += " 300";
             l[10] = "0.4 25 0.3";
         },
         "LINE 10 (LAYER 2): THE SOLVER WOULD TAKE IT FROM LINES 11 TO 12."},
        {"the last two points on one line",
         [](Lines& l) {
             l[24] += l[25];
             l.pop_back();
         },
         "LINE 25 (POINT 6): THE SOLVER WOULD REACH THE END OF THE FILE BEFORE IT HAS READ IT."},
        {"a count written 6.0", [](Lines& l) { l[5] = "  3         2        6.0"; },
         "LINE 6 (POINT COUNT): \"6.0\" IS NOT A WHOLE NUMBER TO THE SOLVER."},
        {"a layer number written 1e0", [](Lines& l) { l[20] = "1e0 0 0 0"; },
         "LINE 21 (POINT 1): \"1e0\" IS NOT A WHOLE NUMBER TO THE SOLVER."},
        {"other words on every label line",
         [](Lines& l) {
             // Label lines may hold any text, a quoted one or one opening with a slash among them,
             // and the file still loads.
             for (const auto& [line, text] : {std::pair{0, "Names of the results"},
                                              {4, "n m p"},
                                              {7, "Layers:"},
                                              {8, "E mu h s"},
                                              {13, "'Loads in kN'"},
                                              {14, "P a x y Q angle"},
                                              {18, "Points"},
                                              {19, "/ L x y z"}})
                 l[static_cast<std::size_t>(line)] = text;
         },
         nullptr},
        {"the empty line before the point label deleted and a comma after the label",
         [](Lines& l) {
             l.erase(l.begin() + 17);
             l[17] += ",";
         },
         nullptr},
        {"the empty line before the load label moved under the load header",
         [](Lines& l) {
             // The load block keeps its line count, so every later line stays where it was.
             l.erase(l.begin() + 12);
             l.insert(l.begin() + 14, "");
         },
         nullptr},
        {"a line of blanks between two layer rows", [](Lines& l) { l.insert(l.begin() + 10, "   \t "); }, nullptr},
    };
    for (const Case& c : cases) {
        // Names the case in every failure reported in this iteration.
        SCOPED_TRACE(c.what);
        Lines lines = crlfLines(*pair);
        c.edit(lines);
        const OpenOutcome outcome = readAnalysisInputFile(joinLines(lines), "pair.eva");
        // A nullptr detail means the file must load; the failure text is printed if it does not.
        if (!c.detail) {
            EXPECT_EQ(outcome.kind, OpenOutcome::Kind::Loaded)
                << readFailureText(outcome.failure, "pair.eva", Language::English);
            continue;
        }
        EXPECT_EQ(outcome.kind, OpenOutcome::Kind::Failed);
        // A failed file loads neither layers nor points.
        EXPECT_TRUE(outcome.problem.layers.empty() && outcome.problem.points.empty());
        EXPECT_EQ(readFailureText(outcome.failure, "pair.eva", Language::English),
                  std::string("THE INPUT FILE COULD NOT BE READ: pair.eva\n") + c.detail);
    }
    // The same in Japanese.
    Lines lines = crlfLines(*pair);
    // Case 1, the shifted point block, again in Japanese.
    cases[1].edit(lines);
    const OpenOutcome shifted = readAnalysisInputFile(joinLines(lines), "pair.eva");
    EXPECT_EQ(
        readFailureText(shifted.failure, "pair.eva", Language::Japanese),
        "入力ファイルを読み込めませんでした：pair.eva\n21行目（着目点 1）：解析プログラムはこれを20行目から読みます。");
    // Case 4, the layer row holding the next layer's first value; the assignment restores the
    // unedited lines before the edit.
    cases[4].edit(lines = crlfLines(*pair));
    EXPECT_EQ(
        readFailureText(readAnalysisInputFile(joinLines(lines), "pair.eva").failure, "pair.eva", Language::Japanese),
        "入力ファイルを読み込めませんでした：pair.eva\n10行目（層 "
        "2）：解析プログラムはこれを11行目から12行目にかけて読みます。");
}

TEST(InputFileReader, FirstBadLayerEndsTheReading) {
    // A bad first layer is refused although the file is cut off later.
    std::vector<std::string> lines = crlfLines(expectedExampleFile());
    // A zero modulus for layer 1.
    lines[9] = "0 0.35 10 0";
    lines.resize(11);
    const OpenOutcome outcome = readAnalysisInputFile(joinLines(lines), "x.eva");
    EXPECT_EQ(outcome.kind, OpenOutcome::Kind::Refused);
    EXPECT_EQ(outcome.refusal.messageId, entry_text::kLayerPropertiesError);
}

TEST(InputFileReader, PointsAreCheckedOnlyAfterAllAreRead) {
    std::vector<std::string> lines = crlfLines(expectedExampleFile());
    // Two points counted, so the reader needs a second point row that is not there.
    lines[5] = "2 1 2";
    lines[18] = "0 0 0 5";  // a bad first point, then the file ends before the second
    const OpenOutcome outcome = readAnalysisInputFile(joinLines(lines), "x.eva");
    // The read failure at point 2 wins over point 1's layer number 0, since points are checked
    // only once all are read.
    EXPECT_EQ(outcome.kind, OpenOutcome::Kind::Failed);
    EXPECT_EQ(outcome.failure.problem, ReadProblem::EndsEarly);
    // The failure's index is the 1-based point number.
    EXPECT_EQ(outcome.failure.index, 2);
}

class ChosenFile : public test_support::ScratchFolder {};

TEST_F(ChosenFile, MustLieInTheWorkingFolderAndHoldSomething) {
    std::filesystem::create_directories(folder() / "work");
    std::filesystem::create_directories(folder() / "other");
    writeBytes("work/a.eva", expectedExampleFile());
    writeBytes("other/a.eva", expectedExampleFile());
    writeBytes("work/empty.eva", "");
    std::filesystem::create_directory_symlink(folder() / "work", folder() / "link");

    // A trailing slash, a symbolic link to the folder and . or .. components all leave the file
    // inside the working folder.
    EXPECT_EQ(chosenFileRefusal(folder() / "work" / "a.eva", folder() / "work"), 0);
    EXPECT_EQ(chosenFileRefusal(folder() / "work" / "a.eva", folder() / "work/"), 0);
    EXPECT_EQ(chosenFileRefusal(folder() / "link" / "a.eva", folder() / "work"), 0);
    EXPECT_EQ(chosenFileRefusal(folder() / "work" / "." / "a.eva", folder() / "other" / ".." / "work"), 0);
    EXPECT_EQ(chosenFileRefusal(folder() / "other" / "a.eva", folder() / "work"),
              entry_text::kUseDataFromDesignatedFolder);
    // A folder name differing only in case counts as another folder.
    EXPECT_EQ(chosenFileRefusal(folder() / "other" / "a.eva", folder() / "Work"),
              entry_text::kUseDataFromDesignatedFolder);
    // A missing file and an empty file get the same message.
    EXPECT_EQ(chosenFileRefusal(folder() / "work" / "none.eva", folder() / "work"),
              entry_text::kInputFileMissingOrEmpty);
    EXPECT_EQ(chosenFileRefusal(folder() / "work" / "empty.eva", folder() / "work"),
              entry_text::kInputFileMissingOrEmpty);

    // openInputFile reads the chosen file with the given reader and sets the input name from the
    // file's name.
    const OpenOutcome opened = data_entry::openInputFile(folder() / "work" / "a.eva", readAnalysisInputFile);
    ASSERT_EQ(opened.kind, OpenOutcome::Kind::Loaded);
    EXPECT_EQ(opened.problem.inputName, "a.eva");
}

TEST_F(ChosenFile, AFileLargerThanAnyProblemIsRefusedUnreadAndOneThatCannotBeReadSaysWhy) {
    // 2 MiB of empty lines: refused by its size. A folder in the file's place: the system's reason.
    writeBytes("huge.eva", std::string(2u << 20, '\n'));
    const OpenOutcome huge = data_entry::openInputFile(folder() / "huge.eva", readAnalysisInputFile);
    EXPECT_EQ(huge.kind, OpenOutcome::Kind::Failed);
    // Refused by its size alone, without being parsed.
    EXPECT_EQ(huge.failure.problem, ReadProblem::TooLarge);
    EXPECT_EQ(huge.failure.size, 2u << 20);
    EXPECT_EQ(
        readFailureText(huge.failure, "huge.eva", Language::English),
        "THE INPUT FILE COULD NOT BE READ: huge.eva\nTHE FILE IS TOO LARGE (2097152 BYTES): AN INPUT FILE HOLDS AT "
        "MOST 1048576 BYTES.");
    // The largest file the window writes (100 layers, 100 loads, 10000 points) is read.
    AnalysisProblem largest = exampleProblem();
    largest.layerCountCaption = " 100";
    largest.loadCountCaption = " 100";
    largest.pointCountCaption = " 10000";
    // Every number is the 22-character text -1.23456789012345E-300, and both output names fill 46
    // + 4 = 50 bytes.
    largest.layers.assign(99, {"-1.23456789012345E-300", "0.5", "1.23456789012345E-300", "0"});
    largest.layers.push_back({"-1.23456789012345E-300", "0.5", "", ""});
    largest.loads.assign(100, {"-1.23456789012345E-300", "-1.23456789012345E-300", "-1.23456789012345E-300",
                               "-1.23456789012345E-300", "-1.23456789012345E-300", "-1.23456789012345E-300"});
    largest.points.assign(10000, {"100", "-1.23456789012345E-300", "-1.23456789012345E-300", "1.23456789012345E-300"});
    largest.resultsName = std::string(46, 'r') + ".bre";
    largest.principalName = std::string(46, 'p') + ".san";
    const std::string bytes = analysisInputFileBytes(largest, data_entry::kUnitsKgf, fileLabels(true));
    // Even this file stays under the size limit.
    EXPECT_LT(bytes.size(), kMaxInputFileBytes);
    writeBytes("largest.eva", bytes);
    const OpenOutcome read = data_entry::openInputFile(folder() / "largest.eva", readAnalysisInputFile);
    // Any outcome but Failed passes, so these values need not pass the later checks.
    EXPECT_NE(read.kind, OpenOutcome::Kind::Failed) << readFailureText(read.failure, "largest.eva", Language::English);

    // A folder named like an input file cannot be read, and the message passes on the system's own
    // reason.
    std::filesystem::create_directories(folder() / "folder.eva");
    const OpenOutcome folderRead = data_entry::openInputFile(folder() / "folder.eva", readAnalysisInputFile);
    EXPECT_EQ(folderRead.kind, OpenOutcome::Kind::Failed);
    EXPECT_EQ(folderRead.failure.problem, ReadProblem::CannotRead);
    EXPECT_EQ(readFailureText(folderRead.failure, "folder.eva", Language::English),
              "THE INPUT FILE COULD NOT BE READ: folder.eva\nTHE SYSTEM REPORTS: Is a directory");
}

}  // namespace
}  // namespace torvi::analysis
