/*
 * Checks the text and placement of the contour plot's frame labels. `titleText` builds the title
 * from the section kind, output component, position text and layer. The scale tests first turn a
 * plot area into user coordinates with `plotUserRectangle` and install them with `setScale`, since
 * drawing and every pixel lookup depend on that scale. They then draw the frame and scales and
 * measure each label's stamp at the place the placement helpers chose.
 */
#include "frontend/graphics/contour/plot_frame.h"

#include <gtest/gtest.h>

#include "frontend/graphics/contour/number_formats.h"
#include "frontend/shell/shell_test_app.h"

namespace torvi::graphics {
namespace {

// Plan titles carry Z and Layer#, vertical titles carry Y and no layer. Empty position text leaves
// "Z=cm", and a missing layer leaves nothing after "Layer#=". A component or section kind of None
// gives an empty title.
TEST(PlotTitle, NamesComponentSectionPositionAndLayer) {
    const struct {
        SectionKind kind;
        TitleInputs inputs;
        const char* title;
    } cases[] = {
        {SectionKind::Plan,
         {OutputComponentId::EpsX, "10", std::int16_t{2}},
         "EPSx  Section: X-Y  Z=10cm  Layer#=2  <TORVI Ver2.3>"},
        {SectionKind::Plan,
         {OutputComponentId::EpsZ, " 9.9", std::int16_t{12}},
         "EPSz  Section: X-Y  Z= 9.9cm  Layer#=12  <TORVI Ver2.3>"},
        {SectionKind::Plan,
         {OutputComponentId::EpsX, "", std::nullopt},
         "EPSx  Section: X-Y  Z=cm  Layer#=  <TORVI Ver2.3>"},
        {SectionKind::Vertical,
         {OutputComponentId::EpsX, "-5", std::int16_t{2}},
         "EPSx  Section: X-Z  Y=-5cm  <TORVI Ver2.3>"},
        {SectionKind::Vertical,
         {OutputComponentId::EpsZ, "0", std::nullopt},
         "EPSz  Section: X-Z  Y=0cm  <TORVI Ver2.3>"},
        {SectionKind::Vertical, {OutputComponentId::None, "0", std::nullopt}, ""},
        {SectionKind::None, {OutputComponentId::EpsX, "0", std::nullopt}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(titleText(c.kind, c.inputs).toStdString(), c.title);
}

// Every scale label lies whole inside the picture and in the frame's colour where it is printed, also for
// sections whose coordinates make the labels wider than the margin left of the frame.
TEST(PlotScales, LabelsStandWholeInsideThePictureForAnySection) {
    // Set up before any PictureBox below measures or draws text.
    torvi::test::testApplication();
    // From ±35 up to ±1e6, and a tall narrow area (0..5 by 0..1e5), so some labels get wider than
    // the margin left of the frame.
    const PlotArea areas[] = {
        {-35, 35, -35, 35}, {-10035, 10035, -10035, 10035}, {-1e6, 1e6, -1e6, 1e6}, {0, 5, 0, 1e5}};
    for (SectionKind kind : {SectionKind::Plan, SectionKind::Vertical}) {
        for (const PlotArea& area : areas) {
            PictureBox p(529, 540);
            // Each area must map to user coordinates, or nothing below can be placed.
            const std::optional<UserRectangle> user = plotUserRectangle(p.initialScale(), area, kind);
            ASSERT_TRUE(user);
            p.setScale(user->left, user->top, user->right, user->bottom);
            drawFrameAndScales(p, area, kind, kFrameColor, true);
            // The pixel column of the frame's left edge, the bound left labels must stay short of.
            const long long frameColumn = PictureBox::pixelOf(p.deviceX(area.xMin));
            // The label's pixels as printed with its top-left corner at (x, y) in the given size.
            auto expectWhole = [&](const QString& label, double x, double centreY, double size, bool leftOfFrame) {
                // A copy, so changing its size and boldness to measure the stamp leaves p's own
                // font untouched.
                PictureBox measure = p;
                measure.fontSize = size;
                measure.fontBold = false;
                const PictureBox::TextStamp stamp = measure.makeStamp(label);
                ASSERT_FALSE(stamp.pixels.empty());
                const long long left = PictureBox::pixelOf(p.deviceX(x));
                const long long top = PictureBox::pixelOf(p.deviceY(centreY));
                for (const QPoint& at : stamp.pixels) {
                    const long long px = left + at.x(), py = top + at.y();
                    // ASSERT ends this label's lambda at its first pixel outside the picture,
                    // before pixelColor reads out of range.
                    ASSERT_TRUE(px >= 0 && py >= 0 && px < p.widthPixels() && py < p.heightPixels())
                        << label.toStdString() << " reaches out of the picture at " << px << ", " << py;
                    EXPECT_EQ(p.pixelColor(static_cast<int>(px), static_cast<int>(py)), kFrameColor)
                        << label.toStdString();
                    if (leftOfFrame) {
                        // px < frameColumn - 1 keeps at least one blank column between a left
                        // label and the frame.
                        EXPECT_LT(px, frameColumn - 1) << label.toStdString() << " reaches the frame";
                    }
                }
            };
            const std::array<double, 5> ys = scaleMarks(area.yMin, area.yMax);
            for (double y : ys) {
                const QString label = QString::fromStdString(scaleLabelText(y));
                // leftScaleLabelPlace picks both the label's x and, when it would not fit, a
                // smaller font size. The height is measured in that size to shift the label by
                // half its height from its mark.
                const ScaleLabelPlace place = leftScaleLabelPlace(p, area.xMin, label);
                PictureBox measure = p;
                measure.fontSize = place.fontSize;
                expectWhole(label, place.x, y - 0.5 * measure.textHeight(label), place.fontSize, true);
            }
            // Bottom labels are always measured and checked at size 10, not bold.
            p.fontSize = 10;
            p.fontBold = false;
            for (double x : scaleMarks(area.xMin, area.xMax)) {
                const QString label = QString::fromStdString(scaleLabelText(x));
                const double th = p.textHeight(label);
                // The bottom edge is yMin in a plan and yMax in a vertical section, where depth
                // grows downward. Labels sit half a text height past it.
                const double y = kind == SectionKind::Plan ? area.yMin + 0.5 * th : area.yMax + 0.5 * th;
                expectWhole(label, bottomScaleLabelX(p, x, label), y, 10, false);
            }
        }
    }
}

// A label that fits its margin stands at its designed place: its width and a quarter of it left of the frame.
TEST(PlotScales, ALabelThatFitsKeepsItsDesignedPlace) {
    torvi::test::testApplication();
    PictureBox p(529, 540);
    const PlotArea area{-35, 35, -35, 35};
    const std::optional<UserRectangle> user = plotUserRectangle(p.initialScale(), area, SectionKind::Plan);
    p.setScale(user->left, user->top, user->right, user->bottom);
    p.fontSize = 10;
    const QString label = QStringLiteral("-17.5");
    const ScaleLabelPlace place = leftScaleLabelPlace(p, area.xMin, label);
    EXPECT_EQ(place.fontSize, 10);
    // Width plus a quarter of it: a label 4 user units wide starts at -35 - 5 = -40.
    EXPECT_DOUBLE_EQ(place.x, area.xMin - 1.25 * p.textWidth(label));
    // Bottom labels are centred on their mark, so at x = 0 the label starts half its width to the
    // left.
    EXPECT_DOUBLE_EQ(bottomScaleLabelX(p, 0, label), -0.5 * p.textWidth(label));
    // Wider than the margin: from the picture's left edge, in a smaller size when needed.
    const ScaleLabelPlace wide = leftScaleLabelPlace(p, area.xMin, QStringLiteral("-1000000.0"));
    // The too-wide label is pulled in to start right of the picture's left edge.
    EXPECT_GT(wide.x, p.scaleLeft());
    EXPECT_LT(wide.fontSize, 10);
}

}  // namespace
}  // namespace torvi::graphics
