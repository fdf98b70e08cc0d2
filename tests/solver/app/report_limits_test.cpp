// Runs whose coordinates or results the result rows cannot write are refused by both solver programs:
// a console message naming the point (and the load), exit status 1, and no result file. The layer
// profile echoes the input and never refuses a run: a value too wide for its column prints as
// asterisks, in either language, and the same problem gives the same outcome in both.
#include "solver/app/report_limits.h"

#include <gtest/gtest.h>

#include "solver/input/console_messages.h"
#include "tests/solver/input/input_test_support.h"
#include "tests/solver/solver_run_support.h"

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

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
    // A three-digit exponent: stresses of 1e112 MPa.
    {"a load of 1e120 kN seen from 30 m away",
     [](EvaText& e) {
         e.loads = {"   1e120   15   0   0   0   0"};
         e.points = {"    2    3000   0   500"};
     },
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      1 OF LOAD-  1 CANNOT BE PRINTED!\n\n",
     "\n ERROR: RESULTS AT MEASUREMENT POINT-      1 OF LOAD-  1 CANNOT BE PRINTED!\n\n"},
    // Values too small for a two-digit exponent are written as zero: the contact pressure of
    // 1.4e-302 MPa that a point on the surface under the load takes as its vertical stress.
    {"a load of 1e-300 kN over a point on the surface",
     [](EvaText& e) {
         e.loads = {"   1e-300   15   0   0   0   0"};
         e.points = {"    1    0   0   0"};
     },
     "", ""},
    // Stresses near 1e53 MPa and strains near 1e49 print, their strain energy does not.
    {"a load of 1e60 kN seen from 30 m away",
     [](EvaText& e) {
         e.loads = {"   1e60   15   0   0   0   0"};
         e.points = {"    2    3000   0   500"};
     },
     "\n ERROR: PRINCIPAL VALUES AT MEASUREMENT POINT-      1 CANNOT BE PRINTED!\n\n", ""},
};

// Whether every scientific field of the result rows (210 bytes: X, Y, Z, then 15 fields of 12) has
// a two-digit exponent after its E, and so reads back.
bool resultFieldsReadBack(const std::string& results) {
    int rows = 0;
    for (const std::string& line : test::reportLines(results)) {
        if (line.size() != 210) continue;  // the header lines are shorter
        ++rows;
        for (std::size_t k = 0; k < 15; ++k)
            if (line[30 + 12 * k + 8] != 'E') return false;
    }
    return rows > 0;
}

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
        EXPECT_TRUE(resultFieldsReadBack(results)) << results;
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

// One problem in both languages and both programs. A layer value too wide for its column of the layer
// profile prints as asterisks and the run goes on (the Japanese modulus column is one narrower than the
// English one); the same problem is refused alike in both languages when a point or a result cannot be
// printed in its row.
struct LanguageCase {
    const char* what;
    int units;
    std::function<void(EvaText&)> change;
    // A run: the layer row that shows the value, as each language writes it ("" : not checked).
    int layer;
    const char* english;
    const char* japanese;
    // A refusal (runs when `refusal` is false): its message and the point it names.
    bool refusal = false;
    MessageId message = MessageId::PointTooFar;
    long long number = 0;
};

const LanguageCase kLanguageCases[] = {
    {"a steel deck of 2 100 000 kgf/cm2", 1,
     [](EvaText& e) {
         e.counts = "  2         1          2";
         e.layers[0] = "  2100000   0.3   1.2   0";
         e.points = {"    1    0   0   0.6", "    2    10   0   20"};
     },
     1, "      1     2100000.00        0.30         1.20         0.00",
     "      1     *********        0.30         1.20          0.00"},
    {"a modulus of 12 345 678 MPa", 3, [](EvaText& e) { e.layers[0] = "  12345678   0.35   10   0"; }, 1,
     "      1     **********        0.35        10.00         0.00",
     "      1     *********        0.35        10.00          0.00"},
    {"a layer 10 000 cm thick", 2,
     [](EvaText& e) {
         e.layers[0] = "   3000   0.35   10000   0.5";
         e.points = {"    2    0   0   10005"};
     },
     1, "      1         294.30        0.35      *******         0.50",  // 3000 kgf/cm2 in MPa
     "      1        294.30        0.35      *******          0.50"},
    {"a bottom layer of 1e7 MPa", 3, [](EvaText& e) { e.layers[1] = "   1e7   0.4"; }, 2,
     "      2     **********        0.40", "      2     *********        0.40"},
    {"a thousand layers", 3,
     [](EvaText& e) {
         e.counts = "  1000         1          1";
         e.layers.assign(999, "   3000   0.35   1   0");
         e.layers.push_back("   100   0.4");
         e.points = {"    1    0   0   0.5"};
     },
     1000, "    ***         100.00        0.40", "    ***        100.00        0.40"},
    {"two loads over three layers", 3,
     [](EvaText& e) {
         e.counts = "  3         2          3";
         e.layers = {"   5000   0.35   5   0.2", "   300   0.4   30   0", "   80   0.45"};
         e.loads = {"   49   15   -20   0   10   30", "   49   15   20   0   0   0"};
         e.points = {"    1    0   0   0", "    2    10   5   20", "    3    -30   0   100"};
     },
     0, "", ""},
    {"a point 1e5 cm from the origin", 3,
     [](EvaText& e) {
         e.counts = "  2         1          2";
         e.points = {"    1    0   0   5", "    1    -100000   0   5"};
     },
     0, "", "", true, MessageId::PointTooFar, 2},
    // Strains near 1e-300 in the stiff layer are written as zero; strains near 1e300 in the soft
    // layer need three-digit exponents.
    {"a modulus of 1e300 MPa", 3, [](EvaText& e) { e.layers[0] = "   1e300   0.35   10   0"; }, 0, "", ""},
    {"a modulus of 1e-300 MPa", 3, [](EvaText& e) { e.layers[0] = "   1e-300   0.35   10   0"; }, 0, "", "", true,
     MessageId::LoadResults, 1},
};

