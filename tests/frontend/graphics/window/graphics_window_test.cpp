// The graphics window on screen (offscreen): its state after loading, the component list with its
// type-ahead, the section choice and the position boxes' resets, and START ANALYSIS with the buttons it
// disables and gives back when the run stops before the solver.
#include <gtest/gtest.h>

#include "graphics_window_test_support.h"
#include "tests/frontend/shell/widget_test_support.h"

namespace torvi::graphics {
namespace {

using namespace run_test_support;

// Buttons (see usableButtons()): START X-Y, START X-Z, PREVIOUS, HELP, >>, SAVE PICTURE, CLEAR FORM, QUIT, RE-DRAW.
constexpr const char* kLoaded = "001100010";
// kStoppedPlan and kStoppedVertical are the states after a run stops before the solver. The chosen
// section's own START button, PREVIOUS, HELP, CLEAR FORM and QUIT are usable. For example,
// "101100110" reads as START X-Y on, START X-Z off, PREVIOUS and HELP on, >> and SAVE PICTURE off,
// CLEAR FORM and QUIT on, RE-DRAW off.
constexpr const char* kStoppedPlan = "101100110";
constexpr const char* kStoppedVertical = "011100110";

// Adds nothing to GraphicsWindowTest, whose helpers (open, runSection, chooseComponent, typeInto,
// boxes, handOvers, data, exists) every test here relies on.
class GraphicsWindowSteps : public GraphicsWindowTest {};

// Checks the loaded window before any component is chosen: only PREVIOUS, HELP and QUIT among the
// buttons, and the component list, can be used.
TEST_F(GraphicsWindowSteps, AfterLoadingOnlyTheListHelpPreviousAndQuitCanBeUsed) {
    GraphicsWindow& f = open();
    EXPECT_EQ(f.windowTitle(), "- TORVI Ver2.3 -");
    EXPECT_EQ(usableButtons(f), kLoaded);
    EXPECT_TRUE(f.componentList()->isEnabled());
    EXPECT_EQ(f.componentList()->currentText(), "");
    ASSERT_EQ(f.componentList()->count(), 2);
    EXPECT_EQ(f.componentList()->itemText(0), "EPSx");
    EXPECT_EQ(f.componentList()->itemText(1), "EPSz");
    // No section option is usable or ticked until a component is chosen from the list.
    for (QRadioButton* o : {f.planSectionOption(), f.verticalSectionOption(), f.crossSectionOption()}) {
        EXPECT_FALSE(o->isEnabled());
        EXPECT_FALSE(o->isChecked());
    }
    // Only the X-Y START ANALYSIS button is visible at load. The X-Z one, both position boxes with
    // their captions, the sketches and the headings stay hidden until a section is chosen.
    EXPECT_TRUE(f.planStartButton()->isVisible());
    const std::vector<QWidget*> hiddenOnes = {f.verticalStartButton(), f.depthBox(),        f.positionBox(),
                                              f.depthCaption(),        f.positionCaption(), f.verticalSketch(),
                                              f.planSketch(),          f.crossSketch(),     f.horizontalAxisHeading(),
                                              f.verticalAxisHeading(), f.valueHeading(),    f.contourSettingFrame(),
                                              f.busyNotice()};
    for (QWidget* hidden : hiddenOnes) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    std::string ticks;
    for (QCheckBox* c : f.displayItemBoxes()) {
        EXPECT_FALSE(c->isEnabled());
        ticks += c->isChecked() ? '1' : '0';
    }
    // The display items start with the first and third ticked (COLORFILL and LEGEND, going by the
    // later typing test), and all are disabled.
    EXPECT_EQ(ticks, "10100");
    EXPECT_FALSE(f.minimumBox()->isEnabled());
    EXPECT_EQ(f.contourCountBox()->text(), "20");
    // The state agrees with the empty list text: no component is chosen yet.
    EXPECT_EQ(f.state().OutputComponent, OutputComponentId::None);
    // A black pixel here is read as "nothing drawn yet"; a later test checks the same pixel after
    // a component change.
    EXPECT_EQ(f.picture().pixelColor(10, 10), QColor(Qt::black));
    // Only the frame captions are dark blue: the options, headings, read-out boxes (and their border)
    // and display items in the frames have black text.
    EXPECT_EQ(f.rangeFrame()->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 192));
    for (QWidget* c :
         std::vector<QWidget*>{f.planSectionOption(), f.depthCaption(), f.minimumHeading(), f.horizontalAxisHeading(),
                               f.horizontalMinimumLabel(), f.displayItemBoxes()[0], f.contourCountCaption()}) {
        EXPECT_EQ(c->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black))
            << c->objectName().toStdString();
    }
    // A positive initial scale width shows the picture box was laid out at load.
    EXPECT_GT(f.pictureBox().initialScale().width, 0);
    // Every enabled button shows the focus the window set by code, and Enter on it presses it.
    EXPECT_TRUE(torvi::test::buttonsWithoutFocusMark(f).isEmpty())
        << torvi::test::buttonsWithoutFocusMark(f).join(' ').toStdString();
}

