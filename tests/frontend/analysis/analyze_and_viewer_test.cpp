// ANALYZE from the analysis window with a stand-in solver (a script that leaves canned result files),
// and the result viewer it opens: RESULTS and PRINC. VAL. shown whole, the results table in its five
// column bands, PREVIOUS answered Yes and No; failed runs reported in the window; the window alive
// during a run, and a working folder that another run holds.
#include <gtest/gtest.h>

#include <signal.h>

#include <QPlainTextEdit>
#include <chrono>
#include <fstream>
#include <thread>

#include "frontend/analysis/analysis_input_file_writer.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/shell/texts/language_base.h"
#include "protocol/run_parameter_file.h"
#include "tests/frontend/analysis/example_problem.h"
#include "tests/frontend/shell/live_run_support.h"
#include "tests/frontend/shell/widget_test_support.h"
#include "tests/protocol/folder_lock_holder.h"
#include "window_test_support.h"

namespace torvi::analysis {
namespace {

using test_support::AnalysisWindowTest;
using test_support::enablingOf;
using test_support::Q;
using torvi::test::blanks;
using torvi::test::joinLines;

constexpr const char* kSaveWritten = "00110011000";
constexpr const char* kAfterRun = "00110001000";
constexpr const char* kViewerNo = "00110011000";
constexpr const char* kViewerYes = "00111001111";

std::string padded(const std::string& text, int width) { return text + blanks(width - static_cast<int>(text.size())); }

// A results file of 3 points: head, first marker, profile, second marker, the column-name and unit
// lines and one line per point; every column group holds its own letter.
std::vector<std::string> cannedResultLines() {
    std::vector<std::string> lines = {"TORVI RESULTS", "   ===== LAYER PROFILE =====", "profile line", "",
                                      "   ===== RESULTS ====="};
    const char* rowNames[5] = {"names", "units", "p1", "p2", "p3"};
    for (const char* name : rowNames) {
        std::string line = padded(name, 30);
        for (char group = 'a'; group <= 'e'; ++group) line += std::string(36, group);
        lines.push_back(line);
    }
    return lines;
}

class AnalyzeAndView : public AnalysisWindowTest {
protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        std::filesystem::create_directories(folder() / "canned");
        writeBytes("canned/Untitled.bre", joinLines(cannedResultLines()));
        writeBytes("canned/Untitled.san", joinLines({"PRINCIPAL VALUES", "row"}));
        solver_ = folder() / "bin" / "fake_solver";
        std::filesystem::create_directories(solver_.parent_path());
    }
    // The stand-in solver: keeps a copy of the run parameter file and copies what canned holds.
    void solverCopies(const std::string& files, const std::string& alsoRuns = "") {
        writeBytes("bin/fake_solver", "#!/bin/sh\ncp Initial_File seen_Initial_File\ncp " + files + " . 2>/dev/null\n" +
                                          alsoRuns + "exit 0\n");
        std::filesystem::permissions(solver_, std::filesystem::perms::owner_all);
    }
    AnalysisWindow& openWithSolver(int languageBase = kEnglishBase, int unitSystem = data_entry::kUnitsKnMpa) {
        AnalysisWindow& f = open(languageBase, unitSystem);
        const_cast<AnalysisWindowContext&>(f.context()).solverProgram = Q(solver_);
        return f;
    }
    // NEW DATA, the example with 3 points, DATA OK!, SAVE DATA, ANALYZE.
    void runExample(AnalysisWindow& f) {
        enterExample();
        f.pointCountScroll()->setValue(3);
        for (int r = 2; r <= 3; ++r) {
            const char* point[4] = {"2", "0", "0", r == 2 ? "20" : "40"};
            for (int c = 0; c < 4; ++c) f.pointGrid()->setTextMatrix(r, c + 1, QString::fromLatin1(point[c]));
        }
        f.dataOkButton()->click();
        f.saveDataButton()->click();
        ASSERT_EQ(enablingOf(f), kSaveWritten);
        f.analyzeButton()->click();
    }