// The values of a point block, in one list.
std::vector<double> blockValues(const test::PointBlock& b) {
    std::vector<double> v(b.xyz.begin(), b.xyz.end());
    for (const auto* a : {&b.stress, &b.strain, &b.shear, &b.gamma, &b.normal}) v.insert(v.end(), a->begin(), a->end());
    for (const auto* m : {&b.direction, &b.first, &b.second})
        for (const auto& a : *m) v.insert(v.end(), a.begin(), a.end());
    v.push_back(b.energy);
    return v;
}

// The files of one run, or its console message.
struct LanguageRun {
    ProgramRun run;
    std::set<std::string> names;
    std::string results, principal;
};

LanguageRun runInLanguage(const EvaText& eva, const std::string& program, int language, int units) {
    ScratchFolder folder;
    writeFile(folder.path() / "Untitled.eva", eva.text());
    writeFile(folder.path() / "Initial_File", initialFileText(language, units, "Untitled.eva"));
    LanguageRun r{runSolver(program, folder.path()), folder.names(), "", ""};
    r.results = readFile(folder.path() / "Untitled.bre");
    if (!eva.grid) r.principal = readFile(folder.path() / "Untitled.san");
    return r;
}

// The layer row of `layer` (from 1) in a report: after the blank, the title, the blank and the
// header lines (three for the English report of unit system 1, else two).
std::string layerRow(const std::string& report, int layer, int language, int units) {
    const auto lines = test::reportLines(report);
    const std::size_t header = language == 2 && units == 1 ? 3 : 2;
    const std::size_t at = 3 + header + static_cast<std::size_t>(layer - 1);
    return at < lines.size() ? lines[at] : std::string();
}

TEST(ReportLimits, TheSameProblemRunsOrIsRefusedAlikeInBothLanguages) {
    for (const LanguageCase& c : kLanguageCases) {
        SCOPED_TRACE(c.what);
        EvaText eva;
        c.change(eva);
        for (const bool grid : {false, true}) {
            eva.grid = grid;
            const std::string program = grid ? "TORVI_PX22" : "TORVI_PX12";
            SCOPED_TRACE(program);
            const LanguageRun japanese = runInLanguage(eva, program, 1, c.units);
            const LanguageRun english = runInLanguage(eva, program, 2, c.units);
            for (const auto* r : {&japanese, &english}) EXPECT_EQ(r->run.err, "");
            if (c.refusal) {
                const SolverBuild build = grid ? SolverBuild::Grid : SolverBuild::Point;
                const long long load = c.message == MessageId::LoadResults ? 1 : 0;
                EXPECT_EQ(japanese.run.status, 1);
                EXPECT_EQ(english.run.status, 1);
                EXPECT_EQ(japanese.run.out, MessageTable(1, build).format(c.message, c.number, load));
                EXPECT_EQ(english.run.out, MessageTable(2, build).format(c.message, c.number, load));
                const std::set<std::string> inputs{"Initial_File", "Untitled.eva"};
                EXPECT_EQ(japanese.names, inputs);
                EXPECT_EQ(english.names, inputs);
                continue;
            }
            ASSERT_EQ(japanese.run.status, kAccepted) << japanese.run.out;
            ASSERT_EQ(english.run.status, kAccepted) << english.run.out;
            EXPECT_EQ(japanese.run.out, "");
            EXPECT_EQ(english.run.out, "");
            if (c.layer > 0) {
                EXPECT_EQ(layerRow(english.results, c.layer, 2, c.units), c.english);
                EXPECT_EQ(layerRow(japanese.results, c.layer, 1, c.units), c.japanese);
                if (!grid) {
                    EXPECT_EQ(layerRow(english.principal, c.layer, 2, c.units), c.english);
                    EXPECT_EQ(layerRow(japanese.principal, c.layer, 1, c.units), c.japanese);
                }
            }
            // The same numbers in both languages: every result row, every point block.
            const auto rows = test::resultRows(english.results);
            EXPECT_EQ(rows.size(), eva.points.size());
            EXPECT_EQ(test::resultRows(japanese.results), rows);
            if (grid) continue;
            const auto blocks = test::pointBlocks(english.principal);
            const auto others = test::pointBlocks(japanese.principal);
            ASSERT_EQ(blocks.size(), eva.points.size());
            ASSERT_EQ(others.size(), blocks.size());
            for (std::size_t j = 0; j < blocks.size(); ++j)
                EXPECT_EQ(blockValues(others[j]), blockValues(blocks[j])) << j;
        }
    }
}

