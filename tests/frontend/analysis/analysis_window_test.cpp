// The analysis window on screen (offscreen): its controls at their places, the road NEW DATA -> counts ->
// grids -> DATA OK! -> SAVE DATA with the enabling table after each step, the overwrite question, the
// grids following the counts and the unit system, CLEAR FORM, and OPEN FILE with its answers and refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/grid_cell_editor.h"
#include "frontend/shell/texts/ui_text_table.h"
#include "tests/frontend/analysis/example_problem.h"
#include "tests/frontend/shell/greyed_text_look.h"
#include "tests/frontend/shell/widget_test_support.h"
#include "window_test_support.h"

namespace torvi::analysis {
namespace {

using test_support::AnalysisWindowTest;
using test_support::enablingOf;
using test_support::expectedExampleFile;
using test_support::Q;

// Enabling texts of the workflow table (Options, OPEN FILE, PREVIOUS, CLEAR FORM, DATA OK!, SAVE DATA,
// ANALYZE, HELP+QUIT, names, scroll bars, grids).
constexpr const char* kLoaded = "10100001000";
// Each character is 1 when enabled, in the order of the comment above. Here Options, PREVIOUS,
// CLEAR FORM, DATA OK!, HELP+QUIT, the names, the scroll bars and the grids are on, while OPEN
// FILE, SAVE DATA and ANALYZE are off.
constexpr const char* kNewData = "10111001111";
// After DATA OK! passes, only PREVIOUS, CLEAR FORM, SAVE DATA and HELP+QUIT are enabled, and the
// names, counts and grids are locked.
constexpr const char* kDataOkPassed = "00110101000";
// This differs from the DATA OK! state only in that SAVE DATA is off and ANALYZE is on.
constexpr const char* kSaveWritten = "00110011000";
constexpr const char* kImport = "11110001000";
// An opened file answered No ends in the same enabling as a freshly saved file.
constexpr const char* kOpenedAnalyse = "00110011000";
// An opened file answered Yes is editable like new data, except that Options and PREVIOUS are off.
constexpr const char* kOpenedEdit = "00111001111";
// After CLEAR FORM the grids stay enabled while the names and scroll bars do not.
constexpr const char* kCleared = "10100001001";

class AnalysisWindowSteps : public AnalysisWindowTest {};

// Each entry gives a control's object name, the frame it sits in (empty for the window) and its
// left, top, width and height in twips.
TEST_F(AnalysisWindowSteps, ControlsStandAtTheirTwipPlacesWithTheirTexts) {
    AnalysisWindow& f = open();
    const torvi::test::PlacedControl placed[] = {
        {"titleLabel", "", {0, 60, 11655, 495}},
        {"dataFrame", "", {300, 600, 2895, 1875}},
        {"newDataOption", "dataFrame", {120, 360, 2655, 375}},
        {"importFromFileOption", "dataFrame", {120, 780, 2655, 375}},
        {"openFileButton", "dataFrame", {360, 1260, 2295, 375}},
        {"countsFrame", "", {3300, 600, 4575, 1875}},
        {"layersLabel", "countsFrame", {120, 660, 1275, 255}},
        {"loadsLabel", "countsFrame", {1620, 660, 1275, 255}},
        {"pointsLabel", "countsFrame", {3120, 660, 1275, 255}},
        {"layerCountBox", "countsFrame", {120, 960, 1035, 375}},
        {"loadCountBox", "countsFrame", {1620, 960, 1035, 375}},
        {"pointCountBox", "countsFrame", {3120, 960, 1035, 375}},
        {"layerCountScroll", "countsFrame", {1140, 960, 255, 375}},
        {"loadCountScroll", "countsFrame", {2640, 960, 255, 375}},
        {"pointCountScroll", "countsFrame", {4140, 960, 255, 375}},
        {"filesFrame", "", {7980, 600, 3915, 1875}},
        {"inputFileLabel", "filesFrame", {1560, 360, 735, 225}},
        {"inputFileBox", "filesFrame", {120, 660, 3615, 285}},
        {"resultsFileLabel", "filesFrame", {660, 1080, 735, 225}},
        {"principalFileLabel", "filesFrame", {2520, 1080, 855, 225}},
        {"resultsFileBox", "filesFrame", {120, 1380, 1815, 300}},
        {"principalFileBox", "filesFrame", {2100, 1380, 1695, 300}},
        {"layersFrame", "", {300, 2580, 11595, 1755}},
        {"layerGrid", "layersFrame", {120, 360, 11355, 1305}},
        {"loadsFrame", "", {300, 4440, 11595, 1515}},
        {"loadGrid", "loadsFrame", {120, 360, 11355, 1035}},
        {"pointsFrame", "", {300, 6060, 11595, 2235}},
        {"pointGrid", "pointsFrame", {120, 300, 11355, 1815}},
        {"busyBox", "", {3600, 4860, 6615, 735}},
        {"previousButton", "", {240, 8460, 1275, 375}},
        {"clearFormButton", "", {1620, 8460, 1995, 375}},
        {"dataOkButton", "", {3720, 8460, 2055, 375}},
        {"saveDataButton", "", {5880, 8460, 2415, 375}},
        {"analyzeButton", "", {8400, 8460, 1335, 375}},
        {"helpButton", "", {9840, 8460, 975, 375}},
        {"quitButton", "", {10920, 8460, 915, 375}},
    };
    torvi::test::expectPlacedControls(f, placed);
    EXPECT_EQ(f.control<QLabel>("titleLabel")->text(), "INITIAL SETTING FOR ANALYSIS ONLY");
    EXPECT_EQ(f.control<QGroupBox>("filesFrame")->title(), "In/Output File");
    EXPECT_EQ(f.control<QLabel>("principalFileLabel")->text(), "PRINC. VAL.");
    // The busy box exists from the start but is hidden until a run shows it.
    EXPECT_FALSE(f.busyBox()->isVisible());
    EXPECT_EQ(enablingOf(f), kLoaded);
}

TEST_F(AnalysisWindowSteps, JapaneseCaptionsAndHeaders) {
    // The window opens with Japanese texts and kgf units, which set the grid headers.
    AnalysisWindow& f = open(kJapaneseBase, data_entry::kUnitsKgf);
    EXPECT_EQ(f.analyzeButton()->text(), QString::fromUtf8("解　析"));
    EXPECT_EQ(f.control<QGroupBox>("layersFrame")->title(), QString::fromUtf8("３．層　特　性"));
    f.newDataOption()->click();
    f.layerCountScroll()->setValue(1);
    // One layer is enough for the header row and row 1 to carry their texts.
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), QString::fromUtf8("弾性係数 (kgf/cm2)"));
    EXPECT_EQ(f.layerGrid()->textMatrix(1, 0), QString::fromUtf8("層 1"));
    EXPECT_EQ(f.pointGrid()->textMatrix(0, 1), QString::fromUtf8("層番号"));
}

