// Whole runs on the literal kernel path and on the shared path write the same bytes: results and
// principal values of the point solver, results of the grid solver, in both languages and in the unit
// systems of kgf and kN. The fixture has five layers with slip, a thick layer split into sublayers,
// three loads of different radii (two with a horizontal part at an angle, one without) and a fourth
// equal to the first elsewhere with its horizontal part in another direction, points on a load's axis,
// points at most 0.1 m below a layer or sublayer top and points deeper, points mirrored about a load's
// axis (the shared path computes their integrals once, the literal path once for each) and a point
// that lies alike to the first and the fourth load (the shared path computes its integrals for the
// first only). The total results of the run are compared in their bits as well. The shared path runs without
// its check of the layer solutions: at the surface points of the fixture the product of the transfer
// matrices loses digits at the larger wave numbers, where the check takes the recursion's values
// (layer_precision_test.cpp); the threads test keeps the check.
#include "tests/solver/solver_run_support.h"

#include "solver/app/analysis_run.h"
#include "solver/input/input_data.h"
#include "solver/kernel/kernel_path.h"
#include "solver/model/run_threads.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>

using namespace torvi;
using namespace torvi::test;

namespace {

// The totals over the loads, as bits (the reports show five digits; the tables keep every bit).
std::vector<std::uint64_t> totalBits(const ResultTables& t) {
    std::vector<std::uint64_t> bits;
    for (const CartRow& row : t.TOTRES)
        for (const double v : row) bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

// Runs the solver stages in-process in `folder` on the given kernel path and number of threads;
// `totals` receives the bits of the total results.
int runInFolder(const fs::path& folder, SolverBuild build, KernelPath path, std::string& messages,
                std::vector<std::uint64_t>& totals, int threads = 1, bool checked = false) {
    struct Restore {
        fs::path cwd = fs::current_path();
        ~Restore() { fs::current_path(cwd); }
    } restore;
    fs::current_path(folder);
    const RunOptions options{.kernels = {.path = path, .checkLayerSolutions = checked}, .threads = threads};
    std::ostringstream console, errors;
    InputOutcome outcome = readSolverInput(build, console, errors, ".");
    int status = outcome.exitStatus;
    if (status == 0) status = runAnalysis(build, outcome.input, console, errors, options);
    totals = totalBits(outcome.input.results);
    messages = console.str() + errors.str();
    return status;
}

struct PathCase {
    int language;
    int units;
    friend std::ostream& operator<<(std::ostream& out, const PathCase& c) {
        return out << "language " << c.language << ", unit system " << c.units;
    }
};

class SolverPaths : public testing::TestWithParam<PathCase> {};

TEST_P(SolverPaths, PointSolverWritesTheSameBytesOnBothPaths) {
    const PathCase c = GetParam();
    RunFolder f("kernel-paths");
    f.initialFile(c.language, c.units, "paths.eva");
    std::string files[2][2], messages;
    std::vector<std::uint64_t> totals[2];
    for (const KernelPath path : {KernelPath::Literal, KernelPath::Shared}) {
        const int k = path == KernelPath::Shared;
        ASSERT_EQ(runInFolder(f.dir(), SolverBuild::Point, path, messages, totals[k]), 0) << messages;
        files[k][0] = f.read("paths.bre");
        files[k][1] = f.read("paths.san");
        fs::remove(f / "paths.bre");
        fs::remove(f / "paths.san");
    }
    EXPECT_EQ(resultRows(files[0][0]).size(), 13u);
    EXPECT_EQ(pointBlocks(files[0][1]).size(), 13u);
    EXPECT_TRUE(files[0][0] == files[1][0]) << "results files differ";
    EXPECT_TRUE(files[0][1] == files[1][1]) << "principal-values files differ";
    EXPECT_EQ(totals[0].size(), 195u);
    EXPECT_TRUE(totals[0] == totals[1]) << "total results differ in their bits";
}

TEST_P(SolverPaths, GridSolverWritesTheSameBytesOnBothPaths) {
    const PathCase c = GetParam();
    RunFolder f("kernel-paths");
    f.initialFile(c.language, c.units, "TORVI_PX.EVA", true);
    std::string results[2], messages;
    std::vector<std::uint64_t> totals[2];
    for (const KernelPath path : {KernelPath::Literal, KernelPath::Shared}) {
        const int k = path == KernelPath::Shared;
        ASSERT_EQ(runInFolder(f.dir(), SolverBuild::Grid, path, messages, totals[k]), 0) << messages;
        results[k] = f.read("TORVI_PX.BRE");
        fs::remove(f / "TORVI_PX.BRE");
    }
    EXPECT_EQ(resultRows(results[0]).size(), 13u);
    EXPECT_TRUE(results[0] == results[1]) << "results files differ";
    EXPECT_TRUE(totals[0] == totals[1]) << "total results differ in their bits";
}

// Where the product of the transfer matrices keeps its precision (three layers, a slab of 30000 kgf/cm2
// on 1000, slip, points at the surface and deeper), the shared path with its check writes the literal
// path's bytes. (Their bits may still differ: at the largest wave numbers even these products lose
// more than the check allows, where the integrands no longer reach the printed digits.)
TEST(SolverPaths, CheckedSharedPathWritesTheLiteralBytesWhereTheProductHoldsItsDigits) {
    struct Case {
        const char* fixture;
        const char* results;
        const char* principal;
    };
    for (const Case& c :
         {Case{"two-loads", "pair.bre", "pair.san"}, Case{"example-japanese-kgf", "Untitled.bre", "Untitled.san"}}) {
        SCOPED_TRACE(c.fixture);
        RunFolder f(c.fixture);
        std::string files[2], messages;
        std::vector<std::uint64_t> totals[2];
        for (const KernelPath path : {KernelPath::Literal, KernelPath::Shared}) {
            const int k = path == KernelPath::Shared;
            ASSERT_EQ(runInFolder(f.dir(), SolverBuild::Point, path, messages, totals[k], 1, true), 0) << messages;
            files[k] = f.read(c.results) + f.read(c.principal);
        }
        EXPECT_FALSE(files[0].empty());
        EXPECT_TRUE(files[0] == files[1]) << "result files differ";
    }
}

// The points shared out among threads (one each, and unevenly) give the bits of one thread.
TEST(SolverThreads, RunsOnSeveralThreadsWriteTheSameBytesAsOnOne) {
    RunFolder f("kernel-paths");
    f.initialFile(2, 3, "paths.eva");
    std::string messages;
    std::vector<std::string> files;
    std::vector<std::vector<std::uint64_t>> totals;
    for (const int threads : {1, 10, 3}) {
        totals.emplace_back();
        ASSERT_EQ(runInFolder(f.dir(), SolverBuild::Point, KernelPath::Shared, messages, totals.back(), threads, true),
                  0)
            << messages;
        files.push_back(f.read("paths.bre") + f.read("paths.san"));
    }
    for (std::size_t k = 1; k < files.size(); ++k) {
        EXPECT_TRUE(files[k] == files[0]) << "run " << k << ": result files differ";
        EXPECT_TRUE(totals[k] == totals[0]) << "run " << k << ": total results differ in their bits";
    }
}

// The programs themselves, with the thread count asked for by TORVI_THREADS.
TEST(SolverThreads, ProgramsWriteTheSameBytesForAnyThreadCountAsked) {
    for (const bool grid : {false, true}) {
        RunFolder f("kernel-paths");
        const std::string input = grid ? "TORVI_PX.EVA" : "paths.eva";
        f.initialFile(1, 3, input, grid);
        std::vector<std::string> files;
        for (const char* threads : {"1", "3", "8"}) {
            const RunResult r =
                f.run(grid ? "TORVI_PX22" : "TORVI_PX12", [threads] { ::setenv(kThreadsVariable, threads, 1); });
            ASSERT_EQ(r.exitStatus, 0) << r.out << r.err;
            files.push_back(grid ? f.read("TORVI_PX.BRE") : f.read("paths.bre") + f.read("paths.san"));
            EXPECT_FALSE(files.back().empty());
            EXPECT_TRUE(files.back() == files.front()) << (grid ? "TORVI_PX22" : "TORVI_PX12") << " with " << threads
                                                       << " threads: result files differ from one thread's";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndUnits, SolverPaths,
                         testing::Values(PathCase{1, 1}, PathCase{2, 3}, PathCase{1, 3}, PathCase{2, 1}),
                         [](const testing::TestParamInfo<PathCase>& i) {
                             return "Language" + std::to_string(i.param.language) + "Units" +
                                    std::to_string(i.param.units);
                         });

}  // namespace