// Each case opens a fresh window, so no text or choice carries over from the previous one.
TEST_F(GraphicsWindowSteps, TypeAheadChoosesAComponentByItsFirstLetters) {
    struct Case {
        const char* typed;
        OutputComponentId chosen;
        const char* text;
        const char* selected;
    };
    // The selected part is the completion the list added after the typed letters. A full or
    // unmatched spelling leaves nothing selected, and "x" matches neither item, so the text stays
    // as typed and no component is chosen.
    const Case cases[] = {
        {"e", OutputComponentId::EpsX, "EPSx", "PSx"},
        {"E", OutputComponentId::EpsX, "EPSx", "PSx"},
        {"epsz", OutputComponentId::EpsZ, "EPSz", ""},
        {"x", OutputComponentId::None, "x", ""},
    };
    for (const Case& c : cases) {
        GraphicsWindow& f = open();
        QLineEdit* edit = f.componentList()->lineEdit();
        edit->setFocus(Qt::OtherFocusReason);
        // Typed as on screen: to the widget with the focus, the list, which passes keys to its text field.
        ASSERT_EQ(QApplication::focusWidget(), f.componentList());
        // Keys go one by one to whatever widget has the focus, so the list sees every intermediate
        // prefix, as it would with a user typing.
        for (const char* p = c.typed; *p; ++p) torvi::test::typeChar(QChar(*p));
        EXPECT_EQ(f.state().OutputComponent, c.chosen) << c.typed;
        EXPECT_EQ(edit->text(), c.text) << c.typed;
        EXPECT_EQ(edit->selectedText(), c.selected) << c.typed;
        // Both section options follow the choice: usable exactly when a component was matched.
        const bool chosen = c.chosen != OutputComponentId::None;
        EXPECT_EQ(f.planSectionOption()->isEnabled(), chosen) << c.typed;
        EXPECT_EQ(f.verticalSectionOption()->isEnabled(), chosen) << c.typed;
        // The cross-section option stays disabled whichever component is chosen.
        EXPECT_FALSE(f.crossSectionOption()->isEnabled());
    }
    // The Japanese list's "εｘ" and "εz" are typed by their spelling: e (or E, ep, eps) for ε, as EPSx
    // and EPSz in English.
    const Case japanese[] = {
        {"e", OutputComponentId::EpsX, "εｘ", "ｘ"},     {"E", OutputComponentId::EpsX, "εｘ", "ｘ"},
        {"eps", OutputComponentId::EpsX, "εｘ", "ｘ"},   {"epsx", OutputComponentId::EpsX, "εｘ", ""},
        {"ez", OutputComponentId::EpsZ, "εz", ""},       {"epsz", OutputComponentId::EpsZ, "εz", ""},
        {"EPSZ", OutputComponentId::EpsZ, "εz", ""},     {"x", OutputComponentId::None, "x", ""},
        {"epsz15", OutputComponentId::EpsZ, "εz15", ""},
    };
    // Here extra letters after a full match still choose the component and stay in the text:
    // "epsz15" gives EpsZ with the text "εz15".
    for (const Case& c : japanese) {
        GraphicsWindow& f = open(kJapaneseBase);
        QLineEdit* edit = f.componentList()->lineEdit();
        edit->setFocus(Qt::OtherFocusReason);
        for (const char* p = c.typed; *p; ++p) torvi::test::typeChar(QChar(*p));
        EXPECT_EQ(f.state().OutputComponent, c.chosen) << c.typed;
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(edit->selectedText(), QString::fromUtf8(c.selected)) << c.typed;
        EXPECT_EQ(f.planSectionOption()->isEnabled(), c.chosen != OutputComponentId::None) << c.typed;
    }
    // Backspace only edits the text.
    GraphicsWindow& f = open();
    f.componentList()->lineEdit()->setFocus(Qt::OtherFocusReason);
    // Typing "e" fills the text to "EPSx" with "PSx" selected. Clearing the selection and moving
    // to the end then makes Backspace delete only the final "x".
    torvi::test::typeChar('e', f.componentList()->lineEdit());
    f.componentList()->lineEdit()->setSelection(0, 0);
    f.componentList()->lineEdit()->end(false);
    torvi::test::pressKey(Qt::Key_Backspace, QStringLiteral("\b"), f.componentList()->lineEdit());
    // The text becomes "EPS", yet the chosen component stays EpsX, so Backspace never re-runs the
    // match.
    EXPECT_EQ(f.componentList()->lineEdit()->text(), "EPS");
    EXPECT_EQ(f.state().OutputComponent, OutputComponentId::EpsX);
}

