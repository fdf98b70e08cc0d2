// START ANALYSIS up to the solver run: the grid file "TORVI_PX.EVA" against golden files, the position
// box's texts, and every way the run stops before it (a position, loads or layers beyond the grid's
// reach, layer undecided, too many points, beyond the plot capacity, a refused point, a file that cannot
// be written), and the file read as the grid solver reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/graphics/run_test_support.h"
#include "frontend/graphics/section/section_points.h"
#include "frontend/graphics/section/section_reach.h"
#include "frontend/graphics/section/section_start.h"
#include "protocol/analysis_input_records.h"

namespace torvi::graphics {
namespace {

using namespace run_test_support;

// Each test runs startSectionAnalysis in its own scratch folder; grid and asked belong to the
// fixture, so successive start calls within one test update the same SectionGrid and add to the
// same list of asked layers.
class SectionStartTest : public ScratchFolder {
protected:
    SectionStartReport start(SectionKind kind, const GraphicsDataView& data, const std::string& position,
                             bool japanese = false, int unitSystem = 1, std::vector<bool> answers = {}) {
        // The request carries the window texts of the chosen language and the scratch folder in
        // which TORVI_PX.EVA is then read back.
        SectionStartRequest request;
        request.kind = kind;
        request.data = data;
        request.positionText = position;
        request.unitSystem = unitSystem;
        request.texts = windowTexts(japanese);
        request.workingFolder = folder();
        // Every layer asked about is recorded; the nth question gets the nth answer, and any
        // question beyond the list gets No.
        request.askLayer = [this, answers](int layer, LayerQuestion) {
            asked.push_back(layer);
            return asked.size() <= answers.size() && answers[asked.size() - 1];
        };
        // The grid is filled in place, and the report's outcome tells where the run stopped.
        return startSectionAnalysis(grid, request);
    }
    std::string golden(const std::string& name) const {
        // The golden file is read in binary so the CRLF line ends compare byte for byte; a missing
        // golden file reads as empty and fails the comparison.
        std::ifstream in(std::string(TORVI_FIXTURES_DIR) + "/section-files/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    SectionGrid grid;
    std::vector<int> asked;
};

// One 15 cm layer over a subgrade and a single 5000 load of radius 15 at the origin.
const GraphicsDataView kTwoLayersOneLoad =
    dataView({{"3000", "0.35", "15", "0"}, {"500", "0.4", "", ""}}, {{"5000", "15", "0", "0", "0", "0"}});

TEST_F(SectionStartTest, PlanSectionFileMatchesGolden) {
    // Depth 5 lies inside layer 1, so the run needs no answer.
    ASSERT_EQ(start(SectionKind::Plan, kTwoLayersOneLoad, "5").outcome, SectionStartOutcome::Ready);
    const std::string bytes = readBytes("TORVI_PX.EVA");
    EXPECT_EQ(bytes, golden("plan-english-units1.EVA"));
    const std::vector<std::string> lines = crlfLines(bytes);
    // There are 17 header lines, then one line per grid point: 25 X by 25 Y coordinates make 625.
    ASSERT_EQ(lines.size(), 17u + 625u);
    EXPECT_EQ(lines[1], "TORVI_PX.BRE");
    EXPECT_EQ(lines[2], "");
    // The counts line holds layer count 2, load count 1 and 625 points.
    EXPECT_EQ(lines[4], "  2         1        625");
    // A point line holds its layer, X, Y and depth; Y stays at -35 while X steps, and the second X
    // of -31.6667 is written as -31.67.
    EXPECT_EQ(lines[17], "    1             -35          -35            5");
    EXPECT_EQ(lines[18], "    1          -31.67          -35            5");
    EXPECT_EQ(grid.Kind, SectionKind::Plan);
    EXPECT_EQ(grid.LayerCount, 2);
    EXPECT_EQ(grid.LayerOfInterest, std::optional<std::int16_t>(1));
    EXPECT_EQ(grid.ColumnCount, 25);
    EXPECT_EQ(grid.RowCount, 25);
    EXPECT_EQ(grid.GridPointCount, 625);
}

TEST_F(SectionStartTest, JapaneseFileDiffersOnlyInItsLabelLines) {
    ASSERT_EQ(start(SectionKind::Plan, kTwoLayersOneLoad, "5", true).outcome, SectionStartOutcome::Ready);
    const std::vector<std::string> japanese = crlfLines(readBytes("TORVI_PX.EVA"));
    const std::vector<std::string> english = crlfLines(golden("plan-english-units1.EVA"));
    ASSERT_EQ(japanese.size(), english.size());
    std::vector<std::size_t> differing;
    // Lines are compared one for one, and the numbers of those that differ are kept counting from
    // 1.
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (japanese[i] != english[i]) differing.push_back(i + 1);
    }
    EXPECT_EQ(differing, (std::vector<std::size_t>{1, 4, 7, 8, 12, 13, 16, 17}));
}

TEST_F(SectionStartTest, VerticalSectionFileMatchesGolden) {
    // Three layers of 5, 10 and 20 cm over a subgrade, with the load at Y 4 and the section at Y
    // 7.5, under unit system 3.
    const GraphicsDataView data = layered({"5", "10", "20"}, {oneLoad("0", "4")});
    ASSERT_EQ(start(SectionKind::Vertical, data, "7.5", false, 3).outcome, SectionStartOutcome::Ready);
    const std::string bytes = readBytes("TORVI_PX.EVA");
    EXPECT_EQ(bytes, golden("vertical-english-units3.EVA"));
    const std::vector<std::string> lines = crlfLines(bytes);
    EXPECT_EQ(lines[4], "  4       1        700");  // the load count 8 wide
    EXPECT_EQ(grid.GridPointCount, 700);
    // Four layers of seven depths give 28 rows; with 25 X coordinates that makes 700 points.
    EXPECT_EQ(grid.RowCount, 28);
    EXPECT_EQ(grid.Kind, SectionKind::Vertical);
    // Depth by depth, X ascending within a depth; the interface 5 twice, with layers 1 and 2.
    const std::size_t first = lines.size() - 700;
    // The first 25 lines share depth 0; the sixth step of layer 1 reaches 5 and the row after it
    // repeats 5 for layer 2; the last point is the subgrade's bottom at 55, with X 35.
    EXPECT_EQ(lines[first], "    1             -35          7.5            0");
    EXPECT_EQ(lines[first + 25], "    1             -35          7.5         0.83");
    EXPECT_EQ(lines[first + 6 * 25], "    1             -35          7.5            5");
    EXPECT_EQ(lines[first + 7 * 25], "    2             -35          7.5            5");
    EXPECT_EQ(lines.back(), "    4              35          7.5           55");
}

TEST_F(SectionStartTest, ValuesThatFillTheirFieldKeepABlankBeforeThem) {
    // A Poisson ratio of 17 characters and a depth of 13: each field is set apart by one blank.
    const GraphicsDataView data =
        dataView({{"3000", "0.350000000000001", "15", "0"}, {"500", "0.4", "", ""}}, {oneLoad()});
    ASSERT_EQ(start(SectionKind::Plan, data, "5.00000000001", false, 3).outcome, SectionStartOutcome::Ready);
    const std::vector<std::string> lines = crlfLines(readBytes("TORVI_PX.EVA"));
    EXPECT_EQ(lines[8], "         3000 0.350000000000001               15               0");
    EXPECT_EQ(lines[17], "    1             -35          -35 5.00000000001");
}

// TORVI_PX.EVA as the window writes it is read by the grid solver's reading to exactly the counts, layer
// and load values and grid points the window computes with: cells in the general form (at most 15
// significant digits, as OPEN FILE fills them) whose texts fill or exceed their fields, two loads (whose
// count is 8 wide in a vertical section), in either language and under either unit header.
TEST_F(SectionStartTest, TheGridSolverReadsTheFileAsTheWindowComputesWithIt) {
    // Keeps every record the reader hands over and goes on reading; a file that ends before a
    // record's label counts as a test failure.
    struct Records : AnalysisRecordSink {
        bool take(const AnalysisRecord& record) override {
            taken.push_back(record);
            return true;
        }
        void endsBeforeLabel(const char* what) override { ADD_FAILURE() << "the file ends before the " << what; }
        std::vector<AnalysisRecord> taken;
    };
    // The cell texts use 15 significant digits, exponent forms and negatives, a modulus below one,
    // and a second load whose values all differ from the first.
    const GraphicsDataView data = dataView({{"123456789012345", "0.333333333333333", "12.34", "0.123456789012345"},
                                            {"1.5E-05", "0.5", "7.25", "0.99"},
                                            {"100", "0.45", "", ""}},
                                           {{"-1234567.89012345", "15.0000000000001", "-12.3456789012345",
                                             "0.000123456789012", "1.5E-05", "-123.456789012345"},
                                            {"49", "15", "30", "10", "5", "90"}});
    // Every combination of section kind, language and unit header is tried, eight runs writing the
    // same scratch file.
    for (const SectionKind kind : {SectionKind::Plan, SectionKind::Vertical}) {
        for (const bool japanese : {false, true}) {
            for (const int unitSystem : {1, 3}) {
                SCOPED_TRACE(std::string(kind == SectionKind::Plan ? "plan" : "vertical") +
                             (japanese ? ", Japanese" : ", English") + ", unit system " + std::to_string(unitSystem));
                ASSERT_EQ(start(kind, data, "7.5", japanese, unitSystem).outcome, SectionStartOutcome::Ready);
                const std::string bytes = readBytes("TORVI_PX.EVA");
                FreeFormReader reader(bytes);
                Records records;
                ASSERT_TRUE(readAnalysisRecords(reader, OutputNames::ResultsOnly, records));
                // The reader's last line is the file's last line, so nothing follows the point
                // lines.
                EXPECT_EQ(reader.lineNumber(), crlfLines(bytes).size()) << "every line read";

                const std::vector<AnalysisRecord>& r = records.taken;
                // The records are the file name, the counts, three layers, two loads, then one
                // record per grid point.
                ASSERT_EQ(r.size(), 2u + 3u + 2u + static_cast<std::size_t>(grid.GridPointCount));
                EXPECT_EQ(r[0].name, fitToNameWidth("TORVI_PX.BRE"));
                // The counts record holds layers, loads and points, in that order.
                EXPECT_EQ(std::vector<int>(r[1].whole, r[1].whole + 3),
                          (std::vector<int>{grid.LayerCount, 2, grid.GridPointCount}));
                for (int layer = 1; layer <= 3; ++layer) {
                    const AnalysisRecord& record = r[static_cast<std::size_t>(layer) + 1];
                    // Layers 1 and 2 have four cells and the subgrade two; each must read back as
                    // the value the window computes from that cell.
                    for (int c = 1; c <= (layer < 3 ? 4 : 2); ++c)
                        EXPECT_EQ(record.real[c - 1], layerCellValue(data, layer, c)) << "layer " << layer << ", " << c;
                }
                for (int load = 1; load <= 2; ++load) {
                    const AnalysisRecord& record = r[static_cast<std::size_t>(load) + 4];
                    for (int c = 1; c <= 6; ++c)
                        EXPECT_EQ(record.real[c - 1], loadCellValue(data, load, c)) << "load " << load << ", " << c;
                }
                // Points run row by row with X fastest, so point k lies at row k / columns and
                // column k % columns.
                const SectionPointCoordinates points = pointCoordinates(grid);
                const std::size_t columns = points.columnX.size();
                for (std::size_t k = 0; k < points.count(); ++k) {
                    const AnalysisRecord& record = r[7 + k];
                    const std::size_t row = k / columns;
                    // A plan section puts every point in the layer of interest, while a vertical
                    // one gives each layer kDepthsPerLayer consecutive rows.
                    const int layer =
                        kind == SectionKind::Plan ? *grid.LayerOfInterest : static_cast<int>(row) / kDepthsPerLayer + 1;
                    ASSERT_EQ(record.status, ReadStatus::Ok) << "point " << k + 1;
                    ASSERT_EQ(record.whole[0], layer) << "point " << k + 1;
                    ASSERT_EQ(record.real[0], points.columnX[k % columns]) << "point " << k + 1;
                    ASSERT_EQ(record.real[1], points.rowY[row]) << "point " << k + 1;
                    ASSERT_EQ(record.real[2], points.rowZ[row]) << "point " << k + 1;
                }
                for (const AnalysisRecord& record : r) EXPECT_EQ(record.status, ReadStatus::Ok);
            }
        }
    }
}

// Each case stops before the solver; only the point check runs after the grid file is written, so
// only a refused point leaves the file behind.
TEST_F(SectionStartTest, OfTheRunsThatStopBeforeTheSolverOnlyARefusedPointLeavesTheGridFile) {
    struct Case {
        const char* what;
        SectionKind kind;
        GraphicsDataView data;
        std::string position;
        std::vector<bool> answers;
        SectionStartOutcome outcome;
        bool fileWritten;
    };
    std::vector<Load> hundred;
    // A hundred loads on a diagonal give 1807 coordinates on both X and Y, far beyond the point
    // limit.
    for (int i = 0; i < 100; ++i) hundred.push_back(oneLoad(std::to_string(i * 100), std::to_string(i * 100), "10"));
    std::vector<Load> wide;  // 17 loads far apart on X: 307 columns, one row of loads on Y
    for (int i = 0; i < 17; ++i) wide.push_back(oneLoad(std::to_string(i * 100), "0", "10"));
    // The 49 layers and the subgrade make 50, one more than a vertical section plots.
    std::vector<std::string> fiftyLayers(49, "2");
    // On the interface at 15 both layers are asked; a depth of -1 passes the reach checks and is
    // refused by the point check; six steps of 10.006 / 6 kept at four decimals, 1.6677 each,
    // reach 10.0062, past that layer's bottom; and a layer of 10.003 leaves depths, written with
    // two decimals, outside their layer.
    const Case cases[] = {
        {"on an interface, No to both",
         SectionKind::Plan,
         layered({"5", "10"}, {oneLoad()}),
         "15",
         {false, false},
         SectionStartOutcome::LayerUndecided,
         false},
        {"negative depth",
         SectionKind::Plan,
         layered({"5"}, {oneLoad()}),
         "-1",
         {},
         SectionStartOutcome::PointRefused,
         true},
        {"100 loads far apart",
         SectionKind::Plan,
         layered({"5"}, hundred),
         "1",
         {},
         SectionStartOutcome::TooManyPoints,
         false},
        {"307 columns in plan",
         SectionKind::Plan,
         layered({"5"}, wide),
         "1",
         {},
         SectionStartOutcome::BeyondPlotCapacity,
         false},
        {"307 columns in X-Z",
         SectionKind::Vertical,
         layered({"5"}, wide),
         "0",
         {},
         SectionStartOutcome::BeyondPlotCapacity,
         false},
        {"50 layers in X-Z",
         SectionKind::Vertical,
         layered(fiftyLayers, {oneLoad()}),
         "0",
         {},
         SectionStartOutcome::BeyondPlotCapacity,
         false},
        {"a 10.006 cm layer in X-Z",
         SectionKind::Vertical,
         layered({"10.006"}, {oneLoad()}),
         "0",
         {},
         SectionStartOutcome::PointRefused,
         true},
        {"layers 10.003 and 7 in X-Z",
         SectionKind::Vertical,
         layered({"10.003", "7"}, {oneLoad()}),
         "0",
         {},
         SectionStartOutcome::PointRefused,
         true},
    };
    for (const Case& c : cases) {
        // The file is removed first so that its presence speaks of this case alone.
        std::filesystem::remove(folder() / "TORVI_PX.EVA");
        // asked is cleared so that each case's answers start again from its first question.
        asked.clear();
        EXPECT_EQ(start(c.kind, c.data, c.position, false, 1, c.answers).outcome, c.outcome) << c.what;
        EXPECT_EQ(exists("TORVI_PX.EVA"), c.fileWritten) << c.what;
    }
}

TEST_F(SectionStartTest, PositionsAreTakenByTheLeadingNumberRuleAndNothingElseRuns) {
    // The position box by the leading-number rule of the grids: a text that does not begin with a number
    // is 0, and the title shows 0; a number beyond 99000 cm is refused before anything is written or
    // asked, and the record stays; a negative depth is a number, refused by the point check of the plan
    // section.
    struct Case {
        SectionKind kind;
        const char* text;
        SectionStartOutcome outcome;
        const char* written;  // the position as the point lines and the title give it
    };
    const Case cases[] = {
        {SectionKind::Plan, "abc", SectionStartOutcome::Ready, "0"},
        {SectionKind::Plan, "", SectionStartOutcome::Ready, "0"},
        {SectionKind::Plan, "cm5", SectionStartOutcome::Ready, "0"},
        {SectionKind::Plan, "-", SectionStartOutcome::Ready, "0"},
        {SectionKind::Plan, "-1", SectionStartOutcome::PointRefused, "-1"},
        {SectionKind::Plan, " 5cm", SectionStartOutcome::Ready, "5"},
        {SectionKind::Plan, "1e1", SectionStartOutcome::Ready, "10"},
        {SectionKind::Plan, ".5", SectionStartOutcome::Ready, "0.5"},
        {SectionKind::Plan, "99000", SectionStartOutcome::Ready, "99000"},
        {SectionKind::Plan, "99000.01", SectionStartOutcome::PositionBeyondReach, nullptr},
        {SectionKind::Plan, "1e999", SectionStartOutcome::PositionBeyondReach, nullptr},
        {SectionKind::Vertical, "-1", SectionStartOutcome::Ready, "-1"},
        {SectionKind::Vertical, "abc", SectionStartOutcome::Ready, "0"},
        {SectionKind::Vertical, "", SectionStartOutcome::Ready, "0"},
        {SectionKind::Vertical, "-99000", SectionStartOutcome::Ready, "-99000"},
        {SectionKind::Vertical, "-99000.5", SectionStartOutcome::PositionBeyondReach, nullptr},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.kind == SectionKind::Plan ? "X-Y " : "X-Z ") + "\"" + c.text + "\"";
        std::filesystem::remove(folder() / "TORVI_PX.EVA");
        // A fresh grid makes a LayerCount of 0 show that a refused position stored nothing.
        grid = SectionGrid{};
        EXPECT_EQ(start(c.kind, kTwoLayersOneLoad, c.text).outcome, c.outcome) << what;
        // None of these positions lies on an interface, so no layer question is ever asked.
        EXPECT_TRUE(asked.empty()) << what;
        if (!c.written) {
            EXPECT_FALSE(exists("TORVI_PX.EVA")) << what;
            EXPECT_EQ(grid.LayerCount, 0) << what << ": the record stays";
            continue;
        }
        const std::string line = crlfLines(readBytes("TORVI_PX.EVA"))[17];
        // In a plan section the position is the depth field, from column 34 to the end; in a
        // vertical one it is the Y field, 13 characters from column 21.
        const std::string position = c.kind == SectionKind::Plan ? line.substr(34) : line.substr(21, 13);
        EXPECT_EQ(position.substr(position.find_first_not_of(' ')), c.written) << what;
        EXPECT_EQ(positionTitleText(grid.Position), c.written) << what;
        // Position 0 is at the surface, inside layer 1.
        if (c.kind == SectionKind::Plan && grid.Position == 0.0) {
            EXPECT_EQ(grid.LayerOfInterest, std::optional<std::int16_t>(1)) << what;
        }
    }