TEST_F(AnalysisWindowSteps, NewDataThroughTheEditorDataOkAndSaveGiveTheExampleFile) {
    AnalysisWindow& f = open();
    f.newDataOption()->click();
    EXPECT_EQ(enablingOf(f), kNewData);
    EXPECT_EQ(f.inputFileBox()->text(), "Untitled.eva");
    EXPECT_EQ(f.resultsFileBox()->text(), "Untitled.bre");
    EXPECT_EQ(f.principalFileBox()->text(), "Untitled.san");
    // NEW DATA makes the working folder the process's current directory.
    EXPECT_EQ(QDir::currentPath(), QDir(Q(folder())).canonicalPath());
    // Opening without a unit system gives the kN headers.
    EXPECT_EQ(f.loadGrid()->textMatrix(0, 1), "VERT. LOAD(kN)");

    enterExample();
    // Counts set through the scroll bars show a leading space, whereas a cleared count shows "0"
    // with none.
    EXPECT_EQ(f.layerCountBox()->text(), " 2");
    EXPECT_EQ(f.loadCountBox()->text(), " 1");
    EXPECT_EQ(f.layerGrid()->rows(), 3);
    EXPECT_EQ(f.layerGrid()->textMatrix(2, 0), "LAYER 2");
    EXPECT_EQ(f.layerGrid()->textMatrix(1, 2), "0.35");
    EXPECT_EQ(f.pointGrid()->textMatrix(1, 4), "5");
    ASSERT_NE(f.cellEditor(), nullptr);
    // All three grids share one cell editor, which moves to the grid that last had the focus.
    EXPECT_EQ(f.cellEditor()->grid(), f.pointGrid());  // one editor, on the grid that last had the focus

    f.dataOkButton()->click();
    EXPECT_TRUE(boxes_->shown.empty());
    EXPECT_EQ(enablingOf(f), kDataOkPassed);
    // Each passed step moves the focus to the next step's button: SAVE DATA here, ANALYZE after
    // saving.
    EXPECT_EQ(QApplication::focusWidget(), f.saveDataButton());

    f.saveDataButton()->click();
    EXPECT_EQ(readBytes("Untitled.eva"), expectedExampleFile());
    EXPECT_EQ(enablingOf(f), kSaveWritten);
    EXPECT_EQ(QApplication::focusWidget(), f.analyzeButton());
    // Every enabled button shows the focus the window set by code, and Enter on it presses it.
    EXPECT_TRUE(torvi::test::buttonsWithoutFocusMark(f).isEmpty())
        << torvi::test::buttonsWithoutFocusMark(f).join(' ').toStdString();
}