// The position box of the chosen section appears empty and takes the focus. START ANALYSIS stays
// disabled until something is typed.
TEST_F(GraphicsWindowSteps, SectionChoiceShowsItsEmptyPositionBoxAndTypingEnablesStart) {
    GraphicsWindow& f = open();
    chooseComponent(0);
    f.planSectionOption()->click();
    EXPECT_TRUE(f.planSketch()->isVisible());
    EXPECT_FALSE(f.verticalSketch()->isVisible());
    EXPECT_TRUE(f.depthBox()->isVisible());
    EXPECT_TRUE(f.depthBox()->text().isEmpty());
    EXPECT_TRUE(f.depthBox()->hasFocus());
    EXPECT_EQ(f.depthCaption()->text(), "POSITION(Z-SECT.(cm))");
    EXPECT_EQ(
        f.horizontalAxisHeading()->text() + "/" + f.verticalAxisHeading()->text() + "/" + f.valueHeading()->text(),
        "X-AXIS/Y-AXIS/VALUE");
    EXPECT_TRUE(f.planStartButton()->isVisible());
    EXPECT_FALSE(f.planStartButton()->isEnabled());
    EXPECT_FALSE(f.verticalStartButton()->isVisible());

    // Typing resets the display items to COLORFILL and LEGEND and enables START ANALYSIS.
    f.displayItemBoxes()[3]->setChecked(true);
    f.displayItemBoxes()[2]->setChecked(false);
    // One typed character is enough to enable START ANALYSIS.
    typeInto(*f.depthBox(), "5");
    EXPECT_TRUE(f.planStartButton()->isEnabled());
    EXPECT_TRUE(f.displayItemBoxes()[0]->isChecked() && f.displayItemBoxes()[2]->isChecked());
    EXPECT_FALSE(f.displayItemBoxes()[1]->isChecked() || f.displayItemBoxes()[3]->isChecked() ||
                 f.displayItemBoxes()[4]->isChecked());
    // Deleting the whole text still enables it.
    f.depthBox()->selectAll();
    torvi::test::pressKey(Qt::Key_Delete, QString(), f.depthBox());
    EXPECT_TRUE(f.depthBox()->text().isEmpty());
    EXPECT_TRUE(f.planStartButton()->isEnabled());

    // Switching to X-Z swaps every section-specific widget: the sketch, the box, the captions, the
    // vertical axis heading and the START button.
    f.verticalSectionOption()->click();
    EXPECT_TRUE(f.verticalSketch()->isVisible());
    EXPECT_FALSE(f.planSketch()->isVisible());
    EXPECT_TRUE(f.positionBox()->isVisible() && f.positionBox()->hasFocus());
    EXPECT_FALSE(f.depthBox()->isVisible() || f.planStartButton()->isVisible());
    EXPECT_EQ(f.positionCaption()->text(), "POSITION(Y-SECT.(cm))");
    EXPECT_EQ(f.verticalAxisHeading()->text(), "Z-AXIS");
    EXPECT_EQ(f.verticalStartButton()->text(), "START ANALYSIS");
    EXPECT_FALSE(f.verticalStartButton()->isEnabled());

    // A component chosen without a picture: the box emptied and hidden, no section chosen any more.
    typeInto(*f.positionBox(), "3");
    // Changing the component while no picture is drawn unticks both sections and empties and hides
    // the box. The X-Z START button stays visible but disabled.
    chooseComponent(1);
    EXPECT_FALSE(f.planSectionOption()->isChecked() || f.verticalSectionOption()->isChecked());
    EXPECT_TRUE(f.positionBox()->text().isEmpty());
    EXPECT_FALSE(f.positionBox()->isVisible());
    EXPECT_TRUE(f.verticalStartButton()->isVisible());
    EXPECT_FALSE(f.verticalStartButton()->isEnabled());
    EXPECT_FALSE(f.verticalSketch()->isVisible());
}

