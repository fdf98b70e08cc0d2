// DATA OK! of the analysis window: every check in its order with the message pair it gives, and the
// names in normal form that a passed check hands on.
#include <functional>

#include <gtest/gtest.h>

#include "example_problem.h"
#include "frontend/analysis/analysis_input_checks.h"
#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/data_entry/text_ids.h"

namespace torvi::analysis {
namespace {

using test_support::exampleProblem;
namespace entry_text = data_entry::text;

// One row of the check table: the change made to a fresh copy of the example problem and the
// message id the check must give first, or 0 when the changed problem must pass.
struct CheckCase {
    const char* what;
    std::function<void(AnalysisProblem&)> change;
    int messageId;  // 0: accepted
};

// Three layers of thickness 10 and 20 over a bottom layer, one load, one point in layer L at depth Z.
AnalysisProblem threeLayers(const char* layer, const char* z) {
    AnalysisProblem problem = exampleProblem();
    problem.layerCountCaption = " 3";
    // Cells per layer are modulus, Poisson ratio, thickness and slip rate, as the cases index
    // them; layer 1 spans depth 0 to 10, layer 2 10 to 30, and the bottom layer, with empty
    // thickness and slip rate, everything below 30.
    problem.layers = {{"3000", "0.35", "10", "0"}, {"500", "0.35", "20", "0.5"}, {"100", "0.4", "", ""}};
    // Point cells are layer number, X, Y and Z.
    problem.points = {{layer, "0", "0", z}};
    return problem;
}

TEST(InputChecks, EachCheckWithItsMessagePair) {
    // Upper bounds are inclusive: Poisson ratio 0.5 and slip rate 0.99 pass while 0.5000001 and
    // 0.9900001 do not, and a Poisson ratio or thickness of 0 fails. A cell that is not a number
    // counts as 0, which fails a count or a modulus but passes as a slip rate.
    const CheckCase cases[] = {
        {"the example", [](AnalysisProblem&) {}, 0},
        // 1. counts
        {"layer count 0", [](AnalysisProblem& p) { p.layerCountCaption = "0"; }, entry_text::kInitialSettingError},
        {"empty load count", [](AnalysisProblem& p) { p.loadCountCaption = ""; }, entry_text::kInitialSettingError},
        {"point count abc counts as 0", [](AnalysisProblem& p) { p.pointCountCaption = "abc"; },
         entry_text::kInitialSettingError},
        {"negative count", [](AnalysisProblem& p) { p.loadCountCaption = " -1"; }, entry_text::kInitialSettingError},
        {"count above the limit", [](AnalysisProblem& p) { p.layerCountCaption = " 101"; },
         entry_text::kInitialSettingError},
        {"count checked before the names",
         [](AnalysisProblem& p) {
             // The count fault wins over the empty results name.
             p.layerCountCaption = "0";
             p.resultsName = "";
         },
         entry_text::kInitialSettingError},
        // 2. names
        {"empty results name", [](AnalysisProblem& p) { p.resultsName = ""; }, entry_text::kInOutputFileError},
        {"empty input name", [](AnalysisProblem& p) { p.inputName = ""; }, entry_text::kInOutputFileError},
        {"empty principal name", [](AnalysisProblem& p) { p.principalName = ""; }, entry_text::kInOutputFileError},
        {"name with a slash", [](AnalysisProblem& p) { p.resultsName = "../x.bre"; }, entry_text::kInOutputFileError},
        {"name with a backslash", [](AnalysisProblem& p) { p.inputName = "a\\b.eva"; }, entry_text::kInOutputFileError},
        {"name with a quotation mark", [](AnalysisProblem& p) { p.principalName = "a\"b.san"; },
         entry_text::kInOutputFileError},
        // A name is read in code page 932, as the solvers read it: typed ぃ\ (E3 81 83 5C) holds 縺ソ, whose
        // second byte is that of "\"; after é no first byte takes the "\".
        {"typed name that holds a code page 932 character", [](AnalysisProblem& p) { p.resultsName = "ぃ\\.bre"; }, 0},
        {"typed name with a backslash after é", [](AnalysisProblem& p) { p.resultsName = "é\\x.bre"; },
         entry_text::kInOutputFileError},
        {"name of 50 bytes", [](AnalysisProblem& p) { p.inputName = std::string(46, 'a') + ".eva"; }, 0},
        {"name of 51 bytes", [](AnalysisProblem& p) { p.inputName = std::string(47, 'a') + ".eva"; },
         entry_text::kInOutputFileError},
        {"name whose normal form exceeds 50 bytes", [](AnalysisProblem& p) { p.resultsName = std::string(47, 'r'); },
         entry_text::kInOutputFileError},
        {"Japanese name of 49 bytes as stored",
         [](AnalysisProblem& p) { p.inputName = "道道道道道道道道道道道道道道道.eva"; }, 0},
        {"Japanese name of 52 bytes as stored",
         [](AnalysisProblem& p) { p.inputName = "道道道道道道道道道道道道道道道道.eva"; },
         entry_text::kInOutputFileError},
        {"input name with a tab", [](AnalysisProblem& p) { p.inputName = "road\t1.eva"; },
         entry_text::kInOutputFileError},
        {"input name with a line feed", [](AnalysisProblem& p) { p.inputName = "road\n"; },
         entry_text::kInOutputFileError},
        {"results name with a carriage return", [](AnalysisProblem& p) { p.resultsName = "road\r.bre"; },
         entry_text::kInOutputFileError},
        {"principal name with a control character", [](AnalysisProblem& p) { p.principalName = "r\x01.san"; },
         entry_text::kInOutputFileError},
        {"principal name with DEL", [](AnalysisProblem& p) { p.principalName = "r\x7f.san"; },
         entry_text::kInOutputFileError},
        {"name with a blank and a tilde", [](AnalysisProblem& p) { p.inputName = "my road~1"; }, 0},
        {"names checked before the layers",
         [](AnalysisProblem& p) {
             // An empty name and a zero modulus: the names message comes first.
             p.resultsName = "";
             p.layers[0][0] = "0";
         },
         entry_text::kInOutputFileError},
        // 3. layers
        {"empty slip rate above the bottom", [](AnalysisProblem& p) { p.layers[0][3] = ""; },
         entry_text::kLayerPropertiesError},
        {"bottom layer with empty thickness and slip", [](AnalysisProblem&) {}, 0},
        {"empty bottom Poisson ratio", [](AnalysisProblem& p) { p.layers[1][1] = ""; },
         entry_text::kLayerPropertiesError},
        {"modulus 0", [](AnalysisProblem& p) { p.layers[0][0] = "0"; }, entry_text::kLayerPropertiesError},
        {"modulus abc counts as 0", [](AnalysisProblem& p) { p.layers[0][0] = "abc"; },
         entry_text::kLayerPropertiesError},
        {"bottom modulus negative", [](AnalysisProblem& p) { p.layers[1][0] = "-100"; },
         entry_text::kLayerPropertiesError},
        {"Poisson ratio 0.5",
         [](AnalysisProblem& p) {
             // Both layers at 0.5 pass, so the limit holds for the bottom layer's ratio as well.
             p.layers[0][1] = "0.5";
             p.layers[1][1] = "0.5";
         },
         0},
        {"Poisson ratio 0.5000001", [](AnalysisProblem& p) { p.layers[0][1] = "0.5000001"; },
         entry_text::kLayerPropertiesError},
        {"bottom Poisson ratio 0.5000001", [](AnalysisProblem& p) { p.layers[1][1] = "0.5000001"; },
         entry_text::kLayerPropertiesError},
        {"Poisson ratio 0", [](AnalysisProblem& p) { p.layers[0][1] = "0"; }, entry_text::kLayerPropertiesError},
        {"thickness 0", [](AnalysisProblem& p) { p.layers[0][2] = "0"; }, entry_text::kLayerPropertiesError},
        {"slip rate 0.99", [](AnalysisProblem& p) { p.layers[0][3] = "0.99"; }, 0},
        {"slip rate 0.9900001", [](AnalysisProblem& p) { p.layers[0][3] = "0.9900001"; },
         entry_text::kLayerPropertiesError},
        {"slip rate negative", [](AnalysisProblem& p) { p.layers[0][3] = "-0.01"; }, entry_text::kLayerPropertiesError},
        {"slip rate abc counts as 0", [](AnalysisProblem& p) { p.layers[0][3] = "abc"; }, 0},
        {"modulus beyond a double", [](AnalysisProblem& p) { p.layers[0][0] = "1e400"; },
         entry_text::kLayerPropertiesError},
        {"thickness beyond a double", [](AnalysisProblem& p) { p.layers[0][2] = "1e309"; },
         entry_text::kLayerPropertiesError},
        {"layer tops beyond a double",
         [](AnalysisProblem& p) {
             // Each thickness is finite, but their sum, the top of layer 3, is 3.4e308, beyond the
             // largest double of about 1.8e308, and the layer group refuses it.
             p.layerCountCaption = " 3";
             p.layers = {{"3000", "0.35", "1.7e308", "0"}, {"3000", "0.35", "1.7e308", "0"}, {"100", "0.4", "", ""}};
         },
         entry_text::kLayerPropertiesError},
        {"grid shorter than its count", [](AnalysisProblem& p) { p.layers.pop_back(); },
         entry_text::kLayerPropertiesError},
        {"layers checked before the loads",
         [](AnalysisProblem& p) {
             // A zero modulus and a zero radius: the layer message comes first.
             p.layers[0][0] = "0";
             p.loads[0][1] = "0";
         },
         entry_text::kLayerPropertiesError},
        // 4. loads
        {"empty angle", [](AnalysisProblem& p) { p.loads[0][5] = ""; }, entry_text::kLoadError},
        {"radius 0", [](AnalysisProblem& p) { p.loads[0][1] = "0"; }, entry_text::kLoadError},
        {"P 0 and Q 0", [](AnalysisProblem& p) { p.loads[0][0] = "0"; }, entry_text::kLoadError},
        {"P 0 and Q -10",
         [](AnalysisProblem& p) {
             // The example's Q is 0; a nonzero Q of either sign is enough for a load with P 0.
             p.loads[0][0] = "0";
             p.loads[0][4] = "-10";
         },
         0},
        {"negative P, any X, Y and angle",
         [](AnalysisProblem& p) { p.loads[0] = {"-49", "15", "-3", "abc", "0", "720"}; }, 0},
        {"load beyond a double", [](AnalysisProblem& p) { p.loads[0][2] = "1e999"; }, entry_text::kLoadError},
        {"loads checked before the points",
         [](AnalysisProblem& p) {
             // A zero radius and a negative Z: the load message comes first.
             p.loads[0][1] = "0";
             p.points[0][3] = "-1";
         },
         entry_text::kLoadError},
        // 5. points
        {"empty Z", [](AnalysisProblem& p) { p.points[0][3] = ""; }, text::kMeasurementPointError},
        {"empty layer cell", [](AnalysisProblem& p) { p.points[0][0] = ""; }, text::kMeasurementPointError},
        {"layer cell 2e", [](AnalysisProblem& p) { p.points[0][0] = "2e"; }, text::kMeasurementPointError},
        {"layer cell abc", [](AnalysisProblem& p) { p.points[0][0] = "abc"; }, text::kMeasurementPointError},
        {"negative layer number", [](AnalysisProblem& p) { p.points[0][0] = "-1"; }, text::kMeasurementPointError},
        {"Z -0.0001", [](AnalysisProblem& p) { p.points[0][3] = "-0.0001"; }, text::kMeasurementPointError},
        {"layer number beyond the integer range", [](AnalysisProblem& p) { p.points[0][0] = "1e10"; },
         text::kMeasurementPointError},
        {"X beyond a double", [](AnalysisProblem& p) { p.points[0][1] = "1e400"; }, text::kMeasurementPointError},
        {"X and Y anything",
         [](AnalysisProblem& p) {
             // Neither sign, size nor form of X and Y is checked; only a value beyond a double, as
             // in the 1e400 case, is refused.
             p.points[0][1] = "-1e6";
             p.points[0][2] = "abc";
         },
         0},
        // 6. positions
        {"layer number 0 at Z 0",
         [](AnalysisProblem& p) {
             // Layer number 0 fails even at depth 0, which layer 1 would accept.
             p.points[0] = {"0", "0", "0", "0"};
         },
         text::kMeasurementPointError},
        {"layer number above n", [](AnalysisProblem& p) { p.points[0][0] = "3"; }, text::kMeasurementPointError},
        {"layer cell 1.5 is layer 2", [](AnalysisProblem& p) { p.points[0][0] = "1.5"; }, text::kMeasurementPointError},
        {"layer cell 1.5 is layer 2, Z in layer 2",
         [](AnalysisProblem& p) {
             // The cell 1.5 counts as layer 2, and depth 12, below layer 1's thickness of 10, lies
             // in that layer.
             p.points[0] = {"1.5", "0", "0", "12"};
         },
         0},
        {"second point out of its layer",
         [](AnalysisProblem& p) {
             // The caption is raised with the grid so both points are checked; the second lies at
             // depth 11, below layer 1's thickness of 10, so a fault in a later point is refused
             // as well as one in the first.
             p.pointCountCaption = " 2";
             p.points.push_back({"1", "0", "0", "11"});
         },
         text::kMeasurementPointError},
    };
    // Each case starts from a fresh example, so no change carries over into the next case.
    for (const CheckCase& c : cases) {
        AnalysisProblem problem = exampleProblem();
        c.change(problem);
        const CheckOutcome outcome = checkAnalysisInput(problem);
        if (c.messageId == 0) {
            EXPECT_TRUE(outcome.passed()) << c.what << ": refused with " << outcome.refusal->messageId;
        } else {
            // Ends the test when the check passed unexpectedly, so the refusal is never
            // dereferenced while absent.
            ASSERT_FALSE(outcome.passed()) << c.what;
            // Every refusal pairs its own message with kAnalysisStopped.
            EXPECT_EQ(*outcome.refusal, (MessagePair{c.messageId, entry_text::kAnalysisStopped})) << c.what;
        }
    }
}

// A depth on an interface belongs to both adjoining layers, 10 to layers 1 and 2 and 30 to layers
// 2 and 3; 10.0000000000001 in layer 1 and 29.99999999999 in layer 3 still pass, while 10.001,
// 9.999 in layer 2 and 29.99 do not. Layer 4 does not exist among three.
TEST(InputChecks, DepthRangesOfLayers) {
    const struct {
        const char* layer;
        const char* z;
        bool accepted;
    } cases[] = {
        {"1", "0", true},       {"1", "10", true},
        {"2", "10", true},      {"1", "10.0000000000001", true},
        {"1", "10.001", false}, {"2", "9.999", false},
        {"2", "30", true},      {"2", "30.1", false},
        {"3", "30", true},      {"3", "29.99999999999", true},
        {"3", "29.99", false},  {"3", "1e6", true},
        {"4", "40", false},
    };
    for (const auto& c : cases) {
        const CheckOutcome outcome = checkAnalysisInput(threeLayers(c.layer, c.z));
        EXPECT_EQ(outcome.passed(), c.accepted) << "layer " << c.layer << " at Z " << c.z;
        // The message is compared only where both sides refuse; an unexpected pass is already
        // reported above and has no refusal to read.
        if (!c.accepted && !outcome.passed()) {
            EXPECT_EQ(outcome.refusal->messageId, text::kMeasurementPointError);
        }
    }
}

// With the bottom layer alone every depth belongs to it, here 1000.
TEST(InputChecks, SingleLayerAcceptsEveryDepth) {
    AnalysisProblem problem = exampleProblem();
    problem.layerCountCaption = " 1";
    problem.layers = {{"100", "0.4", "", ""}};
    problem.points = {{"1", "0", "0", "1000"}};
    EXPECT_TRUE(checkAnalysisInput(problem).passed());
}

TEST(InputChecks, PassedCheckGivesNamesInNormalForm) {
    AnalysisProblem problem = exampleProblem();
    // A name without an extension gains .eva.
    problem.inputName = "road";
    // The dots of x.y.bre become underscores and .bre is added, giving x_y_bre.bre.
    problem.resultsName = "x.y.bre";
    // An upper-case extension is not taken as .san: road.SAN becomes road_SAN.san.
    problem.principalName = "road.SAN";
    const CheckOutcome outcome = checkAnalysisInput(problem);
    ASSERT_TRUE(outcome.passed());
    EXPECT_EQ(outcome.names.inputName, "road.eva");
    EXPECT_EQ(outcome.names.resultsName, "x_y_bre.bre");
    EXPECT_EQ(outcome.names.principalName, "road_SAN.san");
}

}  // namespace
}  // namespace torvi::analysis
