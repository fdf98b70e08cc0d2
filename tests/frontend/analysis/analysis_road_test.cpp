// The analysis road end to end with the real point-analysis solver, offscreen: the start-up window, the
// initial-setting window's NEXT with the analysis objective, the example typed into the analysis
// window, DATA OK!, SAVE DATA, ANALYZE, and the result viewer on the results file. The results must
// be those of the command-line solver run on the same input file, with the version line on top.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <charconv>
#include <cstdio>

#include "frontend/app/program_windows.h"
#include "frontend/shell/files/cp932_text.h"
#include "protocol/run_parameter_file.h"
#include "tests/frontend/analysis/example_problem.h"
#include "tests/frontend/shell/program_start_support.h"
#include "window_test_support.h"

namespace torvi::analysis {
namespace {

using test_support::AnalysisWindowTest;
using test_support::Q;
using torvi::test::crlfLines;

double field(const std::string& line, std::size_t from, std::size_t width) {
    std::string text = line.substr(from, width);
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(ec, std::errc()) << "field '" << line.substr(from, width) << "'";
    (void)end;
    return value;
}

class AnalysisRoad : public AnalysisWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        windows_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AnalysisWindowTest::TearDown();
    }
    std::unique_ptr<ProgramWindows> windows_ = std::make_unique<ProgramWindows>();

    // The command-line solver on an input file in its own folder; what it printed.
    std::string runSolverByHand(const std::string& inputBytes, bool japanese) {
        std::filesystem::create_directories(folder() / "by_hand");
        writeBytes("by_hand/Untitled.eva", inputBytes);
        writeBytes("by_hand/Initial_File", runParameterFileBytes(japanese ? 1 : 2, 3, "Untitled.eva"));
        const std::string command =
            "cd '" + (folder() / "by_hand").string() + "' && '" TORVI_PROGRAM_DIR "/TORVI_PX12' </dev/null 2>&1";
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
            ::pclose(pipe);
        }
        return output;
    }
};

TEST_P(AnalysisRoad, TheExampleEnteredSavedAndAnalysedThroughTheWindows) {
    const bool japanese = GetParam();
    // The program folder holds the solver; the working folder is chosen in the initial-setting window.
    std::filesystem::create_directories(folder() / "program");
    std::filesystem::create_directories(folder() / "work");
    std::filesystem::create_symlink(TORVI_PROGRAM_DIR "/TORVI_PX12", folder() / "program" / "TORVI_PX12");
    setProgramFolder(Q(folder() / "program"));
    ProgramWindows& windows = *windows_;
    LoadedWindow<AnalysisWindow>& analysis = windows.analysisWindow;

    InitialSettingWindow& setting = test::startUpToInitialSetting(windows, japanese, *dialogs_, Q(folder() / "work"));
    setting.unitOption(3)->click();
    setting.analysisOption()->click();
    setting.nextButton()->click();
    current_ = analysis.ifLoaded();
    ASSERT_NE(current_, nullptr);
    AnalysisWindow& f = *current_;
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(setting.isVisible());
    EXPECT_EQ(f.languageBase(), japanese ? kJapaneseBase : kEnglishBase);

    enterExample();
    f.dataOkButton()->click();
    f.saveDataButton()->click();

    // The solver as the command line runs it on the same input: the reference, and whether it computes yet.
    // No reader interprets the label lines, so the English file serves both languages.
    const std::string printed = runSolverByHand(test_support::expectedExampleFile(), japanese);
    if (printed.find("not built yet") != std::string::npos) {
        GTEST_SKIP() << "the solver's computation is not on this branch yet: " << printed;
    }
    const std::string reference = readBytes("by_hand/Untitled.bre");
    ASSERT_FALSE(reference.empty()) << printed;

    f.analyzeButton()->click();
    EXPECT_TRUE(boxes_->shown.empty()) << (boxes_->shown.empty() ? "" : boxes_->shown[0].text.toStdString());

    // The window saved the file the command-line run read (the labels differ in Japanese only).
    if (!japanese) {
        EXPECT_EQ(readBytes("work/Untitled.eva"), test_support::expectedExampleFile());
    }
    const std::string results = readBytes("work/Untitled.bre");
    EXPECT_EQ(results, "   <TORVI Ver2.3>\r\n" + reference);
    const std::vector<std::string> lines = crlfLines(results);
    EXPECT_EQ(lines.size(), crlfLines(reference).size() + 1);
    EXPECT_FALSE(exists("work/Initial_File"));
    EXPECT_TRUE(exists("work/Untitled_bre.csv"));
    EXPECT_TRUE(exists("work/Untitled_san.csv"));

    // The row of the point: after the second marker line, the column names, the units, then the point.
    int markers = 0;
    std::size_t row = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("   ===", 0) == 0 && ++markers == 2) {
            row = i + 3;
            break;
        }
    }
    ASSERT_LT(row, lines.size());
    const std::string& point = lines[row];
    ASSERT_GE(point.size(), 30u + 15u * 12u) << point;
    EXPECT_DOUBLE_EQ(field(point, 20, 10), 5.0);
    EXPECT_GT(field(point, 30 + 24, 12), 0.0) << "Uz";
    EXPECT_LT(field(point, 30 + 36 + 24, 12), 0.0) << "STRz";

    ResultViewer* viewer = f.resultViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->shownText(), fromCp932Lenient(QByteArray::fromStdString(results)));
    viewer->viewSubdivisionsOption()->click();
    EXPECT_TRUE(viewer->shownText().contains(QString::fromStdString(point.substr(0, 30 + 36))));
}

TEST_F(AnalysisWindowTest, PreviousUnloadsTheWindowAndNextOpensItAnewInItsLoadState) {
    setProgramFolder(Q(folder()));
    ProgramWindows windows;
    LoadedWindow<AnalysisWindow>& analysis = windows.analysisWindow;
    StartupWindow& start = windows.startupWindow.get();
    showAndRaise(start);
    start.englishOption()->click();
    start.nextButton()->click();
    InitialSettingWindow& setting = windows.initialSettingWindow.get();
    dialogs_->chooseFolder(Q(folder()));
    setting.searchButton()->click();
    setting.unitOption(1)->click();
    setting.analysisOption()->click();
    setting.nextButton()->click();
    current_ = analysis.ifLoaded();
    ASSERT_NE(current_, nullptr);
    enterExample();
    EXPECT_EQ(w().layerGrid()->textMatrix(0, 1), "MODULUS(kgf/cm2)");  // unit system 1 of the setting window

    w().previousButton()->click();
    EXPECT_EQ(analysis.ifLoaded(), nullptr);
    EXPECT_TRUE(setting.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setting.nextButton()->click();
    AnalysisWindow* again = analysis.ifLoaded();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->layerCountBox()->text(), "0");
    EXPECT_EQ(again->inputFileBox()->text(), "");
    EXPECT_EQ(test_support::enablingOf(*again), "10100001000");

    analysis.unload();
    windows.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AnalysisRoad, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Japanese") : std::string("English");
                         });

}  // namespace
}  // namespace torvi::analysis
