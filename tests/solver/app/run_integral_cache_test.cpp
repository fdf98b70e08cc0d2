// Loads that are equal in everything the integrals read share the integrals of the points that lie
// alike to them, across the loads of a run: each point still gets the bits of its own response calls
// (the horizontal part's components for its own direction to its own load), and loads that differ in
// pressure, radius or horizontal part share nothing of the part that differs.
#include "solver/app/run_integral_cache.h"
#include "solver/app/load_loop.h"
#include "solver/input/input_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>

using namespace torvi;

namespace {

SolverInput readInput(const std::string& content) {
    const RunParameters parameters{2, 3, "kept.eva"};
    std::ostringstream console, errors;
    InputOutcome outcome = readAnalysisInput(SolverBuild::Grid, parameters, content, console, errors);
    EXPECT_EQ(outcome.exitStatus, 0) << console.str() << errors.str();
    return std::move(outcome.input);
}

std::vector<std::uint64_t> bits(const std::vector<CylRow>& rows) {
    std::vector<std::uint64_t> out;
    for (const CylRow& row : rows)
        for (const double v : row) out.push_back(std::bit_cast<std::uint64_t>(v));
    return out;
}

// Loads (kN, cm, degrees): 0 with a horizontal part; 1 the same 50 cm further in x, its horizontal part
// in another direction; 2 at the place of 0 without the horizontal part and a larger vertical one; 3 the
// same vertical part as 0 with another horizontal one; 4 the vertical part of 0 on a smaller circle.
// Points on a line through the loads of 0 and 1, at lengths whole in binary (25 cm steps), so that
// around both loads the same distances recur in their bits; near a layer top (damped) and deeper,
// in two layers.
const char* const kInput =
    "OUTPUT FILENAME\r\nTORVI_PX.BRE\r\n\r\n\r\nLAYERS LOADS POINTS\r\n 3 5 12\r\n\r\nLAYER PROPERTIES\r\nhead\r\n"
    "3000 0.35 15 0.2\r\n300 0.4 25 0\r\n80 0.45\r\n\r\nLOAD POINT\r\nhead\r\n"
    "40 15 0 0 10 30\r\n40 15 50 0 10 120\r\n60 15 0 0 0 0\r\n40 15 0 0 5 30\r\n40 10 0 0 0 0\r\n\r\n"
    "POINT OF INTEREST\r\nhead\r\n"
    "1 -25 0 5\r\n1 0 0 5\r\n1 25 0 5\r\n1 50 0 5\r\n1 75 0 5\r\n1 25 25 5\r\n"
    "2 -25 0 35\r\n2 0 0 35\r\n2 25 0 35\r\n2 50 0 35\r\n2 75 0 35\r\n2 25 25 35\r\n";

TEST(RunIntegralCache, EqualLoadsShareTheIntegralsOfPointsThatLieAlike) {
    const SolverInput in = readInput(kInput);
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    const auto nload = static_cast<std::size_t>(in.NLOAD);
    // Each point's own response calls on the literal path.
    LayeredKernel literal(in.layers, in.NL, {KernelPath::Literal});
    std::vector<std::vector<CylRow>> h(nload, std::vector<CylRow>(npoint)), v = h;
    for (std::size_t load = 0; load < nload; ++load) {
        for (std::size_t j = 0; j < npoint; ++j) {
            IntegrationContext ctx = pairContext(in, load, j, LoadPart::Horizontal);
            if (in.loads.Q[load] != 0.0) h[load][j] = literal.horizontalComponents(ctx);
            ctx = pairContext(in, load, j, LoadPart::Vertical);
            v[load][j] = literal.verticalComponents(ctx);
        }
    }
    std::vector<std::size_t> groups(nload);
    for (std::size_t load = 0; load < nload; ++load) groups[load] = groupPoints(in, load, 1).first.size();
    // How many integrals each load adds: both parts of its groups; none for load 1, which finds every
    // group of its own among those of load 0; only the part that differs from load 0 for loads 2 to 4.
    const std::vector<std::size_t> added{2 * groups[0], 0, groups[2], groups[3], groups[4]};
    for (const std::size_t kernelCount : {std::size_t{1}, std::size_t{3}}) {
        std::vector<LayeredKernel> kernels;
        for (std::size_t k = 0; k < kernelCount; ++k)
            kernels.emplace_back(in.layers, in.NL, KernelOptions{KernelPath::Shared});
        RunIntegralCache kept;
        for (std::size_t load = 0; load < nload; ++load) {
            const std::size_t before = kept.keptCount();
            ResultTables t;
            t.resize(npoint);
            computeLoad(load, in, kernels, t, &kept);
            EXPECT_EQ(kept.keptCount() - before, added[load]) << "load " << load << ", " << kernelCount << " kernels";
            EXPECT_EQ(bits(t.HRES), bits(h[load])) << "load " << load << ", " << kernelCount << " kernels";
            EXPECT_EQ(bits(t.VRES), bits(v[load])) << "load " << load << ", " << kernelCount << " kernels";
        }
    }
}

// Beyond its memory the run keeps no more integrals and computes them again, with the same bits.
TEST(RunIntegralCache, BeyondItsMemoryIntegralsAreComputedAgain) {
    const SolverInput in = readInput(kInput);
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    std::vector<LayeredKernel> kernels;
    kernels.emplace_back(in.layers, in.NL, KernelOptions{KernelPath::Shared});
    RunIntegralCache unbounded, none(0), some(1000);
    for (std::size_t load = 0; load < 2; ++load) {
        ResultTables expected, t;
        expected.resize(npoint);
        computeLoad(load, in, kernels, expected, &unbounded);
        for (RunIntegralCache* kept : {&none, &some}) {
            t.resize(npoint);
            computeLoad(load, in, kernels, t, kept);
            EXPECT_EQ(bits(t.HRES), bits(expected.HRES)) << "load " << load;
            EXPECT_EQ(bits(t.VRES), bits(expected.VRES)) << "load " << load;
            EXPECT_LE(kept->keptBytes(), load == 0 && kept == &none ? 0u : 1000u);
        }
    }
    EXPECT_EQ(none.keptCount(), 0u);
    EXPECT_GT(some.keptCount(), 0u);
    EXPECT_LT(some.keptCount(), unbounded.keptCount());
}

}  // namespace
