// The grid results conversion: lines passed over per language, unit system and version line, the two
// strain columns, the shape checks of the results file, the CSV grid file and its plain print form,
// and the run steps around the solver with a stand-in for the program start.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include <QLocale>

#include "protocol/run_parameter_file.h"
#include "frontend/graphics/run_test_support.h"
#include "frontend/graphics/grid_run/csv_grid_file.h"
#include "frontend/graphics/grid_run/grid_results_reader.h"
#include "frontend/graphics/grid_run/grid_run.h"
#include "frontend/shell/files/version_line.h"

namespace torvi::graphics {
namespace {

using analysis::Language;
using namespace run_test_support;

// A results file as the grid solver writes it: the layer table header has three lines in the English
// report of unit system 1, two otherwise. Row k (1-based) holds X = k, Y = -k, Z = 5, EPSx = k * 1e-5
// and EPSz = -k * 1e-4; the other numbers are 0.
std::string ResultsFile(bool englishUnits1, int layers, int rows, bool versionLine = false) {
    std::string out;
    if (versionLine) out += VersionLine().toStdString() + "\r\n";
    out += " \r\n   ====  LAYER PROFILE ====\r\n \r\n";
    out += "   LAYER      YOUNG'S       POISSON'S   THICKNESS       SLIP\r\n";
    out += "   NUMBER     MODULUS        RATIO                      RATE\r\n";
    if (englishUnits1) out += "             (kgf/cm2)                    (cm)\r\n";
    for (int i = 1; i <= layers; ++i) out += "      " + std::to_string(i) + "       30000.00        0.35\r\n";
    out += " \r\n   ===== ANALYTICAL RESULTS =====\r\n    X   Y   Z ...\r\n   (cm) ...\r\n";
    for (int k = 1; k <= rows; ++k) {
        char row[400];
        std::snprintf(row, sizeof row,
                      "%9.2f %9.2f %9.2f  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"
                      "  0.0000E+00  0.0000E+00  0.0000E+00 %11.4E  0.0000E+00 %11.4E  0.0000E+00  0.0000E+00  0.0000E+00\r\n",
                      double(k), double(-k), 5.0, k * 1e-5, -k * 1e-4);
        out += row;
    }
    return out;
}

TEST(GridResultsReader, LinesBeforeTheLayerRows) {
    struct Case {
        Language language;
        int unitSystem;
        bool versionLine;
        int lines;
    };
    const Case cases[] = {{Language::Japanese, 1, false, 5}, {Language::Japanese, 3, true, 6},
                          {Language::English, 1, false, 6},  {Language::English, 1, true, 7},
                          {Language::English, 2, false, 5},  {Language::English, 3, true, 6}};
    for (const Case& c : cases) {
        GridResultsLayout layout{c.language, c.unitSystem, 2, 3, c.versionLine};
        EXPECT_EQ(LinesBeforeLayerRows(layout), c.lines);
        // The rows are found exactly where the file puts them.
        const bool englishUnits1 = c.language == Language::English && c.unitSystem == 1;
        const auto rows = ReadGridResults(ResultsFile(englishUnits1, 2, 3, c.versionLine), layout);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->front().x, 1);
        EXPECT_EQ(rows->back().y, -3);
    }
}

TEST(GridResultsReader, TakesNumbers13And15AndStopsAtThePointCount) {
    GridResultsLayout layout{Language::English, 3, 2, 2, false};
    const auto rows = ReadGridResults(ResultsFile(false, 2, 5), layout);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].epsX, 2e-5);
    EXPECT_EQ((*rows)[1].epsZ, -2e-4);
    EXPECT_EQ((*rows)[1].z, 5);
}

TEST(GridResultsReader, RefusesFilesOfAnotherShape) {
    const GridResultsLayout layout{Language::English, 3, 2, 3, false};
    const std::string good = ResultsFile(false, 2, 3);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.rfind(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"fewer rows than points", ResultsFile(false, 2, 2)},
        {"a row of 17 numbers", replaced("  0.0000E+00\r\n", "\r\n")},
        {"asterisks for a coordinate", replaced("     3.00", "*********")},
        {"a field that is not a number", replaced("3.0000E-05", "3.0000E-0x")},
        {"not a number", replaced("3.0000E-05", "       NaN")},
        {"empty file", ""},
    };
    for (const Case& c : cases) EXPECT_FALSE(ReadGridResults(c.bytes, layout)) << c.what;
}