TEST_F(AnalysisWindowSteps, OverwriteQuestionNoKeepsTheFileAndYesReplacesIt) {
    AnalysisWindow& f = open();
    // An existing input file makes SAVE DATA ask before it overwrites.
    writeBytes("Untitled.eva", "old content that is longer than nothing\r\n");
    enterExample();
    f.dataOkButton()->click();

    // No (tests/frontend/app/data_windows_test.cpp) keeps the file; DATA OK! again, then Yes replaces it.
    boxes_->answer(MsgAnswer::No);
    f.saveDataButton()->click();
    EXPECT_EQ(readBytes("Untitled.eva"), "old content that is longer than nothing\r\n");

    // After No, SAVE DATA needs DATA OK! again, which passes to the same enabling as before.
    f.dataOkButton()->click();
    EXPECT_EQ(enablingOf(f), kDataOkPassed);
    boxes_->answer(MsgAnswer::Yes);
    f.saveDataButton()->click();
    EXPECT_EQ(readBytes("Untitled.eva"), expectedExampleFile());
    EXPECT_EQ(enablingOf(f), kSaveWritten);
}

TEST_F(AnalysisWindowSteps, DataOkRefusalsShowTheirPairAndChangeNothing) {
    AnalysisWindow& f = open();
    f.newDataOption()->click();
    // Zero counts are refused with a pair of boxes, an Exclamation headline and then a Critical
    // stop, and the enabling stays at NEW DATA.
    f.dataOkButton()->click();  // counts 0
    ASSERT_EQ(boxes_->shown.size(), 2u);
    EXPECT_EQ(boxes_->shown[0].text, "INITIAL SETTING ERROR!");
    EXPECT_EQ(boxes_->shown[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(boxes_->shown[1].text, "ANALYSIS STOPPED - CHECK INPUT DATA");
    EXPECT_EQ(boxes_->shown[1].style, MsgStyle::Critical);
    EXPECT_EQ(enablingOf(f), kNewData);

    enterExample();
    f.resultsFileBox()->setText(QStringLiteral("x.y.bre"));
    // In column 4 of layer 1, 0.995 is refused while 0.99 further down passes.
    typeCell(*f.layerGrid(), 1, 4, QStringLiteral("0.995"));
    boxes_->shown.clear();
    f.dataOkButton()->click();
    ASSERT_EQ(boxes_->shown.size(), 2u);
    EXPECT_EQ(boxes_->shown[0].text, "LAYER PROPERTIES ERROR!");
    EXPECT_EQ(f.resultsFileBox()->text(), "x.y.bre");  // no name is normalised after a refusal
    EXPECT_EQ(enablingOf(f), kNewData);

    typeCell(*f.layerGrid(), 1, 4, QStringLiteral("0.99"));
    f.inputFileBox()->setText(QStringLiteral("road.EVA"));
    boxes_->shown.clear();
    f.dataOkButton()->click();
    EXPECT_TRUE(boxes_->shown.empty());
    // Names are normalised only when DATA OK! passes. Dots become underscores and the extension is
    // appended, so "road.EVA" becomes "road_EVA.eva" and "x.y.bre" becomes "x_y_bre.bre".
    EXPECT_EQ(f.inputFileBox()->text(), "road_EVA.eva");
    EXPECT_EQ(f.resultsFileBox()->text(), "x_y_bre.bre");
    EXPECT_EQ(enablingOf(f), kDataOkPassed);
}

TEST_F(AnalysisWindowSteps, AWorkingFolderGoneSinceItWasChosenIsReportedInTheLanguage) {
    AnalysisWindow& f = open(kJapaneseBase);
    // The folder is deleted after the window has chosen it, so NEW DATA cannot make it current.
    std::filesystem::remove_all(folder());
    f.newDataOption()->click();
    ASSERT_EQ(boxes_->shown.size(), 1u);
    // The text is the Japanese headline, then "\n" and the folder's path, in the same layout as
    // failureText.
    EXPECT_EQ(boxes_->shown[0].text, QString::fromUtf8("作業フォルダを開けません。\n") + Q(folder()));
    EXPECT_EQ(boxes_->shown[0].style, MsgStyle::Critical);
    EXPECT_EQ(enablingOf(f), kNewData);  // the window stays usable
}

TEST_F(AnalysisWindowSteps, GridsFollowTheCountsAndTheUnitSystem) {
    AnalysisWindow& f = open(kEnglishBase, data_entry::kUnitsKgf);
    f.newDataOption()->click();
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "MODULUS(kgf/cm2)");
    EXPECT_EQ(f.loadGrid()->textMatrix(0, 5), "HORIZ. LOAD(kgf)");
    const int headerWidth = f.layerGrid()->colWidth(1);
    const QFontMetricsF metrics(f.layerGrid()->font());
    // The column's width is the header text's advance plus one "J", scaled by 15, within 30.
    EXPECT_NEAR(headerWidth, (metrics.horizontalAdvance("MODULUS(kgf/cm2)") + metrics.horizontalAdvance("J")) * 15, 30);

    f.layerCountScroll()->setValue(3);
    for (int r = 1; r <= 3; ++r) f.layerGrid()->setTextMatrix(r, 1, QString::number(r * 100));
    // Raising the count keeps the values of the existing rows and adds labelled, empty rows.
    f.layerCountScroll()->setValue(5);
    EXPECT_EQ(f.layerGrid()->textMatrix(3, 1), "300");
    EXPECT_EQ(f.layerGrid()->textMatrix(5, 0), "LAYER 5");
    EXPECT_EQ(f.layerGrid()->textMatrix(5, 1), "");
    // Lowering the count drops rows and their values, so raising it again brings row 3 back empty.
    f.layerCountScroll()->setValue(2);
    f.layerCountScroll()->setValue(3);
    EXPECT_EQ(f.layerGrid()->rows(), 4);
    EXPECT_EQ(f.layerGrid()->textMatrix(3, 1), "");

    const int narrow = f.pointGrid()->colWidth(0);
    f.pointCountScroll()->setValue(f.pointCountScroll()->maximum());
    EXPECT_EQ(f.pointCountBox()->text(), " 10000");
    // A count of 10000 gives 10001 rows, the header included. The label column widens to fit
    // "POINT 10000".
    EXPECT_EQ(f.pointGrid()->rows(), 10001);
    EXPECT_EQ(f.pointGrid()->textMatrix(10000, 0), "POINT 10000");
    EXPECT_GT(f.pointGrid()->colWidth(0), narrow);
    // Layers and loads stop at 100, while points go to 10000.
    EXPECT_EQ(f.layerCountScroll()->maximum(), 100);
    EXPECT_EQ(f.loadCountScroll()->maximum(), 100);
}

TEST_F(AnalysisWindowSteps, TheCountsAreSetFromTheKeyboard) {
    // Tab from NEW DATA reaches each count scroll bar in turn; Down raises its count, Up lowers it,
    // Page Down steps by one too (one step of 1 for the track), End and Home go to the ends.
    AnalysisWindow& f = open();
    f.newDataOption()->click();
    f.newDataOption()->setFocus(Qt::TabFocusReason);
    const struct {
        QScrollBar* bar;
        QLabel* count;
    } counts[] = {{f.layerCountScroll(), f.layerCountBox()},
                  {f.loadCountScroll(), f.loadCountBox()},
                  {f.pointCountScroll(), f.pointCountBox()}};
    for (const auto& c : counts) {
        // At most six Tabs are tried before the assertion names the scroll bar that could not be
        // reached.
        for (int tabs = 0; tabs < 6 && QApplication::focusWidget() != c.bar; ++tabs)
            torvi::test::pressKey(Qt::Key_Tab, "\t");
        ASSERT_EQ(QApplication::focusWidget(), c.bar) << c.bar->objectName().toStdString();
        torvi::test::pressKey(Qt::Key_Down, {});
        torvi::test::pressKey(Qt::Key_Down, {});
        EXPECT_EQ(c.count->text(), " 2");
        torvi::test::pressKey(Qt::Key_Up, {});
        EXPECT_EQ(c.count->text(), " 1");
        // Page Down moves 1 to 2, so the page step is one count.
        torvi::test::pressKey(Qt::Key_PageDown, {});
        EXPECT_EQ(c.bar->value(), 2);
        torvi::test::pressKey(Qt::Key_End, {});
        EXPECT_EQ(c.bar->value(), c.bar->maximum());
        torvi::test::pressKey(Qt::Key_Home, {});
        EXPECT_EQ(c.count->text(), " 0");
        // This leaves each count at 1, so the point grid ends with a header and one row.
        torvi::test::pressKey(Qt::Key_Down, {});
    }
    EXPECT_EQ(f.pointGrid()->rows(), 2);
}

TEST_F(AnalysisWindowSteps, TypingAfterTabIntoAGridLeavesItsHeadersAlone) {
    // A header row left current (as the window writes its headers) takes no typing: it goes below.
    AnalysisWindow& f = open();
    f.newDataOption()->click();
    f.layerCountScroll()->setValue(2);
    f.layerGrid()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The active row is put back on the header, where the window leaves it after writing the
    // headers.
    f.layerGrid()->setActiveRow(0);  // as the headers are written
    for (QChar c : QStringLiteral("3000")) torvi::test::typeChar(c);
    torvi::test::pressKey(Qt::Key_Return, QStringLiteral("\r"));
    // The typed value goes to row 1 and the kN/MPa header stays.
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "MODULUS(MPa)");
    EXPECT_EQ(f.layerGrid()->textMatrix(1, 1), "3000");
}

