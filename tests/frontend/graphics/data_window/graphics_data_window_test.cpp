// The graphics data window on screen (offscreen): its controls at their places, the enabling table after
// every step, the grids following the counts and the unit system, DATA OK! with its refusals, SAVE DATA
// with the overwrite question, OPEN FILE with its answers and refusals, CLEAR FORM, PREVIOUS and TO
// GRAPHICS. A failed write and HELP are tested with the analysis window's
// (tests/frontend/app/data_windows_test.cpp).
#include <gtest/gtest.h>

#include <QGroupBox>

#include "frontend/graphics/data_window/graphics_input_file_writer.h"
#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/grid_cell_editor.h"
#include "frontend/shell/window_layer/close_command.h"
#include "graphics_data_window_test_support.h"
#include "graphics_example.h"
#include "tests/frontend/shell/widget_test_support.h"

namespace torvi::graphics {
namespace {

using test_support::enablingOf;
using test_support::GraphicsDataWindowTest;
using test_support::Q;

// Enabling texts (NEW DATA + IMPORT FROM FILE, OPEN FILE, PREVIOUS, CLEAR FORM, DATA OK!, SAVE DATA,
// TO GRAPHICS, HELP + QUIT, file name, scroll bars, grids).
constexpr const char* kLoaded = "10100001000";
// Each character is 1 for an enabled group and 0 for a disabled one, read in the order listed
// above. After NEW DATA from the loaded state, these are on: the options, PREVIOUS, CLEAR FORM,
// DATA OK!, HELP + QUIT, the file name and the scroll bars.
constexpr const char* kNewDataFromLoad = "10111001110";  // the counts' captions did not change: grids off
// Differs from kNewDataFromLoad only in the last character: once a count caption has changed, the
// grids come on as well.
constexpr const char* kEditing = "10111001111";
// Once DATA OK! passes, only PREVIOUS, CLEAR FORM, SAVE DATA and HELP + QUIT remain on, so the
// entered data can no longer be edited.
constexpr const char* kDataOkPassed = "00110101000";
// After a written save, SAVE DATA goes off and TO GRAPHICS comes on in its place.
constexpr const char* kSaveWritten = "00110011000";
// After No to the overwrite question, DATA OK! and the file name come back on so a new name can
// pass DATA OK! again. The grids and scroll bars stay off.
constexpr const char* kSaveNotWritten = "00111001100";
// Under IMPORT FROM FILE only the options, OPEN FILE, PREVIOUS, CLEAR FORM and HELP + QUIT are on.
constexpr const char* kImport = "11110001000";
// An opened file that is not to be updated leaves the same state as a written save, ready for TO
// GRAPHICS.
constexpr const char* kOpenedNo = "00110011000";
// An opened file that is to be updated gives the editing state without the options: DATA OK!, the
// file name, the scroll bars and the grids are on.
constexpr const char* kOpenedYes = "00111001111";
// CLEAR FORM turns the options, PREVIOUS, HELP + QUIT and the grids on; DATA OK! stays off until a
// new start.
constexpr const char* kCleared = "10100001001";

// Adds two helpers to the shared fixture: the expected bytes of the example file, and the scripted
// OPEN FILE sequence.
class GraphicsDataWindowSteps : public GraphicsDataWindowTest {
protected:
    // Bytes from graphicsInputFileBytes for the example problem under one unit system and the
    // English or Japanese table texts. The defaults match a window from open(), so a file that
    // window saves equals exampleFile().
    std::string exampleFile(bool japanese = false, int unit = 3) const {
        return graphicsInputFileBytes(test_support::exampleGraphicsProblem(), unit, test_support::tableTexts(japanese));
    }
    // IMPORT FROM FILE, OPEN FILE on a file of the working folder, the update question answered.
    void openFile(const std::string& name, int answer) {
        // The option comes first because OPEN FILE is enabled only under IMPORT FROM FILE (kImport
        // against kLoaded).
        w().importFromFileOption()->click();
        // The file choice and the update answer are queued before the click that uses them.
        dialogs_->chooseFile(Q(folder() / name));
        boxes_->answer(answer);
        w().openFileButton()->click();
    }
};

// Checks three things on a freshly opened window: each control's place, the captions and the
// loaded enabling state.
TEST_F(GraphicsDataWindowSteps, ControlsStandAtTheirTwipPlacesWithTheirTextsAndLoadedState) {
    GraphicsDataWindow& f = open();
    EXPECT_TRUE(torvi::test::controlsWithoutDisabledLook(f).isEmpty())
        << torvi::test::controlsWithoutDisabledLook(f).join(' ').toStdString();
    // Each entry gives a control's object name, the frame it sits in (empty for the window
    // itself), and left, top, width and height in twips within that parent.
    const torvi::test::PlacedControl placed[] = {
        {"titleLabel", "", {240, 120, 9375, 495}},
        {"dataFrame", "", {240, 600, 3255, 1815}},
        {"newDataOption", "dataFrame", {240, 360, 2175, 375}},
        {"importFromFileOption", "dataFrame", {240, 720, 2535, 375}},
        {"openFileButton", "dataFrame", {480, 1200, 1695, 375}},
        {"countsFrame", "", {3720, 600, 4215, 1815}},
        {"layersLabel", "countsFrame", {240, 720, 1335, 255}},
        {"layerCountBox", "countsFrame", {240, 960, 1335, 375}},
        {"layerCountScroll", "countsFrame", {1560, 960, 255, 375}},
        {"loadsLabel", "countsFrame", {2160, 720, 1455, 255}},
        {"loadCountBox", "countsFrame", {2160, 960, 1455, 375}},
        {"loadCountScroll", "countsFrame", {3600, 960, 255, 375}},
        {"fileFrame", "", {8160, 600, 2055, 1815}},
        {"inputFileBox", "fileFrame", {120, 960, 1815, 345}},
        {"layersFrame", "", {240, 2640, 9975, 2535}},
        {"layerGrid", "layersFrame", {120, 360, 9735, 2055}},
        {"loadsFrame", "", {240, 5400, 9975, 2535}},
        {"loadGrid", "loadsFrame", {120, 360, 9735, 2055}},
        {"previousButton", "", {240, 8040, 1095, 375}},
        {"clearFormButton", "", {1560, 8040, 1335, 375}},
        {"dataOkButton", "", {3120, 8040, 1575, 375}},
        {"saveDataButton", "", {4920, 8040, 1455, 375}},
        {"toGraphicsButton", "", {6600, 8040, 1575, 375}},
        {"helpButton", "", {8280, 8040, 855, 375}},
        {"quitButton", "", {9360, 8040, 855, 375}},
    };
    torvi::test::expectPlacedControls(f, placed);
    EXPECT_EQ(f.control<QLabel>("titleLabel")->text(), "INITIAL SETTING FOR GRAPHICS PRESENTATION");
    EXPECT_EQ(f.control<QGroupBox>("fileFrame")->title(), "INPUT FILE");
    EXPECT_EQ(f.control<QLabel>("loadsLabel")->text(), "LOADS");
    EXPECT_EQ(f.toGraphicsButton()->text(), "TO GRAPHICS");
    EXPECT_EQ(f.loadCountBox()->text(), "0");
    EXPECT_EQ(f.inputFileBox()->text(), "");
    // The layer grid has a label column plus four values per layer; the load grid has a label
    // column plus six values per load, as enterExample types them.
    EXPECT_EQ(f.layerGrid()->cols(), 5);
    EXPECT_EQ(f.loadGrid()->cols(), 7);
    EXPECT_EQ(f.layerCountScroll()->value(), 0);
    // The range ends at 100, the same limit the open-file refusal reports for a layer count of
    // 101.
    EXPECT_EQ(f.layerCountScroll()->maximum(), 100);
    EXPECT_EQ(enablingOf(f), kLoaded);
    // A step not yet reached shows greyed text.
    EXPECT_NE(f.dataOkButton()->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black));
}

TEST_F(GraphicsDataWindowSteps, JapaneseCaptionsRowLabelsAndHeaders) {
    // Japanese texts with kgf units, so the headers below carry kgf/cm2.
    GraphicsDataWindow& f = open(kJapaneseBase, data_entry::kUnitsKgf);
    EXPECT_EQ(f.toGraphicsButton()->text(), QString::fromUtf8("ｸﾞﾗﾌｨｯｸｽへ…"));
    EXPECT_EQ(f.control<QLabel>("titleLabel")->text(), QString::fromUtf8("初 期 設 定 （ｸﾞﾗﾌｨｯｸｽ用）"));
    f.newDataOption()->click();
    setCounts(1, 1);
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), QString::fromUtf8("弾性係数 (kgf/cm2)"));
    EXPECT_EQ(f.layerGrid()->textMatrix(1, 0), QString::fromUtf8("層 1"));
    EXPECT_EQ(f.loadGrid()->textMatrix(1, 0), QString::fromUtf8("載荷点 1"));
}