// Unlike the case without a picture, a component change after a drawn picture keeps the section,
// the position and the axis read-outs. RE-DRAW is enabled so the new component can be drawn over
// them.
TEST_F(GraphicsWindowSteps, ComponentChangedOverAPictureKeepsTheSectionAndEnablesRedraw) {
    GraphicsWindow& f = open();
    // A picture is shown: SAVE PICTURE enabled, read-outs and a loaded grid.
    runSection(true, "5");
    ASSERT_EQ(handOvers.size(), 1u);
    // The read-outs, the minimum and display item 4 are set by hand so the test can see which of
    // them the component change keeps and which it clears.
    f.horizontalMinimumLabel()->setText("-35");
    f.verticalMaximumLabel()->setText("35");
    f.minimumBox()->setText("1");
    f.displayItemBoxes()[4]->setChecked(true);
    chooseComponent(1);
    EXPECT_EQ(f.state().OutputComponent, OutputComponentId::EpsZ);
    EXPECT_TRUE(f.planSectionOption()->isChecked());
    EXPECT_EQ(f.depthBox()->text(), "5");
    EXPECT_EQ(f.horizontalMinimumLabel()->text(), "-35");
    EXPECT_EQ(f.verticalMaximumLabel()->text(), "35");
    // The minimum is cleared, item 4 is unticked and the contour setting is disabled, while the
    // loaded grid is kept for RE-DRAW.
    EXPECT_TRUE(f.minimumBox()->text().isEmpty());
    EXPECT_TRUE(f.redrawButton()->isEnabled());
    EXPECT_FALSE(f.contourSettingButton()->isEnabled());
    EXPECT_TRUE(f.loadedGrid().isLoaded());
    EXPECT_FALSE(f.displayItemBoxes()[4]->isChecked());
    EXPECT_EQ(f.picture().pixelColor(10, 10), QColor(Qt::black));
}

// A grid is loaded and a display item ticked as if a picture were drawn. Returning to the X-Z
// section, whose box was left empty, then clears the read-outs and disables the picture controls,
// but keeps SAVE PICTURE, CLEAR FORM, the grid and the ticks.
TEST_F(GraphicsWindowSteps, AnEmptyPositionBoxChosenAgainKeepsThePictureState) {
    GraphicsWindow& f = open();
    chooseComponent(0);
    f.verticalSectionOption()->click();  // X-Z chosen and left empty
    f.planSectionOption()->click();
    typeInto(*f.depthBox(), "5");
    f.enablePictureControls();  // drawn
    // Loads a grid so the test can see whether later steps keep or drop it.
    f.loadedGrid().loadFromStandIn();
    f.displayItemBoxes()[3]->setChecked(true);
    f.horizontalMinimumLabel()->setText("-35");
    f.verticalSectionOption()->click();
    EXPECT_TRUE(f.horizontalMinimumLabel()->text().isEmpty());
    EXPECT_FALSE(f.redrawButton()->isEnabled());
    EXPECT_FALSE(f.minimumBox()->isEnabled());
    EXPECT_FALSE(f.displayItemBoxes()[0]->isEnabled());
    EXPECT_TRUE(f.savePictureButton()->isEnabled()) << "the section choice leaves it as it is";
    EXPECT_TRUE(f.clearFormButton()->isEnabled());
    EXPECT_TRUE(f.loadedGrid().isLoaded());
    EXPECT_TRUE(f.displayItemBoxes()[3]->isChecked());

    // With the contour-setting frame open, typing sets the count back to 20 and leaves the frame open.
    f.contourSettingFrame()->show();
    f.contourCountBox()->setText("35");
    f.state().ContourLineCount = 35;
    f.contourSettingButton()->setEnabled(true);
    // Typing into a position box resets both the shown count and the state's ContourLineCount to
    // 20. It also unloads the grid, while the open frame is left as it is.
    typeInto(*f.positionBox(), "1");
    EXPECT_EQ(f.contourCountBox()->text(), "20");
    EXPECT_EQ(f.state().ContourLineCount, 20);
    EXPECT_FALSE(f.contourSettingButton()->isEnabled());
    EXPECT_TRUE(f.contourSettingFrame()->isVisible());
    EXPECT_FALSE(f.loadedGrid().isLoaded());
}

