// The bounds of the input checks, each at its edge, through the whole input stage.
#include "solver/input/input_checks.h"

#include <gtest/gtest.h>

#include "solver/input/input_data.h"
#include "tests/solver/input/input_test_support.h"

using namespace torvi;
using namespace torvi::input_testing;

namespace {

Outcome readEnglish(const EvaText& eva, SolverBuild build = SolverBuild::Point) {
    return captured([&](std::ostream& console, std::ostream& errors) {
        return readAnalysisInput(build, RunParameters{2, 3, "x.eva"}, eva.text(), console, errors);
    });
}

std::string message(MessageId id, long long number = 0) {
    return MessageTable(2, SolverBuild::Point).format(id, number);
}

std::string layerRow(const std::string& E, const std::string& MU, const std::string& H, const std::string& SLIP) {
    return E + " " + MU + " " + H + " " + SLIP;
}

}  // namespace

TEST(InputChecks, LayerBounds) {
    struct Case {
        std::string E, MU, H, SLIP;
        std::string expected;  // empty: accepted
    } cases[] = {
        {"3000", "0.35", "10", "0", ""},
        {"3000", "0.35", "10", "0.999999", ""},
        {"3000", "0.35", "10", "1.0", message(MessageId::SlipOneOrMore, 1)},
        {"3000", "0.35", "10", "-0.0001", message(MessageId::NegativeSlip, 1)},
        {"3000", "0.5", "10", "0", ""},
        {"3000", "0.5000001", "10", "0", message(MessageId::PoissonRatio, 1)},
        {"3000", "0", "10", "0", message(MessageId::LayerProperties, 1)},
        {"0", "0.35", "10", "0", message(MessageId::LayerProperties, 1)},
        {"3000", "0.35", "0", "0", message(MessageId::LayerProperties, 1)},
        {"3000", "0.35", "-10", "0", message(MessageId::LayerProperties, 1)},
        {"3000", "nan", "10", "0", message(MessageId::LayerProperties, 1)},
        {"1e400", "0.35", "10", "0", message(MessageId::LayerProperties, 1)},
        {"3000", "0.35", "10", "inf", message(MessageId::LayerProperties, 1)},
        {"3000", "0.35", "10", "/", ""},  // a slash leaves the slip rate at 0
    };
    for (const Case& c : cases) {
        EvaText eva;
        eva.layers[0] = layerRow(c.E, c.MU, c.H, c.SLIP);
        const Outcome o = readEnglish(eva);
        EXPECT_EQ(o.console, c.expected) << eva.layers[0];
        EXPECT_EQ(o.status, c.expected.empty() ? 0 : 1) << eva.layers[0];
    }
}

TEST(InputChecks, BottomLayerAndLoadBounds) {
    struct Case {
        std::string bottom, load, expected;
    } cases[] = {
        {"100 0.5", "49 15 0 0 0 0", ""},
        {"100 0.5000001", "49 15 0 0 0 0", message(MessageId::BottomPoissonRatio, 2)},
        {"100 0", "49 15 0 0 0 0", message(MessageId::BottomProperties, 2)},
        {"-1 0.4", "49 15 0 0 0 0", message(MessageId::BottomProperties, 2)},
        {"100", "49 15 0 0 0 0", message(MessageId::BottomProperties, 2)},  // runs into the load title
        {"100 0.4", "0 15 0 0 0 0", ""},                                    // a load of nothing is accepted
        {"100 0.4", "49 0 0 0 0 0", message(MessageId::Load, 1)},
        {"100 0.4", "49 -15 0 0 0 0", message(MessageId::Load, 1)},
        {"100 0.4", "49 15 0 0 0", message(MessageId::Load, 1)},        // ends on the next label
        {"100 0.4", "49 1e-160 0 0 0 0", message(MessageId::Load, 1)},  // the pressure would be infinite
        {"100 0.4", "49 15 0x10 0 0 0", message(MessageId::Load, 1)},
    };
    for (const Case& c : cases) {
        EvaText eva;
        eva.layers[1] = c.bottom;
        eva.loads[0] = c.load;
        const Outcome o = readEnglish(eva);
        EXPECT_EQ(o.console, c.expected) << c.bottom << " | " << c.load;
        EXPECT_EQ(o.status, c.expected.empty() ? 0 : 1);
    }
}

TEST(InputChecks, CountsBounds) {
    struct Case {
        std::string counts;
        bool accepted;
    } cases[] = {{"1 1 1", true},    {"0 1 1", false}, {"2 0 1", false},  {"2 1 -1", false},
                 {"2.0 1 1", false}, {"/", false},     {"2 1 1e0", false}};
    for (const Case& c : cases) {
        EvaText eva;
        eva.counts = c.counts;
        if (c.counts == "1 1 1") eva.layers = {"100 0.4"};
        const Outcome o = readEnglish(eva);
        EXPECT_EQ(o.console, c.accepted ? "" : message(MessageId::Counts)) << c.counts;
    }
}

