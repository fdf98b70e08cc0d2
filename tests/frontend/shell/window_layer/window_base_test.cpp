// The window layer: designed controls, screen scaling, windows without Close, message boxes,
// option groups, type-ahead and guarded handlers.
#include "frontend/shell/window_layer/window_base.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/combo_auto_complete.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/design_frame_style.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/window_layer/window_navigation.h"
#include "frontend/shell/windows/initial_setting_text_ids.h"
#include "tests/frontend/shell/shell_test_app.h"

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace torvi {
namespace {

// A small designed window: a frame with an option, a button, a combo box and a label.
class SampleWindow : public DesignedWindow {
public:
    SampleWindow() {
        setDesignClientSize(12150, 9600);  // 810 x 640 pixels
        // Rectangles are {left, top, width, height} in twips; the two options are given
        // choiceFrame as parent, so their place is inside the frame.
        choiceFrame = addControl<QGroupBox>("choiceFrame", {1320, 1320, 6975, 1455});
        yesOption = addControl<QRadioButton>("yesOption", {240, 480, 3135, 375}, choiceFrame);
        noOption = addControl<QRadioButton>("noOption", {3720, 480, 3015, 375}, choiceFrame);
        okButton = addControl<QPushButton>("okButton", {1320, 7080, 1455, 375});
        // A height of 0: the combo box keeps its own height, as the scaling test checks.
        kindCombo = addControl<QComboBox>("kindCombo", {3000, 600, 1500, 0});
        titleLabel = addControl<QLabel>("titleLabel", {600, 360, 8415, 615});
        // An entry with a name but no widget or place; it still counts, making seven controls.
        registerControlWithoutPosition("refreshTimer");
    }
    QGroupBox* choiceFrame;
    QRadioButton* yesOption;
    QRadioButton* noOption;
    QPushButton* okButton;
    QComboBox* kindCombo;
    QLabel* titleLabel;
};

class WindowBaseTest : public ::testing::Test {
protected:
    void SetUp() override { test::testApplication(); }
};

// The registry keeps controls in the order they were added, with the kind of each, and finds them
// by name whatever the case.
TEST_F(WindowBaseTest, RegistryKeepsDesignOrderNamesKindsAndTwips) {
    SampleWindow w;
    ASSERT_EQ(w.controlCount(), 7);
    const std::vector<std::pair<QString, ControlKind>> expected = {
        {"choiceFrame", ControlKind::Frame},      {"yesOption", ControlKind::OptionButton},
        {"noOption", ControlKind::OptionButton},  {"okButton", ControlKind::CommandButton},
        {"kindCombo", ControlKind::ComboBox},     {"titleLabel", ControlKind::Label},
        {"refreshTimer", ControlKind::NoPosition}};
    for (int i = 0; i < w.controlCount(); ++i) {
        EXPECT_EQ(w.controlAt(i).name, expected[size_t(i)].first);
        EXPECT_EQ(w.controlAt(i).kind, expected[size_t(i)].second);
    }
    EXPECT_EQ(w.control<QRadioButton>("YESOPTION"), w.yesOption);  // names compare without case
    EXPECT_EQ(w.yesOption->parentWidget(), w.choiceFrame);
    // {240, 480, 3135, 375} twips divided by 15 give 16, 32, 209 and 25 pixels.
    EXPECT_EQ(w.yesOption->geometry(), QRect(16, 32, 209, 25));  // twips / 15, relative to the frame
    EXPECT_EQ(twipGeometry(*w.okButton), (TwipRect{1320, 7080, 1455, 375}));
    EXPECT_EQ(w.size(), QSize(810, 640));

    // firstFreeName gives the name unchanged while it is free and, once it is taken, the name with
    // the first free number after it (cellEditBox1).
    EXPECT_EQ(w.firstFreeName("cellEditBox"), "cellEditBox");
    auto* edit = w.addControl<QLineEdit>(w.firstFreeName("cellEditBox"), {0, 0, 600, 300}, w.choiceFrame);
    EXPECT_EQ(edit->objectName(), "cellEditBox");
    EXPECT_EQ(w.firstFreeName("cellEditBox"), "cellEditBox1");
    // Deleting the control removes its entry too, bringing the count back to seven.
    EXPECT_TRUE(w.deleteControl("cellEditBox"));
    EXPECT_FALSE(w.hasControl("cellEditBox"));
    EXPECT_EQ(w.controlCount(), 7);

    // Members of a control array are told apart by their index.
    auto* first = w.addArrayControl<QLabel>("markLabel", 0, {0, 0, 300, 300});
    auto* second = w.addArrayControl<QLabel>("markLabel", 1, {300, 0, 300, 300});
    // Array members are found only with their index: control("markLabel") without one is null,
    // although hasControl still knows the name.
    EXPECT_EQ(w.control("markLabel", 0), first);
    EXPECT_EQ(w.control("markLabel", 1), second);
    EXPECT_EQ(w.control("markLabel"), nullptr);
    EXPECT_TRUE(w.hasControl("markLabel"));
}

// A widget made outside addControl joins the window's registry through the ControlSite found from
// any registered child.
TEST_F(WindowBaseTest, ControlsAddedAtRunTimeJoinTheRegistry) {
    SampleWindow w;
    ControlSite* site = ControlSite::siteOf(w.yesOption);
    ASSERT_EQ(site, static_cast<ControlSite*>(&w));
    auto* box = new QLineEdit(w.choiceFrame);
    box->setGeometry(10, 20, 30, 40);
    EXPECT_FALSE(site->addPlacedControl("okButton", box));  // a name that is taken
    ASSERT_TRUE(site->addPlacedControl("cellEditBox1", box));
    EXPECT_EQ(site->findControl("cellEditBox1"), box);
    EXPECT_EQ(w.controlAt(w.controlCount() - 1).name, "cellEditBox1");
    EXPECT_EQ(box->geometry(), QRect(10, 20, 30, 40));  // registered where it stands
    // Registered at its pixel place, it is scaled like the rest: factor 2 takes 10, 20, 30, 40 to
    // 20, 40, 60, 80; false leaves the window itself alone.
    scaleFormControls(2.0f, 2.0f, w, false);
    EXPECT_EQ(box->geometry(), QRect(20, 40, 60, 80));
    site->removeControl("cellEditBox1");
    EXPECT_FALSE(w.hasControl("cellEditBox1"));
    EXPECT_EQ(box->parentWidget(), w.choiceFrame);  // the widget itself is left to its owner
    delete box;
}

// With (false, true) the language base is kEnglishBase and text(kQuit) gives the English caption;
// with (true, false) it gives the Japanese one.
TEST_F(WindowBaseTest, CaptionAndLanguageBase) {
    SampleWindow w;
    w.applyWindowCaption();
    EXPECT_EQ(w.windowTitle(), "- TORVI Ver2.3 -");
    w.computeLanguageBase(false, true);
    EXPECT_EQ(w.languageBase(), kEnglishBase);
    EXPECT_EQ(w.text(initial_setting::text::kQuit), "QUIT");
    w.computeLanguageBase(true, false);
    EXPECT_EQ(w.text(initial_setting::text::kQuit), QString::fromUtf8("終\u3000了"));
}

// At factor 1 nothing moves, even with the window itself included (true).
TEST_F(WindowBaseTest, ScaleFormControlsAtFactorOneChangesNothing) {
    SampleWindow w;
    w.move(30, 45);
    std::vector<QRect> before;
    for (int i = 0; i < w.controlCount(); ++i)
        before.push_back(w.controlAt(i).widget ? w.controlAt(i).widget->geometry() : QRect());
    scaleFormControls(1.0f, 1.0f, w, true);
    for (int i = 0; i < w.controlCount(); ++i) {
        if (w.controlAt(i).widget) {
            EXPECT_EQ(w.controlAt(i).widget->geometry(), before[size_t(i)]) << i;
        }
    }
    EXPECT_EQ(w.pos(), QPoint(30, 45));
    EXPECT_EQ(w.size(), QSize(810, 640));
}

// The 810 x 640 design is scaled to a 1024 x 768 screen: x by 1024 / 810, about 1.264, y by 768 /
// 640 = 1.2; the result also gives the screen in pixels and 15 twips per pixel.
TEST_F(WindowBaseTest, ScaleFormControlsTo1024By768) {
    SampleWindow w;
    w.move(30, 45);
    const int comboHeight = w.kindCombo->height();
    const ScreenScaling f = scaleWindowToScreenSize(w, QSize(1024, 768), 15);
    EXPECT_FLOAT_EQ(f.x, 1024.0f / 810.0f);
    EXPECT_FLOAT_EQ(f.y, 1.2f);
    EXPECT_EQ(f.screenWidthPx, 1024);
    EXPECT_EQ(f.screenHeightPx, 768);
    EXPECT_EQ(f.twipsPerPixelX, 15);
    EXPECT_EQ(f.twipsPerPixelY, 15);

    // Expected pixels: twips times factor over 15, rounded; e.g. okButton's top, 7080 * 1.2 / 15 =
    // 566.4, becomes 566.
    auto scaled = [&](double twips, float factor) { return qRound(twips * factor / 15.0); };
    EXPECT_EQ(w.okButton->geometry(), QRect(scaled(1320, f.x), scaled(7080, f.y), scaled(1455, f.x), scaled(375, f.y)));
    EXPECT_EQ(w.yesOption->geometry(), QRect(scaled(240, f.x), scaled(480, f.y), scaled(3135, f.x), scaled(375, f.y)));
    EXPECT_EQ(w.choiceFrame->geometry().width(), scaled(6975, f.x));
    EXPECT_EQ(w.titleLabel->geometry().height(), scaled(615, f.y));
    // A combo box moves and widens but keeps its height.
    EXPECT_EQ(w.kindCombo->geometry(), QRect(scaled(3000, f.x), scaled(600, f.y), scaled(1500, f.x), comboHeight));
    // The window itself: position and size.
    EXPECT_EQ(w.size(), QSize(1024, 768));
    // The window's place is scaled in pixels: 30 * 1.264 = 37.9 gives 38, 45 * 1.2 = 54.
    EXPECT_EQ(w.pos(), QPoint(qRound(30 * f.x), qRound(45 * f.y)));
}

TEST_F(WindowBaseTest, ScaleFormControlsSkipsGoneControlsAndWindowWhenNotAsked) {
    SampleWindow w;
    delete w.titleLabel;  // a control whose widget is gone keeps its entry and is passed over
    scaleFormControls(2.0f, 2.0f, w, false);
    // okButton's {1320, 7080, 1455, 375} twips are 88, 472, 97, 25 pixels, doubled to 176, 944,
    // 194, 50; the window keeps 810 x 640 because false was passed.
    EXPECT_EQ(w.okButton->geometry(), QRect(176, 944, 194, 50));
    EXPECT_EQ(w.size(), QSize(810, 640));
}

// After removeCloseCommand a close from the window system is ignored and the window stays shown,
// while close() called by the program still hides it.
TEST_F(WindowBaseTest, SpontaneousCloseIsRefusedProgramClosePasses) {
    SampleWindow w;
    removeCloseCommand(w);
    EXPECT_TRUE(isCloseCommandRemoved(w));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    w.show();

    QCloseEvent fromWindowSystem;
    // setSpontaneous marks the event as one from the window system, which is the case
    // removeCloseCommand refuses.
    QSpontaneKeyEvent::setSpontaneous(&fromWindowSystem);
    QApplication::instance()->notify(&w, &fromWindowSystem);
    EXPECT_FALSE(fromWindowSystem.isAccepted());
    EXPECT_TRUE(w.isVisible());

    // Closes made by the program go through.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());

    // A window that keeps its Close item accepts the window system's close.
    SampleWindow other;
    other.show();
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(&other, &e);
    EXPECT_TRUE(e.isAccepted());
}

// endProgram ends the event loop with code 0 while both windows without Close are still loaded,
// one of them hidden.
TEST_F(WindowBaseTest, QuitEndsTheProgramWithWindowsWithoutClose) {
    SampleWindow a;
    SampleWindow b;
    removeCloseCommand(a);
    removeCloseCommand(b);
    a.show();
    b.show();
    b.hide();  // hidden windows stay loaded: the program does not end with the last visible window
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

    QTimer::singleShot(0, [] { endProgram(); });
    // If endProgram failed to end the loop, this exits with 1 after ten seconds, so the test fails
    // on the code instead of hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });  // guard: never hang
    EXPECT_EQ(QApplication::exec(), 0);

    QApplication::closeAllWindows();  // the end of the program closes every window
    EXPECT_FALSE(a.isVisible());
}

// goForward hides the first window and shows the second, goBack shows the first again, and
// enableAndFocus turns a disabled control back on.
TEST_F(WindowBaseTest, MovingBetweenWindowsAndEnabling) {
    SampleWindow first;
    SampleWindow second;
    first.show();
    goForward(first, second);
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    goBack(first);
    EXPECT_TRUE(first.isVisible());

    first.okButton->setEnabled(false);
    enableAndFocus(*first.okButton);
    EXPECT_TRUE(first.okButton->isEnabled());

    // LoadedWindow makes its window on the first get and hands back the same one after it, until
    // unload.
    LoadedWindow<SampleWindow> slot;
    EXPECT_FALSE(slot.isLoaded());
    SampleWindow* loaded = &slot.get();
    EXPECT_EQ(&slot.get(), loaded);
    slot.unload();
    EXPECT_FALSE(slot.isLoaded());
    // Deferred deletions are flushed here, so whatever unload left to deleteLater is gone before
    // the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// clearOptionGroup leaves every option of the frame off while they stay auto-exclusive; in Qt,
// setChecked(false) on the checked button of such a group does nothing.
TEST_F(WindowBaseTest, OptionGroupsCanBeAllOffAndSignalCodeChanges) {
    SampleWindow w;
    int toggles = 0;
    QObject::connect(w.yesOption, &QRadioButton::toggled, [&](bool) { ++toggles; });
    setOptionValue(*w.yesOption, true);
    EXPECT_TRUE(w.yesOption->isChecked());
    setOptionValue(*w.noOption, true);
    EXPECT_FALSE(w.yesOption->isChecked());
    clearOptionGroup(*w.choiceFrame);
    EXPECT_FALSE(w.yesOption->isChecked());
    EXPECT_FALSE(w.noOption->isChecked());
    EXPECT_TRUE(w.noOption->autoExclusive());
    EXPECT_EQ(toggles, 2);  // on, then off when noOption was chosen
    setOptionValue(*w.yesOption, true);
    // Choosing yes again toggles it once more; clearing noOption earlier did not touch yesOption.
    EXPECT_EQ(toggles, 3);
}

// The scripted boxes note each box shown and give the queued answer; reportInputErrorK shows the
// error text as Exclamation and then the analysis-stopped text as Critical, neither of them
// answered by the script, hence two unscripted.
TEST_F(WindowBaseTest, MessageBoxesAndInputErrorReport) {
    ScopedScriptedMessageBoxes boxes;
    boxes->answer(MsgAnswer::No);
    EXPECT_EQ(msgBox(nullptr, "UPDATE INPUT DATA?", MsgStyle::YesNo), MsgAnswer::No);
    EXPECT_EQ(boxes->shown.back().title, "TORVI Ver2.3");

    reportInputErrorK(nullptr, kEnglishBase, data_entry::text::kLayerPropertiesError);
    ASSERT_EQ(boxes->shown.size(), 3u);
    EXPECT_EQ(boxes->shown[1].text, "LAYER PROPERTIES ERROR!");
    EXPECT_EQ(boxes->shown[1].style, MsgStyle::Exclamation);
    EXPECT_EQ(boxes->shown[2].text, "ANALYSIS STOPPED - CHECK INPUT DATA");
    EXPECT_EQ(boxes->shown[2].style, MsgStyle::Critical);
    EXPECT_EQ(boxes->shown[2].title, "TORVI Ver2.3");
    EXPECT_EQ(boxes->unscripted, 2);

    // With a raw text on the Japanese base, the last box shown is the Japanese analysis-stopped
    // text.
    reportInputError(nullptr, kJapaneseBase, "x");
    EXPECT_EQ(boxes->shown.back().text, QString::fromUtf8("解析中止 - 入力ﾃﾞｰﾀを確認して下さい！"));
}

// A zero-delay timer runs once the box's own modal loop has started and presses No; the ten-second
// one rejects any dialog still open, so the test cannot hang.
TEST_F(WindowBaseTest, QtMessageBoxAnswersWithTheButtonPressed) {
    QtMessageBoxes boxes;
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    QTimer::singleShot(10000, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_EQ(boxes.show(nullptr, "OVERWRITE EXISTING FILE?", MsgStyle::YesNo, "TORVI Ver2.3"), MsgAnswer::No);
}

TEST_F(WindowBaseTest, AQuestionIsAnsweredOnlyByItsButtons) {
    // The window system's close request and Esc leave "UPDATE INPUT DATA?" open; No then answers it.
    QtMessageBoxes boxes;
    bool openAfterClose = false, openAfterEsc = false, closeButton = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // A Yes/No box must show no close button in its title bar.
        closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        QCloseEvent fromWindowSystem;
        QSpontaneKeyEvent::setSpontaneous(&fromWindowSystem);
        QApplication::instance()->notify(box, &fromWindowSystem);
        QApplication::processEvents();
        openAfterClose = box->isVisible();
        // Esc goes to the focused widget, or to the box when nothing has the focus.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &esc);
        QApplication::processEvents();
        openAfterEsc = box->isVisible();
        box->button(QMessageBox::No)->click();
    });
    QTimer::singleShot(10000, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_EQ(boxes.show(nullptr, "UPDATE INPUT DATA?", MsgStyle::YesNo, "TORVI Ver2.3"), MsgAnswer::No);
    EXPECT_TRUE(openAfterClose);
    EXPECT_TRUE(openAfterEsc);
    EXPECT_FALSE(closeButton);

    // A box with one button (or OK and Cancel) still closes as before: a close means OK (Cancel).
    const auto notice = makeMessageBox(nullptr, "CHANGE FILENAME!", MsgStyle::Information, "TORVI Ver2.3");
    notice->show();
    QCloseEvent fromWindowSystem;
    QSpontaneKeyEvent::setSpontaneous(&fromWindowSystem);
    QApplication::instance()->notify(notice.get(), &fromWindowSystem);
    EXPECT_TRUE(fromWindowSystem.isAccepted());
}

// Even for a two-letter text the box must be at least as wide as the title in the title-bar font
// plus 100 pixels.
TEST_F(WindowBaseTest, AShortMessageLeavesRoomForTheWholeTitle) {
    for (const char* text : {"OK", "TO", "ANALYSIS UNCOMPLETED"}) {
        const auto box = makeMessageBox(nullptr, QString::fromLatin1(text), MsgStyle::Critical, "TORVI Ver2.3");
        box->show();
        QApplication::processEvents();
        const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance("TORVI Ver2.3");
        EXPECT_GE(box->width(), title + 100) << text;
    }
}

// The first showAndRaise places the window frame within 8 pixels (Manhattan distance) of the
// centre of the available screen area; a later one leaves it where it was moved.
TEST_F(WindowBaseTest, AWindowOpensInTheMiddleOfTheScreenAndKeepsItsPlaceAfterwards) {
    QWidget w;
    w.resize(300, 200);
    showAndRaise(w);
    const QRect area = w.screen()->availableGeometry();
    EXPECT_LE((w.frameGeometry().center() - area.center()).manhattanLength(), 8);
    w.move(area.topLeft() + QPoint(10, 20));
    w.hide();
    showAndRaise(w);
    EXPECT_EQ(w.pos(), area.topLeft() + QPoint(10, 20));
}

// A design colour holds in the active state, while disabled text keeps a colour of the platform's
// own; a background colour holds in the disabled state as well, and the label fills its background
// so that it is painted.
TEST_F(WindowBaseTest, DesignColoursLeaveTheDisabledLookToThePlatform) {
    QPushButton b("DATA OK!");
    setDesignColor(b, QPalette::ButtonText, Qt::black);
    QLabel l("LAYERS");
    setDesignColor(l, QPalette::WindowText, Qt::black);
    setDesignColor(l, QPalette::Window, QColor(255, 192, 128));
    EXPECT_EQ(b.palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_NE(b.palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_NE(l.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::black));
    // A background holds whether the control is enabled or not.
    EXPECT_EQ(l.palette().color(QPalette::Disabled, QPalette::Window), QColor(255, 192, 128));
    EXPECT_TRUE(l.autoFillBackground());
}

// A frame of the designs draws the platform style's frame line and, inside it, its own background as it
// is: beside the same frame in the platform style, only the pixels of the faint grey that style lays
// inside differ, and they are the background.
TEST_F(WindowBaseTest, DesignFramesDrawThePlatformLineAroundTheirOwnBackground) {
    const QColor orange(255, 192, 128);
    // Draws the same frame, with the same font and background, in the design style or the
    // platform's, so the two images can be compared pixel by pixel.
    const auto frameImage = [&](bool designed) {
        QGroupBox frame(QStringLiteral("2. Cross Section"));
        if (designed) frame.setStyle(designFrameStyle());
        frame.setFont(designFont(12, true));
        setDesignColor(frame, QPalette::Window, orange);
        frame.resize(225, 145);
        return frame.grab().toImage();
    };
    const QImage designed = frameImage(true), platform = frameImage(false);
    ASSERT_EQ(designed.size(), platform.size());
    int differing = 0, line = 0;
    for (int y = 0; y < designed.height(); ++y) {
        for (int x = 0; x < designed.width(); ++x) {
            const QColor d(designed.pixel(x, y)), p(platform.pixel(x, y));
            // Counts every pixel of the designed frame that is not the background: the frame line
            // and the title.
            if (d != orange) ++line;
            if (d == p) continue;
            ++differing;
            EXPECT_EQ(d, orange) << x << ", " << y;
            // Where the two differ, the designed pixel is the orange and the platform's is darker
            // in every channel, the grey it lays inside the frame.
            EXPECT_TRUE(p.red() < 255 && p.green() < 192 && p.blue() < 128) << x << ", " << y;
        }
    }
    EXPECT_GT(differing, designed.width() * designed.height() / 2);  // the grey covers the frame's inside
    // A row three quarters down lies below the title, so x = 1 there is the left frame line, which
    // must be the same in both styles.
    const int middle = designed.height() * 3 / 4;
    EXPECT_NE(QColor(designed.pixel(1, middle)), orange) << "the frame line on the left";
    EXPECT_EQ(QColor(designed.pixel(1, middle)), QColor(platform.pixel(1, middle)));
    // Non-background pixels must come close to the frame's whole perimeter, so the line runs
    // around nearly all of it.
    EXPECT_GT(line, 2 * (designed.width() + designed.height()) - 200);
}

// runGuarded catches a ShellError or a std::runtime_error thrown by the handler and shows its
// message in a Critical box, and the handlers after it still run; a handler that throws nothing
// shows no box.
TEST_F(WindowBaseTest, GuardedHandlerReportsAndAbsorbs) {
    ScopedScriptedMessageBoxes boxes;
    bool after = false;
    runGuarded(nullptr, [] { throw ShellError(13, "x", "Permission denied"); });
    runGuarded(nullptr, [] { throw std::runtime_error("settings unreadable"); });
    runGuarded(nullptr, [&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_TRUE(boxes->shown[0].text.contains("Permission denied"));
    EXPECT_TRUE(boxes->shown[1].text.contains("settings unreadable"));
    EXPECT_EQ(boxes->shown[0].style, MsgStyle::Critical);
}

// comboAutoComplete takes the key by reference and sets it to 0 when it uses it: after E, P and S
// it selects item 0 and marks the untyped tail, so "x" is selected from position 3, and the index
// changes only once.
TEST_F(WindowBaseTest, ComboAutoCompleteTypesAhead) {
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"EPSx", "EPSz"});
    combo.setCurrentIndex(-1);
    combo.setEditText("");
    int selections = 0;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&](int) { ++selections; });

    for (QChar typed : {QChar('E'), QChar('P'), QChar('S')}) {
        int key = typed.unicode();
        comboAutoComplete(combo, key, kCompareText);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(combo.currentIndex(), 0);
        EXPECT_EQ(combo.currentText(), "EPSx");
    }
    EXPECT_EQ(combo.lineEdit()->selectionStart(), 3);
    EXPECT_EQ(combo.lineEdit()->selectedText(), "x");
    EXPECT_EQ(selections, 1);

    int blank = ' ';
    comboAutoComplete(combo, blank, kCompareText);
    EXPECT_EQ(blank, ' ');  // control keys and the blank go through

    int z = 'z';
    comboAutoComplete(combo, z, kCompareText);  // replaces the selected "x"
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.currentText(), "EPSz");

    combo.lineEdit()->setSelection(0, 4);
    int q = 'q';
    comboAutoComplete(combo, q, kCompareText);  // no item matches: the text becomes the candidate
    EXPECT_EQ(combo.currentText(), "q");

    combo.lineEdit()->setSelection(0, 1);
    int lower = 'e';
    comboAutoComplete(combo, lower, kCompareBinary);  // exact comparison: "e" matches nothing
    EXPECT_EQ(combo.currentText(), "e");
    // Case-insensitive comparison matches the lower-case e to EPSx again.
    combo.lineEdit()->setSelection(0, 1);
    lower = 'e';
    comboAutoComplete(combo, lower, kCompareText);
    EXPECT_EQ(combo.currentIndex(), 0);
}

// A beginning as a Latin keyboard types it: the characters of the item it covers, or none.
TEST(typedBeginning, GreekAndFullWidthLettersAreTypedByTheirSpelling) {
    // typedBeginning gives how many characters of the item the candidate covers, or none: the
    // Greek ε is typed as e, ep or eps and covers one, a full-width letter as its plain letter, so
    // "epsx" covers both characters of εｘ, while a blank, a skipped letter or one too many match
    // nothing.
    const QString epsX = QString::fromUtf8("εｘ"), epsZ = QString::fromUtf8("εz");
    const struct {
        QString item;
        const char* candidate;
        std::optional<int> covered;
    } cases[] = {
        {epsX, "e", 1},
        {epsX, "ep", 1},
        {epsX, "eps", 1},
        {epsX, "E", 1},
        {epsX, "epsx", 2},
        {epsX, "ε", 1},
        {epsX, "εp", 1},
        {epsX, "εps", 1},
        {epsX, "εx", 2},
        {epsX, "εｘ", 2},
        {epsX, "ez", std::nullopt},
        {epsZ, "εz", 2},
        {epsZ, "eps z", std::nullopt},
        {epsX, "x", std::nullopt},
        {epsX, "es", std::nullopt},
        {epsX, "epsxx", std::nullopt},
        {epsX, "εe", std::nullopt},
        {"EPSx", "eps", 3},
        {"EPSx", "EPSx", 4},
        {"EPSx", "ε", 3},
        {"EPSx", "ｅ", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typedBeginning(c.item, QString::fromUtf8(c.candidate), Qt::CaseInsensitive), c.covered)
            << c.item.toStdString() << " / " << c.candidate;
    }
    // Compared by case, a capital E no longer matches the lower-case spelling of ε.
    EXPECT_EQ(typedBeginning(epsX, "E", Qt::CaseSensitive), std::nullopt);
}

// Checks which installed fonts the design font, a requested sans family and the requested
// fixed-pitch Japanese family resolve to on this machine.
TEST_F(WindowBaseTest, DesignFontResolvesToInstalledGothic) {
    const QFontInfo info(designFont(9));
    EXPECT_TRUE(info.family().contains("IPA", Qt::CaseInsensitive)) << info.family().toStdString();
    const QFontInfo arial(QFont("Arial", 10));
    EXPECT_TRUE(arial.family().contains("Liberation", Qt::CaseInsensitive)) << arial.family().toStdString();
    // The fixed-pitch Gothic of the result tables: one whose full stop and comma differ at 10 points.
    QFont fixed(QString::fromUtf8("ＭＳ ゴシック"));
    fixed.setPointSize(10);
    EXPECT_EQ(QFontInfo(fixed).family(), "VL Gothic");
    // Every half-width character takes one column and a Japanese one two, as the reports count bytes.
    const QFontMetricsF metrics(fixed);
    // In the fixed font each half-width mark is as wide as a digit, and a Japanese character is
    // twice that width.
    for (const char* c : {".", ",", " ", "W", "-", "E"})
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance("0")) << c;
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("層")), 2 * metrics.horizontalAdvance("0"));
    // The full stop stays on the baseline, the comma reaches below it.
    const auto inkBelowBaseline = [&](const QString& mark) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(fixed);
        painter.setPen(Qt::black);
        const int baseline = 20;
        painter.drawText(QPointF(10, baseline), mark);
        painter.end();
        int ink = 0;
        for (int y = baseline + 1; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    EXPECT_EQ(inkBelowBaseline("."), 0);
    EXPECT_GT(inkBelowBaseline(","), 0);
}

}  // namespace
}  // namespace torvi
