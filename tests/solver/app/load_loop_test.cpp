/*
 * Checks what the load loop builds for one load and one point, the zeroing of tiny cylindrical
 * sums, the surface tractions added under a load, and the naming helpers of an analysis run.
 * oneLoad builds a SolverInput by hand. pairContext turns a load and a point index into the
 * IntegrationContext the kernel reads, scaling distances by the load's radius. The other tests
 * call free functions on small rows they fill themselves.
 */
#include "solver/app/load_loop.h"
#include "solver/app/analysis_run.h"
#include "solver/results/surface_correction.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace torvi;

namespace {
constexpr double kPi = 3.141592653589793;

// One load of radius 0.15 m at (0.1, 0.2) with direction 30 degrees, and the given points (x, y).
SolverInput oneLoad(std::initializer_list<std::pair<double, double>> points) {
    SolverInput in;
    in.NLOAD = 1;
    in.NPOINT = static_cast<int>(points.size());
    in.RMAX = 0.3;
    // Read back below as, per load, the vertical pressure, radius, x, y, horizontal pressure and
    // direction.
    in.loads = {{0.7}, {0.15}, {0.1}, {0.2}, {0.2}, {kPi / 6}};
    in.loadPoints.npoint = points.size();
    for (const auto& [x, y] : points) {
        in.points.LAY.push_back(2);
        in.points.ZLOC.push_back(0.05);
        in.loadPoints.DX.push_back(x - 0.1);
        in.loadPoints.DY.push_back(y - 0.2);
        // The horizontal distance from the load's centre; pairContext divides it by the radius, so
        // (0.1, 0.5) gives 0.3 / 0.15 = 2.
        in.loadPoints.R.push_back(std::sqrt((x - 0.1) * (x - 0.1) + (y - 0.2) * (y - 0.2)));
    }
    return in;
}
}  // namespace

TEST(LoadLoop, ContextOfALoadPointPair) {
    const SolverInput in = oneLoad({{0.1, 0.2}, {0.1, 0.5}});
    // Point 0 lies on the load's centre, so RA = 0, and the angle is taken as zero, giving SINPHI
    // 0 and COSPHI 1.
    IntegrationContext ctx = pairContext(in, 0, 0, LoadPart::Horizontal);
    EXPECT_EQ(ctx.RA, 0.0);
    EXPECT_EQ(ctx.SINPHI, 0.0);  // on the axis
    EXPECT_EQ(ctx.COSPHI, 1.0);
    EXPECT_EQ(ctx.PRES, 0.2);
    // RMAXA is RMAX over the radius: 0.3 / 0.15 = 2.
    EXPECT_DOUBLE_EQ(ctx.RMAXA, 2.0);
    EXPECT_DOUBLE_EQ(ctx.ZA, 0.05 / 0.15);
    EXPECT_EQ(ctx.LAYP, 2);
    EXPECT_EQ(ctx.ICV, 0);  // the fields the kernel writes start at 0
    EXPECT_EQ(ctx.ICH, 0);
    EXPECT_EQ(ctx.NDAMP, 0);
    ctx = pairContext(in, 0, 1, LoadPart::Horizontal);  // straight up +y: 60 degrees from the load's direction
    EXPECT_NEAR(ctx.SINPHI, std::sin(kPi / 3), 1e-15);
    EXPECT_NEAR(ctx.COSPHI, std::cos(kPi / 3), 1e-15);
    EXPECT_DOUBLE_EQ(ctx.RA, 2.0);
    const IntegrationContext vertical = pairContext(in, 0, 1, LoadPart::Vertical);  // the same but the pressure
    EXPECT_EQ(vertical.PRES, 0.7);
    EXPECT_EQ(vertical.SINPHI, ctx.SINPHI);
    EXPECT_EQ(vertical.ZA, ctx.ZA);
}

TEST(LoadLoop, SmallCylindricalSumsBecomeZero) {
    ResultTables t;
    t.resize(1);
    // Each CYLRES column is HRES plus VRES, and sums whose magnitude is under 1e-10 become 0 while
    // ±1e-10 itself stays. For example, 5e-11 + 4.9e-11 = 9.9e-11 gives 0, and 0.5 − 0.5 gives 0.
    t.HRES[0] = {9.9e-11, 1e-10, -9.9e-11, -1e-10, 5e-11, 0.5, 0, 0, 0};
    t.VRES[0] = {0, 0, 0, 0, 4.9e-11, -0.5, 0, 2e-10, 0};
    sumCylindrical(t);
    EXPECT_EQ(t.CYLRES[0], (CylRow{0, 1e-10, 0, -1e-10, 0, 0, 0, 2e-10, 0}));
}

TEST(SurfaceCorrection, TractionsInsideOnTheEdgeAndOutside) {
    const double ang = kPi / 6, P = 0.8, Q = 0.3;
    const SurfaceLoad load{P, Q, 0.15, ang};
    struct Case {
        double dx, dy;
        double share;
    };
    // Distances 0 and 0.086 are inside the radius 0.15, 0.15 lies on its edge and takes half, and
    // 0.224 lies outside and takes nothing.
    const Case cases[] = {{0, 0, 1}, {0.05, -0.07, 1}, {0.15, 0, 0.5}, {0, -0.15, 0.5}, {0.2, 0.1, 0}};
    for (const Case& c : cases) {
        CartRow row;
        row.fill(9.0);
        applySurfaceCorrection(row, 1, 0.0, load, c.dx, c.dy, std::sqrt(c.dx * c.dx + c.dy * c.dy));
        EXPECT_EQ(row[5], -c.share * P) << c.dx << "," << c.dy;
        EXPECT_NEAR(row[7], -c.share * Q * std::cos(ang), 1e-15) << c.dx << "," << c.dy;
        EXPECT_NEAR(row[8], -c.share * Q * std::sin(ang), 1e-15) << c.dx << "," << c.dy;
        // Only columns 5, 7 and 8 may change; each other column keeps its 9.0.
        for (int k : {0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14}) EXPECT_EQ(row[k], 9.0);
    }
    // Below the surface, or at the top of a lower layer, nothing changes.
    for (const auto& [lay, zloc] : {std::pair{1, 1e-12}, std::pair{2, 0.0}}) {
        CartRow row;
        row.fill(9.0);
        applySurfaceCorrection(row, lay, zloc, load, 0, 0, 0);
        for (double v : row) EXPECT_EQ(v, 9.0);
    }
}

TEST(AnalysisRun, OutputNames) {
    // Only trailing blanks are cut: leading ones stay, and a name of blanks alone becomes empty.
    EXPECT_EQ(outputName("Untitled.bre" + std::string(38, ' ')), "Untitled.bre");
    EXPECT_EQ(outputName("  a b  "), "  a b");
    EXPECT_EQ(outputName(std::string(50, ' ')), "");
    SolverInput in;
    in.inputName = "Untitled.eva";
    EXPECT_TRUE(namesAnInput("Untitled.eva", in));
    EXPECT_TRUE(namesAnInput("Initial_File", in));
    EXPECT_FALSE(namesAnInput("Untitled.bre", in));
}
