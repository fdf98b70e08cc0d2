// The display half of the graphics window on screen (offscreen), with a stand-in grid solver whose
// EPSx is X / 1000 + Y / 100000 and EPSz -Z / 1000: the picture after a run, the read-out on a click,
// the display items and their rule, the contour setting, the colour-scale limit boxes, RE-DRAW and its
// outcomes, a drawing or re-read that fails, SAVE PICTURE, CLEAR FORM and QUIT.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <new>
#include <optional>
#include <tuple>

#include "frontend/graphics/contour/contour_plot.h"
#include "frontend/graphics/contour/number_formats.h"
#include "frontend/graphics/display/picture_file.h"
#include "frontend/graphics/display/readout_mark.h"
#include "graphics_window_test_support.h"

namespace torvi::graphics {
namespace {

using namespace run_test_support;

// Buttons (see usableButtons()): START X-Y, START X-Z, PREVIOUS, HELP, >>, SAVE PICTURE, CLEAR FORM, QUIT, RE-DRAW.
constexpr const char* kDrawn = "001101110";
constexpr const char* kCleared = "001100010";

std::string tickedItems(const GraphicsWindow& f) {
    std::string s;
    for (const QCheckBox* c : f.displayItemBoxes()) s += c->isChecked() ? '1' : '0';
    return s;
}

int countPixels(const QImage& image, QRgb colour, QRect within) {
    int n = 0;
    within = within.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    }
    return n;
}

const QRgb kMark = qRgb(250, 250, 250);

// The window's loaded grid drawn at once, with its display items, limits and count (or the count given, or
// without the contour lines when lines is false), into a picture of the same size.
QImage renderedAgain(const GraphicsWindow& f, std::optional<int> count = std::nullopt, bool lines = true) {
    PictureBox picture(f.picture().width(), f.picture().height());
    ContourPlotRequest request;
    const auto ticked = [&](int i) { return f.displayItemBoxes()[static_cast<std::size_t>(i)]->isChecked(); };
    request.items = {ticked(0), ticked(1) && lines, ticked(2), ticked(3), ticked(4)};
    request.scaleMin = f.scaleLimits().ScaleMin;
    request.scaleMax = f.scaleLimits().ScaleMax;
    request.contourLineCount = count.value_or(f.state().ContourLineCount);
    request.title = f.loadedGrid().title();
    renderContourPlot(picture, *f.loadedGrid().plot(), request);
    return picture.image();
}

class GraphicsWindowDisplayTest : public GraphicsWindowTest {
protected:
    void SetUp() override {
        GraphicsWindowTest::SetUp();
        ownDisplay = true;
    }
    // A plan section at Z = 5 (X and Y from -35 to 35), drawn.
    GraphicsWindow& drawnPlan(int component = 0) {
        GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKgf);
        runSection(true, "5", component);
        EXPECT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
        return f;
    }
    // A mouse press on the picture at user coordinates, as the platform delivers it.
    void press(GraphicsWindow& f, double x, double y, Qt::MouseButton button, Qt::MouseButtons held = {}) {
        const QPointF at(std::floor(f.pictureBox().deviceX(x)), std::floor(f.pictureBox().deviceY(y)));
        QMouseEvent event(QEvent::MouseButtonPress, at, f.pictureSurface()->mapToGlobal(at), button, button | held,
                          Qt::NoModifier);
        QApplication::sendEvent(f.pictureSurface(), &event);
    }
    void typeKeys(QLineEdit& box, const QString& keys) {
        box.setFocus(Qt::OtherFocusReason);
        for (QChar c : keys) torvi::test::typeChar(c, &box);
    }
    void pressEnter(QWidget& w) { torvi::test::pressKey(Qt::Key_Return, QStringLiteral("\r"), &w); }
    std::string csvHeader() { return crlfLines(readBytes("TORVI_PX.CSV")).at(1); }
};

TEST_F(GraphicsWindowDisplayTest, ARunDrawsThePictureAndShowsItsRangesAndLimits) {
    GraphicsWindow& f = drawnPlan();
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_TRUE(f.loadedGrid().isLoaded());
    EXPECT_EQ(f.loadedGrid().conversion().kind, SectionKind::Plan);
    EXPECT_EQ(f.loadedGrid().conversion().component, OutputComponentId::EpsX);
    EXPECT_EQ(f.horizontalMinimumLabel()->text(), "-35.00");
    EXPECT_EQ(f.horizontalMaximumLabel()->text(), "35.00");
    EXPECT_EQ(f.verticalMinimumLabel()->text(), "-35.00");
    EXPECT_EQ(f.verticalMaximumLabel()->text(), "35.00");
    // EPSx from -0.035 - 0.00035 to 0.035 + 0.00035, to three significant digits.
    EXPECT_EQ(f.minimumBox()->text(), "-3.54E-02");
    EXPECT_EQ(f.maximumBox()->text(), "3.54E-02");
    EXPECT_DOUBLE_EQ(f.scaleLimits().ScaleMin, -0.0354);
    EXPECT_DOUBLE_EQ(f.scaleLimits().LoadedScaleMin, -0.0354);
    EXPECT_DOUBLE_EQ(f.scaleLimits().LoadedScaleMax, 0.0354);
    for (QCheckBox* c : f.displayItemBoxes()) EXPECT_TRUE(c->isEnabled());
    EXPECT_TRUE(f.minimumBox()->isEnabled() && f.maximumBox()->isEnabled());
    // The fill: blue at the left edge, red at the right (EPSx grows with X), inside the frame.
    const QImage& image = f.picture();
    const int left = static_cast<int>(f.pictureBox().deviceX(-34));
    const int right = static_cast<int>(f.pictureBox().deviceX(34));
    const int middle = static_cast<int>(f.pictureBox().deviceY(0));
    const QColor blueEnd = image.pixelColor(left, middle);
    const QColor redEnd = image.pixelColor(right, middle);
    EXPECT_TRUE(blueEnd.red() == 0 && blueEnd.green() < 40 && blueEnd.blue() == 255) << blueEnd.name().toStdString();
    EXPECT_TRUE(redEnd.red() == 255 && redEnd.green() < 40 && redEnd.blue() == 0) << redEnd.name().toStdString();
    EXPECT_EQ(f.pictureSurface()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), image)
        << "the widget shows the image";
}