// Each refusal is checked twice: in the buttons noted while the message box is shown, and in the
// buttons left afterwards.
TEST_F(GraphicsWindowSteps, StartAnalysisDisablesTheButtonsEachSectionNames) {
    // X-Y: noted while the layer question is shown (the plane lies on the interface at 15).
    GraphicsWindow& f = open();
    // The scripted answers are used in order. Declining both candidate layers (1 and 2) at the
    // interface leads to the critical "DECIDE" message.
    boxes().answers = {MsgAnswer::No, MsgAnswer::No, MsgAnswer::Ok};
    runSection(true, "15");
    ASSERT_EQ(boxes().shown.size(), 3u);
    // "000000000" means every button, QUIT included, was disabled while the layer question was on
    // screen.
    EXPECT_EQ(boxes().shown[0].buttons, "000000000");
    EXPECT_EQ(boxes().shown[0].text, "1");
    EXPECT_EQ(boxes().shown[0].title, "LAYER OF INTEREST");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::YesNo + MsgStyle::Question);
    EXPECT_EQ(boxes().shown[1].text, "2");
    EXPECT_EQ(boxes().shown[1].title, "着 目 層");
    EXPECT_EQ(boxes().shown[2].text, "DECIDE ON THE LAYER OF INTEREST");
    EXPECT_EQ(boxes().shown[2].style, MsgStyle::Critical);
    EXPECT_EQ(usableButtons(f), kStoppedPlan);
    EXPECT_TRUE(f.depthBox()->hasFocus());
    // Stopping at the layer question happens before the grid file is written.
    EXPECT_FALSE(exists("TORVI_PX.EVA"));

    // X-Z: QUIT stays usable; noted while the refused point is reported (a 10.006 cm layer).
    data = layered({"10.006"}, {oneLoad()});
    boxes().shown.clear();
    GraphicsWindow& v = open();
    runSection(false, "0");
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(boxes().shown[0].buttons, "000000010");
    EXPECT_EQ(boxes().shown[0].text, "MEASUREMENT POINT ERROR!");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(boxes().shown[1].text, "ANALYSIS STOPPED - CHECK INPUT DATA");
    EXPECT_EQ(usableButtons(v), kStoppedVertical);
    // The grid file is already written when the point is refused. The missing Initial_File.seen
    // shows the solver never ran.
    EXPECT_TRUE(exists("TORVI_PX.EVA"));
    EXPECT_FALSE(exists("Initial_File.seen")) << "the solver was started";
}