    // With only a subgrade every depth that is a number lies in it, down to 1e-10 cm above the surface.
    const GraphicsDataView subgrade = dataView({{"500", "0.4", "", ""}}, {oneLoad()});
    // A depth 1e-11 above the surface still counts as inside the only layer.
    EXPECT_EQ(start(SectionKind::Plan, subgrade, "-0.00000000001").outcome, SectionStartOutcome::Ready);
    EXPECT_EQ(grid.LayerOfInterest, std::optional<std::int16_t>(1));
    EXPECT_EQ(start(SectionKind::Vertical, subgrade, "0").outcome, SectionStartOutcome::Ready);
    // The subgrade alone gets seven depths.
    EXPECT_EQ(grid.RowCount, 7);
    EXPECT_TRUE(asked.empty());
}

TEST_F(SectionStartTest, LoadsAndAnXZSectionsLayersMustStayWithin99000cm) {
    // The loads' circles within 99000 cm of the origin on X and on Y, at the limit and beyond it; a load
    // centre of 9.3e14 cm would overflow the grid's ten-thousandths. An X-Z section's drawn depth (the
    // subgrade as thick as the layer above it) within 99000 cm too; a plan section reads thicknesses only
    // to choose its layer.
    struct Case {
        const char* what;
        SectionKind kind;
        GraphicsDataView data;
        SectionStartOutcome outcome;
    };
    // X 98985 plus radius 15 is 99000, at the limit, and 98985.01 lies past it; on Y, -98986 minus
    // 15 is -99001; a 49500 cm layer plus a subgrade drawn as thick makes 99000.
    const Case cases[] = {
        {"X + a at 99000", SectionKind::Plan, layered({"15"}, {oneLoad("98985", "0")}), SectionStartOutcome::Ready},
        {"X + a beyond", SectionKind::Plan, layered({"15"}, {oneLoad("98985.01", "0")}),
         SectionStartOutcome::LoadsBeyondReach},
        {"-Y - a at 99000", SectionKind::Plan, layered({"15"}, {oneLoad("0", "-98985")}), SectionStartOutcome::Ready},
        {"-Y - a beyond", SectionKind::Plan, layered({"15"}, {oneLoad("0", "-98986")}),
         SectionStartOutcome::LoadsBeyondReach},
        {"centre at 9.3e14", SectionKind::Plan, layered({"15"}, {oneLoad("0"), oneLoad("9.3e14")}),
         SectionStartOutcome::LoadsBeyondReach},
        {"radius 1e15", SectionKind::Vertical, layered({"15"}, {oneLoad("0", "0", "1e15")}),
         SectionStartOutcome::LoadsBeyondReach},
        {"Y beyond in X-Z", SectionKind::Vertical, layered({"15"}, {oneLoad("0", "1e20")}),
         SectionStartOutcome::LoadsBeyondReach},
        {"X-Z drawn 99000 deep", SectionKind::Vertical, layered({"49500"}, {oneLoad()}), SectionStartOutcome::Ready},
        {"X-Z drawn deeper", SectionKind::Vertical, layered({"49500.01"}, {oneLoad()}),
         SectionStartOutcome::LayersBeyondReach},
        {"X-Z, a layer of 1e15", SectionKind::Vertical, layered({"1e15", "5"}, {oneLoad()}),
         SectionStartOutcome::LayersBeyondReach},
        {"X-Y, a layer of 1e15", SectionKind::Plan, layered({"1e15", "5"}, {oneLoad()}), SectionStartOutcome::Ready},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder() / "TORVI_PX.EVA");
        grid = SectionGrid{};
        EXPECT_EQ(start(c.kind, c.data, "5").outcome, c.outcome) << c.what;
        // The file is written only when the run is ready.
        EXPECT_EQ(exists("TORVI_PX.EVA"), c.outcome == SectionStartOutcome::Ready) << c.what;
    }
    // At the limit the grid reaches 20 cm further: its last X is 99020 cm.
    ASSERT_EQ(start(SectionKind::Plan, layered({"15"}, {oneLoad("98985", "0")}), "5").outcome,
              SectionStartOutcome::Ready);
    EXPECT_EQ(grid.CoarseX.back().toDouble(), 99020.0);
}

TEST_F(SectionStartTest, StoppedRunsKeepTheFieldsTheyDidNotReach) {
    // Seven layers over a subgrade make eight layers of seven depths, 56 rows.
    const std::vector<std::string> eight = {"5", "10", "20", "5", "5", "5", "5"};
    ASSERT_EQ(start(SectionKind::Vertical, layered(eight, {oneLoad()}), "0").outcome, SectionStartOutcome::Ready);
    std::vector<Load> hundred;
    // A hundred loads along X give 1807 columns, and 56 rows × 1807 columns is more than 100000
    // points.
    for (int i = 0; i < 100; ++i) hundred.push_back(oneLoad(std::to_string(i * 100), "0", "10"));
    EXPECT_EQ(start(SectionKind::Vertical, layered(eight, hundred), "0").outcome, SectionStartOutcome::TooManyPoints);
    EXPECT_EQ(grid.ColumnCount, 1807);
    // The point count is computed from this run's 1807 columns and its eight layers of seven
    // depths, while RowCount and CoarseY keep the 56 depths of the run that was ready.
    EXPECT_EQ(grid.GridPointCount, 7 * 8 * 1807);
    EXPECT_EQ(grid.RowCount, 56) << "the depths of the run before stay";
    EXPECT_EQ(grid.CoarseY.size(), 56u);

    // Depth 5 is the interface of layers 1 and 2; No to both stops the run after the layer count
    // is stored.
    EXPECT_EQ(start(SectionKind::Plan, layered({"5", "10"}, {oneLoad()}), "5", false, 1, {false, false}).outcome,
              SectionStartOutcome::LayerUndecided);
    EXPECT_EQ(grid.LayerCount, 3);
    EXPECT_EQ(grid.ColumnCount, 1807) << "nothing after the layer count is new";
}

TEST_F(SectionStartTest, AFileThatCannotBeWrittenIsReportedWithItsName) {
    // A folder standing at the file's path makes the write fail.
    std::filesystem::create_directories(folder() / "TORVI_PX.EVA" / "in-the-way");
    const SectionStartReport report = start(SectionKind::Plan, kTwoLayersOneLoad, "5");
    EXPECT_EQ(report.outcome, SectionStartOutcome::FileNotWritten);
    // The error text names the file.
    EXPECT_NE(report.error.find("TORVI_PX.EVA"), std::string::npos) << report.error;
}

}  // namespace
}  // namespace torvi::graphics
