/*
 * Tests of PictureBox drawing: filled boxes cover the pixels whose centres they hold, lines are
 * clipped and skipped without a finite position, text is measured in user units signed by the axis
 * direction, stamped text matches printed text, and the bitmap save replaces an existing file.
 * Each test first calls testApplication, then builds a box, sets its scale and checks pixels
 * through lit or pixelColor.
 */
#include "frontend/graphics/picture/picture_box.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "frontend/shell/shell_test_app.h"

namespace torvi::graphics {
namespace {

constexpr ColorValue kBlack = rgb(0, 0, 0), kRed = rgb(255, 0, 0);

// Counts pixels that differ from black; the tests take a new or cleared box to be all black.
int lit(const PictureBox& p) {
    int n = 0;
    for (int y = 0; y < p.heightPixels(); ++y) {
        for (int x = 0; x < p.widthPixels(); ++x) n += p.pixelColor(x, y) != kBlack;
    }
    return n;
}

TEST(PictureBox, AFilledBoxCoversThePixelsWhoseCentresItHolds) {
    torvi::test::testApplication();
    PictureBox p(20, 10);
    p.setScale(0, 10, 20, 0);               // one unit per pixel, Y up
    p.filledBox(2.5, 1.5, 5.5, 3.5, kRed);  // centres 2.5..5.5 in x, rows whose centres lie at y 1.5..3.5
    // Columns 2 to 5 and rows 6 to 8, since with this scale row r has its centre at y = 10 - (r +
    // 0.5).
    EXPECT_EQ(lit(p), 4 * 3);
    EXPECT_EQ(p.pixelColor(2, 8), kRed);  // y 1.5 is the centre of pixel row 8
    EXPECT_EQ(p.pixelColor(5, 6), kRed);
    EXPECT_EQ(p.pixelColor(6, 6), kBlack);
    p.clear();
    p.filledBox(3.6, 1, 4.4, 5, kRed);  // narrower than a pixel, no centre inside: nothing
    EXPECT_EQ(lit(p), 0);
}

TEST(PictureBox, LinesAreClippedAndLinesWithoutPositionDrawNothing) {
    torvi::test::testApplication();
    PictureBox p(30, 20);
    p.setScale(0, 0, 30, 20);
    // A NaN or an infinite end point leaves the picture untouched.
    p.drawLine(std::nan(""), 5, 10, 5, kRed);
    p.drawLine(-INFINITY, 5, 10, 5, kRed);
    EXPECT_EQ(lit(p), 0);
    p.drawLine(-1e300, 5, 1e300, 5, kRed);  // clipped to the picture, not walked pixel by pixel
    // A line at the default width across all 30 columns lights exactly one row.
    EXPECT_EQ(lit(p), 30);
    p.drawWidth = 2;
    // At width 2 the line at x 10 covers columns 10 and 11, and column 9 stays black.
    p.drawLine(10, 0, 10, 19.99, kRed);  // two pixels wide, both end points included
    EXPECT_EQ(p.pixelColor(10, 0), kRed);
    EXPECT_EQ(p.pixelColor(11, 19), kRed);
    EXPECT_EQ(p.pixelColor(9, 10), kBlack);
}

TEST(PictureBox, TextIsMeasuredInUserUnitsSignedByTheAxesAndPrintedDownFromItsTopLeftCorner) {
    torvi::test::testApplication();
    PictureBox p(200, 100);
    p.setScale(0, 50, 100, 0);  // half a unit per pixel, Y up
    p.fontSize = 10;
    const double height = p.textHeight("X");
    EXPECT_LT(height, 0);
    EXPECT_GT(p.textWidth("XX"), p.textWidth("X"));
    p.currentX = 20;
    p.currentY = 40;  // pixel 40, 20
    p.print("X");
    // Y runs up here, so the negative height moves currentY down the screen, and currentX goes
    // back to 0.
    EXPECT_NEAR(p.currentY, 40 + height, 1e-12);  // the next line, further down the screen
    EXPECT_EQ(p.currentX, 0);
    int top = 100, left = 200;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (p.pixelColor(x, y) != kBlack) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
        }
    }
    // The glyph's ink may start a few pixels right of and below the print point at pixel 40, 20.
    EXPECT_GE(top, 20);
    EXPECT_LE(top, 20 + 5);
    EXPECT_GE(left, 40);
    EXPECT_LE(left, 40 + 3);
    p.setScale(0, 0, 100, 50);  // Y down: the same text has a positive height
    EXPECT_NEAR(p.textHeight("X"), -height, 1e-12);
}

TEST(PictureBox, AStampedTextIsTheSameAsAPrintedOne) {
    torvi::test::testApplication();
    const struct {
        const char* text;
        double size;
        bool bold;
    } cases[] = {{"X", 10, true}, {"-1.23E-4", 7, false}, {"6.17E3", 10, true}};
    for (const auto& c : cases) {
        PictureBox printed(80, 40), stamped(80, 40);
        for (PictureBox* p : {&printed, &stamped}) {
            p->setScale(0, 40, 80, 0);
            p->fontSize = c.size;
            p->fontBold = c.bold;
            p->foreColor = rgb(255, 204, 0);
        }
        // One stamp is made before the loop and reused at all four positions.
        const PictureBox::TextStamp stamp = stamped.makeStamp(c.text);
        // At x -3 and 75 the text crosses the left and right edges.
        for (double x : {-3.0, 10.0, 25.5, 75.0}) {  // also cut by the picture's edges
            printed.currentX = stamped.currentX = x;
            printed.currentY = stamped.currentY = 30;
            printed.print(c.text);
            stamped.printStamp(stamp);
            EXPECT_EQ(printed.currentY, stamped.currentY);
        }
        EXPECT_GT(lit(printed), 20) << c.text;
        // The two whole images must be equal, not just their lit counts.
        EXPECT_TRUE(printed.image() == stamped.image()) << c.text;
    }
}

TEST(PictureBox, SavesItsImageAsABitmapFileInPlaceOfAnOldOne) {
    torvi::test::testApplication();
    PictureBox p(31, 17);
    p.setScale(0, 0, 31, 17);
    p.filledBox(3, 3, 10, 8, rgb(255, 204, 0));
    const QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("plot.bmp").toStdString();
    // Writing "old" first means the save must replace an existing file.
    ASSERT_TRUE(torvi::writeFileSafely(file, "old").ok);
    ASSERT_TRUE(p.saveBitmap(file).ok);
    const QImage saved(QString::fromStdString(file.string()), "BMP");
    ASSERT_EQ(saved.size(), QSize(31, 17));
    EXPECT_EQ(saved.pixel(5, 5), qRgb(255, 204, 0));
    EXPECT_EQ(saved.pixel(20, 5), qRgb(0, 0, 0));
    // A path inside a directory that does not exist must report failure.
    EXPECT_FALSE(p.saveBitmap(dir.filePath("missing/plot.bmp").toStdString()).ok);
}

}  // namespace
}  // namespace torvi::graphics
