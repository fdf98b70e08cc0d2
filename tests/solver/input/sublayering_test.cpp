// Splitting of thick layers, placing of the points in the layers in force, local depths and the
// load-point geometry, through the whole input stage.
#include "solver/input/sublayering.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include "solver/input/input_data.h"
#include "tests/solver/input/input_test_support.h"

using namespace torvi;
using namespace torvi::input_testing;

namespace {

// Layers as "E MU H(cm) SLIP" rows plus a bottom row; points as "LAY X Y Z(cm)" rows.
SolverInput settle(const std::vector<std::string>& layers, const std::vector<std::string>& points) {
    EvaText eva;
    eva.counts = std::to_string(layers.size()) + " 1 " + std::to_string(points.size());
    eva.layers = layers;
    eva.points = points;
    std::ostringstream console, errors;
    InputOutcome o = readAnalysisInput(SolverBuild::Point, {2, 3, "x.eva"}, eva.text(), console, errors);
    EXPECT_EQ(o.exitStatus, 0) << console.str() << errors.str();
    return std::move(o.input);
}

// A value in its shortest exact text form.
std::string text(double v) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

}  // namespace

TEST(InputSublayering, SublayerCountsAndThicknesses) {
    struct Case {
        double h;   // m
        int count;  // sublayers
        double t;   // their thickness, m
    } cases[] = {{0.5, 1, 0.5},
                 {1.00005, 1, 1.00005},
                 {1.0002, 2, 0.5001},
                 {3.0, 3, 1.0},
                 {2.5, 3, 2.5 / 3},
                 {2.00005, 2, 1.000025},
                 {1.0, 1, 1.0},
                 {0.2, 1, 0.2},
                 // Not a whole number of metres although its single-precision value is: no thickness is lost.
                 {2.0000000001, 2, 1.00000000005}};
    for (const Case& c : cases) {
        EXPECT_EQ(sublayerCount(c.h), c.count) << c.h;
        const std::string hcm = text(c.h * 100);
        const SolverInput in = settle({"3000 0.35 " + hcm + " 0.3", "100 0.4"}, {"1 0 0 0"});
        ASSERT_EQ(in.NL, c.count + 1) << c.h;
        EXPECT_EQ(in.NLREAD, 2);
        for (int s = 0; s < c.count; ++s) {
            EXPECT_NEAR(in.layers.H[s], c.t, 1e-15) << c.h;
            EXPECT_EQ(in.layers.E[s], 3000.0);
        }
        EXPECT_EQ(in.layers.E.back(), 100.0);
        EXPECT_EQ(in.layers.MU.back(), 0.4);
    }
    EXPECT_EQ(sublayerCount(1e300), static_cast<long long>(INT_MAX) + 1);  // refused as too large later
}