    std::filesystem::path solver_;
};

TEST_F(AnalyzeAndView, ARunOpensTheViewerOnTheResultsFileWhole) {
    solverCopies("canned/*");
    writeBytes("TORVI_PX.TMP", "a file of the user's");  // the version lines go through names of their own
    AnalysisWindow& f = openWithSolver();
    runExample(f);
    EXPECT_TRUE(boxes_->shown.empty());
    EXPECT_EQ(readBytes("seen_Initial_File"),
              "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n 3 \r\n\r\nINPUT FILENAME\r\n"
              "Untitled.eva\r\n");
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_EQ(readBytes("TORVI_PX.TMP"), "a file of the user's");
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
    }
    EXPECT_EQ(readBytes("Untitled_san.csv").substr(0, 15), "<TORVI,Ver2.3>\r");
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.busyBox()->isVisible());
    EXPECT_EQ(f.busyBox()->text(), "COMPUTING NOW...");
    EXPECT_EQ(enablingOf(f), kAfterRun);

    ResultViewer* v = f.resultViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), "- TORVI Ver2.3 -");
    EXPECT_TRUE(isCloseCommandRemoved(*v));  // PREVIOUS and QUIT are the only ways out
    EXPECT_TRUE(test::controlsWithoutDisabledLook(*v).isEmpty())
        << test::controlsWithoutDisabledLook(*v).join(' ').toStdString();
    EXPECT_EQ(v->control<QGroupBox>("fileFrame")->title(), "1. Output File");
    EXPECT_EQ(v->viewSubdivisionsOption()->text(), "VIEW IN SUB-DIVISIONS");
    EXPECT_TRUE(v->resultsOption()->isChecked());
    EXPECT_TRUE(v->viewAllOption()->isChecked());
    std::vector<std::string> withVersion = cannedResultLines();
    withVersion.insert(withVersion.begin(), "   <TORVI Ver2.3>");
    EXPECT_EQ(v->shownText().toStdString(), joinLines(withVersion));
    EXPECT_TRUE(v->contentsBox()->toPlainText().startsWith("   <TORVI Ver2.3>\n"));
    EXPECT_EQ(v->contentsBox()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Every enabled button shows the focus the window set by code, and Enter on it presses it.
    EXPECT_TRUE(torvi::test::buttonsWithoutFocusMark(*v).isEmpty())
        << torvi::test::buttonsWithoutFocusMark(*v).join(' ').toStdString();
}

TEST_F(AnalyzeAndView, PrincipalValuesAreShownWholeOnlyAndBandsOnlyForResults) {
    solverCopies("canned/*");
    AnalysisWindow& f = openWithSolver();
    runExample(f);
    ResultViewer* v = f.resultViewer();
    ASSERT_NE(v, nullptr);

    v->viewSubdivisionsOption()->click();
    std::vector<std::string> expected = {"   <TORVI Ver2.3>",
                                         "TORVI RESULTS",
                                         "   ===== LAYER PROFILE =====",
                                         "profile line",
                                         "",
                                         "",
                                         "   ===== RESULTS =====",
                                         ""};
    const char* rowNames[5] = {"names", "units", "p1", "p2", "p3"};
    for (char group = 'a'; group <= 'e'; ++group) {
        for (const char* name : rowNames) expected.push_back(padded(name, 30) + std::string(36, group));
        expected.push_back("");
    }
    EXPECT_EQ(v->shownText().toStdString(), joinLines(expected));

    v->principalOption()->click();
    EXPECT_EQ(v->shownText().toStdString(), joinLines({"   <TORVI Ver2.3>", "PRINCIPAL VALUES", "row"}));
    EXPECT_FALSE(v->viewSubdivisionsOption()->isEnabled());
    EXPECT_FALSE(v->viewSubdivisionsOption()->isChecked());
    EXPECT_TRUE(v->viewAllOption()->isChecked());

    v->resultsOption()->click();
    EXPECT_TRUE(v->viewSubdivisionsOption()->isEnabled());
    EXPECT_TRUE(v->shownText().startsWith("   <TORVI Ver2.3>\r\nTORVI RESULTS\r\n"));

    // A file gone from the disk shows the error number in place of its text.
    std::filesystem::remove(folder() / "Untitled.san");
    v->principalOption()->click();
    EXPECT_EQ(v->shownText(), "2");
}