TEST_F(GraphicsWindowDisplayTest, ALeftClickMarksThePointAndWritesTheBilinearValue) {
    GraphicsWindow& f = drawnPlan();
    const QImage before = f.picture();
    PictureBox expected = f.pictureBox();
    press(f, 12.3, -20.7, Qt::LeftButton);
    const QImage& after = f.picture();
    ASSERT_NE(after, before);
    const QPoint at(static_cast<int>(f.pictureBox().deviceX(12.3)), static_cast<int>(f.pictureBox().deviceY(-20.7)));
    // The "+" on the point, the value below it, all in (250, 250, 250); nothing of it above the "+".
    EXPECT_GT(countPixels(after, kMark, QRect(at.x() - 6, at.y() - 8, 13, 16)), 3);
    EXPECT_GT(countPixels(after, kMark, QRect(at.x() - 30, at.y() + 6, 61, 14)), 10);
    EXPECT_EQ(countPixels(after, kMark, QRect(at.x() - 40, at.y() - 40, 81, 25)), 0);

    // The value is bilinear in the plotted cell, here exactly the stand-in's plane X / 1000 + Y / 100000
    // at the centre of the pressed pixel: the mark is the one of that value, and of no other.
    const double x = f.pictureBox().userX(at.x() + 0.5);
    const double y = f.pictureBox().userY(at.y() + 0.5);
    const double plane = x / 1000 + y / 100000;
    ASSERT_EQ(readoutText(plane), "1.2E-2");
    PictureBox other = expected;
    drawReadoutMark(expected, x, y, plane);
    EXPECT_EQ(expected.image(), after);
    drawReadoutMark(other, x, y, 0.013);
    EXPECT_NE(other.image(), after);

    // Marks stay and accumulate until the next drawing.
    const QImage one = f.picture();
    press(f, -20.0 + 0.37, 10.0 + 0.41, Qt::LeftButton);
    EXPECT_NE(f.picture(), one);
    EXPECT_GT(countPixels(f.picture(), kMark, QRect(at.x() - 6, at.y() - 8, 13, 16)), 3);
    f.displayItemBoxes()[1]->click();
    f.redrawButton()->click();
    EXPECT_EQ(countPixels(f.picture(), kMark, f.picture().rect()), 0);
}

TEST_F(GraphicsWindowDisplayTest, PressesThatShowNothingLeaveThePictureByteIdentical) {
    GraphicsWindow& f = drawnPlan();
    const QImage before = f.picture();
    const PlotGrid& g = *f.loadedGrid().plot();
    press(f, 12.3, -20.7, Qt::RightButton);
    press(f, 12.3, -20.7, Qt::LeftButton, Qt::RightButton);  // both buttons
    press(f, 12.3, -20.7, Qt::MiddleButton);
    press(f, -40.0, 0.3, Qt::LeftButton);       // left of the plot area
    press(f, 0.3, 37.0, Qt::LeftButton);        // above it
    f.pictureMouseDown(1, g.columnX(11), 0.3);  // on a plotted grid line
    f.pictureMouseDown(1, 0.3, g.rowY(7));
    f.pictureMouseDown(1, g.PlotXMin, 0.3);           // on the frame
    f.pictureMouseDown(1, g.columnX(11), g.rowY(7));  // on a node
    EXPECT_EQ(f.picture(), before);
    f.clearFormButton()->click();  // CLEAR FORM
    const QImage cleared = f.picture();
    press(f, 12.3, -20.7, Qt::LeftButton);
    EXPECT_EQ(f.picture(), cleared);
}

TEST_F(GraphicsWindowDisplayTest, TheDisplayItemRuleShowsItsNoticeOncePerClick) {
    GraphicsWindow& f = drawnPlan();
    const QString notice = "ANALYTICAL RESULTS (ON) -> ANALYTICAL POINTS (ON) AND LEGEND (OFF)";
    struct Step {
        const char* what;
        int item;
        int notices;
        const char* ticks;
        bool redraw, toggle;
    };
    const Step steps[] = {
        {"results on with legend on and points off", 4, 1, "10011", true, false},
        {"legend on while results are on: undone", 2, 1, "10011", true, false},
        {"points off while results are on: undone", 3, 1, "10011", true, false},
        {"results off", 4, 0, "10010", true, false},
        {"results on with legend off and points on", 4, 0, "10011", true, false},
        {"results off", 4, 0, "10010", true, false},
        {"points off: only the colour fill", 3, 0, "10000", false, false},
        {"contour lines on", 1, 0, "11000", true, true},
        {"contour lines off", 1, 0, "10000", false, false},
    };
    for (const Step& s : steps) {
        boxes().shown.clear();
        f.displayItemBoxes()[static_cast<std::size_t>(s.item)]->click();
        ASSERT_EQ(static_cast<int>(boxes().shown.size()), s.notices) << s.what;
        if (s.notices) {
            EXPECT_EQ(boxes().shown[0].text, notice);
            EXPECT_EQ(boxes().shown[0].style, MsgStyle::Ok + MsgStyle::Exclamation);
            EXPECT_EQ(boxes().shown[0].title, "TORVI Ver2.3");
        }
        EXPECT_EQ(tickedItems(f), s.ticks) << s.what;
        EXPECT_EQ(f.redrawButton()->isEnabled(), s.redraw) << s.what;
        EXPECT_EQ(f.contourSettingButton()->isEnabled(), s.toggle) << s.what;
    }
}

