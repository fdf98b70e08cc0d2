// START ANALYSIS through the grid run: a stand-in grid solver (a script of the fixtures that keeps the
// Initial_File it saw and writes a results file for the points of the grid file, or nothing), a missing
// solver, RE-DRAW reconversions with their one version line, and the real TORVI_PX22 against TORVI_PX12;
// the window alive during a run, the solver's reasons for a failed run, and a working folder that
// another run holds.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "frontend/analysis/analysis_input_file_writer.h"
#include "frontend/graphics/grid_run/grid_run.h"
#include "frontend/graphics/section/section_start.h"
#include "frontend/graphics/window/graphics_window_text_ids.h"
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/files/version_line.h"
#include "graphics_window_test_support.h"
#include "protocol/run_parameter_file.h"
#include "tests/frontend/shell/live_run_support.h"
#include "tests/frontend/shell/own_tmpfs.h"
#include "tests/protocol/folder_lock_holder.h"

namespace torvi::graphics {
namespace {

using namespace run_test_support;

// Decoded in usableButtons order: START ANALYSIS (X-Y), PREVIOUS, HELP, CLEAR FORM and QUIT
// usable; START ANALYSIS (X-Z), >>, SAVE PICTURE and RE-DRAW not. This is the state a test expects
// after a plan run that drew nothing.
constexpr const char* kStoppedPlan = "101100110";
// After a drawing: PREVIOUS, HELP, SAVE PICTURE, CLEAR FORM and QUIT; START ANALYSIS waits for a new
// position, RE-DRAW and >> for the display items.
constexpr const char* kDrawn = "001101110";

// Adds helpers that read the files a run leaves in the fixture's scratch working folder.
class GridRunWindow : public GraphicsWindowTest {
protected:
    // Splits the named file's bytes at CRLF, so a line index here is the file's own line order.
    std::vector<std::string> lines(const std::string& name) const { return crlfLines(readBytes(name)); }
    // Counts the lines of TORVI_PX.BRE that equal the version line exactly. A count above 1 would
    // mean a reconversion wrote the line again.
    int versionLines() const {
        int n = 0;
        for (const std::string& l : lines("TORVI_PX.BRE")) n += l == versionLineBytes().toStdString();
        return n;
    }
};

TEST_F(GridRunWindow, APlanRunLeavesItsFilesAndHandsTheCsvGridOver) {
    GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKgf);
    // Chooses component 0 (EPSx), the plan section and depth 5, then clicks START ANALYSIS (X-Y).
    runSection(true, "5");
    // The streamed message runs only when the expectation fails, so front() is reached only when a
    // box was shown.
    EXPECT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    for (const char* name : {"TORVI_PX.EVA", "TORVI_PX.BRE", "TORVI_PX.CSV"}) EXPECT_TRUE(exists(name)) << name;
    EXPECT_FALSE(exists("Initial_File"));
    // For kEnglishBase and kUnitsKgf the run parameter file holds language 2 and units 1, then the
    // input file name.
    EXPECT_EQ(readBytes("Initial_File.seen"),
              "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n"
              " 1 \r\n\r\nInput FileName\r\nTORVI_PX.EVA\r\n");
    // One hand-over means loadCsvGrid was called once.
    ASSERT_EQ(handOvers.size(), 1u);
    EXPECT_EQ(handOvers[0].component, OutputComponentId::EpsX);
    EXPECT_EQ(handOvers[0].grid->Kind, SectionKind::Plan);
    EXPECT_EQ(handOvers[0].csvFile, folder() / "TORVI_PX.CSV");
    const std::vector<std::string> csv = crlfLines(csvAtHandOver);
    // Three header lines plus one line per grid point, 625 points as 25 rows of 25.
    ASSERT_EQ(csv.size(), 3u + 625u);
    EXPECT_EQ(csv[1], "# X,Y,Z,EPSx");
    // Traced for the first point: X = -35, Y = -35 gives -0.035 + -0.00035 = -0.03535.
    EXPECT_EQ(csv[3], "-35 ,-35 , 5 ,-0.03535 ");  // EPSx = X / 1000 + Y / 100000 of the stand-in
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_FALSE(f.busyNotice()->isVisible());
}

TEST_F(GridRunWindow, TheWindowPaintsDuringTheRunAndDropsInputMadeDuringIt) {
    ::setenv("STAND_IN_MODE", "wait", 1);
    ownDisplay = true;
    GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKgf);
    // Counts paint events of the window so the callbacks can show it still repaints while the
    // solver runs.
    torvi::test::PaintCount paints(f);
    int paintsBefore = -1;
    bool busyShown = false;
    torvi::test::DuringStandInRun during(
        folder() / "Initial_File.seen", folder() / "release",
        [&] {
            // The first callback notes the paint count, asks for a repaint, and posts a click and
            // a key. The second checks that the count has risen and that the busy notice is up.
            paintsBefore = paints.paints;
            f.update();
            torvi::test::postClick(f.clearFormButton());         // CLEAR FORM, greyed during the run
            torvi::test::postKey(f.depthBox(), Qt::Key_7, "7");  // the position box, open during the run
        },
        [&] {
            EXPECT_GT(paints.paints, paintsBefore);
            busyShown = f.busyNotice()->isVisible() && f.busyNotice()->text() == "COMPUTING NOW...";
        });
    runSection(true, "5");
    EXPECT_TRUE(during.checked());
    EXPECT_TRUE(busyShown);
    // The picture is kept before the posted events are delivered. The comparison below then shows
    // they changed nothing.
    const QImage drawn = f.picture();
    // Delivers the click and keystroke posted during the run. The checks below show both were
    // dropped: the depth stays "5" and the component stays 0.
    torvi::test::deliverPosted();
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_EQ(f.depthBox()->text(), "5");
    EXPECT_EQ(f.componentList()->currentIndex(), 0);
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_EQ(f.picture(), drawn);  // the picture the run drew stays
    EXPECT_FALSE(f.busyNotice()->isVisible());

