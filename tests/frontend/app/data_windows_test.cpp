// What both data windows do alike (DataWindow of frontend/data_entry), run as one table for the analysis
// window and the graphics data window: the loaded window, SAVE DATA's overwrite question answered No and
// its failed write (reported in the window's language with the file's name), OPEN FILE cancelled, and
// answered Yes with typing into the grids, HELP and PREVIOUS.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "frontend/graphics/data_window/graphics_input_file_writer.h"
#include "tests/frontend/analysis/example_problem.h"
#include "tests/frontend/analysis/window_test_support.h"
#include "tests/frontend/graphics/data_window/graphics_data_window_test_support.h"
#include "tests/frontend/graphics/data_window/graphics_example.h"
#include "tests/frontend/shell/grid_typing_table.h"

namespace torvi {
namespace {

// Each window's fixture with what differs between them: the name NEW DATA proposes, the folder put in
// that file's place, the enabling after a step, the example problem's file and the window's grids.
struct AnalysisWindowRoad : analysis::test_support::AnalysisWindowTest {
    static constexpr const char* kExampleName = "road.eva";
    static constexpr const char* kAfterOpenedYes = "00111001111";
    static std::string exampleFile() { return analysis::test_support::expectedExampleFile(); }
    static std::vector<FlexGrid*> gridsOf(const AnalysisWindow& f) {
        return {f.layerGrid(), f.loadGrid(), f.pointGrid()};
    }
    static constexpr const char* kFileName = "Untitled.eva";
    static constexpr const char* kFolderInThePlace = "Untitled.eva";  // a folder cannot be replaced by the file
    static constexpr const char* kAfterFailedSave = "00110101000";    // as after DATA OK!: SAVE DATA again
    static constexpr const char* kAfterDeclinedSave = "00111001000";  // DATA OK! again
};

struct GraphicsDataWindowRoad : graphics::test_support::GraphicsDataWindowTest {
    static constexpr const char* kExampleName = "pave.ven";
    static constexpr const char* kAfterOpenedYes = "00111001111";
    static std::string exampleFile() {
        return graphics::graphicsInputFileBytes(graphics::test_support::exampleGraphicsProblem(), 3,
                                                graphics::test_support::tableTexts(false));
    }
    static std::vector<FlexGrid*> gridsOf(const GraphicsDataWindow& f) { return {f.layerGrid(), f.loadGrid()}; }
    static constexpr const char* kFileName = "Untitled.ven";
    static constexpr const char* kFolderInThePlace = "Untitled.ven/inside";  // a folder in the file's place
    static constexpr const char* kAfterFailedSave = "00111001100";           // back to DATA OK!
    static constexpr const char* kAfterDeclinedSave = "00111001100";         // DATA OK! with the name box
};

template <class Road>
class DataWindowSteps : public Road {};

using Roads = ::testing::Types<AnalysisWindowRoad, GraphicsDataWindowRoad>;
TYPED_TEST_SUITE(DataWindowSteps, Roads);

TYPED_TEST(DataWindowSteps, TheLoadedWindowHasNoCloseCommandNoOptionChosenAndCountsAtZero) {
    auto& f = this->open();
    EXPECT_EQ(f.windowTitle(), "- TORVI Ver2.3 -");
    EXPECT_TRUE(isCloseCommandRemoved(f));
    EXPECT_EQ(f.dataOkButton()->text(), "DATA OK!");
    EXPECT_EQ(f.layerCountBox()->text(), "0");
    EXPECT_EQ(f.loadCountBox()->text(), "0");
    EXPECT_EQ(f.layerGrid()->rows(), 1);
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "");
    EXPECT_EQ(f.loadGrid()->textMatrix(0, 1), "");
    EXPECT_FALSE(f.newDataOption()->isChecked());
    EXPECT_FALSE(f.importFromFileOption()->isChecked());
}

TYPED_TEST(DataWindowSteps, OverwriteQuestionAnsweredNoKeepsTheFileAndAsksForAnotherName) {
    auto& f = this->open();
    const std::string old = "old content that is longer than nothing\r\n";
    this->writeBytes(TypeParam::kFileName, old);
    this->enterExample();
    f.dataOkButton()->click();
    this->boxes_->answer(MsgAnswer::No);
    f.saveDataButton()->click();
    ASSERT_EQ(this->boxes_->shown.size(), 2u);
    EXPECT_EQ(this->boxes_->shown[0].text, "OVERWRITE EXISTING FILE?");
    EXPECT_EQ(this->boxes_->shown[0].style, MsgStyle::YesNo);
    EXPECT_EQ(this->boxes_->shown[1].text, "CHANGE FILENAME!");
    EXPECT_EQ(this->boxes_->shown[1].style, MsgStyle::Information);
    EXPECT_EQ(this->readBytes(TypeParam::kFileName), old);
    EXPECT_EQ(test::enablingOf(f), TypeParam::kAfterDeclinedSave);
    EXPECT_EQ(QApplication::focusWidget(), f.dataOkButton());
}

TYPED_TEST(DataWindowSteps, AFailedSaveIsReportedInTheLanguageWithTheFileNameAndLeavesTheWindowUsable) {
    const std::filesystem::path inThePlace = this->folder() / TypeParam::kFolderInThePlace;
    std::filesystem::create_directories(inThePlace);
    for (int base : {kEnglishBase, kJapaneseBase}) {
        auto& f = this->open(base);
        this->boxes_->shown.clear();
        this->enterExample();
        f.dataOkButton()->click();
        this->boxes_->answer(MsgAnswer::Yes);
        f.saveDataButton()->click();
        ASSERT_EQ(this->boxes_->shown.size(), 2u);
        const QString& message = this->boxes_->shown[1].text;
        EXPECT_EQ(this->boxes_->shown[1].style, MsgStyle::Exclamation);
        EXPECT_TRUE(message.startsWith(base == kJapaneseBase ? "入力ファイルを保存できませんでした。\n"
                                                             : "THE INPUT FILE COULD NOT BE SAVED.\n"))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromLatin1(TypeParam::kFileName) + ": " +
                                     QString::fromLocal8Bit(std::strerror(EISDIR))))
            << message.toStdString();
        EXPECT_TRUE(std::filesystem::is_directory(inThePlace));
        EXPECT_EQ(test::enablingOf(f), TypeParam::kAfterFailedSave);
    }
}

