// START ANALYSIS through the grid run: a stand-in grid solver (a script of the fixtures that keeps the
// Initial_File it saw and writes a results file for the points of the grid file, or nothing), a missing
// solver, RE-DRAW reconversions with their one version line, and the real TORVI_PX22 against TORVI_PX12.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "frontend/analysis/input_file_writer.h"
#include "protocol/run_parameter_file.h"
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/files/version_line.h"
#include "graphics_window_test_support.h"

namespace torvi::graphics {
namespace {

using namespace run_test_support;

constexpr const char* kStoppedPlan = "101100110";
// After a drawing: PREVIOUS, HELP, SAVE PICTURE, CLEAR FORM and QUIT; START ANALYSIS waits for a new
// position, RE-DRAW and >> for the display items.
constexpr const char* kDrawn = "001101110";

class GridRunWindow : public GraphicsWindowTest {
protected:
    std::vector<std::string> lines(const std::string& name) const { return crlfLines(readBytes(name)); }
    int versionLines() const {
        int n = 0;
        for (const std::string& l : lines("TORVI_PX.BRE")) n += l == VersionLine().toStdString();
        return n;
    }
};

TEST_F(GridRunWindow, APlanRunLeavesItsFilesAndHandsTheCsvGridOver) {
    Form6& f = open(273, 1);
    runSection(true, "5");
    EXPECT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    for (const char* name : {"TORVI_PX.EVA", "TORVI_PX.BRE", "TORVI_PX.CSV"}) EXPECT_TRUE(exists(name)) << name;
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_EQ(readBytes("Initial_File.seen"), "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n"
                                              " 1 \r\n\r\nInput FileName\r\nTORVI_PX.EVA\r\n");
    ASSERT_EQ(handOvers.size(), 1u);
    EXPECT_EQ(handOvers[0].component, OutputComponentId::EpsX);
    EXPECT_EQ(handOvers[0].grid->Kind, SectionKind::Plan);
    EXPECT_EQ(handOvers[0].csvFile, folder() / "TORVI_PX.CSV");
    const std::vector<std::string> csv = crlfLines(csvAtHandOver);
    ASSERT_EQ(csv.size(), 3u + 625u);
    EXPECT_EQ(csv[1], "# X,Y,Z,EPSx");
    EXPECT_EQ(csv[3], "-35 ,-35 , 5 ,-0.03535 ");  // EPSx = X / 1000 + Y / 100000 of the stand-in
    EXPECT_EQ(Buttons(f), kDrawn);
    EXPECT_FALSE(f.Label24->isVisible());
}

TEST_F(GridRunWindow, EnterInAPositionBoxStartsThatSection) {
    Form6& f = open(273, 1);
    chooseComponent(0);
    for (const bool plan : {true, false}) {
        (plan ? f.Option3 : f.Option4)->click();
        QLineEdit* box = plan ? f.Text1 : f.Text2;
        typeInto(*box, "5");
        EXPECT_TRUE((plan ? f.Command1 : f.Command10)->isDefault());
        torvi::test::PressKey(Qt::Key_Return, QStringLiteral("\r"), box);
        ASSERT_EQ(handOvers.size(), plan ? 1u : 2u);
        EXPECT_EQ(handOvers.back().grid->Kind, plan ? SectionKind::Plan : SectionKind::Vertical);
        // After the drawing the button is disabled, and Enter starts nothing more.
        torvi::test::PressKey(Qt::Key_Return, QStringLiteral("\r"), box);
        EXPECT_EQ(handOvers.size(), plan ? 1u : 2u);
    }
}

TEST_F(GridRunWindow, OneVersionLineAfterARunAndTwoRedraws) {
    for (bool plan : {true, false}) {
        std::filesystem::remove(folder() / "TORVI_PX.BRE");
        handOvers.clear();
        Form6& f = open(273, 3);
        runSection(plan, "5");
        ASSERT_EQ(handOvers.size(), 1u) << plan;
        chooseComponent(1);
        ASSERT_TRUE(f.Command5->isEnabled());
        f.Command5->click();
        EXPECT_EQ(lines("TORVI_PX.CSV")[1], "# X,Y,Z,EPSz");
        chooseComponent(0);
        f.Command5->click();
        EXPECT_EQ(lines("TORVI_PX.CSV")[1], "# X,Y,Z,EPSx");
        ASSERT_EQ(handOvers.size(), 3u) << plan;
        EXPECT_EQ(handOvers[1].component, OutputComponentId::EpsZ);
        EXPECT_EQ(handOvers[2].grid->Kind, plan ? SectionKind::Plan : SectionKind::Vertical);
        EXPECT_EQ(f.state().ConvertedComponent, OutputComponentId::EpsX);
        EXPECT_EQ(f.state().ConvertedSection, plan ? SectionKind::Plan : SectionKind::Vertical);
        EXPECT_EQ(versionLines(), 1) << plan;
        EXPECT_EQ(lines("TORVI_PX.BRE")[0], VersionLine().toStdString());
        EXPECT_TRUE(boxes().shown.empty());
    }
}

TEST_F(GridRunWindow, ASolverThatWritesNothingEndsUncompletedAndShowsNoOldResults) {
    writeBytes("TORVI_PX.BRE", "an earlier run's results\r\n");
    writeBytes("TORVI_PX.CSV", "an earlier run's grid\r\n");
    ::setenv("STAND_IN_MODE", "nothing", 1);
    Form6& f = open();
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "ANALYSIS UNCOMPLETED");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::Critical);
    EXPECT_TRUE(exists("Initial_File.seen"));
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_FALSE(exists("TORVI_PX.BRE"));
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
    EXPECT_TRUE(handOvers.empty());
    EXPECT_EQ(Buttons(f), kStoppedPlan);
}