    // The same click made now clears the form and its picture.
    torvi::test::postClick(f.clearFormButton());
    torvi::test::deliverPosted();
    EXPECT_EQ(f.componentList()->currentIndex(), -1);
    EXPECT_NE(f.picture(), drawn);
}

TEST_F(GridRunWindow, EnterInAPositionBoxStartsThatSection) {
    GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKgf);
    chooseComponent(0);
    // handOvers accumulates across both passes, so 1 is expected after the plan pass and 2 after
    // the vertical one.
    for (const bool plan : {true, false}) {
        (plan ? f.planSectionOption() : f.verticalSectionOption())->click();
        QLineEdit* box = plan ? f.depthBox() : f.positionBox();
        typeInto(*box, "5");
        // Typing a position makes the matching START ANALYSIS button the default, which is why
        // Return in the box starts the run.
        EXPECT_TRUE((plan ? f.planStartButton() : f.verticalStartButton())->isDefault());
        torvi::test::pressKey(Qt::Key_Return, QStringLiteral("\r"), box);
        ASSERT_EQ(handOvers.size(), plan ? 1u : 2u);
        EXPECT_EQ(handOvers.back().grid->Kind, plan ? SectionKind::Plan : SectionKind::Vertical);
        // After the drawing the button is disabled, and Enter starts nothing more.
        torvi::test::pressKey(Qt::Key_Return, QStringLiteral("\r"), box);
        EXPECT_EQ(handOvers.size(), plan ? 1u : 2u);
    }
}

