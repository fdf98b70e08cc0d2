// Runs whose values the reports cannot write are refused by both solver programs: a console message
// naming the layer, point or load, exit status 1, and no result file.
#include "solver/app/report_limits.h"

#include <gtest/gtest.h>

#include "solver/input/console_messages.h"
#include "tests/solver/input/input_test_support.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace torvi;
using namespace torvi::input_testing;

namespace {

constexpr int kAccepted = 0;  // exit status of a finished run

struct Case {
    const char* what;
    std::function<void(EvaText&)> change;
    // The English console text of each program, or "" when the program finishes the run.
    const char* point;
    const char* grid;
};

const std::string kPointTwoFar = "\n ERROR: COORDINATES OF MEASUREMENT POINT-      2 TOO LARGE TO PRINT!\n\n";

const Case kCases[] = {
    {"a point 1e5 cm from the origin",
     [](EvaText& e) {
         e.counts = "  2         1          2";
         e.points = {"    1    0   0   5", "    1    -100000   0   5"};
     },
     kPointTwoFar.c_str(), kPointTwoFar.c_str()},
    // The point block has 8 columns for a coordinate, the result row 9: the grid solver writes no
    // point block.
    {"a point 1e5 cm from the origin on the positive side",
     [](EvaText& e) {
         e.counts = "  2         1          2";
         e.points = {"    1    0   0   5", "    1    100000   0   5"};
     },
     kPointTwoFar.c_str(), ""},
    {"a section beside a load 1e6 cm away",
     [](EvaText& e) {
         e.counts = "  2         1          3";
         e.loads = {"   49   15   0   1000000   0   0"};
         e.points = {"    1    0   999990   5", "    1    0   1000000   5", "    1    0   1000010   5"};
     },
     "\n ERROR: COORDINATES OF MEASUREMENT POINT-      1 TOO LARGE TO PRINT!\n\n", kPointTwoFar.c_str()},
    {"a modulus of 1e300 MPa", [](EvaText& e) { e.layers[0] = "   1e300   0.35   10   0"; },
     "\n ERROR: MODULUS OR THICKNESS OF LAYER-  1 TOO LARGE TO PRINT!\n\n",
     "\n ERROR: MODULUS OR THICKNESS OF LAYER-  1 TOO LARGE TO PRINT!\n\n"},
    {"a bottom layer of 1e7 MPa", [](EvaText& e) { e.layers[1] = "   1e7   0.4"; },
     "\n ERROR: MODULUS OR THICKNESS OF LAYER-  2 TOO LARGE TO PRINT!\n\n",
     "\n ERROR: MODULUS OR THICKNESS OF LAYER-  2 TOO LARGE TO PRINT!\n\n"},
    {"a layer 100 m thick", [](EvaText& e) { e.layers[0] = "   3000   0.35   10000   0"; },
     "\n ERROR: MODULUS OR THICKNESS OF LAYER-  1 TOO LARGE TO PRINT!\n\n",
     "\n ERROR: MODULUS OR THICKNESS OF LAYER-  1 TOO LARGE TO PRINT!\n\n"},
    {"a thousand layers",
     [](EvaText& e) {
         e.counts = "  1000         1          1";
         e.layers.assign(999, "   3000   0.35   1   0");
         e.layers.push_back("   100   0.4");
         e.points = {"    1    0   0   0.5"};
     },
     "\n ERROR: NUMBER OF LAYERS, LOAD OR MEASUREMENT POINTS!\n\n",
     "\n ERROR: NUMBER OF LAYERS, LOAD OR MEASUREMENT POINTS!\n\n"},
    // The kernel's sums overflow: results that are not a number.
    {"a load of 1e50 kN", [](EvaText& e) { e.loads = {"   1e50   15   0   0   0   0"}; },
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      1 OF LOAD-  1 CANNOT BE PRINTED!\n\n",
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      1 OF LOAD-  1 CANNOT BE PRINTED!\n\n"},
    {"the second of two loads of 1e50 kN",
     [](EvaText& e) {
         e.counts = "  2         2          2";
         e.loads = {"   49   15   0   0   0   0", "   1e50   15   30   0   10   0"};
         e.points = {"    2    3000   0   500", "    1    0   0   5"};
     },
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      2 OF LOAD-  2 CANNOT BE PRINTED!\n\n",
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      2 OF LOAD-  2 CANNOT BE PRINTED!\n\n"},
    // Three-digit exponents: stresses of 1e112 MPa, and the contact pressure of 1.4e-302 MPa that a
    // point on the surface under the load takes as its vertical stress.
    {"a load of 1e120 kN seen from 30 m away",
     [](EvaText& e) {
         e.loads = {"   1e120   15   0   0   0   0"};
         e.points = {"    2    3000   0   500"};
     },
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      1 OF LOAD-  1 CANNOT BE PRINTED!\n\n",
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      1 OF LOAD-  1 CANNOT BE PRINTED!\n\n"},
    {"a load of 1e-300 kN over a point on the surface",
     [](EvaText& e) {
         e.loads = {"   1e-300   15   0   0   0   0"};
         e.points = {"    1    0   0   0"};
     },
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      1 OF LOAD-  1 CANNOT BE PRINTED!\n\n",
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      1 OF LOAD-  1 CANNOT BE PRINTED!\n\n"},
    // Stresses near 1e53 MPa and strains near 1e49 print, their strain energy does not.
    {"a load of 1e60 kN seen from 30 m away",
     [](EvaText& e) {
         e.loads = {"   1e60   15   0   0   0   0"};
         e.points = {"    2    3000   0   500"};
     },
     "\n ERROR: PRINCIPAL VALUES AT MEASUREMENT POINT-      1 CANNOT BE PRINTED!\n\n", ""},
};

// Runs one program on the input; a refused run leaves the folder as it was.
void expectRun(const EvaText& eva, const std::string& program, int language, const std::string& console) {
    ScratchFolder folder;
    writeFile(folder.path() / "Untitled.eva", eva.text());
    writeFile(folder.path() / "Initial_File", initialFileText(language, 3, "Untitled.eva"));
    const ProgramRun run = runSolver(program, folder.path());
    EXPECT_EQ(run.err, "");
    if (console.empty()) {
        EXPECT_EQ(run.status, kAccepted) << run.out;
        const std::string results = readFile(folder.path() / "Untitled.bre");
        EXPECT_EQ(results.find('*'), std::string::npos);
        return;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, console);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"Initial_File", "Untitled.eva"}));
}

}  // namespace

TEST(ReportLimits, RunsTheReportsCannotWriteAreRefusedByBothSolvers) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EvaText eva;
        c.change(eva);
        {
            SCOPED_TRACE("TORVI_PX12");
            expectRun(eva, "TORVI_PX12", 2, c.point);
        }
        eva.grid = true;
        {
            SCOPED_TRACE("TORVI_PX22");
            expectRun(eva, "TORVI_PX22", 2, c.grid);
        }
    }
}