// 313 lines squared is 97969 points, under the 100000 limit but over the 300 lines per axis that
// can be drawn. 1807 squared is 3265249.
TEST_F(GraphicsWindowSteps, RefusedGridsWriteNothingAndShowTheOneMessageOfTheirLimit) {
    // Beyond 100000 points: "ERROR! TOO MUCH POINTS" and its companion. Within them but beyond what the
    // display draws: only the message that names that limit.
    std::vector<Load> diagonal;  // 17 loads on a diagonal: 313 coarse lines per axis, 97969 points
    for (int i = 0; i < 17; ++i) diagonal.push_back(oneLoad(std::to_string(i * 100), std::to_string(i * 100), "10"));
    std::vector<Load> sixteen;  // 16 loads along X: 295 columns
    for (int i = 0; i < 16; ++i) sixteen.push_back(oneLoad(std::to_string(i * 100), "0", "10"));
    std::vector<Load> hundred;  // 1807 x 1807 points
    for (int i = 0; i < 100; ++i) hundred.push_back(oneLoad(std::to_string(i * 100), std::to_string(i * 100), "10"));
    struct Case {
        const char* what;
        GraphicsDataView data;
        bool plan;
        std::vector<std::string> texts;
    };
    // Both point-limit messages come together, in this order; every other refusal shows exactly
    // one message.
    const std::vector<std::string> tooMany = {"ERROR! TOO MUCH POINTS", "POINTS SHOULD BE < 100000"};
    // Layer count and point count are checked separately. 60 layers give only 10500 points yet are
    // refused for the 49-layer limit, while 49 layers are allowed but 295 columns times 343 rows
    // gives 101185 points.
    const Case cases[] = {
        {"17 loads, 97969 points",
         layered({"15"}, diagonal),
         true,
         {"AT MOST 300 GRID LINES PER AXIS CAN BE DRAWN (BRING THE LOADS CLOSER OR USE FEWER)"}},
        {"60 layers in X-Z, 10500 points",
         layered(std::vector<std::string>(59, "2"), {oneLoad()}),
         false,
         {"AT MOST 49 LAYERS CAN BE DRAWN IN AN X-Z SECTION"}},
        {"49 layers and 295 columns in X-Z, 101185 points", layered(std::vector<std::string>(48, "2"), sixteen), false,
         tooMany},
        {"100 loads far apart, 3265249 points", layered({"15"}, hundred), true, tooMany},
    };
    // Every refused grid shows only OK boxes titled "TORVI Ver2.3", writes no grid file and leaves
    // the stopped-button state of its section.
    for (const Case& c : cases) {
        data = c.data;
        boxes().shown.clear();
        GraphicsWindow& f = open();
        runSection(c.plan, "1");
        std::vector<std::string> texts;
        for (const auto& b : boxes().shown) {
            texts.push_back(b.text.toStdString());
            EXPECT_EQ(b.style, MsgStyle::Ok) << c.what;
            EXPECT_EQ(b.title, "TORVI Ver2.3") << c.what;
        }
        EXPECT_EQ(texts, c.texts) << c.what;
        EXPECT_FALSE(exists("TORVI_PX.EVA")) << c.what;
        EXPECT_EQ(usableButtons(f), c.plan ? kStoppedPlan : kStoppedVertical) << c.what;
    }
}

// The Japanese base changes captions and list items as well as the capacity message.
TEST_F(GraphicsWindowSteps, JapaneseWindowShowsItsCaptionsAndCapacityMessage) {
    std::vector<Load> seventeen;
    // Seventeen loads along X go past the 300-line limit that sixteen (295 columns) stay within,
    // so only the grid-line message appears.
    for (int i = 0; i < 17; ++i) seventeen.push_back(oneLoad(std::to_string(i * 100), "0", "10"));
    data = layered({"15"}, seventeen);
    GraphicsWindow& f = open(kJapaneseBase);
    EXPECT_EQ(f.planStartButton()->text(), "解 析 開 始");
    EXPECT_EQ(f.componentList()->itemText(0), "εｘ");
    runSection(true, "1");
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "描画できる格子線は各軸300本までです（荷重を近づけるか減らして下さい）");
}

// Each case gives exactly two boxes: the language's exclamation message, then the critical
// "ANALYSIS STOPPED" one.
TEST_F(GraphicsWindowSteps, PositionsAndLoadsBeyondTheGridsReachAreRefusedInTheLanguage) {
    // A position or a load beyond 99000 cm: the message, then "ANALYSIS STOPPED", nothing written, the
    // window usable; a refused position gets the focus back.
    struct Case {
        const char* what;
        int base;
        bool plan;
        const char* position;
        GraphicsDataView data;
        QString message;
    };
    // The far case adds a second load at 9.3e14 cm, so the position typed is in range and only the
    // load check refuses.
    const GraphicsDataView good = layered({"15"}, {oneLoad()});
    const GraphicsDataView far = layered({"15"}, {oneLoad(), oneLoad("9.3e14")});
    // "-1e999" is refused like 99000.5, whereas text that is not a number at all runs at 0 in the
    // next test.
    const Case cases[] = {
        {"Z 99000.5", kEnglishBase, true, "99000.5", good,
         "POSITION ERROR! TYPE THE POSITION AS A NUMBER FROM -99000 TO 99000 (cm)"},
        {"Y -1e999, Japanese", kJapaneseBase, false, "-1e999", good,
         "位置ｴﾗｰ！ 位置は -99000 から 99000 までの数値(cm)で入力して下さい"},
        {"a load at 9.3e14 cm", kEnglishBase, true, "5", far,
         "LOAD POSITION ERROR! EVERY LOAD (CENTRE AND RADIUS) MUST LIE WITHIN 99000 cm OF THE ORIGIN IN X AND Y"},
        {"a load at 9.3e14 cm, Japanese", kJapaneseBase, false, "0", far,
         "載荷位置ｴﾗｰ！ 載荷点（中心と半径）は X・Y とも原点から 99000cm 以内にして下さい"},
    };
    for (const Case& c : cases) {
        data = c.data;
        boxes().shown.clear();
        GraphicsWindow& f = open(c.base);
        runSection(c.plan, c.position);
        ASSERT_EQ(boxes().shown.size(), 2u) << c.what;
        EXPECT_EQ(boxes().shown[0].text, c.message) << c.what;
        EXPECT_EQ(boxes().shown[0].style, MsgStyle::Exclamation) << c.what;
        EXPECT_EQ(boxes().shown[1].text, c.base == kJapaneseBase ? "解析中止 - 入力ﾃﾞｰﾀを確認して下さい！"
                                                                 : "ANALYSIS STOPPED - CHECK INPUT DATA")
            << c.what;
        EXPECT_EQ(boxes().shown[1].style, MsgStyle::Critical) << c.what;
        EXPECT_FALSE(exists("TORVI_PX.EVA")) << c.what;
        EXPECT_EQ(usableButtons(f), c.plan ? kStoppedPlan : kStoppedVertical) << c.what;
        // Only cases whose name does not begin with "a load" check the focus: a refused position
        // returns the focus to its box.
        if (std::string(c.what).rfind("a load", 0) != 0) {
            EXPECT_TRUE((c.plan ? f.depthBox() : f.positionBox())->hasFocus()) << c.what;
        }
    }
}