TEST_F(GraphicsWindowDisplayTest, ContourCountTextsAndTheFrameToggle) {
    GraphicsWindow& f = drawnPlan();
    f.displayItemBoxes()[1]->click();  // contour lines: >> usable
    f.contourSettingButton()->click();
    EXPECT_TRUE(f.contourSettingFrame()->isVisible());
    EXPECT_EQ(f.contourSettingButton()->text(), "<<");
    EXPECT_TRUE(f.state().ContourFrameOpen);
    EXPECT_FALSE(f.redrawButton()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.contourCountBox());

    // While the frame is open the box takes any count; one beyond 16 bits is brought to the nearest the
    // count holds, and the box shows it.
    const std::tuple<const char*, int, const char*> counts[] = {
        {"2.5", 2, "2.5"}, {"3.5", 4, "3.5"},       {"1e2", 100, "1e2"},       {"1D2", 100, "1D2"},
        {"", 0, ""},       {"a", 0, "a"},           {" 12abc", 12, " 12abc"},  {"250", 250, "250"},
        {"20", 20, "20"},  {"1e9", 32767, "32767"}, {"99999", 32767, "32767"}, {"-1e9", -32768, "-32768"}};
    for (auto [text, count, shown] : counts) {
        f.contourCountBox()->setText(QString::fromUtf8(text));
        EXPECT_EQ(f.state().ContourLineCount, count) << text;
        EXPECT_EQ(f.contourCountBox()->text(), shown) << text;
    }
    // Closing raises a count below 5 to 5, and the box shows it; no upper bound is applied.
    const std::pair<const char*, const char*> closed[] = {
        {"4", "5"},     {"3", "5"},     {"", "5"},          {"junk", "5"},    {"5", "5"},  {"200", "200"},
        {"201", "201"}, {"250", "250"}, {"99999", "32767"}, {"1e9", "32767"}, {"20", "20"}};
    for (auto [typed, shown] : closed) {
        if (!f.contourSettingFrame()->isVisible()) f.contourSettingButton()->click();
        f.contourCountBox()->setText(QString::fromUtf8(typed));
        f.contourSettingButton()->click();
        EXPECT_FALSE(f.contourSettingFrame()->isVisible());
        EXPECT_EQ(f.contourSettingButton()->text(), ">>");
        EXPECT_EQ(f.contourCountBox()->text(), shown) << typed;
        EXPECT_EQ(f.state().ContourLineCount, f.contourCountBox()->text().toInt()) << typed;
        EXPECT_TRUE(f.redrawButton()->isEnabled());
    }

    // Enter in the count box closes the frame and focuses RE-DRAW even while >> is disabled.
    f.contourSettingButton()->click();
    f.displayItemBoxes()[1]->click();  // contour lines off: >> disabled, the frame stays open
    ASSERT_FALSE(f.contourSettingButton()->isEnabled());
    ASSERT_TRUE(f.contourSettingFrame()->isVisible());
    f.contourCountBox()->setFocus(Qt::OtherFocusReason);
    f.contourCountBox()->setText("-2");
    pressEnter(*f.contourCountBox());
    EXPECT_FALSE(f.contourSettingFrame()->isVisible());
    EXPECT_EQ(f.contourCountBox()->text(), "5");
    EXPECT_TRUE(f.redrawButton()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.redrawButton());
}

// A count above 200 is drawn as it stands, also by RE-DRAW with the frame still open.
TEST_F(GraphicsWindowDisplayTest, ACountAboveTwoHundredIsDrawnAsItStands) {
    GraphicsWindow& f = drawnPlan();
    f.displayItemBoxes()[0]->click();  // the lines in their levels' colours
    f.displayItemBoxes()[1]->click();
    f.contourSettingButton()->click();
    f.contourCountBox()->setText("200");
    f.contourSettingButton()->click();
    f.redrawButton()->click();
    const QImage twoHundred = f.picture();

    f.displayItemBoxes()[1]->click();  // the display-item rule offers >> again after the drawing
    f.displayItemBoxes()[1]->click();
    f.contourSettingButton()->click();  // open, and left open
    f.contourCountBox()->setText("250");
    f.minimumBox()->setText(f.minimumBox()->text() + " ");  // a limit change offers RE-DRAW
    ASSERT_TRUE(f.redrawButton()->isEnabled());
    f.redrawButton()->click();
    EXPECT_TRUE(f.contourSettingFrame()->isVisible());
    EXPECT_EQ(f.contourCountBox()->text(), "250");
    EXPECT_EQ(f.state().ContourLineCount, 250);
    EXPECT_NE(f.picture(), twoHundred);
    const QImage twoHundredFifty = f.picture();
    EXPECT_EQ(renderedAgain(f), twoHundredFifty) << "the levels of the count, as the plot draws them";
    EXPECT_TRUE(boxes().shown.empty());
}