// Each pass removes TORVI_PX.BRE and clears handOvers, and open() replaces the window, so every
// count below belongs to that pass alone.
TEST_F(GridRunWindow, OneVersionLineAfterARunAndTwoRedraws) {
    for (bool plan : {true, false}) {
        std::filesystem::remove(folder() / "TORVI_PX.BRE");
        handOvers.clear();
        GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKnMpa);
        runSection(plan, "5");
        ASSERT_EQ(handOvers.size(), 1u) << plan;
        // Choosing component 1 (EPSz) enables RE-DRAW. RE-DRAW reconverts the same results, and
        // the CSV header names the new component.
        chooseComponent(1);
        ASSERT_TRUE(f.redrawButton()->isEnabled());
        f.redrawButton()->click();
        EXPECT_EQ(lines("TORVI_PX.CSV")[1], "# X,Y,Z,EPSz");
        chooseComponent(0);
        f.redrawButton()->click();
        EXPECT_EQ(lines("TORVI_PX.CSV")[1], "# X,Y,Z,EPSx");
        // One run plus two redraws gives three hand-overs. The loaded grid keeps the last
        // conversion, EPSx.
        ASSERT_EQ(handOvers.size(), 3u) << plan;
        EXPECT_EQ(handOvers[1].component, OutputComponentId::EpsZ);
        EXPECT_EQ(handOvers[2].grid->Kind, plan ? SectionKind::Plan : SectionKind::Vertical);
        EXPECT_EQ(f.loadedGrid().conversion().component, OutputComponentId::EpsX);
        EXPECT_EQ(f.loadedGrid().conversion().kind, plan ? SectionKind::Plan : SectionKind::Vertical);
        // The version line stays once, at the top of the results file, however many reconversions
        // there were.
        EXPECT_EQ(versionLines(), 1) << plan;
        EXPECT_EQ(lines("TORVI_PX.BRE")[0], versionLineBytes().toStdString());
        EXPECT_TRUE(boxes().shown.empty());
    }
}

TEST_F(GridRunWindow, ASolverThatWritesNothingEndsUncompletedAndShowsNoOldResults) {
    // Files from an earlier run are written first, so the checks below show that a failed run
    // removes them and draws nothing stale.
    writeBytes("TORVI_PX.BRE", "an earlier run's results\r\n");
    writeBytes("TORVI_PX.CSV", "an earlier run's grid\r\n");
    ::setenv("STAND_IN_MODE", "nothing", 1);
    GraphicsWindow& f = open();
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "ANALYSIS UNCOMPLETED");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::Critical);
    EXPECT_TRUE(exists("Initial_File.seen"));
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_FALSE(exists("TORVI_PX.BRE"));
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
    EXPECT_TRUE(handOvers.empty());
    EXPECT_EQ(usableButtons(f), kStoppedPlan);
}

// Results whose rows do not lie on the grid's points are not drawn: "ANALYSIS UNCOMPLETED" says which
// row and where it lies, and no CSV grid file is written.
TEST_F(GridRunWindow, ResultsShiftedByOneRowEndUncompletedWithTheReason) {
    ::setenv("STAND_IN_MODE", "shifted", 1);
    // In "shifted" mode the result rows are displaced by one row against the grid's points.
    GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKnMpa);
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    const QString text = boxes().shown[0].text;
    // The message names the results file line (12) and the result row (1) together, so 11 lines of
    // TORVI_PX.BRE come before the first row.
    EXPECT_TRUE(text.startsWith("ANALYSIS UNCOMPLETED\n\nLINE 12 OF TORVI_PX.BRE (RESULT ROW 1) IS AT X, Y, Z = "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(", BUT GRID POINT 1 IS AT -35.00, -35.00, 5.00.")) << text.toStdString();
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::Critical);
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
    // When conversion fails, the version line is not placed at the top of the results file.
    EXPECT_NE(lines("TORVI_PX.BRE")[0], versionLineBytes().toStdString());
    EXPECT_TRUE(handOvers.empty());
    EXPECT_EQ(usableButtons(f), kStoppedPlan);
}