TEST(CsvGridFile, HeaderLinesAndPlainPrintForm) {
    const std::vector<GridResultRow> rows = {{12.5, -3, 5, 2, 0}, {-0.0, 0, 0, 1.234e-05, 0}};
    EXPECT_EQ(CsvGridFileBytes(rows, OutputComponentId::EpsX),
              "# TORVI Ver2.3\r\n# X,Y,Z,EPSx\r\n# (cm),(cm),(cm),micro\r\n"
              " 12.5 ,-3 , 5 , 2 \r\n"
              " 0 , 0 , 0 , 1.234E-05 \r\n");
    EXPECT_EQ(crlfLines(CsvGridFileBytes(rows, OutputComponentId::EpsZ))[1], "# X,Y,Z,EPSz");
    EXPECT_EQ(PlainPrintForm(-1.5e-5), "-1.5E-05 ");
    // The results file's digits survive the reading and the plain print form.
    std::string file = ResultsFile(false, 1, 1);
    file.replace(file.find("1.0000E-05"), 10, "1.2340E-05");
    const auto read = ReadGridResults(file, {Language::English, 3, 1, 1, false});
    ASSERT_TRUE(read);
    EXPECT_EQ(crlfLines(CsvGridFileBytes(*read, OutputComponentId::EpsX))[3], " 1 ,-1 , 5 , 1.234E-05 ");
    EXPECT_EQ(PlainPrintForm(-1.5e-4), "-0.00015 ");
    EXPECT_EQ(PlainPrintForm(-31.67), "-31.67 ");
}

// A decimal comma for the C++ streams' global locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(CsvGridFile, SameBytesUnderACommaDecimalLocale) {
    const std::vector<GridResultRow> rows = {{12.5, -3.25, 5, 1.234e-05, 0}};
    const std::string before = CsvGridFileBytes(rows, OutputComponentId::EpsX);
    const std::string results = ResultsFile(false, 1, 2);
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    const std::locale savedCpp = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const QLocale savedQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");  // when installed
    const std::string under = CsvGridFileBytes(rows, OutputComponentId::EpsX);
    const auto parsed = ReadGridResults(results, {Language::English, 3, 1, 2, false});
    std::setlocale(LC_ALL, savedC.c_str());
    std::locale::global(savedCpp);
    QLocale::setDefault(savedQt);
    EXPECT_EQ(under, before);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)[1].epsX, 2e-5);
}

class GridRunTest : public ScratchFolder {
protected:
    GridRunRequest runRequest(std::function<GridSolverStart()> solver) {
        GridRunRequest r;
        r.workingFolder = folder();
        r.language = Language::English;
        r.unitSystem = 3;
        r.runSolver = std::move(solver);
        return r;
    }
    ConversionReport convert(OutputComponentId component, int layers = 2, int points = 3) {
        ConversionRequest r;
        r.workingFolder = folder();
        r.language = Language::English;
        r.unitSystem = 3;
        r.layerCount = layers;
        r.pointCount = points;
        r.component = component;
        return ConvertGridResults(r);
    }
};

TEST_F(GridRunTest, InitialFileIsWrittenForTheRunAndDeletedAfterIt) {
    writeBytes("TORVI_PX.EVA", "x");
    std::string seen;
    const GridRunReport report = RunGridSolver(runRequest([&] {
        seen = readBytes("Initial_File");
        writeBytes("TORVI_PX.BRE", ResultsFile(false, 2, 3));
        return GridSolverStart{true, 0};
    }));
    EXPECT_EQ(report.outcome, GridRunOutcome::Finished);
    EXPECT_EQ(seen, "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n 3 \r\n\r\n"
                    "Input FileName\r\nTORVI_PX.EVA\r\n");
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_TRUE(exists("TORVI_PX.BRE"));

    GridRunRequest japanese = runRequest([&] {
        seen = readBytes("Initial_File");
        return GridSolverStart{false, ENOENT};
    });
    japanese.language = Language::Japanese;
    japanese.unitSystem = 1;
    EXPECT_EQ(RunGridSolver(japanese).outcome, GridRunOutcome::NotStarted);
    EXPECT_EQ(crlfLines(seen)[1], " 1 ");
    EXPECT_EQ(crlfLines(seen)[4], " 1 ");
    EXPECT_FALSE(exists("Initial_File"));
}