// With the contour setting open, RE-DRAW (offered by a change of a limit or of a display item) draws the
// count as it stands and leaves its box as typed: 2 to 4 levels, no line for 1, 0 or a negative count.
// Closing the setting raises a count below 5 to 5.
TEST_F(GraphicsWindowDisplayTest, WithTheSettingOpenRedrawDrawsTheCountAsTyped) {
    GraphicsWindow& f = drawnPlan();
    f.displayItemBoxes()[0]->click();  // the lines in their levels' colours
    f.displayItemBoxes()[1]->click();
    f.contourSettingButton()->click();  // open, and left open
    const QImage noLines = renderedAgain(f, std::nullopt, false);
    const QImage fiveLevels = renderedAgain(f, 5);
    ASSERT_NE(fiveLevels, noLines);

    const struct {
        const char* typed;
        int count;
        bool offeredByLimit;  // RE-DRAW offered by a limit change, else by a display item
    } cases[] = {{"4", 4, true}, {"2", 2, false}, {"1", 1, true}, {"0", 0, false}, {"-3", -3, true}};
    for (const auto& c : cases) {
        f.contourCountBox()->setText(QString::fromUtf8(c.typed));
        if (c.offeredByLimit) {
            f.maximumBox()->setText(f.maximumBox()->text() + " ");  // the same limit, typed again
        } else {
            f.displayItemBoxes()[3]->click();  // ANALYTICAL POINTS ticked and unticked again
            f.displayItemBoxes()[3]->click();
        }
        ASSERT_TRUE(f.redrawButton()->isEnabled()) << c.typed;
        f.redrawButton()->click();
        EXPECT_TRUE(f.contourSettingFrame()->isVisible()) << c.typed;
        EXPECT_EQ(f.contourCountBox()->text(), c.typed);
        EXPECT_EQ(f.state().ContourLineCount, c.count);
        if (c.count >= 2) {
            EXPECT_EQ(f.picture(), renderedAgain(f, c.count)) << c.typed << ": the levels of the count";
            EXPECT_NE(f.picture(), fiveLevels) << c.typed;
        } else {
            EXPECT_EQ(f.picture(), noLines) << c.typed << ": no line";
        }
        EXPECT_EQ(usableButtons(f), kDrawn) << c.typed;
    }

    // Closed (Enter in the box, >> being withdrawn by the drawing), the count below 5 becomes 5, and RE-DRAW
    // draws five levels.
    f.contourCountBox()->setFocus(Qt::OtherFocusReason);
    pressEnter(*f.contourCountBox());
    EXPECT_FALSE(f.contourSettingFrame()->isVisible());
    EXPECT_EQ(f.contourCountBox()->text(), "5");
    EXPECT_EQ(f.state().ContourLineCount, 5);
    f.redrawButton()->click();
    EXPECT_EQ(f.picture(), fiveLevels);
    EXPECT_TRUE(boxes().shown.empty());
}