TEST_F(GridRunWindow, AMissingSolverIsNamedAndTheWindowStaysUsable) {
    // The path lies in the scratch folder, so the start fails with ENOENT, whose system text the
    // message carries along with the path.
    const QString missing = Q(folder() / "no-such-solver");
    GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKgf, missing);
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_TRUE(boxes().shown[0].text.startsWith("THE GRID SOLVER COULD NOT BE STARTED."));
    EXPECT_TRUE(boxes().shown[0].text.contains(missing));
    EXPECT_TRUE(boxes().shown[0].text.contains("No such file or directory"));
    // No Initial_File is left behind, and the window returns to the stopped state with the busy
    // notice hidden.
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_EQ(usableButtons(f), kStoppedPlan);
    EXPECT_FALSE(f.busyNotice()->isVisible());

    // Japanese: the message in the window's language, and a language number of 1 for the next run.
    boxes().shown.clear();
    open(kJapaneseBase, data_entry::kUnitsKgfToMpa, missing);
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_TRUE(boxes().shown[0].text.startsWith("解析プログラムを起動できませんでした。"));
}

TEST_F(GridRunWindow, AFailedRunGivesTheGridSolversReasonInTheLanguageOfTheWindow) {
    // The real grid solver refuses a layer of 1e9 cm (ten million sublayers) for the memory, and a load
    // radius of 1e-300 cm; its message follows "ANALYSIS UNCOMPLETED" after an empty line.
    const QString gridSolver = QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX22");
    // Each case pairs graphics data and a language with the exact box text the real solver's
    // refusal gives.
    const struct {
        GraphicsDataView data;
        int languageBase;
        const char* expected;
    } cases[] = {
        {layered({"1e9"}, {oneLoad()}), kEnglishBase,
         "ANALYSIS UNCOMPLETED\n\nNO ENOUGH MEMORY -> SHOULD REDUCE PROBLEM SIZE!"},
        {layered({"1e9"}, {oneLoad()}), kJapaneseBase,
         "解析が失敗しました！\n\nメモリが足りない -> 計算規模を小さくしてください!"},
        {layered({"15"}, {oneLoad("0", "0", "1e-300")}), kEnglishBase,
         "ANALYSIS UNCOMPLETED\n\nERROR: DATA OF LOAD-  1!"},
        {layered({"15"}, {oneLoad("0", "0", "1e-300")}), kJapaneseBase,
         "解析が失敗しました！\n\nエラー！　  1の載荷点!"},
    };
    // Each case reopens the window with its own data. The unit system is passed as the value 1.
    for (const auto& c : cases) {
        boxes().shown.clear();
        data = c.data;
        GraphicsWindow& f = open(c.languageBase, 1, gridSolver);
        runSection(true, "5");
        // Streaming the expected text identifies the failing case.
        ASSERT_EQ(boxes().shown.size(), 1u) << c.expected;
        EXPECT_EQ(boxes().shown[0].text, QString::fromUtf8(c.expected));
        EXPECT_EQ(boxes().shown[0].style, MsgStyle::Critical);
        EXPECT_TRUE(handOvers.empty());
        EXPECT_EQ(usableButtons(f), kStoppedPlan);
    }
}