TEST_F(GridRunTest, MissingInputFileStartsNothing) {
    bool started = false;
    EXPECT_EQ(RunGridSolver(runRequest([&] {
                  started = true;
                  return GridSolverStart{true, 0};
              })).outcome,
              GridRunOutcome::InputFileMissing);
    EXPECT_FALSE(started);
    EXPECT_FALSE(exists("Initial_File"));
}

TEST_F(GridRunTest, ResultsOfAnEarlierRunAreGoneBeforeTheSolverStarts) {
    writeBytes("TORVI_PX.EVA", "x");
    writeBytes("TORVI_PX.BRE", ResultsFile(false, 2, 3));
    writeBytes("TORVI_PX.CSV", "old");
    EXPECT_EQ(RunGridSolver(runRequest([] { return GridSolverStart{true, 0}; })).outcome, GridRunOutcome::Finished);
    EXPECT_FALSE(exists("TORVI_PX.BRE"));
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
    EXPECT_EQ(convert(OutputComponentId::EpsX).outcome, ConversionOutcome::Uncompleted);
}

TEST_F(GridRunTest, OneVersionLineHoweverOftenTheResultsAreConverted) {
    writeBytes("TORVI_PX.BRE", ResultsFile(false, 2, 3));
    ASSERT_EQ(convert(OutputComponentId::EpsX).outcome, ConversionOutcome::Converted);
    ASSERT_EQ(convert(OutputComponentId::EpsZ).outcome, ConversionOutcome::Converted);
    ASSERT_EQ(convert(OutputComponentId::EpsX).outcome, ConversionOutcome::Converted);
    const std::vector<std::string> results = crlfLines(readBytes("TORVI_PX.BRE"));
    EXPECT_EQ(results[0], VersionLine().toStdString());
    EXPECT_NE(results[1], VersionLine().toStdString());
    EXPECT_EQ(results.size(), crlfLines(ResultsFile(false, 2, 3)).size() + 1);
    const std::vector<std::string> csv = crlfLines(readBytes("TORVI_PX.CSV"));
    ASSERT_EQ(csv.size(), 6u);
    EXPECT_EQ(csv[3], " 1 ,-1 , 5 , 1E-05 ");
}

TEST_F(GridRunTest, AResultsFileOfAnotherShapeLeavesEveryFileAsItWas) {
    const std::string shortFile = ResultsFile(false, 2, 2);
    writeBytes("TORVI_PX.BRE", shortFile);
    writeBytes("TORVI_PX.CSV", "earlier");
    EXPECT_EQ(convert(OutputComponentId::EpsX).outcome, ConversionOutcome::Uncompleted);
    EXPECT_EQ(readBytes("TORVI_PX.BRE"), shortFile);
    EXPECT_EQ(readBytes("TORVI_PX.CSV"), "earlier");
}

TEST_F(GridRunTest, ACsvGridFileThatCannotBeWrittenIsReported) {
    writeBytes("TORVI_PX.BRE", ResultsFile(false, 2, 3));
    std::filesystem::create_directories(folder() / "TORVI_PX.CSV" / "in-the-way");
    const ConversionReport report = convert(OutputComponentId::EpsX);
    EXPECT_EQ(report.outcome, ConversionOutcome::CsvNotWritten);
    EXPECT_NE(report.error.find("TORVI_PX.CSV"), std::string::npos) << report.error;

    writeBytes("TORVI_PX.EVA", "x");
    EXPECT_EQ(RunGridSolver(runRequest([] { return GridSolverStart{true, 0}; })).outcome,
              GridRunOutcome::StaleFilesRemain);
}

}  // namespace
}  // namespace torvi::graphics