// Non-numeric text gives no message and hands over one grid at position 0.0, in both sections.
TEST_F(GraphicsWindowSteps, APositionThatIsNotANumberRunsAtZero) {
    // "abc" in the depth box, an emptied position box: the section is computed at 0, without a message.
    for (const bool plan : {true, false}) {
        handOvers.clear();
        boxes().shown.clear();
        open();
        runSection(plan, plan ? "abc" : "1", 0, !plan);
        EXPECT_TRUE(boxes().shown.empty()) << plan;
        ASSERT_EQ(handOvers.size(), 1u) << plan;
        EXPECT_EQ(handOvers[0].grid->Position, 0.0) << plan;
        // At depth 0 in X-Y, layer 1 is taken as the layer of interest without any question being
        // shown.
        if (plan) {
            EXPECT_EQ(handOvers[0].grid->LayerOfInterest, std::optional<std::int16_t>(1));
        }
    }
}

// A non-empty folder named TORVI_PX.EVA takes the grid file's place, so the write fails. The
// message names the file, no grid is handed over and the stopped X-Y button state follows.
TEST_F(GraphicsWindowSteps, AGridFileThatCannotBeWrittenIsReportedAndNothingStarts) {
    GraphicsWindow& f = open();
    std::filesystem::create_directories(folder() / "TORVI_PX.EVA" / "in-the-way");
    runSection(true, "5");
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_TRUE(boxes().shown[0].text.startsWith("THE GRID FILE TORVI_PX.EVA COULD NOT BE WRITTEN."));
    EXPECT_TRUE(boxes().shown[0].text.contains("TORVI_PX.EVA"));
    EXPECT_EQ(usableButtons(f), kStoppedPlan);
    EXPECT_TRUE(handOvers.empty());
}

// Each language opens its own help file with command 11. The Japanese base uses TORVI1.HLP and
// English uses TORVI2.HLP, and that file must really exist and contain the graphicswindow section.
TEST_F(GraphicsWindowSteps, HelpOpensTheHelpFileOfTheLanguageWithTheGraphicsWindowSection) {
    ScopedScriptedDialogs dialogs;
    for (int base : {kEnglishBase, kJapaneseBase}) {
        // Requests from the previous language are cleared so exactly one request is counted per
        // window.
        dialogs->helpRequests.clear();
        open(base).helpButton()->click();
        ASSERT_EQ(dialogs->helpRequests.size(), 1u);
        EXPECT_EQ(dialogs->helpRequests[0].command, 11u);
        const QString file = dialogs->helpRequests[0].file;
        EXPECT_TRUE(file.endsWith(base == kJapaneseBase ? "TORVI1.HLP" : "TORVI2.HLP"));
        QFile help(file);
        ASSERT_TRUE(help.open(QIODevice::ReadOnly));
        EXPECT_TRUE(help.readAll().contains("id=\"graphicswindow\""));
    }
}

}  // namespace
}  // namespace torvi::graphics