TEST_F(GraphicsDataWindowSteps, CountsResizeTheGridsKeepingTheirCellsAndHeadersFollowTheUnitSystem) {
    GraphicsDataWindow& f = open(kEnglishBase, data_entry::kUnitsKnMpa);
    f.newDataOption()->click();
    // NEW DATA alone leaves the grids off; they come on only when a count changes.
    EXPECT_EQ(enablingOf(f), kNewDataFromLoad);
    // NEW DATA names the file Untitled.ven and makes the scratch folder the current directory. The
    // comparison uses the canonical path, so both spellings of the same folder match.
    EXPECT_EQ(f.inputFileBox()->text(), "Untitled.ven");
    EXPECT_EQ(QDir::currentPath(), QDir(Q(folder())).canonicalPath());
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "MODULUS(MPa)");
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 4), "SLIP RATE");
    EXPECT_EQ(f.loadGrid()->textMatrix(0, 1), "VERT. LOAD(kN)");
    EXPECT_EQ(f.loadGrid()->textMatrix(0, 5), "HORIZ. LOAD(kN)");
    EXPECT_EQ(f.loadGrid()->textMatrix(0, 6), "ANGLE FROM X-AXIS(deg)");

    // The layer count is raised to 5 by arrow clicks. The load count stays 0, so its caption never
    // changes and its grid stays off.
    setCounts(5, 0);
    EXPECT_TRUE(f.layerGrid()->isEnabled());
    EXPECT_FALSE(f.loadGrid()->isEnabled());  // its caption has not changed yet
    // A caption set by a count change has a leading space (" 5", and " 100" below). The untouched
    // loaded caption "0" has no space.
    EXPECT_EQ(f.layerCountBox()->text(), " 5");
    // Rows 1 to 5 get moduli of 100, 200, 300, 400 and 500.
    for (int r = 1; r <= 5; ++r) typeCell(*f.layerGrid(), r, 1, QString::number(r * 100));
    // Shrinking to 3 leaves four rows: the header plus three layers.
    setCounts(3, 0);
    EXPECT_EQ(f.layerGrid()->rows(), 4);
    // Growing back to 5: rows 1 to 3 keep 100, 200 and 300, and rows 4 and 5 return empty. Cells
    // cut off by a shrink are not kept.
    setCounts(5, 0);
    ASSERT_EQ(f.layerGrid()->rows(), 6);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(f.layerGrid()->textMatrix(r, 0), QString::fromLatin1("LAYER %1").arg(r));
        EXPECT_EQ(f.layerGrid()->textMatrix(r, 1), r <= 3 ? QString::number(r * 100) : QString()) << r;
    }
    // A count of 0 leaves the header row; the label column keeps its width.
    const int labelWidth = f.layerGrid()->colWidth(0);
    setCounts(0, 0);
    EXPECT_EQ(f.layerGrid()->rows(), 1);
    EXPECT_EQ(f.layerGrid()->colWidth(0), labelWidth);
    // One editor, on the grid that last had the focus.
    ASSERT_NE(f.cellEditor(), nullptr);
    EXPECT_EQ(f.cellEditor()->grid(), f.layerGrid());

    // The top of the range, and no further.
    f.loadCountScroll()->setValue(100);
    EXPECT_EQ(f.loadCountBox()->text(), " 100");
    f.loadCountScroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(f.loadCountBox()->text(), " 100");
    EXPECT_EQ(f.loadGrid()->rows(), 101);
    EXPECT_EQ(f.loadGrid()->textMatrix(100, 0), "LOAD 100");

    // Headers follow the unit system at the moment of NEW DATA.
    unit_ = 1;
    f.importFromFileOption()->click();
    f.newDataOption()->click();
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "MODULUS(kgf/cm2)");
    EXPECT_EQ(f.loadGrid()->textMatrix(0, 5), "HORIZ. LOAD(kgf)");
}

