// Points that see a load alike (same layer, depth in it and distance from the load's axis) share the
// load's integrals: the load loop gives each point the bits of its own response calls, also for the
// horizontal part, whose components follow each point's own direction.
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
    const RunParameters parameters{2, 3, "groups.eva"};
    std::ostringstream console, errors;
    InputOutcome outcome = readAnalysisInput(SolverBuild::Grid, parameters, content, console, errors);
    EXPECT_EQ(outcome.exitStatus, 0) << console.str() << errors.str();
    return std::move(outcome.input);
}

// Two loads; around the first, points mirrored in both axes and one with x and y exchanged, all at
// 5 cm, the same point deeper, and two points on its axis.
const char* const kInput =
    "OUTPUT FILENAME\r\nTORVI_PX.BRE\r\n\r\n\r\nLAYERS LOADS POINTS\r\n 3 2 10\r\n\r\nLAYER PROPERTIES\r\nhead\r\n"
    "3000 0.35 15 0.2\r\n300 0.4 25 0\r\n80 0.45\r\n\r\nLOAD POINT\r\nhead\r\n"
    "49 15 0 0 10 30\r\n30 10 40 -20 5 120\r\n\r\nPOINT OF INTEREST\r\nhead\r\n"
    "1 20 10 5\r\n1 -20 10 5\r\n1 20 -10 5\r\n1 -20 -10 5\r\n1 10 20 5\r\n2 20 10 25\r\n"
    "1 0 0 5\r\n1 0 0 5\r\n1 40 -20 5\r\n1 0 0 0\r\n";

std::vector<std::uint64_t> bits(const std::vector<CylRow>& rows) {
    std::vector<std::uint64_t> out;
    for (const CylRow& row : rows)
        for (const double v : row) out.push_back(std::bit_cast<std::uint64_t>(v));
    return out;
}

TEST(PointGroups, MirroredPointsShareAGroup) {
    const SolverInput in = readInput(kInput);
    const PointGroups g = groupPoints(in, 0, 1);
    ASSERT_EQ(g.groupOf.size(), 10u);
    for (const std::size_t j : {1u, 2u, 3u, 4u}) EXPECT_EQ(g.groupOf[j], g.groupOf[0]) << "point " << j;
    EXPECT_NE(g.groupOf[5], g.groupOf[0]);  // deeper
    EXPECT_EQ(g.groupOf[7], g.groupOf[6]);  // the same point twice
    EXPECT_NE(g.groupOf[9], g.groupOf[6]);  // on the axis, but at the surface
    EXPECT_EQ(g.first.size(), 5u);
    EXPECT_EQ(g.first[g.groupOf[6]], 6u);
    // Two radii recur in other groups: the mirrored points' one deeper, and the axis at the surface.
    ASSERT_EQ(g.sharedRadii.size(), 2u);
    EXPECT_EQ(g.sharedRadii[0], pairContext(in, 0, 5, LoadPart::Vertical).RA);
    EXPECT_EQ(g.sharedRadii[1], 0.0);
    // Around the second load the mirror images are no longer alike.
    const PointGroups h = groupPoints(in, 1, 1);
    EXPECT_NE(h.groupOf[1], h.groupOf[0]);
    // The groups are computed depth by depth, in their own order within a depth.
    const std::vector<std::size_t> order = depthOrder(in, g);
    std::vector<std::size_t> expected;
    for (const std::size_t j : {9u, 0u, 6u, 8u, 5u}) expected.push_back(g.groupOf[j]);
    EXPECT_EQ(order, expected);
}