// A drawing that takes long (thousands of levels) keeps the window alive as a run does: past its first
// moment the busy notice is shown, the event loop turns (a timer fires, the surface still shows the
// picture before), and a click made meanwhile is dropped, not kept for later. The picture is the one
// drawn at once.
TEST_F(GraphicsWindowDisplayTest, ALongDrawingShowsTheBusyNoticeTurnsTheEventLoopAndDropsInput) {
    GraphicsWindow& f = drawnPlan();
    f.displayItemBoxes()[0]->click();  // the lines in their levels' colours
    f.displayItemBoxes()[1]->click();
    f.contourSettingButton()->click();
    f.contourCountBox()->setText("2000");
    f.contourSettingButton()->click();
    const QImage before = f.picture().convertToFormat(QImage::Format_RGB32);
    f.liveDrawingMoment = std::chrono::milliseconds(0);

    bool timerRan = false, noticeShown = false;
    QImage shownMeanwhile;
    QTimer::singleShot(0, &f, [&] {
        timerRan = true;
        noticeShown = f.busyNotice()->isVisible();
        shownMeanwhile = f.pictureSurface()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    });
    const QPointF at(std::floor(f.pictureBox().deviceX(12.3)), std::floor(f.pictureBox().deviceY(-20.7)));
    QCoreApplication::postEvent(f.pictureSurface(),
                                new QMouseEvent(QEvent::MouseButtonPress, at, f.pictureSurface()->mapToGlobal(at),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    f.redrawButton()->click();
    QApplication::processEvents();

    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(shownMeanwhile, before);
    EXPECT_FALSE(f.busyNotice()->isVisible());
    EXPECT_EQ(f.state().ContourLineCount, 2000);
    EXPECT_EQ(f.picture(), renderedAgain(f)) << "no read-out mark, and the picture of drawing it at once";
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_TRUE(boxes().shown.empty());
}

TEST_F(GraphicsWindowDisplayTest, LimitBoxesTakeOnlyNumberKeysAndEnterRoundsTheLimit) {
    GraphicsWindow& f = drawnPlan();
    f.minimumBox()->clear();
    typeKeys(*f.minimumBox(), "a,/*xF(1.5E-3d+ -");
    EXPECT_EQ(f.minimumBox()->text(), "1.5E-3d+ -");
    torvi::test::pressKey(Qt::Key_Tab, QStringLiteral("\t"), f.minimumBox());
    torvi::test::pressKey(Qt::Key_Escape, QStringLiteral("\x1b"), f.minimumBox());
    EXPECT_EQ(f.minimumBox()->text(), "1.5E-3d+ -");
    // Backspace and Delete still edit.
    f.minimumBox()->end(false);
    torvi::test::pressKey(Qt::Key_Backspace, QStringLiteral("\b"), f.minimumBox());
    EXPECT_EQ(f.minimumBox()->text(), "1.5E-3d+ ");
    f.minimumBox()->home(false);
    torvi::test::pressKey(Qt::Key_Delete, QStringLiteral("\x7f"), f.minimumBox());
    EXPECT_EQ(f.minimumBox()->text(), ".5E-3d+ ");

    f.minimumBox()->clear();
    typeKeys(*f.minimumBox(), "0.000125");
    EXPECT_DOUBLE_EQ(f.scaleLimits().ScaleMin, 0.000125);
    EXPECT_TRUE(f.redrawButton()->isEnabled());
    pressEnter(*f.minimumBox());
    EXPECT_EQ(f.minimumBox()->text(), "1.25E-04");
    EXPECT_DOUBLE_EQ(f.scaleLimits().ScaleMin, 0.000125);
    f.maximumBox()->clear();
    typeKeys(*f.maximumBox(), "-300");
    pressEnter(*f.maximumBox());
    EXPECT_EQ(f.maximumBox()->text(), "-3.00E+02");
    EXPECT_DOUBLE_EQ(f.scaleLimits().ScaleMax, -300);
}

TEST_F(GraphicsWindowDisplayTest, RedrawResetsTheMinimumDrawsOrRereads) {
    GraphicsWindow& f = drawnPlan();
    const QString loadedMin = f.minimumBox()->text();
    const QString loadedMax = f.maximumBox()->text();
    const QImage drawn = f.picture();

    // MAX. VALUE below MIN. VALUE (an empty box counts as 0 here): no message, nothing drawn or read,
    // MIN. VALUE shows the loaded minimum again, MAX. VALUE keeps what was typed, RE-DRAW is withdrawn and
    // the rest of the window stays usable.
    std::filesystem::remove(folder() / "TORVI_PX.CSV");
    const std::pair<const char*, const char*> reset[] = {{"1E-2", "-1E-2"}, {" ", "-1"}, {"", "-1"}, {"1E-2", ""}};
    for (auto [minimum, maximum] : reset) {
        f.minimumBox()->setText(minimum);
        f.maximumBox()->setText(maximum);
        ASSERT_TRUE(f.redrawButton()->isEnabled());
        f.redrawButton()->click();
        EXPECT_TRUE(boxes().shown.empty()) << minimum << " " << maximum;
        EXPECT_EQ(f.minimumBox()->text(), loadedMin) << minimum << " " << maximum;
        EXPECT_EQ(f.maximumBox()->text(), maximum);
        EXPECT_DOUBLE_EQ(f.scaleLimits().ScaleMin, f.scaleLimits().LoadedScaleMin);
        EXPECT_EQ(f.picture(), drawn);
        EXPECT_EQ(usableButtons(f), kDrawn) << "RE-DRAW waits for a change";
        EXPECT_TRUE(f.minimumBox()->isEnabled() && f.maximumBox()->isEnabled());
        for (const QCheckBox* item : f.displayItemBoxes()) EXPECT_TRUE(item->isEnabled());
    }
    EXPECT_FALSE(exists("TORVI_PX.CSV"));

    // A box holding a blank is drawn, as 0.
    f.minimumBox()->setText(" ");
    f.maximumBox()->setText("2E-2");
    f.redrawButton()->click();
    EXPECT_EQ(f.scaleLimits().ScaleMin, 0.0);
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
    EXPECT_EQ(f.minimumBox()->text(), " ");
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_NE(f.picture(), drawn);

    // An empty box: the results are read again and drawn with the loaded range in both boxes.
    f.maximumBox()->clear();
    f.redrawButton()->click();
    EXPECT_TRUE(exists("TORVI_PX.CSV"));
    EXPECT_EQ(f.minimumBox()->text(), loadedMin);
    EXPECT_EQ(f.maximumBox()->text(), loadedMax);
    EXPECT_EQ(f.picture(), drawn);
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_TRUE(boxes().shown.empty());
}

// Equal limits are drawn: the colour scale has one value, blue, and every other value is black; the contour
// lines are that many equal levels, blue where the field crosses the value.
TEST_F(GraphicsWindowDisplayTest, EqualLimitsAreDrawn) {
    GraphicsWindow& f = drawnPlan();
    const QRect whole = f.picture().rect();
    const QRgb green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
    ASSERT_GT(countPixels(f.picture(), green, whole), 100);
    f.minimumBox()->setText("1E-2");
    f.maximumBox()->setText("1E-2");
    f.redrawButton()->click();
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_EQ(countPixels(f.picture(), green, whole), 0);
    const int legendOnly = countPixels(f.picture(), blue, whole);
    EXPECT_GT(legendOnly, 100) << "the legend bar";

    // Lines without the fill: the 20 levels all at 1E-2, where EPSx = X / 1000 + Y / 100000 crosses it.
    f.displayItemBoxes()[0]->click();
    f.displayItemBoxes()[1]->click();
    f.redrawButton()->click();
    EXPECT_GT(countPixels(f.picture(), blue, whole), legendOnly + 20);
    // Limits outside the field: the same levels cross nothing.
    f.minimumBox()->setText("1");
    f.maximumBox()->setText("1");
    f.redrawButton()->click();
    EXPECT_EQ(countPixels(f.picture(), blue, whole), legendOnly);
    EXPECT_TRUE(boxes().shown.empty());
}

TEST_F(GraphicsWindowDisplayTest, AfterARedrawOfAVerticalSectionItsStartAndTheToggleStayDisabled) {
    GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKgf);
    ownDisplay = true;
    runSection(false, "0");
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    EXPECT_EQ(f.loadedGrid().conversion().kind, SectionKind::Vertical);
    EXPECT_EQ(f.verticalMinimumLabel()->text(), "0.00");  // depth downwards from the surface
    f.displayItemBoxes()[1]->click();
    ASSERT_TRUE(f.contourSettingButton()->isEnabled());
    ASSERT_TRUE(f.redrawButton()->isEnabled());
    f.redrawButton()->click();
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_FALSE(f.verticalStartButton()->isEnabled());
    EXPECT_FALSE(f.contourSettingButton()->isEnabled());
}

TEST_F(GraphicsWindowDisplayTest, ClearFormLeavesTheStateOfNoComponentChosen) {
    GraphicsWindow& f = drawnPlan();
    f.displayItemBoxes()[1]->click();
    f.contourSettingButton()->click();  // the contour setting open
    f.contourCountBox()->setText("33");
    f.displayItemBoxes()[4]->click();
    f.clearFormButton()->click();
    EXPECT_EQ(usableButtons(f), kCleared);
    EXPECT_TRUE(f.contourSettingFrame()->isVisible()) << "the contour setting stays as it was";
    EXPECT_EQ(f.contourSettingButton()->text(), "<<");
    EXPECT_EQ(f.componentList()->currentText(), "");
    for (QRadioButton* o : {f.planSectionOption(), f.verticalSectionOption(), f.crossSectionOption()}) {
        EXPECT_FALSE(o->isEnabled());
        EXPECT_FALSE(o->isChecked());
    }
    for (QWidget* hidden :
         std::vector<QWidget*>{f.depthBox(), f.depthCaption(), f.verticalSketch(), f.planSketch(), f.crossSketch(),
                               f.horizontalAxisHeading(), f.verticalAxisHeading(), f.valueHeading()}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    EXPECT_TRUE(f.planStartButton()->isVisible());
    for (QLabel* l :
         {f.horizontalMinimumLabel(), f.horizontalMaximumLabel(), f.verticalMinimumLabel(), f.verticalMaximumLabel()}) {
        EXPECT_TRUE(l->text().isEmpty());
    }
    EXPECT_TRUE(f.minimumBox()->text().isEmpty() && f.maximumBox()->text().isEmpty());
    EXPECT_FALSE(f.minimumBox()->isEnabled() || f.maximumBox()->isEnabled());
    EXPECT_EQ(f.scaleLimits().ScaleMin, 0.0);
    EXPECT_EQ(tickedItems(f), "10100");
    for (QCheckBox* c : f.displayItemBoxes()) EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(f.contourCountBox()->text(), "20");
    EXPECT_EQ(f.state().ContourLineCount, 20);
    EXPECT_FALSE(f.loadedGrid().isLoaded());
    EXPECT_EQ(f.picture().pixelColor(100, 100), QColor(Qt::black));
    EXPECT_EQ(boxes().shown.size(), 1u) << "only the display items' notice";
    // The next step is the choice of a component, which offers the sections again.
    chooseComponent(1);
    EXPECT_TRUE(f.planSectionOption()->isEnabled() && f.verticalSectionOption()->isEnabled());
}

TEST_F(GraphicsWindowDisplayTest, SavePictureWritesTheShownImageWithItsMarks) {
    ScopedScriptedDialogs dialogs;
    GraphicsWindow& f = drawnPlan();
    press(f, 12.3, -20.7, Qt::LeftButton);
    writeBytes("plot.bmp", "an earlier file, replaced without a question");
    dialogs->chooseFile(Q(folder() / "plot"));
    f.savePictureButton()->click();
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    const FileDialogRecord& asked = dialogs->fileRequests[0];
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.dialogTitle, "Select Input File");
    EXPECT_FALSE(asked.flags & OpenFlag::OverwritePrompt) << "replaces a file without a question";
    EXPECT_EQ(asked.defaultExt, "bmp");
    EXPECT_EQ(asked.initialDir, Q(folder()));
    EXPECT_TRUE(asked.filter.startsWith("BITMAP FILE(*.bmp)"));
    EXPECT_TRUE(boxes().shown.empty());
    const QImage saved(Q(folder() / "plot.bmp"), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), f.picture());
    EXPECT_GT(countPixels(saved, kMark, saved.rect()), 10);

    // Cancel: no file, no message.
    std::filesystem::remove(folder() / "plot.bmp");
    dialogs->cancelFile();
    f.savePictureButton()->click();
    EXPECT_FALSE(exists("plot.bmp"));
    EXPECT_TRUE(boxes().shown.empty());

    // A write that fails and a dialog that fails: "Error: " and the reason, with the warning icon.
    dialogs->chooseFile(Q(folder() / "no-such-folder" / "plot.bmp"));
    f.savePictureButton()->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text,
              "Error: " + Q(folder() / "no-such-folder" / "plot.bmp") + ": No such file or directory");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::Ok + MsgStyle::Exclamation);
    dialogs->failFile(0x3002);
    f.savePictureButton()->click();
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_TRUE(boxes().shown[1].text.startsWith("Error: ")) << boxes().shown[1].text.toStdString();
    EXPECT_EQ(boxes().shown[1].style, MsgStyle::Ok + MsgStyle::Exclamation);
    EXPECT_EQ(usableButtons(f), kDrawn);
}