TEST_F(GraphicsDataWindowSteps, KeysNeverEditTheFixedCellsAndTheScrollBarsTakeTheKeyboard) {
    GraphicsDataWindow& f = open();
    f.newDataOption()->click();
    setCounts(1, 0);
    setCounts(0, 0);  // the layer grid enabled with its header row only: the current cell is a fixed one
    f.layerGrid()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // A digit, Backspace and Delete, each followed by Return, land on the fixed cell. None of them
    // may change the header texts checked below.
    for (Qt::Key key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_Delete}) {
        // The second argument is the text the key would type: "5", the backspace character, or
        // nothing for Delete.
        torvi::test::pressKey(key, key == Qt::Key_5           ? QStringLiteral("5")
                                   : key == Qt::Key_Backspace ? QStringLiteral("\b")
                                                              : QString());
        torvi::test::pressKey(Qt::Key_Return, QStringLiteral("\r"));
    }
    QApplication::processEvents();
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 0), "");
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "MODULUS(MPa)");

    // Tab focus must reach the scroll bar. An arrow key then moves its value, and the caption
    // follows with its leading space.
    f.layerCountScroll()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), f.layerCountScroll());
    const int before = f.layerCountScroll()->value();
    torvi::test::pressKey(Qt::Key_Down);
    EXPECT_NE(f.layerCountScroll()->value(), before);
    EXPECT_EQ(f.layerCountBox()->text(), QString::fromStdString(" " + std::to_string(f.layerCountScroll()->value())));
}

