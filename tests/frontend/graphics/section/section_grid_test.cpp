// The section grid of the graphics window: rounding, the coarse axes around the loads, the layer that
// holds a plan section, the limits, the vertical section's depths and the point check.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/graphics/run_test_support.h"
#include "frontend/graphics/section/coarse_axis.h"
#include "frontend/graphics/section/grid_limits.h"
#include "frontend/graphics/section/layer_of_interest.h"
#include "frontend/graphics/section/section_points.h"
#include "frontend/graphics/section/section_round.h"
#include "frontend/graphics/section/section_start.h"

namespace torvi::graphics {
namespace {

using namespace run_test_support;

// roundCoordinate rounds a fixed-point value to s decimals with halves away from zero; a negative
// s rounds to tens or hundreds, and a value with no more digits than s keeps its value.
TEST(SectionRound, HalvesAwayFromZeroAndUnchangedWhenShortEnough) {
    struct Case {
        double x;
        int s;
        double expected;
    };
    // 1250 to -2 is a half and goes to 1300, while 1249 goes down to 1200; -0.005 to 2 goes away
    // from zero to -0.01.
    const Case cases[] = {{2.345, 2, 2.35}, {-2.345, 2, -2.35}, {2.3449, 2, 2.34},    {12.5, 0, 13},
                          {1250, -2, 1300}, {1249, -2, 1200},   {-0.005, 2, -0.01},   {-1250, -2, -1300},
                          {1200, -2, 1200}, {2.5, 2, 2.5},      {-31.6667, 2, -31.67}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundCoordinate(FixedPoint4::fromDouble(c.x), c.s), c.expected) << c.x << " to " << c.s;
    }
}

TEST(SectionRound, FixedPointKeepsFourDecimalsHalvesToEven) {
    // 0.03125 is 312.5 ticks and goes to the even 312; 0.09375 is 937.5 ticks and goes to the even
    // 938.
    EXPECT_EQ(FixedPoint4::fromDouble(0.03125).ticks(), 312);
    EXPECT_EQ(FixedPoint4::fromDouble(0.09375).ticks(), 938);
    EXPECT_EQ(FixedPoint4::fromDouble(-31.66666666).ticks(), -316667);
}

std::vector<double> asDoubles(const std::vector<FixedPoint4>& axis) {
    std::vector<double> v;
    for (const FixedPoint4& f : axis) v.push_back(f.toDouble());
    return v;
}

TEST(CoarseAxis, OneLoadGivesTwentyFiveCoordinatesInSixStepsPerGap) {
    // One load at 0 with radius 15 has the keys -15, 0 and 15 plus margins 20 cm past its edges at
    // -35 and 35: four gaps of six steps give 25 coordinates, 3.3333 apart in the outer gaps and
    // 2.5 in the inner ones.
    const std::vector<double> axis = asDoubles(buildCoarseAxis({{0, 15}}));
    const std::vector<double> expected = {-35,  -31.6667, -28.3333, -25, -21.6667, -18.3333, -15, -12.5, -10,
                                          -7.5, -5,       -2.5,     0,   2.5,      5,        7.5, 10,    12.5,
                                          15,   18.3333,  21.6667,  25,  28.3333,  31.6667,  35};
    EXPECT_EQ(axis, expected);
}

TEST(CoarseAxis, EqualAndNearKeysAddNoCoordinates) {
    struct Case {
        const char* what;
        std::vector<LoadOnAxis> loads;
        std::size_t count;
    };
    // Touching edges share the key 15, so -35, -15, 0, 15, 30, 45 and 65 give six gaps and 37
    // coordinates; keys 0.01 apart merge but 0.0101 apart do not, and no load gives an empty axis.
    const Case cases[] = {
        {"two equal loads", {{0, 15}, {0, 15}}, 25},
        {"touching edges", {{0, 15}, {30, 15}}, 37},
        {"keys 0.01 apart", {{0, 15}, {0, 15.01}}, 25},
        {"keys 0.0101 apart", {{0, 15}, {0, 15.0101}}, 37},
        {"no load", {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(buildCoarseAxis(c.loads).size(), c.count) << c.what;
    // Of two keys 0.01 apart only the lower one is a coordinate.
    const std::vector<double> near = asDoubles(buildCoarseAxis({{0, 15}, {0, 15.01}}));
    EXPECT_EQ(std::count(near.begin(), near.end(), 15.0), 1);
    EXPECT_EQ(std::count(near.begin(), near.end(), 15.01), 0);
}

TEST(CoarseAxis, HundredLoadsFarApartReachTheAxisMaximum) {
    std::vector<LoadOnAxis> loads;
    // Three keys per load and the two outer margins make 302 keys and 301 gaps, so 301 × 6 + 1 =
    // 1807 coordinates.
    for (int i = 0; i < 100; ++i) loads.push_back({i * 100.0, 10});
    EXPECT_EQ(buildCoarseAxis(loads).size(), 1807u);
}

TEST(GridLimits, PointLimitAndPlotCapacity) {
    // The point limit takes 100000 points and refuses one more; a plan section plots at most 300
    // columns and 300 rows, a vertical one 300 columns and 49 layers.
    EXPECT_TRUE(withinPointLimit(100000));
    EXPECT_FALSE(withinPointLimit(100001));
    EXPECT_FALSE(checkPlotCapacity(SectionKind::Plan, 300, 300, 2));
    EXPECT_EQ(checkPlotCapacity(SectionKind::Plan, 301, 25, 2), PlotCapacityExcess::PlanLines);
    EXPECT_EQ(checkPlotCapacity(SectionKind::Plan, 25, 301, 2), PlotCapacityExcess::PlanLines);
    EXPECT_FALSE(checkPlotCapacity(SectionKind::Vertical, 300, 0, 49));
    EXPECT_EQ(checkPlotCapacity(SectionKind::Vertical, 301, 0, 2), PlotCapacityExcess::VerticalColumns);
    EXPECT_EQ(checkPlotCapacity(SectionKind::Vertical, 25, 0, 50), PlotCapacityExcess::VerticalLayers);
}

// The questions asked and the answers given, in order.
struct ScriptedLayerQuestions {
    std::vector<bool> answers;
    std::vector<std::pair<int, LayerQuestion>> asked;
    AskLayer ask() {
        return [this](int layer, LayerQuestion q) {
            asked.emplace_back(layer, q);
            // Questions past the scripted list are answered No.
            const bool yes = asked.size() <= answers.size() && answers[asked.size() - 1];
            return yes;
        };
    }
};

TEST(LayerOfInterest, DepthsAgainstThreeLayersOverASubgrade) {
    const std::vector<double> h = {5, 10, 20};  // interfaces at 5, 15, 35; subgrade is layer 4
    struct Case {
        double z;
        std::vector<bool> answers;
        std::optional<int> layer;
        std::vector<std::pair<int, LayerQuestion>> asked;
    };
    using Q = LayerQuestion;
    // A depth strictly inside a layer takes that layer without a question; a depth on an interface
    // asks the layer above (Upper) and then the one below (Lower), and No to both leaves no layer;
    // depths past the last interface, and -1, get the subgrade.
    const Case cases[] = {
        {0, {}, 1, {}},
        {3, {}, 1, {}},
        {20, {}, 3, {}},
        {15, {true}, 2, {{2, Q::Upper}}},
        {15, {false, true}, 3, {{2, Q::Upper}, {3, Q::Lower}}},
        {15, {false, false}, std::nullopt, {{2, Q::Upper}, {3, Q::Lower}}},
        {35, {false, true}, 4, {{3, Q::Upper}, {4, Q::Lower}}},
        {40, {}, 4, {}},
        {-1, {}, 4, {}},
    };
    for (const Case& c : cases) {
        ScriptedLayerQuestions script{c.answers, {}};
        EXPECT_EQ(chooseLayerOfInterest(c.z, 4, h, script.ask()), c.layer) << "z = " << c.z;
        EXPECT_EQ(script.asked, c.asked) << "z = " << c.z;
    }
    ScriptedLayerQuestions none;
    // With no thicknesses every depth lies in the subgrade, layer 1, and nothing is asked.
    EXPECT_EQ(chooseLayerOfInterest(7, 1, {}, none.ask()), 1) << "only a subgrade";
    EXPECT_TRUE(none.asked.empty());
}

TEST(LayerOfInterest, YesIsNeverOverriddenByALaterLayer) {
    // 0.1 + 0.7 - 0.7 lies below 0.1 in floating point: a top computed that way would make layer 2 match
    // the depth 0.1 strictly and take over the user's Yes to layer 1.
    ScriptedLayerQuestions script{{true}, {}};
    EXPECT_EQ(chooseLayerOfInterest(0.1, 3, {0.1, 0.7}, script.ask()), 1);
    // The Yes to layer 1 ends the search after one question.
    EXPECT_EQ(script.asked.size(), 1u);
}

TEST(verticalSection, DepthsLayerByLayerInFourDecimalSteps) {
    // Each layer gets DivisionsY steps, so seven depths including both its ends, with each
    // interface appearing twice; the subgrade is drawn as thick as the layer above it, 20 cm from
    // 35 to 55, giving 4 × 7 = 28 rows and, with two columns, 56 points.
    SectionGrid grid;
    grid.LayerCount = 4;
    grid.DivisionsY = 6.0;
    grid.CoarseX = {FixedPoint4::fromDouble(-35), FixedPoint4::fromDouble(-31.6667)};
    const std::vector<GridPoint> points = verticalSectionPoints(grid, {5, 10, 20}, 0);
    const std::vector<double> depths = asDoubles(grid.CoarseY);
    const std::vector<double> expected = {0,  0.83,  1.67,  2.5,   3.33, 4.17,  5,     5,  6.67,  8.33,
                                          10, 11.67, 13.33, 15,    15,   18.33, 21.67, 25, 28.33, 31.67,
                                          35, 35,    38.33, 41.67, 45,   48.33, 51.67, 55};
    EXPECT_EQ(grid.RowCount, 28);
    EXPECT_EQ(depths, expected);
    ASSERT_EQ(points.size(), 56u);
    // Layer 1's step 5/6 kept as 0.8333 adds up to 4.9998 over six steps, written as 5.
    EXPECT_EQ(points[12].layer, 1);
    EXPECT_EQ(points[12].z, 5);
    // Point 12 is row 6, the bottom of layer 1, and point 14 is row 7, the top of layer 2; both
    // lie at depth 5.
    EXPECT_EQ(points[14].layer, 2);
    EXPECT_EQ(points[14].z, 5);
    // Point coordinates carry two decimals: -31.6667 becomes -31.67.
    EXPECT_EQ(points[1].x, -31.67);

    // A subgrade alone is drawn 60 cm deep in six steps of 10.
    SectionGrid subgrade;
    subgrade.LayerCount = 1;
    subgrade.DivisionsY = 6.0;
    subgrade.CoarseX = {FixedPoint4::fromDouble(0)};
    verticalSectionPoints(subgrade, {}, 0);
    EXPECT_EQ(asDoubles(subgrade.CoarseY), (std::vector<double>{0, 10, 20, 30, 40, 50, 60}));
}

TEST(PointCheck, RefusesLayersAndDepthsOutsideTheirLayer) {
    const std::vector<double> tops = layerTopDepths({5, 10}, 3);  // 0, 5, 15
    struct Case {
        GridPoint point;
        int layerCount;
        bool refused;
    };
    // Each point gives its layer first and its depth last; 1e-11 past a layer's bottom is taken
    // and 0.001 past is refused, the subgrade has no bottom but refuses 14.99 above its top,
    // -1e-11 above the surface is taken but -1e-9 is not, and a layer outside 1 to layerCount is
    // refused.
    const Case cases[] = {
        {{1, 0, 0, 5}, 3, false},      {{2, 0, 0, 5}, 3, false},    {{2, 0, 0, 15 + 1e-11}, 3, false},
        {{2, 0, 0, 15.001}, 3, true},  {{3, 0, 0, 900}, 3, false},  {{3, 0, 0, 14.99}, 3, true},
        {{4, 0, 0, 20}, 3, true},      {{-1, 0, 0, 0}, 3, true},    {{1, 0, 0, -1}, 3, true},
        {{1, 0, 0, -1e-11}, 1, false}, {{1, 0, 0, -1e-9}, 1, true},
    };
    for (const Case& c : cases) {
        const bool refused = firstRefusedPoint({c.point}, c.layerCount, tops).has_value();
        EXPECT_EQ(refused, c.refused) << "layer " << c.point.layer << " z " << c.point.z;
    }
    // The result is the index of the first refused point: layer 2 at depth 1 lies above that
    // layer's top at 5.
    EXPECT_EQ(firstRefusedPoint({{1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}}, 3, tops), std::optional<std::size_t>(1));
}

}  // namespace
}  // namespace torvi::graphics