TYPED_TEST(DataWindowSteps, HelpOpensTheHelpFileOfTheLanguageAndPreviousLeaves) {
    for (int base : {kEnglishBase, kJapaneseBase}) {
        auto& f = this->open(base);
        this->dialogs_->helpRequests.clear();
        f.helpButton()->click();
        ASSERT_EQ(this->dialogs_->helpRequests.size(), 1u);
        EXPECT_TRUE(
            this->dialogs_->helpRequests[0].file.endsWith(base == kJapaneseBase ? "/TORVI1.HLP" : "/TORVI2.HLP"));
        EXPECT_EQ(this->dialogs_->helpRequests[0].command, 11u);
        this->previousPressed_ = false;
        f.previousButton()->click();
        EXPECT_TRUE(this->previousPressed_);
    }
}

TYPED_TEST(DataWindowSteps, OpenFileCancelledChangesNothingAndShowsNothing) {
    auto& f = this->open();
    f.importFromFileOption()->click();
    this->dialogs_->cancelFile();
    f.openFileButton()->click();
    EXPECT_TRUE(this->boxes_->shown.empty());
    EXPECT_EQ(test::enablingOf(f), "11110001000");  // as after IMPORT FROM FILE
}

TYPED_TEST(DataWindowSteps, OpenFileYesTheGridsKeepWhatIsTypedOverTheFilesValues) {
    // Every way of opening a cell's box leaves typing to replace the file's value, and the caret keys
    // move inside the text: the key-sequence table on each grid, in both languages.
    this->writeBytes(TypeParam::kExampleName, TypeParam::exampleFile());
    for (int languageBase : {kEnglishBase, kJapaneseBase}) {
        SCOPED_TRACE(languageBase);
        auto& f = this->open(languageBase);
        f.importFromFileOption()->click();
        this->dialogs_->chooseFile(test::Q(this->folder() / TypeParam::kExampleName));
        this->boxes_->answer(MsgAnswer::Yes);
        f.openFileButton()->click();
        ASSERT_EQ(test::enablingOf(f), TypeParam::kAfterOpenedYes);
        for (FlexGrid* grid : TypeParam::gridsOf(f)) test::expectGridTypingTable(*grid);
        this->window_.reset();
    }
}

}  // namespace
}  // namespace torvi
