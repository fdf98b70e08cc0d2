// The grid results conversion: lines passed over per language, unit system and version line, the two
// strain columns, the rows checked one by one against the points of the section grid (and the words
// for what does not fit), the CSV grid file and its plain print form, and the run steps around the
// solver with a stand-in for the program start.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "frontend/graphics/grid_run/csv_grid_file.h"
#include "frontend/graphics/grid_run/grid_results_fault_text.h"
#include "frontend/graphics/grid_run/grid_results_reader.h"
#include "frontend/graphics/grid_run/grid_run.h"
#include "frontend/graphics/grid_run/parallel_work.h"
#include "frontend/graphics/run_test_support.h"
#include "frontend/shell/files/version_line.h"
#include "protocol/run_parameter_file.h"
#include "tests/frontend/shell/comma_locale_support.h"
#include "tests/frontend/shell/file_size_limit_support.h"

namespace torvi::graphics {
namespace {

using data_entry::Language;
using Kind = GridResultsFault::Kind;
using namespace run_test_support;

using Xyz = std::array<double, 3>;

// A plan section's grid: columns at xs, rows at ys, the plane at depth z, of two layers.
SectionGrid planGrid(const std::vector<double>& xs = {1, 2, 3}, const std::vector<double>& ys = {-1, -2},
                     double z = 5) {
    // Stores the coarse coordinates as FixedPoint4, the point count as columns times rows, and the
    // plane's depth as Position; the default grid gives 3 x 2 = 6 points at depth 5.
    SectionGrid g;
    g.Kind = SectionKind::Plan;
    g.LayerCount = 2;
    for (double x : xs) g.CoarseX.push_back(FixedPoint4::fromDouble(x));
    for (double y : ys) g.CoarseY.push_back(FixedPoint4::fromDouble(y));
    g.ColumnCount = static_cast<std::int16_t>(xs.size());
    g.RowCount = static_cast<std::int16_t>(ys.size());
    g.GridPointCount = g.ColumnCount * g.RowCount;
    g.Position = z;
    return g;
}

// Lists the grid points in the order pointCoordinates gives them, with columns varying fastest.
// Point k sits in column k mod the column count and row k divided by it, so in the default grid k
// = 4 is (2, -2, 5).
std::vector<Xyz> pointsOf(const SectionGrid& grid) {
    const SectionPointCoordinates c = pointCoordinates(grid);
    std::vector<Xyz> points;
    for (std::size_t k = 0; k < c.count(); ++k) {
        const std::size_t column = k % c.columnX.size(), row = k / c.columnX.size();
        points.push_back({c.columnX[column], c.rowY[row], c.rowZ[row]});
    }
    return points;
}

// A results file as the grid solver writes it, one row per point: the layer table header has three
// lines in the English report of unit system 1, two otherwise. Row k (1-based) holds EPSx = k * 1e-5
// and EPSz = -k * 1e-4; the other numbers are 0.
std::string resultsFile(bool englishUnits1, int layers, const std::vector<Xyz>& points, bool versionLine = false) {
    // Each result row holds 18 numbers: the three coordinates, ten zeros, EPSx as number 13, a
    // zero, EPSz as number 15 and three zeros; row 2, for example, holds 2.0000E-05 and
    // -2.0000E-04.
    std::string out;
    if (versionLine) out += versionLineBytes().toStdString() + "\r\n";
    // Three lines come before the layer table header.
    out += " \r\n   ====  LAYER PROFILE ====\r\n \r\n";
    out += "   LAYER      YOUNG'S       POISSON'S   THICKNESS       SLIP\r\n";
    out += "   NUMBER     MODULUS        RATIO                      RATE\r\n";
    if (englishUnits1) out += "             (kgf/cm2)                    (cm)\r\n";
    for (int i = 1; i <= layers; ++i) out += "      " + std::to_string(i) + "       30000.00        0.35\r\n";
    // Four lines close the head, so with two header lines and two layers the head is 3 + 2 + 2 + 4
    // = 11 lines, the kHeadLines count.
    out += " \r\n   ===== ANALYTICAL RESULTS =====\r\n    X   Y   Z ...\r\n   (cm) ...\r\n";
    int k = 0;
    for (const Xyz& p : points) {
        ++k;
        char row[400];
        std::snprintf(
            row, sizeof row,
            "%9.2f %9.2f %9.2f  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"
            "  0.0000E+00  0.0000E+00  0.0000E+00 %11.4E  0.0000E+00 %11.4E  0.0000E+00  0.0000E+00  0.0000E+00\r\n",
            p[0], p[1], p[2], k * 1e-5, -k * 1e-4);
        out += row;
    }
    return out;
}

// The default file uses the English layout of unit system 3, two layers and the rows for the given
// grid's points.
std::string resultsFile(const SectionGrid& grid = planGrid()) { return resultsFile(false, 2, pointsOf(grid)); }

// Lines before the first result row of resultsFile(false, 2, ...).
constexpr std::size_t kHeadLines = 5 + 2 + 4;

// The rows are read on this many threads while it is in scope.
struct RowThreadCount {
    // Sets the thread count used for reading rows and for forming CSV pieces; the destructor sets
    // it back to 0, so no later test inherits it.
    explicit RowThreadCount(int n) { setRowThreads(n); }
    ~RowThreadCount() { setRowThreads(0); }
};

TEST(GridResultsReader, LinesBeforeTheLayerRows) {
    struct Case {
        Language language;
        int unitSystem;
        bool versionLine;
        int lines;
    };
    // Only English under unit system 1 adds the units line, and the version line adds one more:
    // English, unit system 1 with a version line gives 5 + 1 + 1 = 7.
    const Case cases[] = {{Language::Japanese, 1, false, 5}, {Language::Japanese, 3, true, 6},
                          {Language::English, 1, false, 6},  {Language::English, 1, true, 7},
                          {Language::English, 2, false, 5},  {Language::English, 3, true, 6}};
    const SectionGrid grid = planGrid();
    for (const Case& c : cases) {
        GridResultsLayout layout{c.language, c.unitSystem, 2, c.versionLine};
        EXPECT_EQ(linesBeforeLayerRows(layout), c.lines);
        // The rows are found exactly where the file puts them.
        const bool englishUnits1 = c.language == Language::English && c.unitSystem == 1;
        // Each layout reads its matching file without fault, which shows the count lands on the
        // first result row.
        const GridResults read = readGridResults(resultsFile(englishUnits1, 2, pointsOf(grid), c.versionLine), layout,
                                                 pointCoordinates(grid));
        ASSERT_EQ(read.fault.kind, Kind::None);
        // The first row is point 1 (x 1) and the last is point 6 (y -2).
        EXPECT_EQ(read.rows.front().x, 1);
        EXPECT_EQ(read.rows.back().y, -2);
    }
}

TEST(GridResultsReader, TakesNumbers13And15OnAnyNumberOfThreads) {
    // Five columns by four rows make 20 points, so 20 threads give one row each.
    const SectionGrid grid = planGrid({0, 10, 20, 30, 40}, {-5, 0, 5, 10}, 2.5);
    const std::string file = resultsFile(grid) + "  \r\n\r\n";  // blank lines at the end are no rows
    for (int threads : {1, 3, 20}) {
        const RowThreadCount count(threads);
        const GridResults read = readGridResults(file, {Language::English, 3, 2, false}, pointCoordinates(grid));
        ASSERT_EQ(read.fault.kind, Kind::None) << threads;
        ASSERT_EQ(read.rows.size(), 20u);
        for (std::size_t k = 0; k < 20; ++k) {
            // Row k (0-based) lies in column k mod 5 and row k / 5; k = 7, for example, is at x
            // 20, y 0.
            EXPECT_EQ(read.rows[k].x, static_cast<double>(k % 5) * 10.0);
            EXPECT_EQ(read.rows[k].y, static_cast<double>(k / 5) * 5.0 - 5);
            EXPECT_EQ(read.rows[k].z, 2.5);
            // EPSx and EPSz come from numbers 13 and 15, holding the values resultsFile wrote for
            // row k + 1.
            EXPECT_DOUBLE_EQ(read.rows[k].epsX, static_cast<double>(k + 1) * 1e-5);
            EXPECT_DOUBLE_EQ(read.rows[k].epsZ, -static_cast<double>(k + 1) * 1e-4);
        }
    }
}

// What keeps a results file from being the grid's: the first thing in the order of the file, whichever
// thread reads it.
TEST(GridResultsReader, RowsThatDoNotFitTheGridAreFound) {
    const SectionGrid grid = planGrid();  // X 1, 2, 3; Y -1, -2; Z 5
    const std::string good = resultsFile(grid);
    // Replaces the last occurrence of from, or the first one when last is false.
    auto replaced = [&](std::string s, const std::string& from, const std::string& to, bool last = true) {
        s.replace(last ? s.rfind(from) : s.find(from), from.size(), to);
        return s;
    };
    // The first x of 2.00 is in result row 2; row2Text is that row without its line end.
    const std::size_t row2 = good.find("     2.00");
    const std::string row2Text = good.substr(row2, good.find("\r\n", row2) - row2);
    // Takes the last result row with its CR LF, found after the second-to-last line end.
    const std::string lastRow = good.substr(good.rfind("\r\n", good.size() - 3) + 2);
    struct Case {
        const char* what;
        std::string bytes;
        SectionGrid grid;
        GridResultsFault expected;  // kind, line, row, rowsFound
    };
    // Dropping the file's first line makes row 2 the first one read, at (2, -1, 5) where point 1
    // is at (1, -1, 5).
    GridResultsFault shifted{Kind::CoordinatesDiffer, kHeadLines + 1, 1};
    shifted.expected = {1, -1, 5};
    shifted.found = {2, -1, 5};
    // The other grid's third column is at 3.5, so row 3 is the first that differs.
    GridResultsFault foreign{Kind::CoordinatesDiffer, kHeadLines + 3, 3};
    foreign.expected = {3, -1, 5};
    foreign.found = {3.5, -1, 5};
    // A four-column grid expects point 4 at (4, -1, 5), but row 4 of a three-column file is at (1,
    // -2, 5).
    GridResultsFault wider{Kind::CoordinatesDiffer, kHeadLines + 4, 4};
    wider.expected = {4, -1, 5};
    wider.found = {1, -2, 5};
    // The coordinates must agree: a difference of 0.005 passes, a hundredth fails. Each row must
    // be 18 numbers, none NaN, with strains up to 1e300 in size. The rows must match the points in
    // count, and blank lines may only end the file. TooFewRows carries no line, only the number of
    // rows found.
    const Case cases[] = {
        {"as written", good, grid, {}},
        {"a plane typed with three decimals, written with two", good, planGrid({1, 2, 3}, {-1, -2}, 5.005), {}},
        {"one hundredth off",
         replaced(good, "    -1.00", "    -0.99", false),
         grid,
         {Kind::CoordinatesDiffer, kHeadLines + 1, 1}},
        {"rows of another grid", resultsFile(false, 2, pointsOf(planGrid({1, 2, 3.5}))), grid, foreign},
        {"one head line missing (the first row passed over)", resultsFile(false, 2, pointsOf(grid)).erase(0, 3), grid,
         shifted},
        {"one head line more (a column header read as a row)",
         resultsFile(true, 2, pointsOf(grid)),
         grid,
         {Kind::NotARow, kHeadLines + 1, 1}},
        {"a grid of more columns", good, planGrid({1, 2, 3, 4}), wider},
        {"a grid of more rows", good, planGrid({1, 2, 3}, {-1, -2, -3}), {Kind::TooFewRows, 0, 0, 6}},
        {"a grid of fewer rows", good, planGrid({1, 2, 3}, {-1}), {Kind::MoreRows, kHeadLines + 4}},
        {"blank lines, then another row", good + " \r\n\r\n" + lastRow, grid, {Kind::MoreRows, kHeadLines + 9}},
        {"a row of 17 numbers", replaced(good, "  0.0000E+00\r\n", "\r\n"), grid, {Kind::NotARow, kHeadLines + 6, 6}},
        {"asterisks for a coordinate",
         replaced(good, "     3.00", "*********"),
         grid,
         {Kind::NotARow, kHeadLines + 6, 6}},
        {"a field that is not a number",
         replaced(good, "3.0000E-05", "3.0000E-0x"),
         grid,
         {Kind::NotARow, kHeadLines + 3, 3}},
        {"not a number", replaced(good, "3.0000E-05", "       NaN"), grid, {Kind::NotARow, kHeadLines + 3, 3}},
        {"two faults: the first is told",
         replaced(replaced(good, "5.0000E-05", "x"), "2.0000E-05", "x"),
         grid,
         {Kind::NotARow, kHeadLines + 2, 2}},
        {"a blank row among the rows", replaced(good, row2Text, "   "), grid, {Kind::NotARow, kHeadLines + 2, 2}},
        {"an EPSx of 1e308, which the refinement would overflow",
         replaced(good, "3.0000E-05", "1.0000E+308"),
         grid,
         {Kind::ValueTooLarge, kHeadLines + 3, 3}},
        {"an EPSz of -1e301",
         replaced(good, "-2.0000E-04", "-1.0000E+301"),
         grid,
         {Kind::ValueTooLarge, kHeadLines + 2, 2}},
        {"an EPSx of 1e300", replaced(good, "3.0000E-05", "1.0000E+300"), grid, {}},
        {"the head cut short", good.substr(0, 40), grid, {Kind::TooFewRows, 0, 0, 0}},
        {"an empty file", "", grid, {Kind::TooFewRows, 0, 0, 0}},
    };
    // Each case is read on one thread and on four, and the fault must be the same, the first in
    // file order.
    for (const Case& c : cases) {
        for (int threads : {1, 4}) {
            const RowThreadCount count(threads);
            const GridResults read =
                readGridResults(c.bytes, {Language::English, 3, 2, false}, pointCoordinates(c.grid));
            const GridResultsFault& f = read.fault;
            SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(threads));
            EXPECT_EQ(f.kind, c.expected.kind);
            EXPECT_EQ(f.line, c.expected.line);
            EXPECT_EQ(f.row, c.expected.row);
            EXPECT_EQ(f.rowsFound, c.expected.rowsFound);
            // pointCount is always the grid's point count, whatever the fault.
            EXPECT_EQ(f.pointCount, c.grid.CoarseX.size() * c.grid.CoarseY.size());
            // Expected and found coordinates are compared only where a case sets them.
            if (c.expected.expected != Xyz{}) {
                EXPECT_EQ(f.expected, c.expected.expected);
                EXPECT_EQ(f.found, c.expected.found);
            }
            // A fault leaves no rows, and a read without a fault leaves every row.
            EXPECT_EQ(read.rows.empty(), f.kind != Kind::None);
        }
    }
}

TEST(gridResultsFaultText, SaysWhereAndWhatInEitherLanguage) {
    // The fields are, in order, kind, line, row, rows found and point count; the text prints
    // coordinates with two decimals.
    GridResultsFault f{Kind::CoordinatesDiffer, 14, 3, 0, 6};
    f.expected = {3, -1, 5};
    f.found = {3.5, -1.25, 5};
    EXPECT_EQ(gridResultsFaultText(f, Language::English),
              "LINE 14 OF TORVI_PX.BRE (RESULT ROW 3) IS AT X, Y, Z = 3.50, -1.25, 5.00, "
              "BUT GRID POINT 3 IS AT 3.00, -1.00, 5.00.");
    EXPECT_EQ(gridResultsFaultText(f, Language::Japanese),
              "TORVI_PX.BRE の 14 行目（結果の 3 行目）の X, Y, Z は 3.50, -1.25, 5.00 ですが、"
              "格子点 3 は 3.00, -1.00, 5.00 です。");
    const GridResultsFault others[] = {
        {Kind::NotARow, 14, 3, 0, 6}, {Kind::TooFewRows, 0, 0, 5, 6}, {Kind::MoreRows, 17, 0, 0, 6}};
    EXPECT_EQ(gridResultsFaultText(others[0], Language::English),
              "LINE 14 OF TORVI_PX.BRE (RESULT ROW 3) IS NOT A ROW OF 18 NUMBERS.");
    EXPECT_EQ(gridResultsFaultText(others[1], Language::English),
              "TORVI_PX.BRE HOLDS 5 RESULT ROWS FOR 6 GRID POINTS.");
    EXPECT_EQ(gridResultsFaultText(others[2], Language::Japanese),
              "TORVI_PX.BRE には格子点 6 点より多くの結果があります（17 行目）。");
    for (const GridResultsFault& o : others) {
        const std::string english = gridResultsFaultText(o, Language::English);
        const std::string japanese = gridResultsFaultText(o, Language::Japanese);
        EXPECT_NE(japanese, english);
        // The Japanese text carries the number that places the fault: the rows found for
        // TooFewRows, and the line otherwise.
        EXPECT_NE(japanese.find(std::to_string(o.kind == Kind::TooFewRows ? o.rowsFound : o.line)), std::string::npos)
            << japanese;
    }
    const GridResultsFault tooLarge{Kind::ValueTooLarge, 14, 3, 0, 6};
    EXPECT_EQ(gridResultsFaultText(tooLarge, Language::English),
              "LINE 14 OF TORVI_PX.BRE (RESULT ROW 3) HOLDS A STRAIN TOO LARGE TO PLOT (AT MOST 1E+300).");
    EXPECT_EQ(gridResultsFaultText(tooLarge, Language::Japanese),
              "TORVI_PX.BRE の 14 行目（結果の 3 行目）のひずみは大きすぎて描けません（1E+300 まで）。");
    // No fault gives no text.
    EXPECT_EQ(gridResultsFaultText(GridResultsFault{}, Language::English), "");
}

TEST(CsvGridFile, HeaderLinesAndPlainPrintForm) {
    // Each row holds x, y, z, EPSx and EPSz; only the chosen component is written after the
    // coordinates.
    const std::vector<GridResultRow> rows = {{12.5, -3, 5, 2, 0}, {-0.0, 0, 0, 1.234e-05, 0}};
    // Three header lines start with "# ". Each value is its plain print form, with a leading blank
    // unless it is negative, and -0.0 prints as 0.
    EXPECT_EQ(csvGridFileBytes(rows, OutputComponentId::EpsX),
              "# TORVI Ver2.3\r\n# X,Y,Z,EPSx\r\n# (cm),(cm),(cm),micro\r\n"
              " 12.5 ,-3 , 5 , 2 \r\n"
              " 0 , 0 , 0 , 1.234E-05 \r\n");
    EXPECT_EQ(crlfLines(csvGridFileBytes(rows, OutputComponentId::EpsZ))[1], "# X,Y,Z,EPSz");
    // Magnitudes such as 1.5e-5 and 1e100 take E form with a signed exponent, while 1.5e-4 and
    // 31.67 stay plain; each form ends with a blank.
    EXPECT_EQ(plainPrintForm(-1.5e-5), "-1.5E-05 ");
    // The results file's digits survive the reading and the plain print form.
    const SectionGrid one = planGrid({1}, {-1});
    std::string file = resultsFile(false, 1, pointsOf(one));
    // Row 1's EPSx becomes 1.2340E-05, which must reach the CSV as 1.234E-05.
    file.replace(file.find("1.0000E-05"), 10, "1.2340E-05");
    const GridResults read = readGridResults(file, {Language::English, 3, 1, false}, pointCoordinates(one));
    ASSERT_EQ(read.fault.kind, Kind::None);
    EXPECT_EQ(crlfLines(csvGridFileBytes(read.rows, OutputComponentId::EpsX))[3], " 1 ,-1 , 5 , 1.234E-05 ");
    EXPECT_EQ(plainPrintForm(-1.5e-4), "-0.00015 ");
    EXPECT_EQ(plainPrintForm(-31.67), "-31.67 ");
    EXPECT_EQ(plainPrintForm(-1.23456789012345e100), "-1.23456789012345E+100 ");
}

TEST(CsvGridFile, ThePiecesFormedOnSeveralThreadsAreTheWholeFile) {
    std::vector<GridResultRow> rows;
    // A thousand varied rows give each of seven threads a piece.
    for (int k = 0; k < 1000; ++k) rows.push_back({k * 0.25 - 100, -k / 3.0, k * 1e-7, k * -1.5e-6, k * 7e-3});
    const std::string whole = csvGridFileBytes(rows, OutputComponentId::EpsZ);
    for (int threads : {1, 7}) {
        const RowThreadCount count(threads);
        std::string joined;
        // Joining the pieces in order must give the whole file byte for byte.
        for (const std::string& piece : csvGridFilePieces(rows, OutputComponentId::EpsZ)) joined += piece;
        EXPECT_EQ(joined, whole) << threads;
    }
}

TEST(CsvGridFile, SameBytesUnderACommaDecimalLocale) {
    const std::vector<GridResultRow> rows = {{12.5, -3.25, 5, 1.234e-05, 0}};
    const std::string before = csvGridFileBytes(rows, OutputComponentId::EpsX);
    const SectionGrid grid = planGrid();
    const std::string results = resultsFile(grid);
    std::string under;
    GridResults parsed;
    {
        const test::CommaDecimalLocale german;
        ASSERT_TRUE(german.active()) << "no locale with a decimal comma is installed (tools/setup-deps.sh)";
        under = csvGridFileBytes(rows, OutputComponentId::EpsX);
        parsed = readGridResults(results, {Language::English, 3, 2, false}, pointCoordinates(grid));
    }
    EXPECT_EQ(under, before);
    ASSERT_EQ(parsed.fault.kind, Kind::None);
    // Row 2's EPSx and row 5's y come out as the file wrote them.
    EXPECT_EQ(parsed.rows[1].epsX, 2e-5);
    EXPECT_EQ(parsed.rows[4].y, -2);
}

class GridRunTest : public ScratchFolder {
protected:
    // Sets up a run in the scratch folder, in English under unit system 3, with the given function
    // as the solver's start.
    GridRunRequest runRequest(std::function<GridSolverStart()> solver) {
        GridRunRequest r;
        r.workingFolder = folder();
        r.language = Language::English;
        r.unitSystem = 3;
        r.runSolver = std::move(solver);
        return r;
    }
    // Converts the results file in the scratch folder for the given grid and component.
    ConversionReport convert(OutputComponentId component, const SectionGrid& grid = planGrid(),
                             Language language = Language::English) {
        ConversionRequest r;
        r.workingFolder = folder();
        r.language = language;
        r.unitSystem = 3;
        r.grid = grid;
        r.component = component;
        return convertGridResults(r);
    }
    // The names in the working folder, hidden ones too.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(folder()))
            found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(GridRunTest, InitialFileIsWrittenForTheRunAndDeletedAfterIt) {
    // The solver input must exist for the run to start.
    writeBytes("TORVI_PX.EVA", "x");
    std::string seen;
    // The function reads Initial_File while it still exists, then writes results as a finished run
    // would.
    const GridRunReport report = runGridSolver(runRequest([&] {
        seen = readBytes("Initial_File");
        writeBytes("TORVI_PX.BRE", resultsFile());
        return GridSolverStart{true, 0};
    }));
    EXPECT_EQ(report.outcome, GridRunOutcome::Finished);
    // Initial_File holds the language code, the unit system and the input name, each under its
    // label and each value between blanks.
    EXPECT_EQ(seen,
              "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n 3 \r\n\r\n"
              "Input FileName\r\nTORVI_PX.EVA\r\n");
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_TRUE(exists("TORVI_PX.BRE"));

    GridRunRequest japanese = runRequest([&] {
        seen = readBytes("Initial_File");
        // Reports a start that failed with ENOENT.
        return GridSolverStart{false, ENOENT};
    });
    japanese.language = Language::Japanese;
    japanese.unitSystem = 1;
    EXPECT_EQ(runGridSolver(japanese).outcome, GridRunOutcome::NotStarted);
    // Japanese under unit system 1 writes 1 for both values.
    EXPECT_EQ(crlfLines(seen)[1], " 1 ");
    EXPECT_EQ(crlfLines(seen)[4], " 1 ");
    // Initial_File is deleted even when the solver did not start.
    EXPECT_FALSE(exists("Initial_File"));
}

TEST_F(GridRunTest, MissingInputFileStartsNothing) {
    bool started = false;
    EXPECT_EQ(runGridSolver(runRequest([&] {
                  started = true;
                  return GridSolverStart{true, 0};
              })).outcome,
              GridRunOutcome::InputFileMissing);
    // Without TORVI_PX.EVA the function is never called and no Initial_File is written.
    EXPECT_FALSE(started);
    EXPECT_FALSE(exists("Initial_File"));
}

TEST_F(GridRunTest, ResultsOfAnEarlierRunAreGoneBeforeTheSolverStarts) {
    writeBytes("TORVI_PX.EVA", "x");
    writeBytes("TORVI_PX.BRE", resultsFile());
    writeBytes("TORVI_PX.CSV", "old");
    // The function writes nothing, so no results exist after the run.
    EXPECT_EQ(runGridSolver(runRequest([] { return GridSolverStart{true, 0}; })).outcome, GridRunOutcome::Finished);
    // Both earlier outputs are gone before the start.
    EXPECT_FALSE(exists("TORVI_PX.BRE"));
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
    const ConversionReport report = convert(OutputComponentId::EpsX);
    EXPECT_EQ(report.outcome, ConversionOutcome::Uncompleted);
    EXPECT_EQ(report.reason, "");  // the solver's own message tells why there are no results
}

TEST_F(GridRunTest, OneVersionLineHoweverOftenTheResultsAreConverted) {
    // The results file starts without a version line.
    writeBytes("TORVI_PX.BRE", resultsFile());
    writeBytes("TORVI_PX.TMP", "a file of the user's");  // no fixed temporary name is used
    ASSERT_EQ(convert(OutputComponentId::EpsX).outcome, ConversionOutcome::Converted);
    ASSERT_EQ(convert(OutputComponentId::EpsZ).outcome, ConversionOutcome::Converted);
    ASSERT_EQ(convert(OutputComponentId::EpsX).outcome, ConversionOutcome::Converted);
    // The version line is added once, however many conversions follow.
    EXPECT_EQ(readBytes("TORVI_PX.BRE"), versionLineBytes().toStdString() + "\r\n" + resultsFile());
    const std::vector<std::string> csv = crlfLines(readBytes("TORVI_PX.CSV"));
    // Three header lines plus one line per point give 3 + 6 = 9.
    ASSERT_EQ(csv.size(), 9u);
    EXPECT_EQ(csv[3], " 1 ,-1 , 5 , 1E-05 ");
    EXPECT_EQ(csv[8], " 3 ,-2 , 5 , 6E-05 ");
    EXPECT_EQ(readBytes("TORVI_PX.TMP"), "a file of the user's");
    // Only the results file, the CSV and the user's file remain.
    EXPECT_EQ(names(), (std::vector<std::string>{"TORVI_PX.BRE", "TORVI_PX.CSV", "TORVI_PX.TMP"}));
}

// A results file whose lines end otherwise than with CR LF is written under its version line with CR
// LF lines, as prependVersionLineTo writes it.
TEST_F(GridRunTest, LinesNotEndedByCrLfAreRewrittenUnderTheVersionLine) {
    // Every CR LF becomes LF.
    std::string allLf = resultsFile();
    for (std::size_t at; (at = allLf.find("\r\n")) != std::string::npos;) allLf.erase(at, 1);
    std::string oneLf = resultsFile();
    oneLf.erase(oneLf.find("\r\n", oneLf.find("     3.00")), 1);  // the end of the third row
    for (const std::string& before : {resultsFile(), allLf, oneLf}) {
        for (int threads : {1, 7}) {  // the line ends looked at in parts, a CR LF cut by a part's end
            const RowThreadCount count(threads);
            writeBytes("TORVI_PX.BRE", before);
            ASSERT_EQ(convert(OutputComponentId::EpsX).outcome, ConversionOutcome::Converted);
            // Every variant ends as the CR LF file under one version line.
            EXPECT_EQ(readBytes("TORVI_PX.BRE"), versionLineBytes().toStdString() + "\r\n" + resultsFile());
            EXPECT_EQ(crlfLines(readBytes("TORVI_PX.CSV")).size(), 9u);
            EXPECT_EQ(names(), (std::vector<std::string>{"TORVI_PX.BRE", "TORVI_PX.CSV"}));
        }
    }
}

// Results of another grid (an earlier run, another window on the same working folder) are never drawn
// under this run's title: the window says which line does not fit, and every file stays as it was.
TEST_F(GridRunTest, ResultsOfAnotherGridLeaveEveryFileAsItWas) {
    struct Case {
        const char* what;
        std::string results;
        const char* englishReason;
    };
    // Each results file is shifted or comes from another grid, so the conversion must stop before
    // it rewrites anything.
    const Case cases[] = {
        {"rows shifted by one line", resultsFile().erase(0, 3),
         "LINE 12 OF TORVI_PX.BRE (RESULT ROW 1) IS AT X, Y, Z = 2.00, -1.00, 5.00, BUT GRID POINT 1 IS AT 1.00, "
         "-1.00, 5.00."},
        {"the coordinates of another grid", resultsFile(planGrid({1, 2, 3}, {-1, -2.5})),
         "LINE 15 OF TORVI_PX.BRE (RESULT ROW 4) IS AT X, Y, Z = 1.00, -2.50, 5.00, BUT GRID POINT 4 IS AT 1.00, "
         "-2.00, 5.00."},
        {"a grid of another size", resultsFile(planGrid({1, 2, 3}, {-1})),
         "TORVI_PX.BRE HOLDS 3 RESULT ROWS FOR 6 GRID POINTS."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("TORVI_PX.BRE", c.results);
        writeBytes("TORVI_PX.CSV", "earlier");
        const ConversionReport report = convert(OutputComponentId::EpsX);
        EXPECT_EQ(report.outcome, ConversionOutcome::Uncompleted);
        EXPECT_EQ(report.reason, c.englishReason);
        // The results file keeps its bytes with no version line added, and the earlier CSV stays.
        EXPECT_EQ(readBytes("TORVI_PX.BRE"), c.results);
        EXPECT_EQ(readBytes("TORVI_PX.CSV"), "earlier");
        EXPECT_EQ(names(), (std::vector<std::string>{"TORVI_PX.BRE", "TORVI_PX.CSV"}));
        const ConversionReport japanese = convert(OutputComponentId::EpsX, planGrid(), Language::Japanese);
        EXPECT_EQ(japanese.outcome, ConversionOutcome::Uncompleted);
        // The Japanese reason starts with the file name.
        EXPECT_NE(japanese.reason.find("TORVI_PX.BRE の"), std::string::npos) << japanese.reason;
    }
}

TEST_F(GridRunTest, ACsvGridFileThatCannotBeWrittenIsReported) {
    writeBytes("TORVI_PX.BRE", resultsFile());
    // A non-empty folder stands where the CSV goes.
    std::filesystem::create_directories(folder() / "TORVI_PX.CSV" / "in-the-way");
    const ConversionReport report = convert(OutputComponentId::EpsX);
    EXPECT_EQ(report.outcome, ConversionOutcome::CsvNotWritten);
    EXPECT_NE(report.error.find("TORVI_PX.CSV"), std::string::npos) << report.error;

    writeBytes("TORVI_PX.EVA", "x");
    // With that folder in place, a run reports StaleFilesRemain.
    EXPECT_EQ(runGridSolver(runRequest([] {
                  return GridSolverStart{true, 0};
              })).outcome,
              GridRunOutcome::StaleFilesRemain);
}

// The results file with its version line cannot be written whole (here: no file may grow beyond 1000
// bytes): the failure names the results file, which stays as it was, and no CSV grid file is written.
TEST_F(GridRunTest, AResultsFileThatCannotBeRewrittenIsReportedByItsName) {
    // Ten points make a results file longer than the 1000-byte limit, so rewriting it under the
    // version line must fail.
    const SectionGrid grid = planGrid({1, 2, 3, 4, 5});
    const std::string results = resultsFile(grid);
    ASSERT_GT(results.size(), 1000u);
    writeBytes("TORVI_PX.BRE", results);
    std::string error;
    // The conversion runs in a child process whose file size limit is 1000 bytes. It returns 0
    // when the outcome is VersionLineFailed and the error is the results path with EFBIG's text, 1
    // for another outcome and 2 for another error.
    const int status = test::inChildWithFileSizeLimit(1000, [&] {
        const ConversionReport report = convert(OutputComponentId::EpsX, grid);
        if (report.outcome != ConversionOutcome::VersionLineFailed) return 1;
        return report.error == (folder() / "TORVI_PX.BRE").string() + ": " + std::strerror(EFBIG) ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    // The results file keeps its original bytes, and no CSV or other file is left.
    EXPECT_EQ(readBytes("TORVI_PX.BRE"), results);
    EXPECT_EQ(names(), std::vector<std::string>{"TORVI_PX.BRE"});
}

}  // namespace
}  // namespace torvi::graphics