TEST_F(AnalyzeAndView, PreviousAnsweredNoKeepsTheInputsLockedAndYesUnlocksThem) {
    solverCopies("canned/*");
    AnalysisWindow& f = openWithSolver();
    runExample(f);
    ResultViewer* v = f.resultViewer();
    ASSERT_NE(v, nullptr);
    boxes_->answer(MsgAnswer::No);
    v->previousButton()->click();
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_EQ(boxes_->shown[0].text, "UPDATE INPUT DATA?");
    EXPECT_EQ(boxes_->shown[0].style, MsgStyle::YesNo);
    EXPECT_EQ(enablingOf(f), kViewerNo);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.resultViewer(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f.analyzeButton()->click();  // the same file again: one version line only
    v = f.resultViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(readBytes("Untitled.bre").rfind("<TORVI Ver2.3>"), 3u);
    boxes_->answer(MsgAnswer::Yes);
    v->previousButton()->click();
    EXPECT_EQ(enablingOf(f), kViewerYes);
    EXPECT_EQ(f.inputFileBox()->text(), "Untitled.eva");
    EXPECT_EQ(f.pointCountBox()->text(), " 3");
}

TEST_F(AnalyzeAndView, FailedRunsAreReportedAndTheWindowStays) {
    // The solver writes only the principal-values file: ANALYSIS UNCOMPLETED, and the results of an
    // earlier run under the same names are gone before it starts.
    writeBytes("Untitled.bre", "stale results\r\n");
    solverCopies("canned/Untitled.san");
    AnalysisWindow& f = openWithSolver(kJapaneseBase);
    runExample(f);
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_EQ(boxes_->shown[0].text, QString::fromUtf8("解析が失敗しました！"));
    EXPECT_EQ(boxes_->shown[0].style, MsgStyle::Critical);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.resultViewer(), nullptr);
    EXPECT_EQ(enablingOf(f), kAfterRun);
    EXPECT_FALSE(exists("Untitled.bre"));
    EXPECT_EQ(readBytes("seen_Initial_File").substr(0, 25), "LANGUAGE PREFERENCE\r\n 1 \r");
}