// Results whose rows do not lie on the grid's points are not drawn: "ANALYSIS UNCOMPLETED" says which
// row and where it lies, and no CSV grid file is written.
TEST_F(GridRunWindow, ResultsShiftedByOneRowEndUncompletedWithTheReason) {
    ::setenv("STAND_IN_MODE", "shifted", 1);
    Form6& f = open(273, 3);
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    const QString text = boxes().shown[0].text;
    EXPECT_TRUE(text.startsWith("ANALYSIS UNCOMPLETED\n\nLINE 12 OF TORVI_PX.BRE (RESULT ROW 1) IS AT X, Y, Z = ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(", BUT GRID POINT 1 IS AT -35.00, -35.00, 5.00.")) << text.toStdString();
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::Critical);
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
    EXPECT_NE(lines("TORVI_PX.BRE")[0], VersionLine().toStdString());
    EXPECT_TRUE(handOvers.empty());
    EXPECT_EQ(Buttons(f), kStoppedPlan);
}

TEST_F(GridRunWindow, AMissingSolverIsNamedAndTheWindowStaysUsable) {
    const QString missing = Q(folder() / "no-such-solver");
    Form6& f = open(273, 1, missing);
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_TRUE(boxes().shown[0].text.startsWith("THE GRID SOLVER COULD NOT BE STARTED."));
    EXPECT_TRUE(boxes().shown[0].text.contains(missing));
    EXPECT_TRUE(boxes().shown[0].text.contains("No such file or directory"));
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_EQ(Buttons(f), kStoppedPlan);
    EXPECT_FALSE(f.Label24->isVisible());

    // Japanese: the message in the window's language, and a language number of 1 for the next run.
    boxes().shown.clear();
    open(100, 2, missing);
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_TRUE(boxes().shown[0].text.startsWith("解析プログラムを起動できませんでした。"));
}

TEST_F(GridRunWindow, AFailedDrawingLeavesTheWindowUsable) {
    drawSucceeds = false;
    Form6& f = open();
    runSection(true, "5");
    ASSERT_EQ(handOvers.size(), 1u);
    EXPECT_EQ(Buttons(f), kStoppedPlan);
}

// The rows of a solver's results file: every line of 18 numbers, its fields as written.
std::vector<std::vector<std::string>> ResultRows(const std::string& bytes) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : crlfLines(bytes)) {
        std::istringstream in(line);
        std::vector<std::string> fields;
        for (std::string f; in >> f;) fields.push_back(f);
        if (fields.size() == 18 && fields[3].find('E') != std::string::npos) rows.push_back(fields);
    }
    return rows;
}