TEST_F(AnalysisWindowSteps, DisabledStepsLookDisabledAndTheDataOptionsAreLightOrange) {
    for (int base : {kEnglishBase, kJapaneseBase}) {
        AnalysisWindow& f = open(base);
        EXPECT_TRUE(test::controlsWithoutDisabledLook(f).isEmpty())
            << test::controlsWithoutDisabledLook(f).join(' ').toStdString();
        // Drawn: the darkest pixel of a disabled button's text is lighter than an enabled one's.
        const auto darkest = [](QWidget& w) {
            // The lowest grey value over the whole grabbed image stands for the button's darkest
            // text pixel.
            const QImage image = w.grab().toImage();
            int least = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) least = std::min(least, qGray(image.pixel(x, y)));
            return least;
        };
        ASSERT_FALSE(f.dataOkButton()->isEnabled());
        // A disabled button's darkest pixel must be more than 60 grey levels lighter than HELP's.
        EXPECT_GT(darkest(*f.dataOkButton()), darkest(*f.helpButton()) + 60);
        for (QRadioButton* o : {f.newDataOption(), f.importFromFileOption()}) {
            const QImage image = o->grab().toImage();
            // The pixel two from the right edge at mid-height lies in the option's background, not
            // in its mark or caption.
            EXPECT_EQ(QColor(image.pixel(image.width() - 2, image.height() / 2)), QColor(255, 192, 128));
        }
    }
}