TEST_F(GraphicsDataWindowSteps, NewDataAfterImportShowsZeroWhileTheScrollBarsKeepTheirValues) {
    GraphicsDataWindow& f = open();
    f.newDataOption()->click();
    // Sets 3 layers and 2 loads, so the scroll bars hold 3 and 2 when IMPORT FROM FILE is chosen.
    setCounts(3, 2);
    f.importFromFileOption()->click();
    EXPECT_EQ(enablingOf(f), kImport);
    EXPECT_EQ(QApplication::focusWidget(), f.openFileButton());
    // The second NEW DATA resets the captions to "0" and the grid to its header row, but the
    // scroll bar keeps 3. The next step up therefore shows " 4", not " 1".
    f.newDataOption()->click();
    EXPECT_EQ(f.layerCountBox()->text(), "0");
    EXPECT_EQ(f.layerGrid()->rows(), 1);
    EXPECT_EQ(f.layerCountScroll()->value(), 3);
    f.layerCountScroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(f.layerCountBox()->text(), " 4");
}

TEST_F(GraphicsDataWindowSteps, TheExampleThroughDataOkAndSaveDataGivesItsFile) {
    GraphicsDataWindow& f = open();
    enterExample();
    EXPECT_EQ(enablingOf(f), kEditing);
    // The name carries dots inside it, to show how DATA OK! rewrites it.
    f.inputFileBox()->setText(QStringLiteral("my.pave.ven"));

    f.dataOkButton()->click();
    EXPECT_TRUE(boxes_->shown.empty());
    // DATA OK! turns the inner dots into underscores and appends ".ven", so "my.pave.ven" becomes
    // "my_pave_ven.ven".
    EXPECT_EQ(f.inputFileBox()->text(), "my_pave_ven.ven");
    EXPECT_EQ(enablingOf(f), kDataOkPassed);
    EXPECT_EQ(QApplication::focusWidget(), f.saveDataButton());

    // The file does not exist yet, so no overwrite question appears and no box is shown.
    f.saveDataButton()->click();
    EXPECT_TRUE(boxes_->shown.empty());
    EXPECT_EQ(readBytes("my_pave_ven.ven"), exampleFile());
    EXPECT_EQ(enablingOf(f), kSaveWritten);
    EXPECT_EQ(QApplication::focusWidget(), f.toGraphicsButton());

    // What the graphics window reads.
    const GraphicsDataView view = f.dataView();
    EXPECT_EQ(view.layerCountCaption, " 3");
    EXPECT_EQ(view.loadCountCaption, " 1");
    EXPECT_EQ(view.layerRows, test_support::exampleGraphicsProblem().layerRows);
    EXPECT_EQ(view.loadRows, test_support::exampleGraphicsProblem().loadRows);
    // Every enabled button shows the focus the window set by code, and Enter on it presses it.
    EXPECT_TRUE(torvi::test::buttonsWithoutFocusMark(f).isEmpty())
        << torvi::test::buttonsWithoutFocusMark(f).join(' ').toStdString();
}