// The saved file holds a bitmap, so its name ends in ".bmp" whatever was typed; a name of the longest
// length the folder holds is saved too.
TEST_F(GraphicsWindowDisplayTest, SavePictureNamesTheBitmapSo) {
    ScopedScriptedDialogs dialogs;
    GraphicsWindow& f = drawnPlan();
    const std::size_t longest = static_cast<std::size_t>(::pathconf(folder().c_str(), _PC_NAME_MAX));
    const std::string longName = std::string(longest - 4, 'q') + ".bmp";
    const std::pair<std::string, std::string> names[] = {
        {"pic2.png", "pic2.png.bmp"}, {"plot.BMP", "plot.BMP"}, {"plot.", "plot.bmp"}, {longName, longName}};
    for (const auto& [chosen, saved] : names) {
        dialogs->chooseFile(Q(folder() / chosen));
        f.savePictureButton()->click();
        EXPECT_TRUE(boxes().shown.empty()) << chosen << ": " << boxes().shown.front().text.toStdString();
        EXPECT_FALSE(exists(chosen) && chosen != saved) << chosen;
        const QImage back(Q(folder() / saved), "BMP");
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), f.picture()) << saved;
    }
}

// SAVE PICTURE is offered by a drawing and by RE-DRAW's reset of the minimum. A component choice and a
// section choice whose box is empty clear the surface and leave it as it is: it then saves what the
// picture box shows. A position typed, a run and CLEAR FORM withdraw it.
TEST_F(GraphicsWindowDisplayTest, SavePictureIsOfferedByADrawingAndByTheMinimumReset) {
    ScopedScriptedDialogs dialogs;
    GraphicsWindow& f = drawnPlan();
    EXPECT_TRUE(f.savePictureButton()->isEnabled());
    chooseComponent(1);  // the picture is cleared, RE-DRAW will draw the new component
    EXPECT_TRUE(f.savePictureButton()->isEnabled());
    EXPECT_TRUE(f.redrawButton()->isEnabled());
    EXPECT_TRUE(f.clearFormButton()->isEnabled());
    EXPECT_EQ(f.picture().pixelColor(100, 100), QColor(Qt::black));
    press(f, 12.3, -20.7, Qt::LeftButton);  // a read-out mark on the black surface
    const QImage marked = f.picture();
    EXPECT_GT(countPixels(marked, kMark, marked.rect()), 10);
    dialogs->chooseFile(Q(folder() / "cleared"));
    f.savePictureButton()->click();
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_EQ(QImage(Q(folder() / "cleared.bmp"), "BMP").convertToFormat(QImage::Format_RGB32), marked)
        << "the cleared surface with its mark";
    f.minimumBox()->setText("1");
    f.maximumBox()->setText("-1");
    f.redrawButton()->click();  // MAX. VALUE below MIN. VALUE: nothing drawn, the window usable
    EXPECT_EQ(usableButtons(f).substr(2), "1101110");
    const QImage shown = f.picture();
    dialogs->chooseFile(Q(folder() / "plot"));
    f.savePictureButton()->click();
    EXPECT_TRUE(boxes().shown.empty());
    const QImage saved(Q(folder() / "plot.bmp"), "BMP");
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown) << "the black surface with its mark";
    f.maximumBox()->clear();
    f.redrawButton()->click();
    EXPECT_TRUE(f.savePictureButton()->isEnabled());
    f.verticalSectionOption()->click();  // another section, its box empty: the surface is cleared
    EXPECT_TRUE(f.savePictureButton()->isEnabled());
    EXPECT_TRUE(f.clearFormButton()->isEnabled());
    EXPECT_EQ(f.picture().pixelColor(100, 100), QColor(Qt::black));
    typeInto(*f.positionBox(), "0");  // a position typed
    EXPECT_FALSE(f.savePictureButton()->isEnabled());
    f.planSectionOption()->click();
    typeInto(*f.depthBox(), "5");
    f.planStartButton()->click();
    EXPECT_EQ(usableButtons(f), kDrawn);
    f.clearFormButton()->click();
    EXPECT_FALSE(f.savePictureButton()->isEnabled());
}