// After DATA OK! the user checks the locked data before SAVE DATA and ANALYZE: the values of the locked
// grids, the data options and the disabled buttons are greyed in a grey that reads on the light orange,
// on the grids' cells and on a button, in both languages.
TEST_F(AnalysisWindowSteps, LockedDataAndGreyedStepsRead) {
    for (int base : {kEnglishBase, kJapaneseBase}) {
        SCOPED_TRACE(base);
        AnalysisWindow& f = open(base);
        enterExample();
        f.dataOkButton()->click();
        ASSERT_EQ(enablingOf(f), kDataOkPassed);
        int measured = 0;
        // The helper returns the greyed captions that do not read, and sets measured to how many
        // captions it checked.
        const QStringList captions = test::unreadableGreyedCaptions(f, measured);
        EXPECT_TRUE(captions.isEmpty()) << captions.join(QStringLiteral("; ")).toStdString();
        EXPECT_GE(measured, 4);  // NEW DATA, IMPORT FROM FILE, OPEN FILE, DATA OK!
        int values = 0;
        for (FlexGrid* grid : {f.layerGrid(), f.loadGrid(), f.pointGrid()}) {
            ASSERT_FALSE(grid->isEnabled());
            int cells = 0;
            // The helper returns the unreadable locked cell values and sets cells to how many
            // values it checked.
            const QStringList unreadable = test::unreadableLockedValues(*grid, cells);
            EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QStringLiteral("; ")).toStdString();
            values += cells;
        }
        EXPECT_GE(values, 16);  // the example's values, beside the headers
    }
}

