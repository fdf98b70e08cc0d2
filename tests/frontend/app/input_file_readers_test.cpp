// OPEN FILE's field reading (data_entry::InputFieldReader) as both readers use it, one table run for the
// analysis input file and the graphics input file: a file cut after any of its bytes, and numbers whose
// cells would round past the largest double.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "frontend/analysis/analysis_input_file_reader.h"
#include "frontend/analysis/analysis_input_file_writer.h"
#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/graphics/data_window/graphics_input_file_reader.h"
#include "frontend/graphics/data_window/graphics_input_file_writer.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "tests/frontend/analysis/analysis_test_support.h"
#include "tests/frontend/analysis/example_problem.h"
#include "tests/frontend/graphics/data_window/graphics_example.h"

namespace torvi {
namespace {

using data_entry::InputFileOpening;
using data_entry::Language;
using data_entry::readFailureText;
using Kind = InputFileOpening::Kind;
using test::joinLines;

// What a reading gave, whatever the file kind.
struct Reading {
    InputFileOpening opening;
    bool loadedNothing = true;
    std::string modulusCell;  // layer 1's modulus
    std::string lastCell;     // the cell of the file's last value
    std::string savedAgain;   // the file SAVE DATA writes from what was read (English, unit system 3)
};

// A reader with a file of its kind: layer 1's modulus, load 1's X and angle as given, the last value of the
// file 135, and the lines of layer 1 and load 1.
struct ReaderRow {
    const char* what;
    std::function<std::string(const std::string& modulus, const std::string& x, const std::string& angle)> file;
    std::size_t layerLine, loadLine;
    std::function<Reading(std::string_view)> read;
    int refusalOfFirstDigit;  // the file cut after the first digit of its last value: 0, it loads
};

// The analysis input file's last value is the depth 135 of a point in layer 2, which lies below a depth
// of 10: cut to "1" the point lies above its layer and is refused.
std::string analysisFile(const std::string& modulus, const std::string& x, const std::string& angle) {
    std::vector<std::string> lines = test::crlfLines(analysis::test_support::expectedExampleFile());
    lines[9] = modulus + " 0.35 10 0";
    lines[14] = "49 15 " + x + " 0 0 " + angle;
    lines[18] = "    2               0            0          135";
    return joinLines(lines);
}

Reading analysisReading(std::string_view bytes) {
    const analysis::OpenOutcome read = analysis::readAnalysisInputFile(bytes, "x.eva");
    Reading r;
    r.opening = read;
    r.loadedNothing = read.problem.layers.empty() && read.problem.points.empty();
    if (read.kind != Kind::Loaded) return r;
    r.modulusCell = read.problem.layers[0][0];
    r.lastCell = read.problem.points[0][3];
    r.savedAgain = analysis::analysisInputFileBytes(read.problem, data_entry::kUnitsKnMpa,
                                                    analysis::test_support::fileLabels(false));
    return r;
}

// The graphics input file's last value is the angle of its only load.
std::string graphicsFile(const std::string& modulus, const std::string& x, const std::string& angle) {
    return joinLines({"LAYERS  LOADS", "2 1", "", "LAYER PROPERTIES", "header", modulus + " 0.35 15 0", "100 0.45", "",
                      "LOAD POINT", "header", "49 15 " + x + " 0 0 " + angle});
}

Reading graphicsReading(std::string_view bytes) {
    const graphics::GraphicsOpenOutcome read = graphics::readGraphicsInputFile(bytes, "x.ven");
    Reading r;
    r.opening = read;
    r.loadedNothing = read.problem.layerRows.empty() && read.problem.loadRows.empty();
    if (read.kind != Kind::Loaded) return r;
    r.modulusCell = read.problem.layerRows[0][0];
    r.lastCell = read.problem.loadRows[0][5];
    r.savedAgain = graphics::graphicsInputFileBytes(read.problem, data_entry::kUnitsKnMpa,
                                                    graphics::test_support::tableTexts(false));
    return r;
}

const ReaderRow kReaders[] = {
    {"analysis input file", analysisFile, 10, 15, analysisReading, analysis::text::kMeasurementPointError},
    {"graphics input file", graphicsFile, 6, 11, graphicsReading, 0},
};

TEST(OpenFileReaders, TheEndOfTheFileEndsTheLastValue) {
    // Cut after any of its bytes: the file does not load until the cut keeps a digit of its last value
    // 135; from there the value is read as the cut left it (1, 13, 135), with or without the line end
    // after it.
    for (const ReaderRow& reader : kReaders) {
        SCOPED_TRACE(reader.what);
        const std::string bytes = reader.file("3000", "0", "135");
        const std::size_t lastValue = bytes.rfind("135");
        for (std::size_t size = 0; size <= bytes.size(); ++size) {
            const Reading read = reader.read(std::string_view(bytes).substr(0, size));
            if (size <= lastValue) {
                EXPECT_NE(read.opening.kind, Kind::Loaded) << size;
            } else if (size == lastValue + 1 && reader.refusalOfFirstDigit != 0) {
                EXPECT_EQ(read.opening.kind, Kind::Refused) << size;
                EXPECT_EQ(read.opening.refusal.messageId, reader.refusalOfFirstDigit) << size;
            } else {
                ASSERT_EQ(read.opening.kind, Kind::Loaded)
                    << size << ": " << readFailureText(read.opening.failure, "x", Language::English);
                EXPECT_EQ(read.lastCell, bytes.substr(lastValue, std::min<std::size_t>(size - lastValue, 3))) << size;
            }
        }
    }
}

// A number at the edge of the double range is taken only when the 15 digits of its cell read back as a
// finite number: 1.7976931348623157e308 would show as 1.79769313486232E+308, which is beyond the largest,
// and be saved again as "Infinity".
TEST(OpenFileReaders, NumbersWhoseCellsRoundPastTheLargestDoubleAreRefused) {
    const std::string tooLarge = " IS TOO LARGE: ROUNDED TO THE 15 DIGITS OF A CELL IT EXCEEDS THE LARGEST NUMBER.";
    struct Case {
        const char* what;
        std::string modulus, x, angle;
        const char* part;   // Failed: what the message names (its line is that of layer 1 or load 1)
        const char* field;  // Failed: the field; Loaded: the modulus cell
    } const cases[] = {
        {"the largest double as a modulus", "1.7976931348623157e308", "0", "0", "LAYER 1", "1.7976931348623157e308"},
        {"its negative as a load's X", "3000", "-1.7976931348623157D+308", "0", "LOAD 1", "-1.7976931348623157D+308"},
        {"its negative as a load's angle", "3000", "0", "-1.7976931348623157e308", "LOAD 1", "-1.7976931348623157e308"},
        {"14 digits of it", "1.7976931348623e308", "0", "0", nullptr, "1.7976931348623E+308"},
        {"1e308", "1e308", "0", "0", nullptr, "1E+308"},
    };
    for (const ReaderRow& reader : kReaders) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.what) + ", " + c.what);
            const Reading read = reader.read(reader.file(c.modulus, c.x, c.angle));
            if (!c.part) {
                ASSERT_EQ(read.opening.kind, Kind::Loaded)
                    << readFailureText(read.opening.failure, "x", Language::English);
                EXPECT_EQ(read.modulusCell, c.field);
                EXPECT_TRUE(std::isfinite(cellNumericValue(read.modulusCell)));
                EXPECT_EQ(read.savedAgain.find("Infinity"), std::string::npos) << read.savedAgain;
                EXPECT_NE(read.savedAgain.find(c.field), std::string::npos) << read.savedAgain;
                continue;
            }
            EXPECT_EQ(read.opening.kind, Kind::Failed);
            EXPECT_TRUE(read.loadedNothing);
            EXPECT_EQ(read.opening.failure.problem, data_entry::ReadProblem::RoundsPastLargest);
            const std::size_t line = std::string(c.part) == "LAYER 1" ? reader.layerLine : reader.loadLine;
            EXPECT_EQ(readFailureText(read.opening.failure, "x", Language::English),
                      "THE INPUT FILE COULD NOT BE READ: x\nLINE " + std::to_string(line) + " (" + c.part + "): \"" +
                          c.field + "\"" + tooLarge);
        }
        // The same in Japanese.
        const Reading read = reader.read(reader.file("1.7976931348623157e308", "0", "0"));
        EXPECT_EQ(readFailureText(read.opening.failure, "x", Language::Japanese),
                  "入力ファイルを読み込めませんでした：x\n" + std::to_string(reader.layerLine) +
                      "行目（層 1）：「1.7976931348623157e308」は大きすぎます。"
                      "セルの15桁に丸めると扱える最大の数を超えます。")
            << reader.what;
    }
}

}  // namespace
}  // namespace torvi