TEST(PointGroups, EveryPointGetsTheBitsOfItsOwnResponseCalls) {
    const SolverInput in = readInput(kInput);
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    LayeredKernel reference(in.layers, in.NL);
    for (const std::size_t kernelCount : {std::size_t{1}, std::size_t{3}}) {
        std::vector<LayeredKernel> kernels;
        for (std::size_t k = 0; k < kernelCount; ++k) kernels.emplace_back(in.layers, in.NL);
        for (std::size_t load = 0; load < 2; ++load) {
            ResultTables t;
            t.resize(npoint);
            computeLoad(load, in, kernels, t);
            std::vector<CylRow> h(npoint), v(npoint);
            for (std::size_t j = 0; j < npoint; ++j) {
                IntegrationContext ctx = pairContext(in, load, j, LoadPart::Horizontal);
                h[j] = reference.horizontalComponents(ctx);
            }
            for (std::size_t j = 0; j < npoint; ++j) {
                IntegrationContext ctx = pairContext(in, load, j, LoadPart::Vertical);
                v[j] = reference.verticalComponents(ctx);
            }
            EXPECT_EQ(bits(t.HRES), bits(h)) << "load " << load << ", " << kernelCount << " kernels";
            EXPECT_EQ(bits(t.VRES), bits(v)) << "load " << load << ", " << kernelCount << " kernels";
        }
    }
}

// A grid of radii and depths (near a layer top and deeper, in three layers, on the load's axis and
// off it), listed in no order: points that share a radius or a depth with others share the values that
// depend only on it, and each still gets the bits of the literal path's own response calls.
TEST(PointGroups, PointsOnAGridOfRadiiAndDepthsGetTheLiteralBits) {
    std::string input =
        "OUTPUT FILENAME\r\nTORVI_PX.BRE\r\n\r\n\r\nLAYERS LOADS POINTS\r\n 3 1 12\r\n\r\nLAYER PROPERTIES\r\nhead\r\n"
        "3000 0.35 15 0\r\n300 0.35 30 0\r\n50 0.4\r\n\r\nLOAD POINT\r\nhead\r\n40 15 0 0 10 30\r\n\r\n"
        "POINT OF INTEREST\r\nhead\r\n";
    struct Point {
        int layer, x, y, z;  // cm
    };
    for (const Point& p : {Point{2, 0, 12, 20}, Point{1, 30, 0, 12}, Point{3, 0, 0, 60}, Point{1, 0, 0, 5},
                           Point{2, 30, 0, 20}, Point{1, 12, 0, 12}, Point{3, 0, 30, 60}, Point{1, 0, -12, 5},
                           Point{2, 0, 0, 20}, Point{1, 0, 0, 12}, Point{3, 12, 0, 60}, Point{1, -30, 0, 5}})
        input += std::to_string(p.layer) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
                 std::to_string(p.z) + "\r\n";
    const SolverInput in = readInput(input);
    const auto npoint = static_cast<std::size_t>(in.NPOINT);
    ASSERT_EQ(npoint, 12u);
    EXPECT_EQ(groupPoints(in, 0, 1).sharedRadii.size(), 3u);
    LayeredKernel literal(in.layers, in.NL, {KernelPath::Literal});
    std::vector<CylRow> h(npoint), v(npoint);
    for (std::size_t j = 0; j < npoint; ++j) {
        IntegrationContext ctx = pairContext(in, 0, j, LoadPart::Horizontal);
        h[j] = literal.horizontalComponents(ctx);
        ctx = pairContext(in, 0, j, LoadPart::Vertical);
        v[j] = literal.verticalComponents(ctx);
    }
    for (const std::size_t kernelCount : {std::size_t{1}, std::size_t{3}}) {
        std::vector<LayeredKernel> kernels;
        for (std::size_t k = 0; k < kernelCount; ++k)
            kernels.emplace_back(in.layers, in.NL, KernelOptions{KernelPath::Shared});
        ResultTables t;
        t.resize(npoint);
        computeLoad(0, in, kernels, t);
        EXPECT_EQ(bits(t.HRES), bits(h)) << kernelCount << " kernels";
        EXPECT_EQ(bits(t.VRES), bits(v)) << kernelCount << " kernels";
    }
}

}  // namespace