TEST_F(AnalysisWindowSteps, ImportThenClearFormGoesBackToTheLoadState) {
    AnalysisWindow& f = open();
    f.newDataOption()->click();
    f.loadCountScroll()->setValue(2);
    f.importFromFileOption()->click();
    EXPECT_EQ(enablingOf(f), kImport);
    // Switching to IMPORT FROM FILE resets the counts to "0", leaves only the header rows, empties
    // the input name and moves the focus to OPEN FILE.
    EXPECT_EQ(f.loadCountBox()->text(), "0");  // switching the data source discards the grids
    EXPECT_EQ(f.loadGrid()->rows(), 1);
    EXPECT_EQ(f.inputFileBox()->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f.openFileButton());

    // CLEAR FORM unchecks both data options, empties the headers and sets the counts to zero.
    f.clearFormButton()->click();
    EXPECT_EQ(enablingOf(f), kCleared);
    EXPECT_FALSE(f.newDataOption()->isChecked());
    EXPECT_FALSE(f.importFromFileOption()->isChecked());
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "");
    EXPECT_EQ(f.loadCountScroll()->value(), 0);
}

// OPEN FILE: a saved file opened from the working folder, answered No and Yes; refusals.
class AnalysisWindowOpenFileTest : public AnalysisWindowTest {
protected:
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        // Every OPEN FILE test starts with the saved example under another name.
        writeBytes("road.eva", test_support::expectedExampleFile());
    }
};

// Answering No to "UPDATE INPUT FILE?" loads the file for analysis as it is, without editing.
TEST_F(AnalysisWindowOpenFileTest, AnsweredNoAnalysesTheFileUnchanged) {
    AnalysisWindow& f = open();
    f.importFromFileOption()->click();
    dialogs_->chooseFile(Q(folder() / "road.eva"));
    boxes_->answer(MsgAnswer::No);
    f.openFileButton()->click();
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_EQ(boxes_->shown[0].text, "UPDATE INPUT FILE?");
    ASSERT_EQ(dialogs_->fileRequests.size(), 1u);
    EXPECT_EQ(enablingOf(f), kOpenedAnalyse);
    EXPECT_EQ(QApplication::focusWidget(), f.analyzeButton());
    EXPECT_EQ(f.inputFileBox()->text(), "road.eva");
    // The results name comes from the file's contents, not from the opened file's name.
    EXPECT_EQ(f.resultsFileBox()->text(), "Untitled.bre");
    EXPECT_EQ(f.layerCountBox()->text(), " 2");
    EXPECT_EQ(f.layerCountScroll()->value(), 2);
    EXPECT_EQ(f.layerGrid()->textMatrix(1, 2), "0.35");
    // Layer 2's thickness is left blank in the example, so its cell stays empty.
    EXPECT_EQ(f.layerGrid()->textMatrix(2, 3), "");
    EXPECT_EQ(f.loadGrid()->textMatrix(1, 2), "15");
    EXPECT_EQ(f.pointGrid()->textMatrix(1, 4), "5");
    EXPECT_EQ(QDir::currentPath(), QDir(Q(folder())).canonicalPath());
}