TEST_F(GridRunWindow, RealGridSolverAgreesWithThePointSolver) {
    data = DataView({{"30000", "0.35", "15", "0"}, {"1000", "0.4", "", ""}}, {{"5000", "15", "0", "0", "0", "0"}});
    const QString gridSolver = QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX22");
    Form6& f = open(273, 1, gridSolver);
    runSection(true, "5");
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    const std::vector<std::string> csv = lines("TORVI_PX.CSV");
    ASSERT_EQ(csv.size(), 3u + 625u);
    EXPECT_EQ(csv[3].substr(0, 14), "-35 ,-35 , 5 ,");
    EXPECT_EQ(csv[4].substr(0, 17), "-31.67 ,-35 , 5 ,");
    EXPECT_EQ(csv[3 + 25].substr(0, 17), "-35 ,-31.67 , 5 ,");
    const std::vector<std::vector<std::string>> grid = ResultRows(readBytes("TORVI_PX.BRE"));
    ASSERT_EQ(grid.size(), 625u);

    // The point solver on three of the grid's points.
    const std::filesystem::path pointFolder = folder() / "points";
    std::filesystem::create_directories(pointFolder);
    analysis::AnalysisProblem problem;
    problem.layerCountCaption = "2";
    problem.loadCountCaption = "1";
    problem.pointCountCaption = "3";
    problem.resultsName = "p.bre";
    problem.principalName = "p.san";
    problem.layers = {{"30000", "0.35", "15", "0"}, {"1000", "0.4", "", ""}};
    problem.loads = {{"5000", "15", "0", "0", "0", "0"}};
    problem.points = {{"1", "-35", "-35", "5"}, {"1", "0", "0", "5"}, {"1", "12.5", "-2.5", "5"}};
    const std::size_t gridIndex[3] = {0, 12 * 25 + 12, 11 * 25 + 17};
    ASSERT_TRUE(writeFileSafely(pointFolder / "p.eva",
                                analysis::analysisInputFileBytes(problem, 1, WindowTexts(false)))
                    .ok);
    ASSERT_TRUE(writeRunParameterFile(pointFolder, 2, 1, "p.eva").ok);
    QDir::setCurrent(Q(pointFolder));
    ASSERT_TRUE(RunProgramFileAndWait(QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX12")).started);
    std::ifstream in(pointFolder / "p.bre", std::ios::binary);
    const std::vector<std::vector<std::string>> points =
        ResultRows(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_EQ(points.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const std::vector<std::string>& g = grid[gridIndex[p]];
        EXPECT_EQ(g[0] + " " + g[1] + " " + g[2], points[p][0] + " " + points[p][1] + " " + points[p][2]);
        EXPECT_EQ(g[12], points[p][12]) << "EPSx at point " << p;
        EXPECT_EQ(g[14], points[p][14]) << "EPSz at point " << p;
        // The CSV grid file keeps the value as the results file gives it.
        EXPECT_EQ(std::stod(crlfLines(csvAtHandOver)[3 + gridIndex[p]].substr(
                      crlfLines(csvAtHandOver)[3 + gridIndex[p]].rfind(',') + 1)),
                  std::stod(g[12]));
    }

    // The vertical section of the same problem: 7 depths per layer, the interface 15 twice.
    handOvers.clear();
    open(273, 1, gridSolver);
    runSection(false, "0");
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    const std::vector<std::string> vertical = lines("TORVI_PX.CSV");
    ASSERT_EQ(vertical.size(), 3u + 7u * 2u * 25u);
    int atInterface = 0;
    for (std::size_t i = 3; i < vertical.size(); ++i) atInterface += vertical[i].find(", 15 ,") != std::string::npos;
    EXPECT_EQ(atInterface, 50);
    (void)f;
}

}  // namespace
}  // namespace torvi::graphics