// The sizes of the tables are worked out from the counts, and again from the number of sublayers,
// before anything is allocated: a run that cannot be held is refused at once.
TEST(InputChecks, TablesTooLargeForTheMemoryAreRefusedBeforeTheyAreMade) {
    struct Case {
        std::string counts, layer;
        bool accepted;
    } cases[] = {
        {"2 1 1", "3000 0.35 100000 0", true},  // 1 km: a thousand sublayers
        {"2 1 1", "3000 0.35 1e11 0", false},   // a thousand million sublayers
        {"2 1 1", "3000 0.35 1e300 0", false},  // more sublayers than a count holds
        // Counts beyond what the file holds: InputFiles.CountsBeyondTheFileEndWhereTheFileEnds.
    };
    for (const Case& c : cases) {
        EvaText eva;
        eva.counts = c.counts;
        eva.layers = {c.layer, "100 0.4"};
        const Outcome o = readEnglish(eva);
        EXPECT_EQ(o.console, c.accepted ? "" : message(MessageId::Memory)) << c.counts << " / " << c.layer;
        EXPECT_EQ(o.status, c.accepted ? 0 : 1) << c.counts << " / " << c.layer;
    }
}

// Layers 10 cm and 20 cm over the bottom layer: tops at 0, 0.1 and 0.3 m.
TEST(InputChecks, PointLayerAndDepthBounds) {
    struct Case {
        std::string point, expected;
    } cases[] = {
        {"1 0 0 0", ""},
        {"1 0 0 -0.000000005", ""},                                // 5e-11 m above the surface
        {"1 0 0 -0.00000002", message(MessageId::PointDepth, 2)},  // 2e-10 m above
        {"1 0 0 10.000000005", ""},                                // 5e-11 m below the bottom of layer 1
        {"1 0 0 10.00000002", message(MessageId::PointDepth, 2)},
        {"2 0 0 10", ""},  // an interface belongs to either layer
        {"2 0 0 9.999999995", ""},
        {"2 0 0 9.99999998", message(MessageId::PointDepth, 2)},
        {"3 0 0 29.999999995", ""},
        {"3 0 0 1e300", ""},  // the bottom layer has no lower bound
        {"3 0 0 29.99999998", message(MessageId::PointDepth, 2)},
        {"0 0 0 5", message(MessageId::PointLayerNumber, 2)},
        {"4 0 0 50", message(MessageId::PointLayerNumber, 2)},
        {"1.5 0 0 5", message(MessageId::PointRecord, 2)},
        {"1 0 0", message(MessageId::PointRecord, 2)},  // cut short by the end of the file
    };
    for (const Case& c : cases) {
        EvaText eva;
        eva.counts = "3 1 2";
        eva.layers = {"3000 0.35 10 0", "1000 0.35 20 0", "100 0.4"};
        eva.points = {"1 0 0 5", c.point};
        const Outcome o = readEnglish(eva);
        EXPECT_EQ(o.console, c.expected) << c.point;
        EXPECT_EQ(o.status, c.expected.empty() ? 0 : 1) << c.point;
    }
    // With a single layer only the top is a bound.
    EvaText eva;
    eva.counts = "1 1 2";
    eva.layers = {"100 0.4"};
    eva.points = {"1 0 0 1e6", "1 0 0 -0.00000002"};
    EXPECT_EQ(readEnglish(eva).console, message(MessageId::PointDepth, 2));
}

TEST(InputChecks, OutputNames) {
    struct Case {
        std::string results, principal, expected;
    } cases[] = {
        {"Untitled.bre", "Untitled.san", ""},
        {"  lead.bre", "a b,c.san", ""},
        {"", "Untitled.san", message(MessageId::ResultsFileName)},
        {"     ", "Untitled.san", message(MessageId::ResultsFileName)},
        {"Untitled.bre", "", message(MessageId::PrincipalFileName)},
        {"/tmp/x.bre", "Untitled.san", message(MessageId::ResultsFileName)},
        {"..\\x.bre", "Untitled.san", message(MessageId::ResultsFileName)},
        {"Untitled.bre", "sub/x.san", message(MessageId::PrincipalFileName)},
    };
    for (const Case& c : cases) {
        EvaText eva;
        eva.results = c.results;
        eva.principal = c.principal;
        const Outcome o = readEnglish(eva);
        EXPECT_EQ(o.console, c.expected) << c.results << " | " << c.principal;
    }
    EvaText eva;
    eva.results = "  lead.bre";
    std::ostringstream console, errors;
    const InputOutcome o = readAnalysisInput(SolverBuild::Point, {2, 3, "x.eva"}, eva.text(), console, errors);
    EXPECT_EQ(o.input.resultsName, fitToNameWidth("  lead.bre"));  // leading blanks kept
}

TEST(InputChecks, GridBuildReadsOneOutputName) {
    EvaText eva;
    eva.grid = true;
    const Outcome o = readEnglish(eva, SolverBuild::Grid);
    EXPECT_EQ(o.status, 0) << o.console << o.errors;
    eva.results = " ";
    EXPECT_EQ(readEnglish(eva, SolverBuild::Grid).console, message(MessageId::ResultsFileName));
}