TEST_F(GraphicsDataWindowSteps, DataOkRefusalsGiveTheirMessagePairsAndKeepTheWindow) {
    GraphicsDataWindow& f = open();
    f.newDataOption()->click();
    // With both counts still 0, DATA OK! refuses on the initial settings.
    f.dataOkButton()->click();  // no counts
    // Every refusal shows a pair of boxes: the specific error in Exclamation style, then the
    // common stop message in Critical style under the program title.
    ASSERT_EQ(boxes_->shown.size(), 2u);
    EXPECT_EQ(boxes_->shown[0].text, "INITIAL SETTING ERROR!");
    EXPECT_EQ(boxes_->shown[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(boxes_->shown[1].text, "ANALYSIS STOPPED - CHECK INPUT DATA");
    EXPECT_EQ(boxes_->shown[1].style, MsgStyle::Critical);
    EXPECT_EQ(boxes_->shown[1].title, "TORVI Ver2.3");
    // The refusal leaves the enabling exactly as it was before DATA OK!.
    EXPECT_EQ(enablingOf(f), kNewDataFromLoad);

    enterExample();
    // Each refusal gives a cell to spoil (grid, row, column, text), the file name to set, the
    // expected first message, and whether SAVE DATA stays on.
    struct Refusal {
        const char* what;
        FlexGrid* grid;
        int row, col;
        const char* cell;
        QString name;
        const char* message;
        bool saveKept;
    };
    // A slip rate of 0.991 on layer 2 is refused, and so is a vertical load of 0 while the
    // horizontal load is also 0. Cell refusals keep SAVE DATA on; name refusals turn it off.
    const Refusal refusals[] = {
        {"slip 0.991", f.layerGrid(), 2, 4, "0.991", "pave", "LAYER PROPERTIES ERROR!", true},
        {"P and Q 0", f.loadGrid(), 1, 1, "0", "pave", "LOAD ERROR!", true},
        {"a name with a slash", nullptr, 0, 0, "", "../pave", "IN/OUTPUT FILE ERROR!", false},
        {"an empty name", nullptr, 0, 0, "", "", "IN/OUTPUT FILE ERROR!", false},
    };
    for (const Refusal& r : refusals) {
        if (r.grid) typeCell(*r.grid, r.row, r.col, QString::fromLatin1(r.cell));
        f.inputFileBox()->setText(r.name);
        f.saveDataButton()->setEnabled(true);  // SAVE DATA on, to see whether the refusal keeps it
        boxes_->shown.clear();
        f.dataOkButton()->click();
        ASSERT_EQ(boxes_->shown.size(), 2u) << r.what;
        EXPECT_EQ(boxes_->shown[0].text, r.message) << r.what;
        EXPECT_EQ(f.saveDataButton()->isEnabled(), r.saveKept) << r.what;
        EXPECT_TRUE(f.dataOkButton()->isEnabled());
        EXPECT_TRUE(f.layerGrid()->isEnabled() && f.inputFileBox()->isEnabled()) << r.what;
        EXPECT_EQ(f.inputFileBox()->text(), r.name) << r.what;
        // The valid value goes back after each cell refusal (slip rate 0.5, load 49), so the next
        // case fails only on its own fault.
        if (r.grid) typeCell(*r.grid, r.row, r.col, QString::fromLatin1(r.grid == f.layerGrid() ? "0.5" : "49"));
    }
    EXPECT_EQ(f.layerGrid()->textMatrix(2, 4), "0.5");
}

TEST_F(GraphicsDataWindowSteps, OverwriteNoKeepsTheOldFileAndOpensTheNameBoxYesReplacesIt) {
    GraphicsDataWindow& f = open();
    // Old content with a CR LF line end, which must survive the No answer unchanged.
    const std::string old = "old content\r\n";
    writeBytes("Untitled.ven", old);
    enterExample();
    // DATA OK! passes with the name Untitled.ven that NEW DATA gave. SAVE DATA then finds the file
    // already there and asks.
    f.dataOkButton()->click();
    // No (tests/frontend/app/data_windows_test.cpp) keeps the file and opens the name box.
    boxes_->answer(MsgAnswer::No);
    f.saveDataButton()->click();
    EXPECT_EQ(enablingOf(f), kSaveNotWritten);

    // A new name typed into the opened name box goes through DATA OK! and is saved.
    f.inputFileBox()->setText(QStringLiteral("other"));
    f.dataOkButton()->click();
    f.saveDataButton()->click();
    EXPECT_EQ(readBytes("other.ven"), exampleFile());
    EXPECT_EQ(readBytes("Untitled.ven"), old);

    // Yes replaces the file.
    boxes_->shown.clear();
    f.inputFileBox()->setEnabled(true);
    f.inputFileBox()->setText(QStringLiteral("Untitled.ven"));
    f.dataOkButton()->setEnabled(true);
    f.dataOkButton()->click();
    boxes_->answer(MsgAnswer::Yes);
    f.saveDataButton()->click();
    EXPECT_EQ(readBytes("Untitled.ven"), exampleFile());
    EXPECT_EQ(enablingOf(f), kSaveWritten);
}

TEST_F(GraphicsDataWindowSteps, OpenFileNoGoesOnToTheGraphicsAndYesEditsAgain) {
    writeBytes("pave.ven", exampleFile(true, 1));  // Japanese, unit system 1: read under English, unit 3
    GraphicsDataWindow& f = open();
    // No to the update question: the file's data are shown read-only, ready for TO GRAPHICS.
    openFile("pave.ven", MsgAnswer::No);
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_EQ(boxes_->shown[0].text, "UPDATE INPUT FILE?");
    EXPECT_EQ(enablingOf(f), kOpenedNo);
    EXPECT_EQ(QApplication::focusWidget(), f.toGraphicsButton());
    // The counts come from the file: 3 layers and 1 load. The scroll bar is moved to 3 as well.
    EXPECT_EQ(f.layerCountBox()->text(), " 3");
    EXPECT_EQ(f.loadCountBox()->text(), " 1");
    EXPECT_EQ(f.layerCountScroll()->value(), 3);
    EXPECT_EQ(f.inputFileBox()->text(), "pave.ven");
    EXPECT_EQ(f.dataView().layerRows, test_support::exampleGraphicsProblem().layerRows);
    EXPECT_EQ(f.loadGrid()->textMatrix(1, 1), "49");
    // The headers follow the window's unit system (MPa), not unit system 1 from the file.
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "MODULUS(MPa)");
    EXPECT_EQ(dialogs_->fileRequests.size(), 1u);

    // The first window is dropped and a fresh one opened, so the Yes case starts from the loaded
    // state.
    window_.reset();
    boxes_->shown.clear();
    GraphicsDataWindow& g = open();
    openFile("pave.ven", MsgAnswer::Yes);
    EXPECT_EQ(enablingOf(g), kOpenedYes);
    EXPECT_EQ(QApplication::focusWidget(), g.dataOkButton());
    g.dataOkButton()->click();
    g.saveDataButton()->click();  // overwrite question: scripted Yes by default
    // Saving again writes the file under the window's English texts and unit system 3. The
    // Japanese unit-1 file is replaced by the plain example.
    EXPECT_EQ(readBytes("pave.ven"), exampleFile(false, 3));
}

TEST_F(GraphicsDataWindowSteps, OpenFileRefusalsLeaveTheWindowAsItWas) {
    // A valid file outside the working folder must be refused.
    std::filesystem::create_directories(folder() / "elsewhere");
    writeBytes("elsewhere/pave.ven", exampleFile());
    writeBytes("empty.ven", "");
    // A file that declares zero layers.
    writeBytes("zero.ven", "LAYERS\r\n  0         1\r\n\r\nL\r\nH\r\n");
    // A file whose only load is 0, which gives LOAD ERROR.
    writeBytes("badload.ven", "t\r\n1 1\r\n\r\nL\r\nH\r\n100 0.45\r\n\r\nL\r\nH\r\n0 15 0 0 0 0\r\n");
    // A file that declares two loads but gives one, so it ends before load 2.
    writeBytes("short.ven", "t\r\n1 2\r\n\r\nL\r\nH\r\n100 0.45\r\n\r\nL\r\nH\r\n49 15 0 0 0 0\r\n");
    struct Case {
        const char* file;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {"elsewhere/pave.ven", {"USE DATA FROM DESIGNATED FOLDER"}},
        {"missing.ven", {"INPUT FILE DOES NOT EXIST OR EMPTY"}},
        {"empty.ven", {"INPUT FILE DOES NOT EXIST OR EMPTY"}},
        {"zero.ven", {"INITIAL SETTING ERROR!", "ANALYSIS STOPPED - CHECK INPUT DATA"}},
        {"badload.ven", {"LOAD ERROR!", "ANALYSIS STOPPED - CHECK INPUT DATA"}},
        {"short.ven",
         {"THE INPUT FILE COULD NOT BE READ: short.ven\nLINE 11 (LOAD 2): THE FILE ENDS BEFORE ITS DATA ARE "
          "COMPLETE."}},
        {"101.ven",
         {"THE INPUT FILE COULD NOT BE READ: 101.ven\nLINE 2 (LAYER COUNT): \"101\" IS MORE THAN THE WINDOW "
          "HOLDS (AT MOST 100)."}},
        {"edited.ven", {"THE INPUT FILE COULD NOT BE READ: edited.ven\nLINE 12 (LOAD 1): \"1x5\" IS NOT A NUMBER."}},
    };
    // The example with its first "  3", the layer count, replaced by "101", one more than the
    // window holds.
    std::string layers101 = exampleFile();
    layers101.replace(layers101.find("  3"), 3, "101");
    writeBytes("101.ven", layers101);
    // The last value of load 1 is "1x5", which cannot be read as a number.
    writeBytes("edited.ven",
               "t\r\n2 1\r\n\r\nL\r\nH\r\n3000 0.35 15 0\r\n100 0.45\r\n\r\nL\r\nH\r\n\r\n49 15 0 0 0 1x5\r\n");
    GraphicsDataWindow& f = open();
    // IMPORT FROM FILE is chosen once only. Each refusal must leave kImport, or the next OPEN FILE
    // click would do nothing.
    f.importFromFileOption()->click();
    for (const Case& c : cases) {
        boxes_->shown.clear();
        dialogs_->chooseFile(Q(folder() / c.file));
        f.openFileButton()->click();
        std::vector<QString> texts;
        for (const auto& b : boxes_->shown) texts.push_back(b.text);
        EXPECT_EQ(texts, c.messages) << c.file << ": " << (texts.empty() ? "" : texts[0].toStdString());
        // Refusals with one box are Critical. Refusals with a pair of boxes end with the focus on
        // QUIT.
        if (c.messages.size() == 1) {
            EXPECT_EQ(boxes_->shown[0].style, MsgStyle::Critical) << c.file;
        }
        // Every refusal leaves the window as it was: import state, caption "0" and an empty file
        // name.
        EXPECT_EQ(enablingOf(f), kImport) << c.file;
        EXPECT_EQ(f.layerCountBox()->text(), "0") << c.file;
        EXPECT_EQ(f.inputFileBox()->text(), "") << c.file;
        if (c.messages.size() == 2) {
            EXPECT_EQ(QApplication::focusWidget(), f.quitButton()) << c.file;
        }
    }
}

TEST_F(GraphicsDataWindowSteps, AFileWhoseLastLineHasNoLineEndOpensWithItsLastValue) {
    // Another editor's file: the last load's angle 135 ends the file without CR LF; the end of the file
    // ends the value, so 135 is read whole.
    std::string file = exampleFile(true);
    // The last "0\r\n" in the file is the last load's angle; it becomes 135.
    file.replace(file.rfind("0\r\n"), 3, "135\r\n");
    // Drops the final CR LF, so the file ends right after "135".
    writeBytes("edited.ven", file.substr(0, file.size() - 2));
    // A Japanese window, so the update question appears in Japanese.
    GraphicsDataWindow& f = open(kJapaneseBase);
    openFile("edited.ven", MsgAnswer::No);
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_EQ(boxes_->shown[0].text.toStdString(), "入力ﾌｧｲﾙを更新しますか？");
    EXPECT_EQ(enablingOf(f), kOpenedNo);
    EXPECT_EQ(f.layerCountBox()->text(), " 3");
    EXPECT_EQ(f.loadGrid()->textMatrix(1, 6), "135");
}

TEST_F(GraphicsDataWindowSteps, ClearFormStartsOverWithEmptyHeaders) {
    GraphicsDataWindow& f = open();
    enterExample();
    f.dataOkButton()->click();
    // The current directory is recorded here, since CLEAR FORM must not change it.
    const QString current = QDir::currentPath();
    f.clearFormButton()->click();
    EXPECT_EQ(enablingOf(f), kCleared);
    EXPECT_FALSE(f.newDataOption()->isChecked());
    EXPECT_FALSE(f.importFromFileOption()->isChecked());
    // Both scroll bars return to 0 and the captions read " 0" with a leading space, unlike the
    // loaded "0".
    EXPECT_EQ(f.layerCountScroll()->value(), 0);
    EXPECT_EQ(f.loadCountScroll()->value(), 0);
    EXPECT_EQ(f.layerCountBox()->text(), " 0");
    EXPECT_EQ(f.layerGrid()->rows(), 1);
    // The headers stay empty until NEW DATA rebuilds them.
    EXPECT_EQ(f.layerGrid()->textMatrix(0, 1), "");
    EXPECT_EQ(f.loadGrid()->textMatrix(0, 6), "");
    EXPECT_EQ(f.inputFileBox()->text(), "");
    EXPECT_EQ(QDir::currentPath(), current);
}

TEST_F(GraphicsDataWindowSteps, PreviousToGraphicsAndTheGraphicsWindowsReturn) {
    GraphicsDataWindow& f = open();
    // PREVIOUS is reported to the fixture through previousPressed_.
    f.previousButton()->click();
    EXPECT_TRUE(previousPressed_);

    enterExample();
    f.dataOkButton()->click();
    f.saveDataButton()->click();
    // No graphics window given: TO GRAPHICS leaves the window as it is.
    boxes_->shown.clear();
    // graphicsWindow_ is still null, so the context's opener returns no window and the click does
    // nothing.
    f.toGraphicsButton()->click();
    EXPECT_EQ(boxes_->shown.size(), 0u);
    EXPECT_TRUE(f.isVisible());

    QWidget graphics;
    graphicsWindow_ = &graphics;
    f.toGraphicsButton()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(graphics.isVisible());

    // false brings back the saved state. true brings back the editing state of a file to update,
    // with the example data still in the counts and grids.
    f.returnFromGraphics(false);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(enablingOf(f), kSaveWritten);
    f.returnFromGraphics(true);
    EXPECT_EQ(enablingOf(f), kOpenedYes);
    EXPECT_EQ(f.layerCountBox()->text(), " 3");
    EXPECT_EQ(f.layerGrid()->textMatrix(1, 1), "3000");
}

}  // namespace
}  // namespace torvi::graphics