TEST(InputSublayering, ThreeLayersBecomeSixAndTheProfileKeepsFour) {
    const SolverInput in = settle({"3000 0.35 20 0.1", "1000 0.3 250 0.3", "500 0.25 30 0.2", "100 0.4"},
                                  {"1 0 0 10", "2 0 0 120", "3 0 0 280", "4 0 0 400"});
    EXPECT_EQ(in.NLREAD, 4);
    ASSERT_EQ(in.NL, 6);
    EXPECT_EQ(in.profile.E.size(), 4u);
    ASSERT_EQ(in.profile.H.size(), 3u);
    EXPECT_NEAR(in.profile.H[1], 2.5, 1e-15);
    EXPECT_EQ(in.layers.H.size(), 5u);
    EXPECT_EQ(in.layers.E, (std::vector<double>{3000, 1000, 1000, 1000, 500, 100}));
    // Input layer 2's slip rate only below its last sublayer; the inner interfaces are bonded.
    EXPECT_EQ(std::vector<double>(in.layers.SLIP.begin(), in.layers.SLIP.begin() + 5),
              (std::vector<double>{0.1, 0, 0, 0.3, 0.2}));
    EXPECT_EQ(in.layers.DEPTH.size(), 6u);
    EXPECT_NEAR(in.layers.DEPTH[4], 2.7, 1e-15);
    EXPECT_EQ(in.points.LAY, (std::vector<int>{1, 3, 5, 6}));  // 1.2 m lies in 1.0333..1.8667
    EXPECT_EQ(in.points.layerAsRead, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NEAR(in.points.ZLOC[1], 1.2 - (0.2 + 2.5 / 3), 1e-15);
    EXPECT_NEAR(in.points.ZLOC[2], 2.8 - 2.7, 1e-15);
    EXPECT_NEAR(in.points.ZLOC[3], 4.0 - 3.0, 1e-15);
}

TEST(InputSublayering, PointsOnSublayerBoundariesGoToTheLowerSublayer) {
    // A 3.0 m top layer: whole metres, boundaries at exactly 1.0 and 2.0 m.
    const SolverInput in =
        settle({"3000 0.35 300 0", "100 0.4"},
               {"1 0 0 100", "1 0 0 0", "1 0 0 300", "1 0 0 99.99999", "1 0 0 -0.000000005", "2 0 0 300", "1 0 0 200"});
    ASSERT_EQ(in.NL, 4);
    EXPECT_EQ(in.layers.H, (std::vector<double>{1.0, 1.0, 1.0}));
    EXPECT_EQ(in.points.LAY, (std::vector<int>{2, 1, 3, 1, 1, 4, 3}));
    EXPECT_EQ(in.points.ZLOC[0], 0.0);
    EXPECT_EQ(in.points.ZLOC[1], 0.0);
    EXPECT_EQ(in.points.ZLOC[2], 1.0);
    EXPECT_NEAR(in.points.ZLOC[3], 0.9999999, 1e-15);
    EXPECT_NEAR(in.points.ZLOC[4], -5e-11, 1e-20);  // just above the surface: first sublayer
    EXPECT_EQ(in.points.ZLOC[5], 0.0);
    EXPECT_EQ(in.points.ZLOC[6], 0.0);

    // A point at 1.0 m in a 2.5 m top layer lies in its second sublayer (0.8333..1.6667 m).
    const SolverInput odd = settle({"3000 0.35 250 0", "100 0.4"}, {"1 0 0 100"});
    EXPECT_EQ(odd.points.LAY[0], 2);
    EXPECT_NEAR(odd.points.ZLOC[0], 1.0 - 2.5 / 3, 1e-15);
}

// Every point of a split layer is placed, and its local depth is measured from the top of its own
// sublayer, whatever the thickness: the local depth always lies within its sublayer.
TEST(InputSublayering, EveryPointIsPlacedWithinItsSublayer) {
    for (double h : {100.02, 250.0, 300.0, 333.3, 1000.7, 200.005, 200.00000001, 299.99999999}) {
        std::vector<std::string> points;
        const double hm = h / 100;
        for (int k = 0; k <= 40; ++k) points.push_back("2 0 0 " + text(10 + h * k / 40));
        points.push_back("2 0 0 " + text(10 + h + 0.000000005));  // 5e-11 m below the layer
        const SolverInput in = settle({"3000 0.35 10 0", "1000 0.3 " + text(h) + " 0.2", "100 0.4"}, points);
        for (int j = 0; j < in.NPOINT; ++j) {
            const int k = in.points.LAY[j];
            ASSERT_GE(k, 2) << h;
            ASSERT_LT(k, in.NL) << h;
            EXPECT_EQ(in.points.ZLOC[j], in.points.Z[j] - in.layers.DEPTH[k - 1]);
            EXPECT_GE(in.points.ZLOC[j], -1e-10) << h << " point " << j;
            EXPECT_LE(in.points.ZLOC[j], in.layers.H[k - 1] + 1e-10) << h << " point " << j;
        }
        EXPECT_NEAR(in.layers.DEPTH[in.NL - 1], 0.1 + hm, 1e-12);
    }
}

// A thick top layer split by the solver is the same model as the same layer split by hand in the input
// with bonded inner interfaces: its slip rate sits only below its last sublayer.
TEST(InputSublayering, SplitLayerEqualsTheSameLayerSplitByHand) {
    const std::vector<std::string> points = {"1 0 0 50", "1 30 0 100", "1 0 0 150", "1 0 0 200", "2 0 0 250"};
    const SolverInput bySolver = settle({"3000 0.35 200 0.3", "100 0.4"}, points);
    const SolverInput byHand = settle({"3000 0.35 100 0", "3000 0.35 100 0.3", "100 0.4"},
                                      {"1 0 0 50", "2 30 0 100", "2 0 0 150", "2 0 0 200", "3 0 0 250"});
    ASSERT_EQ(bySolver.NL, 3);
    EXPECT_EQ(bySolver.layers.E, byHand.layers.E);
    EXPECT_EQ(bySolver.layers.MU, byHand.layers.MU);
    EXPECT_EQ(bySolver.layers.H, byHand.layers.H);
    EXPECT_EQ(bySolver.layers.SLIP[0], 0.0);
    EXPECT_EQ(bySolver.layers.SLIP[1], 0.3);
    EXPECT_EQ(bySolver.layers.SLIP[1], byHand.layers.SLIP[1]);
    EXPECT_EQ(bySolver.layers.DEPTH, byHand.layers.DEPTH);
    EXPECT_EQ(bySolver.points.LAY, byHand.points.LAY);
    EXPECT_EQ(bySolver.points.ZLOC, byHand.points.ZLOC);
    EXPECT_EQ(bySolver.loadPoints.R, byHand.loadPoints.R);
    // The profile still shows the layer as read.
    EXPECT_EQ(bySolver.profile.H, (std::vector<double>{2.0}));
    EXPECT_EQ(bySolver.profile.SLIP[0], 0.3);
}

TEST(InputSublayering, NothingToSplitKeepsTheLayersAsRead) {
    const SolverInput in =
        settle({"3000 0.35 10 0.1", "1000 0.3 100 0.2", "100 0.4"}, {"1 0 0 10", "2 0 0 10", "3 0 0 500"});
    ASSERT_EQ(in.NL, 3);
    EXPECT_EQ(in.layers.SLIP[0], 0.1);
    EXPECT_EQ(in.layers.SLIP[1], 0.2);
    EXPECT_EQ(in.points.LAY, (std::vector<int>{1, 2, 3}));  // an interface point keeps the layer given
    EXPECT_EQ(in.points.ZLOC[0], 0.1);
    EXPECT_EQ(in.points.ZLOC[1], 0.0);
    EXPECT_NEAR(in.points.ZLOC[2], 5.0 - 1.1, 1e-15);
}

TEST(InputSublayering, LoadPointGeometry) {
    EvaText eva;
    eva.counts = "2 2 2";
    eva.loads = {"49 15 0 0 0 0", "49 15 30 40 0 0"};
    eva.points = {"1 0 0 5", "1 -30 80 5"};
    std::ostringstream console, errors;
    const InputOutcome o = readAnalysisInput(SolverBuild::Point, {2, 3, "x.eva"}, eva.text(), console, errors);
    ASSERT_EQ(o.exitStatus, 0);
    const LoadPointTable& g = o.input.loadPoints;
    EXPECT_EQ(g.R[g.at(0, 0)], 0.0);
    EXPECT_NEAR(g.R[g.at(1, 0)], 0.5, 1e-15);
    EXPECT_NEAR(g.DX[g.at(1, 1)], -0.6, 1e-15);
    EXPECT_NEAR(g.DY[g.at(1, 1)], 0.4, 1e-15);
    EXPECT_NEAR(g.R[g.at(0, 1)], std::sqrt(0.09 + 0.64), 1e-15);
}