// A point on the axis of a purely horizontal load under ten layers: its middle principal stress is
// the round-off of an exact zero, 6.9e-102 MPa, too small for a two-digit exponent. It is written as
// zero, and the run gives its reports in both languages and every unit system. Unit systems 1 and 2
// read kgf and kgf/cm2: their moduli and load are those of unit system 3 divided by the factors of
// the conversion, each the double that converts to the very same MPa and MN, so that every unit
// system computes the same problem to the last bit.
TEST(ReportLimits, TheRoundOffOfAZeroIsWrittenAsZero) {
    const char* const megapascals[] = {"27297", "18193",  "20099.97", "14293.26", "6461",
                                       "5067",  "3281.6", "64.7",     "1279",     "5649.89"};
    const char* const kgfPerCm2[] = {
        "278256.88073394494", "185453.61875637103", "204892.6605504587", "145700.91743119265", "65861.36595310907",
        "51651.376146788985", "33451.58002038736",  "659.5310907237513", "13037.716615698266", "57593.170234454636"};
    const char* const rest[] = {"0.278 68 0",      "0.412 39.3 0", "0.335 18.52 0",    "0.29 25.34 0",
                                "0.23 78.9 0.731", "0.34 3 0",     "0.334 75.57 0.35", "0.153 40.96 0.2",
                                "0.45 67.4 0.18",  "0.41"};
    for (const int units : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "unit system " << units);
        EvaText eva;
        eva.counts = "  10         1          1";
        eva.layers.clear();
        for (std::size_t i = 0; i < 10; ++i)
            eva.layers.push_back(std::string(units == 3 ? megapascals[i] : kgfPerCm2[i]) + " " + rest[i]);
        eva.loads = {std::string("   0   19   -36.7   0   ") + (units == 3 ? "10" : "1019.3679918450562") + "   270"};
        eva.points = {"    9   -36.7   0   400.66"};
        std::vector<double> firstValues;
        for (const int language : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "language " << language);
            eva.grid = false;
            const LanguageRun run = runInLanguage(eva, "TORVI_PX12", language, units);
            ASSERT_EQ(run.run.status, kAccepted) << run.run.out;
            EXPECT_EQ(run.run.out, "");
            EXPECT_TRUE(resultFieldsReadBack(run.results)) << run.results;
            // The principal rows: the middle principal stress is written as zero; every scientific field
            // of the point block has its E.
            std::vector<std::string> principalRows;
            for (const std::string& line : test::reportLines(run.principal)) {
                std::vector<std::size_t> fields;  // where the scientific fields of the line start
                if (line.size() == 59 && line[5] != ' ') {
                    principalRows.push_back(line);
                    fields = {7, 20};
                } else if (line.size() == 101) {
                    fields = {7, 20, 62};
                }
                for (const std::size_t at : fields) EXPECT_EQ(line[at + 8], 'E') << line;
            }
            ASSERT_EQ(principalRows.size(), 3u);
            EXPECT_EQ(principalRows[1].substr(7, 12), "  0.0000E+00") << run.principal;
            const auto blocks = test::pointBlocks(run.principal);
            ASSERT_EQ(blocks.size(), 1u);
            if (firstValues.empty()) firstValues = blockValues(blocks[0]);
            EXPECT_EQ(blockValues(blocks[0]), firstValues);
            // The grid solver writes the same results file.
            eva.grid = true;
            const LanguageRun grid = runInLanguage(eva, "TORVI_PX22", language, units);
            EXPECT_EQ(grid.run.status, kAccepted) << grid.run.out;
            EXPECT_EQ(grid.results, run.results);
        }
    }
}

// The messages in Japanese, as the console shows them.
TEST(ReportLimits, JapaneseMessages) {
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
// load's row is refused even where that row is never printed, naming the load. A value too small for
// a two-digit exponent is written as zero and refuses nothing.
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
    rows[0][14] = 1e-120;  // EPSyz: point 1 is written, point 2 is not
    EXPECT_EQ(checkLoadRows(writer, rows, 0, true), (Refusal{MessageId::LoadResults, 2, 1}));
    EXPECT_EQ(checkTotalRows(writer, rows), (Refusal{MessageId::TotalResults, 2}));
}