TEST_F(AnalyzeAndView, ASolverThatRefusesTheInputGivesItsReasonInTheLanguageOfTheRun) {
    // The point solver of the program folder refuses a layer of 1e11 cm (a thousand million sublayers)
    // for lack of memory; its console message follows "ANALYSIS UNCOMPLETED". A temporary result file
    // that a killed run left is gone after it.
    const struct {
        int languageBase;
        const char* expected;
    } cases[] = {
        {kEnglishBase, "ANALYSIS UNCOMPLETED\n\nNO ENOUGH MEMORY -> SHOULD REDUCE PROBLEM SIZE!"},
        {kJapaneseBase, "解析が失敗しました！\n\nメモリが足りない -> 計算規模を小さくしてください!"},
    };
    for (const auto& c : cases) {
        boxes_->shown.clear();
        std::filesystem::remove(folder() / "Untitled.eva");
        writeBytes("TORVI_PX-k1lLed.TMP", "the results of a run that was killed");
        AnalysisWindow& f = open(c.languageBase);
        const_cast<AnalysisWindowContext&>(f.context()).solverProgram = QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX12");
        enterExample();
        f.layerGrid()->setTextMatrix(1, 3, QStringLiteral("1e11"));
        f.dataOkButton()->click();
        f.saveDataButton()->click();
        f.analyzeButton()->click();
        ASSERT_EQ(boxes_->shown.size(), 1u) << c.languageBase;
        EXPECT_EQ(boxes_->shown[0].text, QString::fromUtf8(c.expected));
        EXPECT_EQ(f.resultViewer(), nullptr);
        EXPECT_FALSE(exists("TORVI_PX-k1lLed.TMP"));  // removed by the run that held the folder next
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AnalyzeAndView, CodePage932ResultNamesThatOpenFileAcceptsAreWrittenByTheSolver) {
    // A file made where names are code page 932 names its result files with characters whose second
    // byte is that of "\" (表, 十, ソ, ―), some after half-width katakana, whose bytes then also read as
    // UTF-8 with a backslash. OPEN FILE takes it and shows the names as they read; answered No, ANALYZE
    // runs it as it stands, answered Yes, DATA OK! and SAVE DATA write the same names again. The point
    // solver of the program folder writes its files under those bytes, the window finishes them and the
    // viewer opens, in both languages.
    struct Names {
        std::string results, principal;
        const char* resultsShown;
        const char* principalShown;
    };
    const Names cases[] = {
        {"\x95\x5C\x8E\xA6\x8F\x5C.bre", "\x83\x5C\x83\x74\x83\x67.san", "表示十.bre", "ソフト.san"},
        // ﾃｽﾄ表.bre and 縺ソ.san are also UTF-8 (ýĕ\.bre, ぃ\.san), and shown so, as a typed name is
        {"\xC3\xBD\xC4\x95\x5C.bre", "\xE3\x81\x83\x5C.san", "\xC3\xBD\xC4\x95\\.bre", "\xE3\x81\x83\\.san"},
        {"\xC3\x81\x5C.bre", "\xC3\x81\x5C.san", "\xC3\x81\\.bre", "\xC3\x81\\.san"},  // ﾃ―
    };
    for (const Names& names : cases) {
        std::string file = test_support::expectedExampleFile();
        file.replace(file.find("Untitled.bre"), 12, names.results);
        file.replace(file.find("Untitled.san"), 12, names.principal);
        writeBytes("road.eva", file);
        const std::string csv = names.results.substr(0, names.results.size() - 4) + "_bre.csv";
        for (const int languageBase : {kEnglishBase, kJapaneseBase}) {
            for (const int update : {MsgAnswer::No, MsgAnswer::Yes}) {
                SCOPED_TRACE(::testing::Message() << names.resultsShown << ", " << languageBase
                                                  << (update == MsgAnswer::Yes ? ", Yes" : ", No"));
                boxes_->shown.clear();
                AnalysisWindow& f = open(languageBase);
                const_cast<AnalysisWindowContext&>(f.context()).solverProgram =
                    QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX12");
                f.importFromFileOption()->click();
                dialogs_->chooseFile(Q(folder() / "road.eva"));
                boxes_->answer(update);
                f.openFileButton()->click();
                EXPECT_EQ(f.resultsFileBox()->text(), QString::fromUtf8(names.resultsShown));
                EXPECT_EQ(f.principalFileBox()->text(), QString::fromUtf8(names.principalShown));
                if (update == MsgAnswer::Yes) {
                    f.dataOkButton()->click();
                    boxes_->answer(MsgAnswer::Yes);  // the file is there: overwrite it
                    f.saveDataButton()->click();
                    const std::string saved = readBytes("road.eva");
                    const std::string nameLines = "\r\n" + names.results + "\r\n" + names.principal + "\r\n";
                    EXPECT_EQ(saved.substr(saved.find("\r\n"), nameLines.size()), nameLines);
                    if (languageBase == kEnglishBase) {
                        EXPECT_EQ(saved, file);
                    }
                }
                boxes_->shown.clear();
                f.analyzeButton()->click();
                EXPECT_TRUE(boxes_->shown.empty())
                    << (boxes_->shown.empty() ? "" : boxes_->shown[0].text.toStdString());
                ASSERT_NE(f.resultViewer(), nullptr);
                EXPECT_TRUE(f.resultViewer()->shownText().startsWith(QStringLiteral("   <TORVI Ver2.3>")));
                EXPECT_TRUE(readBytes(names.results).starts_with("   <TORVI Ver2.3>\r\n"));
                EXPECT_TRUE(readBytes(names.principal).starts_with("   <TORVI Ver2.3>\r\n"));
                EXPECT_TRUE(exists(csv));
                window_.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                for (const std::string& name : {names.results, names.principal, csv})
                    std::filesystem::remove(folder() / name);
            }
        }
    }
}

TEST_F(AnalyzeAndView, ASolverEndedFromOutsideLeavesNoResultsAndTheWindowSaysUncompleted) {
    // A layer mistyped as 1e8 cm (a million sublayers) runs for minutes; the user ends the point solver
    // of the program folder (kill, or a system monitor's End or Kill). The stand-in notes its process
    // number and becomes the solver in the same process.
    for (const int signal : {SIGTERM, SIGKILL}) {
        boxes_->shown.clear();
        std::filesystem::remove(folder() / "Untitled.eva");
        std::filesystem::remove(folder() / "solver_pid");
        std::filesystem::remove(folder() / "seen_Initial_File");
        writeBytes("bin/fake_solver",
                   "#!/bin/sh\necho $$ > solver_pid\ncp Initial_File seen_Initial_File\n"
                   "exec " TORVI_PROGRAM_DIR "/TORVI_PX12\n");
        std::filesystem::permissions(solver_, std::filesystem::perms::owner_all);
        AnalysisWindow& f = openWithSolver();
        bool ended = false;
        test::DuringStandInRun during(
            folder() / "seen_Initial_File", folder() / "release",
            [&] {
                const pid_t pid = std::stoi(readBytes("solver_pid"));
                const auto program = [pid] {
                    std::string name;
                    std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), name);
                    return name;
                };
                for (int i = 0; i < 400 && program() != "TORVI_PX12"; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                ended = program() == "TORVI_PX12" && ::kill(pid, signal) == 0;
            },
            [] {});
        enterExample();
        f.layerGrid()->setTextMatrix(1, 3, QStringLiteral("1e8"));
        f.dataOkButton()->click();
        f.saveDataButton()->click();
        f.analyzeButton()->click();
        EXPECT_TRUE(ended) << signal;
        ASSERT_EQ(boxes_->shown.size(), 1u) << signal;
        EXPECT_EQ(boxes_->shown[0].text, "ANALYSIS UNCOMPLETED");
        EXPECT_EQ(f.resultViewer(), nullptr);
        EXPECT_EQ(enablingOf(f), kAfterRun);
        EXPECT_FALSE(exists("Untitled.bre"));
        EXPECT_FALSE(exists("Untitled.san"));
        EXPECT_FALSE(exists("Initial_File"));
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AnalyzeAndView, TheSavedFileAndTheRunParametersFollowLanguageAndUnitSystem) {
    // The window's texts at its language base give the label lines; its unit system the two unit
    // headers and line 5 of Initial_File.
    const struct {
        int languageBase;
        int unitSystem;
    } cases[] = {{kEnglishBase, data_entry::kUnitsKnMpa},
                 {kEnglishBase, data_entry::kUnitsKgf},
                 {kJapaneseBase, data_entry::kUnitsKnMpa},
                 {kJapaneseBase, data_entry::kUnitsKgfToMpa}};
    for (const auto& c : cases) {
        const bool japanese = c.languageBase == kJapaneseBase;
        std::filesystem::remove(folder() / "Untitled.eva");
        solverCopies("canned/*");
        AnalysisWindow& f = openWithSolver(c.languageBase, c.unitSystem);
        enterExample();
        f.dataOkButton()->click();
        f.saveDataButton()->click();
        EXPECT_EQ(readBytes("Untitled.eva"), analysisInputFileBytes(test_support::exampleProblem(), c.unitSystem,
                                                                    test_support::fileLabels(japanese)))
            << "language base " << c.languageBase << ", unit system " << c.unitSystem;
        f.analyzeButton()->click();
        EXPECT_EQ(readBytes("seen_Initial_File"), runParameterFileBytes(japanese ? 1 : 2, c.unitSystem, "Untitled.eva"))
            << "language base " << c.languageBase << ", unit system " << c.unitSystem;
        EXPECT_NE(f.resultViewer(), nullptr);
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AnalyzeAndView, TheWindowPaintsDuringTheRunAndDropsInputMadeDuringIt) {
    // The stand-in marks its start, waits to be let go and writes no results: the window stays, with
    // CLEAR FORM usable after the run.
    solverCopies("canned/none", test::waitForReleaseLines());
    AnalysisWindow& f = openWithSolver();
    test::PaintCount paints(f);
    int paintsBefore = -1;
    bool busyShown = false;
    test::DuringStandInRun during(
        folder() / "seen_Initial_File", folder() / "release",
        [&] {
            paintsBefore = paints.paints;
            f.update();
            test::postClick(f.clearFormButton());  // CLEAR FORM, greyed during the run
            test::postKey(f.clearFormButton(), Qt::Key_Space, " ");
        },
        [&] {
            EXPECT_GT(paints.paints, paintsBefore);
            busyShown = f.busyBox()->isVisible() && f.busyBox()->text() == "COMPUTING NOW...";
        });
    runExample(f);
    EXPECT_TRUE(during.checked());
    EXPECT_TRUE(busyShown);
    test::deliverPosted();
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_EQ(boxes_->shown[0].text, "ANALYSIS UNCOMPLETED");
    EXPECT_EQ(enablingOf(f), kAfterRun);
    EXPECT_EQ(f.inputFileBox()->text(), "Untitled.eva");
    EXPECT_EQ(f.pointCountBox()->text(), " 3");
    EXPECT_FALSE(f.busyBox()->isVisible());

    // The same click made now clears the form.
    test::postClick(f.clearFormButton());
    test::deliverPosted();
    EXPECT_EQ(f.inputFileBox()->text(), "");
}

TEST_F(AnalyzeAndView, AWorkingFolderThatAnotherRunHoldsIsRefusedUntilItEnds) {
    const struct {
        int languageBase;
        const char* headline;
    } cases[] = {
        {kEnglishBase, "ANOTHER RUN IS USING THE WORKING FOLDER. START THIS ONE WHEN IT HAS ENDED.\n"},
        {kJapaneseBase, "別の解析がこの作業フォルダを使用中です。終了してから実行して下さい。\n"},
    };
    for (const auto& c : cases) {
        boxes_->shown.clear();
        std::filesystem::remove(folder() / "Untitled.eva");
        solverCopies("canned/*");
        AnalysisWindow& f = openWithSolver(c.languageBase);
        {
            const test::FolderLockHolder other(folder());
            ASSERT_TRUE(other.holding());
            runExample(f);
            ASSERT_EQ(boxes_->shown.size(), 1u);
            EXPECT_EQ(boxes_->shown[0].text, QString::fromUtf8(c.headline) + Q(folder()));
            EXPECT_EQ(boxes_->shown[0].style, MsgStyle::Critical);
            EXPECT_FALSE(exists("seen_Initial_File"));
            EXPECT_FALSE(f.busyBox()->isVisible());
            EXPECT_EQ(enablingOf(f), kSaveWritten);  // ANALYZE stays usable
        }
        f.analyzeButton()->click();  // the other run has ended
        EXPECT_NE(f.resultViewer(), nullptr) << c.languageBase;
        std::filesystem::remove(folder() / "seen_Initial_File");
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AnalyzeAndView, AResultFileThatCannotBeCompletedIsReportedInTheLanguageOfTheRun) {
    // The solver leaves a folder where the CSV copy of the results file belongs.
    solverCopies("canned/*", "mkdir -p Untitled_bre.csv/keep\n");
    AnalysisWindow& f = openWithSolver(kJapaneseBase);
    runExample(f);
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_TRUE(boxes_->shown[0].text.startsWith(
        QString::fromUtf8("結果ファイルのバージョン行または CSV ファイルを書き込めませんでした。\n")))
        << boxes_->shown[0].text.toStdString();
    EXPECT_TRUE(boxes_->shown[0].text.contains("Untitled_bre.csv"));
    EXPECT_EQ(boxes_->shown[0].style, MsgStyle::Critical);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.resultViewer(), nullptr);
    EXPECT_EQ(enablingOf(f), kAfterRun);  // PREVIOUS, CLEAR FORM, HELP and QUIT lead on
    EXPECT_FALSE(exists("Initial_File"));
}

TEST_F(AnalyzeAndView, AMissingInputFileStartsNothing) {
    solverCopies("canned/*");
    AnalysisWindow& f = openWithSolver();
    enterExample();
    f.dataOkButton()->click();
    f.saveDataButton()->click();
    std::filesystem::remove(folder() / "Untitled.eva");
    f.analyzeButton()->click();
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_EQ(boxes_->shown[0].text, "INPUT FILE DOES NOT EXIST OR EMPTY");
    EXPECT_FALSE(exists("seen_Initial_File"));
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_FALSE(f.busyBox()->isVisible());
    EXPECT_EQ(enablingOf(f), kSaveWritten);  // only SAVE DATA is touched, and it was off already
}

TEST_F(AnalyzeAndView, ASolverThatCannotStartIsUncompletedAndDisablesNothing) {
    AnalysisWindow& f = openWithSolver();  // no script written: the program file is missing
    enterExample();
    f.dataOkButton()->click();
    f.saveDataButton()->click();
    f.analyzeButton()->click();
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_EQ(boxes_->shown[0].text, "ANALYSIS UNCOMPLETED");
    EXPECT_FALSE(exists("Initial_File"));
    EXPECT_EQ(enablingOf(f), kSaveWritten);  // ANALYZE can be pressed again
}

}  // namespace
}  // namespace torvi::analysis