// inOwnTmpfs runs the body on a 64k tmpfs mounted over the folder. The body returns 0 on success,
// or 1 to 4 naming the step that went wrong. 77 means no mount could be made.
TEST_F(GridRunWindow, AFullWorkingFolderGivesTheGridSolversReason) {
    // The folder has room for the grid file but not for the results: the solver's own words on the
    // failed write follow "ANALYSIS UNCOMPLETED" (they are the system's, the same in both languages).
    const int status = torvi::test::inOwnTmpfs(folder(), "size=64k", false, [this] {
        // Drives section start, grid run and conversion directly, without a window, so that each
        // outcome can be checked.
        SectionGrid grid;
        SectionStartRequest start;
        start.kind = SectionKind::Plan;
        start.data = data;
        start.positionText = "5";
        start.unitSystem = data_entry::kUnitsKgf;
        start.texts = windowTexts(false);
        start.workingFolder = folder();
        // Answers yes to every layer question so the start reaches Ready.
        start.askLayer = [](int, LayerQuestion) { return true; };
        if (startSectionAnalysis(grid, start).outcome != SectionStartOutcome::Ready) return 1;
        GridRunRequest run;
        run.workingFolder = folder();
        run.unitSystem = data_entry::kUnitsKgf;
        run.runSolver = [this] {
            QDir::setCurrent(Q(folder()));
            // The solver is run with the working folder as the current directory, since it reads
            // its files from there.
            const ProgramRun r = runProgramFileAndWait(QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX22"));
            return GridSolverStart{r.started, r.startError, r.console};
        };
        const GridRunReport ran = runGridSolver(run);
        // The solver process itself finishes. The failure shows up only in conversion, as
        // Uncompleted.
        if (ran.outcome != GridRunOutcome::Finished) return 2;
        ConversionRequest conversion;
        conversion.workingFolder = folder();
        conversion.unitSystem = data_entry::kUnitsKgf;
        conversion.grid = grid;
        const ConversionReport converted = convertGridResults(conversion);
        if (converted.outcome != ConversionOutcome::Uncompleted) return 3;
        for (int base : {kEnglishBase, kJapaneseBase}) {
            // Builds the box text from the heading, the solver's message and the conversion's
            // reason, for each language.
            const std::string shown = uncompletedRunText(uiText(base, text::kAnalysisUncompleted).toStdString(),
                                                         ran.solverMessage, converted.reason);
            const std::string expectedStart =
                uiText(base, text::kAnalysisUncompleted).toStdString() + "\n\nTORVI: cannot write ";
            // rfind with position 0 is a prefix test. The text must end with the system's ENOSPC
            // text.
            if (shown.rfind(expectedStart, 0) != 0 || !shown.ends_with(std::strerror(ENOSPC))) {
                // The body can only return a status, so the text that failed is printed for
                // diagnosis.
                std::fprintf(stderr, "%s\n", shown.c_str());
                return 4;
            }
        }
        return 0;
    });
    if (status == 77) GTEST_SKIP() << "no tmpfs of its own can be mounted here";
    EXPECT_EQ(status, 0);
}

TEST_F(GridRunWindow, AWorkingFolderThatAnotherRunHoldsIsRefusedBeforeAnythingIsWritten) {
    for (const int languageBase : {kEnglishBase, kJapaneseBase}) {
        boxes().shown.clear();
        GraphicsWindow& f = open(languageBase, 1);
        {
            // The lock is held only inside this block, so the run started within it must be
            // refused.
            const torvi::test::FolderLockHolder other(folder());
            ASSERT_TRUE(other.holding());
            runSection(true, "5");
            ASSERT_EQ(boxes().shown.size(), 1u);
            EXPECT_EQ(
                boxes().shown[0].text,
                QString::fromUtf8(languageBase == kEnglishBase
                                      ? "ANOTHER RUN IS USING THE WORKING FOLDER. START THIS ONE WHEN IT HAS ENDED.\n"
                                      : "別の解析がこの作業フォルダを使用中です。終了してから実行して下さい。\n") +
                    Q(folder()));
            EXPECT_FALSE(exists("TORVI_PX.EVA"));
            EXPECT_FALSE(exists("Initial_File.seen"));
            EXPECT_EQ(usableButtons(f), kStoppedPlan);
        }
        // The lock has been released at the end of the block. The position typed earlier is still
        // there, so one click starts the run.
        f.planStartButton()->click();  // the other run has ended
        EXPECT_EQ(handOvers.size(), 1u);
        // Removes this pass's files and hand-overs so the next language starts clean.
        std::filesystem::remove(folder() / "TORVI_PX.EVA");
        std::filesystem::remove(folder() / "Initial_File.seen");
        handOvers.clear();
    }
}

TEST_F(GridRunWindow, AFailedDrawingLeavesTheWindowUsable) {
    // loadCsvGrid then returns false. The hand-over still happens, but the window ends in the
    // stopped state.
    drawSucceeds = false;
    GraphicsWindow& f = open();
    runSection(true, "5");
    ASSERT_EQ(handOvers.size(), 1u);
    EXPECT_EQ(usableButtons(f), kStoppedPlan);
}

// The rows of a solver's results file: every line of 18 numbers, its fields as written.
std::vector<std::vector<std::string>> resultRows(const std::string& bytes) {
    // Keeps lines of exactly 18 whitespace-separated fields whose fourth field holds an 'E'.
    // Header and text lines are dropped and numeric result rows kept.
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
    // Two layers (the first 15 thick) and one load, the same problem given to the point solver
    // below.
    data = dataView({{"30000", "0.35", "15", "0"}, {"1000", "0.4", "", ""}}, {{"5000", "15", "0", "0", "0", "0"}});
    const QString gridSolver = QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX22");
    // A leftover temporary results file must be removed by the run (checked below).
    writeBytes("TORVI_PX-k1lLed.TMP", "the results of a run that was killed");
    GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKgf, gridSolver);
    runSection(true, "5");
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    EXPECT_FALSE(exists("TORVI_PX-k1lLed.TMP"));
    const std::vector<std::string> csv = lines("TORVI_PX.CSV");
    ASSERT_EQ(csv.size(), 3u + 625u);
    EXPECT_EQ(csv[3].substr(0, 14), "-35 ,-35 , 5 ,");
    EXPECT_EQ(csv[4].substr(0, 17), "-31.67 ,-35 , 5 ,");
    EXPECT_EQ(csv[3 + 25].substr(0, 17), "-35 ,-31.67 , 5 ,");
    const std::vector<std::vector<std::string>> grid = resultRows(readBytes("TORVI_PX.BRE"));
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
                                analysis::analysisInputFileBytes(problem, data_entry::kUnitsKgf, windowTexts(false)))
                    .ok);
    // Language 2 and units 1, as the grid run's parameter file held.
    ASSERT_TRUE(writeRunParameterFile(pointFolder, 2, 1, "p.eva").ok);
    QDir::setCurrent(Q(pointFolder));
    // The point solver reads from the current directory, so it is set to the point subfolder
    // first.
    ASSERT_TRUE(runProgramFileAndWait(QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX12")).started);
    std::ifstream in(pointFolder / "p.bre", std::ios::binary);
    const std::vector<std::vector<std::string>> points =
        resultRows(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_EQ(points.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const std::vector<std::string>& g = grid[gridIndex[p]];
        EXPECT_EQ(g[0] + " " + g[1] + " " + g[2], points[p][0] + " " + points[p][1] + " " + points[p][2]);
        // Fields 12 and 14 are compared as text, so the two solvers must write identical digits.
        EXPECT_EQ(g[12], points[p][12]) << "EPSx at point " << p;
        EXPECT_EQ(g[14], points[p][14]) << "EPSz at point " << p;
        // The CSV grid file keeps the value as the results file gives it.
        EXPECT_EQ(std::stod(crlfLines(csvAtHandOver)[3 + gridIndex[p]].substr(
                      crlfLines(csvAtHandOver)[3 + gridIndex[p]].rfind(',') + 1)),
                  std::stod(g[12]));
    }

    // The vertical section of the same problem: 7 depths per layer, the interface 15 twice.
    handOvers.clear();
    // A new window for the vertical section at position 0. handOvers was cleared so the data is
    // read fresh.
    open(kEnglishBase, data_entry::kUnitsKgf, gridSolver);
    runSection(false, "0");
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    const std::vector<std::string> vertical = lines("TORVI_PX.CSV");
    // 7 depths per layer times 2 layers times 25 points gives 350 lines, plus 3 header lines.
    ASSERT_EQ(vertical.size(), 3u + 7u * 2u * 25u);
    int atInterface = 0;
    // The depth 15 appears twice per column, so 2 * 25 = 50 lines carry Z = 15.
    for (std::size_t i = 3; i < vertical.size(); ++i) atInterface += vertical[i].find(", 15 ,") != std::string::npos;
    EXPECT_EQ(atInterface, 50);
    (void)f;
}

}  // namespace
}  // namespace torvi::graphics
