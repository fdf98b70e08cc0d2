// DATA OK! of the graphics data window: every check in its order with the message pair it gives, and the
// normal form of the file name.
#include <functional>

#include <gtest/gtest.h>

#include "frontend/data_entry/text_ids.h"
#include "frontend/graphics/data_window/graphics_data_checks.h"
#include "graphics_example.h"

namespace torvi::graphics {
namespace {

using test_support::exampleGraphicsProblem;
namespace entry_text = data_entry::text;

// One change to the example problem and the message it must raise, with the expected follow-up
// always kAnalysisStopped.
struct CheckCase {
    const char* what;
    std::function<void(GraphicsProblem&)> change;
    int messageId;  // 0: accepted
};

// Grouped in the order the checks run. Cases that break two groups at once show that the earlier
// group's message wins. Name length counts bytes of the normal form, so 47 letters plus the added
// ".ven" is 51 bytes and refused.
TEST(GraphicsDataChecks, EachCheckWithItsMessagePair) {
    const CheckCase cases[] = {
        {"the example", [](GraphicsProblem&) {}, 0},
        // 1. counts
        {"layer count 0", [](GraphicsProblem& p) { p.layerCountCaption = "0"; }, entry_text::kInitialSettingError},
        {"empty load count", [](GraphicsProblem& p) { p.loadCountCaption = ""; }, entry_text::kInitialSettingError},
        {"load count of letters counts as 0", [](GraphicsProblem& p) { p.loadCountCaption = "x"; },
         entry_text::kInitialSettingError},
        {"negative count", [](GraphicsProblem& p) { p.layerCountCaption = " -2"; }, entry_text::kInitialSettingError},
        {"count above 100", [](GraphicsProblem& p) { p.loadCountCaption = " 101"; }, entry_text::kInitialSettingError},
        {"counts before the name",
         [](GraphicsProblem& p) {
             // Both the count and the name are broken: the count message must come first.
             p.layerCountCaption = "0";
             p.fileName = "";
         },
         entry_text::kInitialSettingError},
        // 2. file name
        {"empty name", [](GraphicsProblem& p) { p.fileName = ""; }, entry_text::kInOutputFileError},
        {"name of blanks", [](GraphicsProblem& p) { p.fileName = "  "; }, 0},
        {"name with a slash", [](GraphicsProblem& p) { p.fileName = "../pave"; }, entry_text::kInOutputFileError},
        {"name with a backslash", [](GraphicsProblem& p) { p.fileName = "a\\pave"; }, entry_text::kInOutputFileError},
        {"name with a quotation mark", [](GraphicsProblem& p) { p.fileName = "pa\"ve"; },
         entry_text::kInOutputFileError},
        {"name of 50 bytes", [](GraphicsProblem& p) { p.fileName = std::string(46, 'p') + ".ven"; }, 0},
        {"Japanese name of 50 bytes in code page 932",
         [](GraphicsProblem& p) { p.fileName = "舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗"; }, 0},
        {"Japanese name of 52 bytes in code page 932",
         [](GraphicsProblem& p) { p.fileName = "舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗舗.ven"; },
         entry_text::kInOutputFileError},
        {"normal form of 51 bytes", [](GraphicsProblem& p) { p.fileName = std::string(47, 'p'); },
         entry_text::kInOutputFileError},
        {"name with a tab", [](GraphicsProblem& p) { p.fileName = "pave\t1"; }, entry_text::kInOutputFileError},
        {"name with a line feed", [](GraphicsProblem& p) { p.fileName = "pave\n.ven"; },
         entry_text::kInOutputFileError},
        {"name with a carriage return", [](GraphicsProblem& p) { p.fileName = "\rpave"; },
         entry_text::kInOutputFileError},
        {"name with DEL", [](GraphicsProblem& p) { p.fileName = "pa\x7fve"; }, entry_text::kInOutputFileError},
        {"name with a blank and a tilde", [](GraphicsProblem& p) { p.fileName = "my pave~1"; }, 0},
        {"name before the layers",
         [](GraphicsProblem& p) {
             // An empty name wins over a bad first layer.
             p.fileName = "";
             p.layerRows[0][0] = "0";
         },
         entry_text::kInOutputFileError},
        // 3. layers
        {"Poisson ratio 0.5, slip 0.99",
         [](GraphicsProblem& p) {
             // 0.5 is accepted as a Poisson ratio and 0.99 as a slip. Only values past these
             // bounds are refused.
             p.layerRows[0][1] = "0.5";
             p.layerRows[1][3] = "0.99";
         },
         0},
        {"Poisson ratio 0.5001", [](GraphicsProblem& p) { p.layerRows[0][1] = "0.5001"; },
         entry_text::kLayerPropertiesError},
        {"subgrade Poisson ratio 0.5001", [](GraphicsProblem& p) { p.layerRows[2][1] = "0.5001"; },
         entry_text::kLayerPropertiesError},
        {"slip 0.991", [](GraphicsProblem& p) { p.layerRows[1][3] = "0.991"; }, entry_text::kLayerPropertiesError},
        {"slip -0.01", [](GraphicsProblem& p) { p.layerRows[0][3] = "-0.01"; }, entry_text::kLayerPropertiesError},
        {"modulus 0", [](GraphicsProblem& p) { p.layerRows[1][0] = "0"; }, entry_text::kLayerPropertiesError},
        {"Poisson ratio 0", [](GraphicsProblem& p) { p.layerRows[0][1] = "0"; }, entry_text::kLayerPropertiesError},
        {"thickness 0", [](GraphicsProblem& p) { p.layerRows[0][2] = "0"; }, entry_text::kLayerPropertiesError},
        {"slip of blanks passes as 0", [](GraphicsProblem& p) { p.layerRows[0][3] = "   "; }, 0},
        {"empty slip above the subgrade", [](GraphicsProblem& p) { p.layerRows[1][3] = ""; },
         entry_text::kLayerPropertiesError},
        {"empty subgrade modulus", [](GraphicsProblem& p) { p.layerRows[2][0] = ""; },
         entry_text::kLayerPropertiesError},
        {"subgrade thickness and slip never read",
         [](GraphicsProblem& p) {
             // The last row is the subgrade: its thickness and slip columns are not checked.
             p.layerRows[2][2] = "-5";
             p.layerRows[2][3] = "7";
         },
         0},
        {"modulus beyond a double", [](GraphicsProblem& p) { p.layerRows[0][0] = "1e999"; },
         entry_text::kLayerPropertiesError},
        {"one layer is the subgrade",
         [](GraphicsProblem& p) {
             // With one layer that row is the subgrade, so empty thickness and slip pass.
             p.layerCountCaption = " 1";
             p.layerRows = {{"100", "0.4", "", ""}};
         },
         0},
        {"fewer rows than the count", [](GraphicsProblem& p) { p.layerCountCaption = " 4"; },
         entry_text::kLayerPropertiesError},
        {"layers before the loads",
         [](GraphicsProblem& p) {
             // A layer fault is reported before a load fault.
             p.layerRows[0][0] = "0";
             p.loadRows[0][1] = "0";
         },
         entry_text::kLayerPropertiesError},
        // 4. loads
        {"P 0 with Q 5",
         [](GraphicsProblem& p) {
             // A zero P is refused only when Q is zero as well.
             p.loadRows[0][0] = "0";
             p.loadRows[0][4] = "5";
         },
         0},
        {"P and Q both 0", [](GraphicsProblem& p) { p.loadRows[0][0] = "0"; }, entry_text::kLoadError},
        {"P -10 with Q 0", [](GraphicsProblem& p) { p.loadRows[0][0] = "-10"; }, 0},
        {"radius 0", [](GraphicsProblem& p) { p.loadRows[0][1] = "0"; }, entry_text::kLoadError},
        {"letters in X, Y and the angle",
         [](GraphicsProblem& p) {
             // Letter-only text in X, Y and the angle is accepted, while an empty cell there is
             // refused.
             p.loadRows[0][2] = "e";
             p.loadRows[0][3] = "d";
             p.loadRows[0][5] = "+";
         },
         0},
        {"empty angle", [](GraphicsProblem& p) { p.loadRows[0][5] = ""; }, entry_text::kLoadError},
        {"empty X", [](GraphicsProblem& p) { p.loadRows[0][2] = ""; }, entry_text::kLoadError},
        {"X beyond a double", [](GraphicsProblem& p) { p.loadRows[0][2] = "-1D400"; }, entry_text::kLoadError},
    };
    for (const CheckCase& c : cases) {
        // Each case starts from a fresh example, so changes never carry over between cases.
        GraphicsProblem problem = exampleGraphicsProblem();
        c.change(problem);
        const GraphicsCheckOutcome outcome = checkGraphicsInput(problem);
        if (c.messageId == 0) {
            // The streamed refusal is evaluated only if the expectation fails, which is when a
            // refusal exists.
            EXPECT_TRUE(outcome.passed()) << c.what << ": refused with " << outcome.refusal->messageId;
        } else {
            ASSERT_FALSE(outcome.passed()) << c.what;
            EXPECT_EQ(outcome.refusal->messageId, c.messageId) << c.what;
            EXPECT_EQ(outcome.refusal->followUpId, entry_text::kAnalysisStopped) << c.what;
        }
    }
}

TEST(GraphicsDataChecks, FileNameNormalForm) {
    // ".ven" is appended and any other dot becomes an underscore. A name already ending in
    // lowercase ".ven" is left as it is, but ".VEN" is not matched. Blank names are kept, not
    // trimmed.
    const std::pair<const char*, const char*> names[] = {
        {"pave", "pave.ven"},
        {"pave.ven", "pave.ven"},
        {"pave.VEN", "pave_VEN.ven"},
        {"pave.txt", "pave_txt.ven"},
        {"my.pave.ven", "my_pave_ven.ven"},
        {"pave.", "pave_.ven"},
        {".ven", ".ven"},
        {"  ", "  .ven"},
    };
    for (const auto& [typed, normal] : names) EXPECT_EQ(graphicsFileName(typed), normal) << typed;

    GraphicsProblem problem = exampleGraphicsProblem();
    problem.fileName = "my.pave.ven";
    // The check also reports the normal form of the name it accepted.
    EXPECT_EQ(checkGraphicsInput(problem).normalName, "my_pave_ven.ven");
}

}  // namespace
}  // namespace torvi::graphics