TEST_F(AnalysisWindowOpenFileTest, AnsweredYesEditsAndSavesTheSameBytes) {
    AnalysisWindow& f = open();
    f.importFromFileOption()->click();
    dialogs_->chooseFile(Q(folder() / "road.eva"));
    boxes_->answer(MsgAnswer::Yes);
    f.openFileButton()->click();
    // Answering Yes opens the data for editing and moves the focus to DATA OK!.
    EXPECT_EQ(enablingOf(f), kOpenedEdit);
    EXPECT_EQ(QApplication::focusWidget(), f.dataOkButton());
    f.dataOkButton()->click();
    // Saving back to the opened file asks the overwrite question again, and the bytes written
    // match the file read.
    boxes_->answer(MsgAnswer::Yes);
    f.saveDataButton()->click();
    EXPECT_EQ(readBytes("road.eva"), test_support::expectedExampleFile());
    EXPECT_EQ(enablingOf(f), kSaveWritten);
}

TEST_F(AnalysisWindowOpenFileTest, RefusalsLeaveTheWindowAsItWas) {
    AnalysisWindow& f = open();
    f.importFromFileOption()->click();
    std::filesystem::create_directories(folder() / "other");
    writeBytes("other/road.eva", test_support::expectedExampleFile());
    writeBytes("empty.eva", "");
    std::string badName = test_support::expectedExampleFile();
    // A results name that DATA OK! would normalise is refused when it comes from a file.
    badName.replace(badName.find("Untitled.bre"), 12, "road.BRE");
    writeBytes("bad.eva", badName);
    // Cutting the file to 300 bytes ends it before its data are complete.
    writeBytes("cut.eva", test_support::expectedExampleFile().substr(0, 300));
    std::string layers101 = test_support::expectedExampleFile();
    // The first three characters of the counts line, "  2", become "101", one more layer than the
    // window holds.
    layers101.replace(layers101.find("  2         1          1"), 3, "101");
    writeBytes("101.eva", layers101);
    std::string edited = test_support::expectedExampleFile();
    // A letter o inside 3000 makes that value unreadable as a number.
    edited.replace(edited.find("3000"), 4, "3o00");
    writeBytes("edited.eva", edited);
    struct Case {
        const char* file;
        std::vector<QString> texts;
    };
    const Case cases[] = {
        {"other/road.eva", {"USE DATA FROM DESIGNATED FOLDER"}},
        {"missing.eva", {"INPUT FILE DOES NOT EXIST OR EMPTY"}},
        {"empty.eva", {"INPUT FILE DOES NOT EXIST OR EMPTY"}},
        {"bad.eva", {"OUTPUT FILE ERROR!", "ANALYSIS STOPPED - CHECK INPUT DATA"}},
        {"cut.eva",
         {"THE INPUT FILE COULD NOT BE READ: cut.eva\nLINE 14 (LABEL LINE): THE FILE ENDS BEFORE ITS DATA ARE "
          "COMPLETE."}},
        {"101.eva",
         {"THE INPUT FILE COULD NOT BE READ: 101.eva\nLINE 6 (LAYER COUNT): \"101\" IS MORE THAN THE WINDOW "
          "HOLDS (AT MOST 100)."}},
        {"edited.eva", {"THE INPUT FILE COULD NOT BE READ: edited.eva\nLINE 10 (LAYER 1): \"3o00\" IS NOT A NUMBER."}},
    };
    // Every refusal must leave the window in the IMPORT FROM FILE state, with no input name and
    // counts of "0".
    for (const Case& c : cases) {
        boxes_->shown.clear();
        dialogs_->chooseFile(Q(folder() / c.file));
        f.openFileButton()->click();
        ASSERT_EQ(boxes_->shown.size(), c.texts.size()) << c.file;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(boxes_->shown[i].text.toStdString(), c.texts[i].toStdString()) << c.file;
        }
        if (c.texts.size() == 1) {
            EXPECT_EQ(boxes_->shown[0].style, MsgStyle::Critical) << c.file;
        }
        if (c.texts.size() == 2) {
            // Only the two-box refusals are checked for QUIT focus. The focus is put back on OPEN
            // FILE before the next case.
            EXPECT_EQ(QApplication::focusWidget(), f.quitButton()) << c.file;  // a refused file leaves QUIT in focus
            f.openFileButton()->setFocus(Qt::OtherFocusReason);
        }
        EXPECT_EQ(enablingOf(f), kImport) << c.file;
        EXPECT_EQ(f.inputFileBox()->text(), "") << c.file;
        EXPECT_EQ(f.layerCountBox()->text(), "0") << c.file;
    }
}

}  // namespace
}  // namespace torvi::analysis