// A drawing that fails (here an allocation, as when memory runs out) is reported; the half-made picture is
// never shown, and the window stays usable: the grid is still loaded and can be drawn again.
TEST_F(GraphicsWindowDisplayTest, ADrawingThatFailsIsReportedAndLeavesTheWindowUsable) {
    GraphicsWindow& f = open(kEnglishBase, data_entry::kUnitsKgf);
    f.drawingCheckpoint = [] { throw std::bad_alloc(); };
    runSection(true, "5");  // the first drawing after a run
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "THE PICTURE COULD NOT BE DRAWN.\nNOT ENOUGH MEMORY");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::Critical);
    // PREVIOUS, HELP, CLEAR FORM and QUIT usable, SAVE PICTURE not; the picture cleared.
    EXPECT_EQ(usableButtons(f), "001100111");
    EXPECT_EQ(f.picture(), PictureBox(f.picture().width(), f.picture().height()).image());
    EXPECT_EQ(f.pictureSurface()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), f.picture());
    EXPECT_TRUE(f.minimumBox()->isEnabled() && f.displayItemBoxes()[1]->isEnabled());

    // RE-DRAW fails alike, and draws once the failure is gone.
    f.displayItemBoxes()[1]->click();
    f.redrawButton()->click();
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(boxes().shown[1].text, "THE PICTURE COULD NOT BE DRAWN.\nNOT ENOUGH MEMORY");
    EXPECT_EQ(usableButtons(f), "001110111");
    EXPECT_EQ(f.picture().pixelColor(100, 100), QColor(Qt::black));
    f.drawingCheckpoint = nullptr;
    f.redrawButton()->click();
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_NE(f.picture().pixelColor(static_cast<int>(f.pictureBox().deviceX(0)),
                                     static_cast<int>(f.pictureBox().deviceY(0))),
              QColor(Qt::black));
    EXPECT_EQ(boxes().shown.size(), 2u);
}

// A re-read on RE-DRAW that fails leaves no picture and no grid of the component read before: the
// picture is cleared, clicks show nothing, and the section can be run again.
TEST_F(GraphicsWindowDisplayTest, ARereadThatFailsClearsThePicture) {
    for (bool componentChanged : {false, true}) {
        boxes().shown.clear();
        GraphicsWindow& f = drawnPlan();
        if (componentChanged) {
            chooseComponent(1);
            press(f, 12.3, -20.7, Qt::LeftButton);  // a mark of the grid read before
        } else {
            f.maximumBox()->clear();
        }
        std::filesystem::remove(folder() / "TORVI_PX.BRE");
        f.redrawButton()->click();
        ASSERT_EQ(boxes().shown.size(), 1u) << componentChanged;
        EXPECT_EQ(boxes().shown[0].text, "ANALYSIS UNCOMPLETED");
        EXPECT_EQ(countPixels(f.picture(), qRgb(0, 0, 0), f.picture().rect()),
                  f.picture().width() * f.picture().height())
            << componentChanged;
        EXPECT_EQ(usableButtons(f), "101100110") << componentChanged;
        EXPECT_FALSE(f.loadedGrid().isLoaded());
        press(f, 12.3, -20.7, Qt::LeftButton);
        EXPECT_EQ(countPixels(f.picture(), kMark, f.picture().rect()), 0);
    }
}

