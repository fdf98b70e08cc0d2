// Conversion of the values read to MPa, m and radians, and the largest load radius.
#include "solver/input/unit_conversion.h"

#include <gtest/gtest.h>

#include "protocol/free_form_reader.h"
#include "solver/input/input_data.h"
#include "tests/solver/input/input_test_support.h"

using namespace torvi;
using namespace torvi::input_testing;

namespace {

// Builds an input text with the given layer rows, the given load rows and the one default point,
// and reads it in language 2 under the chosen unit system. The counts line counts the bottom row
// as a layer. A nonzero status is reported as a test failure, and the input is returned either
// way.
SolverInput read(int unitSystem, const std::vector<std::string>& layers, const std::vector<std::string>& loads) {
    EvaText eva;
    eva.counts = std::to_string(layers.size()) + " " + std::to_string(loads.size()) + " 1";
    eva.layers = layers;
    eva.loads = loads;
    std::ostringstream console, errors;
    InputOutcome o = readAnalysisInput(SolverBuild::Point, {2, unitSystem, "x.eva"}, eva.text(), console, errors);
    EXPECT_EQ(o.exitStatus, 0) << console.str() << errors.str();
    return std::move(o.input);
}

}  // namespace

// Unit systems 1 and 2 scale moduli by 0.0981 into MPa (30000 becomes 2943), while 3 and 7 keep
// them. Every unit system reads thicknesses in cm.
TEST(InputUnits, ModuliAndThicknesses) {
    struct Case {
        int unit;
        double E;         // top layer as read
        double expected;  // MPa
    } cases[] = {{1, 30000, 2943}, {2, 30000, 2943}, {3, 3000, 3000}, {7, 3000, 3000}};
    for (const Case& c : cases) {
        const SolverInput in = read(c.unit, {std::to_string(c.E) + " 0.35 10 0.25", "1000 0.4"}, {"49 15 0 0 0 0"});
        EXPECT_NEAR(in.layers.E[0], c.expected, 1e-12 * c.expected) << c.unit;
        EXPECT_EQ(in.profile.E[0], in.layers.E[0]);
        // The bottom row is scaled like the top one, so it becomes 98.1 under units 1 and 2.
        EXPECT_EQ(in.layers.E[1], c.unit == 3 || c.unit == 7 ? 1000.0 : 1000 * 0.0981);
        EXPECT_EQ(in.layers.H[0], 10 * 0.01);
        EXPECT_EQ(in.layers.MU[0], 0.35);
        EXPECT_EQ(in.layers.SLIP[0], 0.25);
    }
}

TEST(InputUnits, LoadsBecomeContactPressures) {
    const SolverInput kn = read(3, {"3000 0.35 10 0", "100 0.4"}, {"49 15 10 -20 4.9 90"});
    // A vertical load becomes a pressure in MPa: 49 kN is 0.049 MN over π·0.15² m², which gives
    // about 0.693 MPa.
    const double expected = 0.049 / (0.15 * 0.15 * 3.141592653589793);
    EXPECT_NEAR(kn.loads.P[0], expected, 1e-15 * expected);
    // The horizontal load of 4.9 kN is a tenth of the vertical one, so its pressure is a tenth
    // too. The angle of 90 is read as π/2.
    EXPECT_NEAR(kn.loads.Q[0], expected / 10, 1e-15 * expected);
    EXPECT_EQ(kn.loads.A[0], 15 * 0.01);
    EXPECT_EQ(kn.loads.X[0], 10 * 0.01);
    EXPECT_EQ(kn.loads.Y[0], -20 * 0.01);
    EXPECT_NEAR(kn.loads.ANG[0], 3.141592653589793 / 2, 1e-15);

    // Under unit system 1 a load in kgf is scaled by 9.81e-6 into MN: 5000 kgf becomes 0.04905 MN.
    const SolverInput kgf = read(1, {"30000 0.35 10 0", "1000 0.4"}, {"5000 15 0 0 0 0"});
    const double kgfExpected = 5000 * 9.81e-6 / (0.15 * 0.15 * 3.141592653589793);
    EXPECT_NEAR(kgf.loads.P[0], kgfExpected, 1e-15 * kgfExpected);
}

TEST(InputUnits, LargestRadius) {
    struct Case {
        std::vector<std::string> loads;
        double rmax;
    } cases[] = {
        {{"49 15 0 0 0 0"}, 0.15},
        {{"49 15 0 0 0 0", "49 15 30 0 0 0"}, 0.15},
        {{"49 10 0 0 0 0", "49 25 30 0 0 0", "49 20 60 0 0 0"}, 0.25},
        {{"49 30 0 0 0 0", "49 12 30 0 0 0"}, 0.30},
    };
    // RMAX is the largest radius among the loads, in m, wherever that load sits in the list.
    for (const Case& c : cases) {
        const SolverInput in = read(3, {"3000 0.35 10 0", "100 0.4"}, c.loads);
        EXPECT_NEAR(in.RMAX, c.rmax, 1e-15);
    }
}

// The bundled example and a Japanese kgf fixture go through the input stage as the front-end wrote them.
TEST(InputUnits, FrontEndFilesReadWhole) {
    for (const fs::path& dir :
         {fs::path(TORVI_SOURCE_DIR) / "resources/example", fs::path(TORVI_FIXTURES_DIR) / "example-japanese-kgf"}) {
        std::ostringstream console, errors;
        const InputOutcome o = readSolverInput(SolverBuild::Point, console, errors, dir);
        ASSERT_EQ(o.exitStatus, 0) << dir << console.str() << errors.str();
        // Both output names come back fitted to the name width.
        EXPECT_EQ(o.input.resultsName, fitToNameWidth("Untitled.bre"));
        EXPECT_EQ(o.input.principalName, fitToNameWidth("Untitled.san"));
    }
    // The Japanese fixture is read again so that its language, units, layers and points can be
    // checked.
    std::ostringstream console, errors;
    const InputOutcome ja =
        readSolverInput(SolverBuild::Point, console, errors, fs::path(TORVI_FIXTURES_DIR) / "example-japanese-kgf");
    EXPECT_EQ(ja.input.language, 1);
    EXPECT_EQ(ja.input.unitSystem, 1);
    EXPECT_EQ(ja.input.NLREAD, 3);
    EXPECT_EQ(ja.input.NL, 5);  // the 2.5 m layer in three
    EXPECT_EQ(ja.input.points.LAY, (std::vector<int>{1, 3, 5}));
    EXPECT_NEAR(ja.input.loads.ANG[0], 3.141592653589793 / 2, 1e-15);
}