// The Japanese report has 9 columns for a modulus, the English one 10: 1000000 MPa is refused in
// Japanese only. The messages in Japanese, as the console shows them.
TEST(ReportLimits, JapaneseRunsAndMessages) {
    EvaText eva;
    eva.layers[0] = "   1000000   0.35   10   0";
    expectRun(eva, "TORVI_PX12", 2, "");
    expectRun(eva, "TORVI_PX12", 1, "\n エラー！   1層の弾性係数か層厚が大きすぎて出力できない!\n\n");
    eva.grid = true;
    expectRun(eva, "TORVI_PX22", 1, "\n エラー！   1層の弾性係数か層厚が大きすぎて出力できない!\n\n");

    const MessageTable japanese(1, SolverBuild::Point);
    EXPECT_EQ(japanese.format(MessageId::PointTooFar, 12345),
              "\n エラー！　  12345の注目点の座標が大きすぎて出力できない!\n\n");
    EXPECT_EQ(japanese.format(MessageId::LoadResults, 99999, 2),
              "\n エラー！　  99999の注目点の  2の載荷による結果が出力できない!\n\n");
    EXPECT_EQ(japanese.format(MessageId::TotalResults, 7),
              "\n エラー！　      7の注目点の総計の結果が出力できない!\n\n");
    EXPECT_EQ(japanese.format(MessageId::PrincipalResults, 7), "\n エラー！　      7の注目点の主値が出力できない!\n\n");
}

// Sums of printable results can still leave the exponent range; a value that is not finite in one
// load's row is refused even where that row is never printed, naming the load.
TEST(ReportLimits, RowsOfLoadsAndTheirSums) {
    const ReportTexts texts = reportTexts(2);
    const ReportWriter writer(texts, 3);

    std::vector<CartRow> rows(2, CartRow{});
    rows[1][5] = 6e99;  // STRz, MPa
    EXPECT_EQ(checkLoadRows(writer, rows, 3, true), std::nullopt);
    EXPECT_EQ(checkTotalRows(writer, rows), std::nullopt);
    rows[1][5] = 1.2e100;
    EXPECT_EQ(checkLoadRows(writer, rows, 3, false), std::nullopt);  // only its sum is printed
    EXPECT_EQ(checkLoadRows(writer, rows, 3, true), (Refusal{MessageId::LoadResults, 2, 4}));
    EXPECT_EQ(checkTotalRows(writer, rows), (Refusal{MessageId::TotalResults, 2}));
    rows[0][14] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(checkLoadRows(writer, rows, 0, false), (Refusal{MessageId::LoadResults, 1, 1}));
    rows[0][14] = 1e-120;  // EPSyz
    EXPECT_EQ(checkTotalRows(writer, rows), (Refusal{MessageId::TotalResults, 1}));
}