// The Japanese window's messages of the display: a picture that cannot be saved, with the system's reason
// and the warning icon, and a drawing that fails.
TEST_F(GraphicsWindowDisplayTest, JapaneseMessagesOfTheDisplay) {
    ScopedScriptedDialogs dialogs;
    GraphicsWindow& f = open(kJapaneseBase, data_entry::kUnitsKgf);
    runSection(true, "5");
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();

    dialogs->chooseFile(Q(folder() / "no-such-folder" / "plot.bmp"));
    f.savePictureButton()->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, QString::fromUtf8("画像を保存できませんでした。\n") +
                                         Q(folder() / "no-such-folder" / "plot.bmp") + ": No such file or directory");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::Ok + MsgStyle::Exclamation);
    dialogs->failFile(0x3002);
    f.savePictureButton()->click();
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_TRUE(boxes().shown[1].text.startsWith(QString::fromUtf8("画像を保存できませんでした。\n")))
        << boxes().shown[1].text.toStdString();

    f.drawingCheckpoint = [] { throw std::bad_alloc(); };
    f.maximumBox()->setText("2E-2");
    f.redrawButton()->click();
    ASSERT_EQ(boxes().shown.size(), 3u);
    EXPECT_EQ(boxes().shown[2].text, QString::fromUtf8("図を描けませんでした。\nメモリが不足しています"));
}

// After an X-Y plot, X-Z chosen with its position box left empty keeps the X-Y grid loaded: RE-DRAW is
// not offered, not even after >> and <<, and nothing reads the X-Y results as an X-Z section.
TEST_F(GraphicsWindowDisplayTest, RedrawIsNotOfferedForAGridOfAnotherSection) {
    GraphicsWindow& f = drawnPlan();
    f.displayItemBoxes()[1]->click();  // contour lines: >> usable
    f.verticalSectionOption()->click();
    EXPECT_TRUE(f.loadedGrid().isLoaded());
    EXPECT_TRUE(f.minimumBox()->text().isEmpty());
    f.contourSettingButton()->click();
    f.contourSettingButton()->click();
    EXPECT_FALSE(f.redrawButton()->isEnabled());
    std::filesystem::remove(folder() / "TORVI_PX.CSV");
    const QImage before = f.picture();
    f.redraw();
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
    EXPECT_EQ(f.picture(), before);
    EXPECT_EQ(f.loadedGrid().conversion().kind, SectionKind::Plan);
    // A component chosen now (a picture counts as shown) does not offer it either.
    chooseComponent(1);
    EXPECT_FALSE(f.redrawButton()->isEnabled());
    EXPECT_TRUE(boxes().shown.empty());
}

// After a component change over a picture, RE-DRAW reads the results again for the new component and draws
// them with the limits typed for it.
TEST_F(GraphicsWindowDisplayTest, RedrawAfterAComponentChangeRereadsAndKeepsTheTypedLimits) {
    GraphicsWindow& f = drawnPlan();
    chooseComponent(1);  // EPSz
    EXPECT_TRUE(f.redrawButton()->isEnabled());
    // The picture is cleared, but the EPSx grid stays loaded: a click still reads it.
    EXPECT_EQ(f.picture().pixelColor(100, 100), QColor(Qt::black));
    EXPECT_TRUE(f.loadedGrid().isLoaded());
    press(f, 12.3, -20.7, Qt::LeftButton);
    EXPECT_GT(countPixels(f.picture(), kMark, f.picture().rect()), 10);
    typeKeys(*f.minimumBox(), "-6E-3");
    typeKeys(*f.maximumBox(), "-4E-3");
    f.redrawButton()->click();
    EXPECT_EQ(csvHeader(), "# X,Y,Z,EPSz");
    EXPECT_EQ(f.loadedGrid().conversion().component, OutputComponentId::EpsZ);
    // EPSz of the stand-in is -Z / 1000 = -0.005 everywhere at Z = 5: the middle of the typed limits,
    // green, where the loaded range (-5.00E-03 in both boxes) would have coloured it blue.
    EXPECT_EQ(f.minimumBox()->text(), "-6E-3");
    EXPECT_EQ(f.maximumBox()->text(), "-4E-3");
    EXPECT_DOUBLE_EQ(f.scaleLimits().ScaleMin, -0.006);
    EXPECT_DOUBLE_EQ(f.scaleLimits().ScaleMax, -0.004);
    EXPECT_DOUBLE_EQ(f.scaleLimits().LoadedScaleMin, -0.005);
    EXPECT_EQ(f.picture().pixelColor(static_cast<int>(f.pictureBox().deviceX(20)),
                                     static_cast<int>(f.pictureBox().deviceY(-20))),
              QColor(0, 255, 0));
    EXPECT_EQ(usableButtons(f), kDrawn);
    // Only one box typed: the loaded range in both, as after any empty box.
    chooseComponent(0);
    typeKeys(*f.minimumBox(), "-1E-3");
    f.redrawButton()->click();
    EXPECT_EQ(csvHeader(), "# X,Y,Z,EPSx");
    EXPECT_EQ(f.minimumBox()->text(), "-3.54E-02");
    EXPECT_EQ(f.maximumBox()->text(), "3.54E-02");
    chooseComponent(1);
    typeKeys(*f.minimumBox(), "-6E-3");
    typeKeys(*f.maximumBox(), "-4E-3");
    f.redrawButton()->click();
    EXPECT_TRUE(boxes().shown.empty());
    // Now both limits draw again without reading.
    std::filesystem::remove(folder() / "TORVI_PX.CSV");
    f.maximumBox()->setText("1E-3");
    f.redrawButton()->click();
    EXPECT_FALSE(exists("TORVI_PX.CSV"));
}

TEST_F(GraphicsWindowDisplayTest, QuitAsksAndCancelKeepsTheWindow) {
    GraphicsWindow& f = drawnPlan();
    boxes().answers = {MsgAnswer::Cancel};
    f.quitButton()->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, "DO YOU WANT TO QUIT?");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::OkCancel + MsgStyle::Information);
    EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace torvi::graphics
