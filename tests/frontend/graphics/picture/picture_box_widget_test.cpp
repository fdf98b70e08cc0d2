/*
 * Draws a red box in user coordinates on a PictureBoxWidget and checks the grabbed pixels, then
 * sends a mouse press and checks that onMouseDown gets the buttons and the press position in user
 * coordinates.
 */
#include "frontend/graphics/picture/picture_box_widget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "frontend/shell/shell_test_app.h"

namespace torvi::graphics {
namespace {

TEST(PictureBoxWidget, ShowsThePictureAndReportsPressesInUserCoordinates) {
    torvi::test::testApplication();
    PictureBoxWidget widget;
    widget.resize(120, 90);
    ASSERT_EQ(widget.picture().widthPixels(), 120);
    ASSERT_EQ(widget.picture().heightPixels(), 90);
    PictureBox& p = widget.picture();
    p.setScale(-60, 45, 60, -45);  // one cm per pixel, Y up, origin in the middle
    p.filledBox(0, 0, 10, 10, rgb(255, 0, 0));
    const QImage shown = widget.grab().toImage();
    // User X 5 and Y 5 land at pixel (65, 40), inside the box; pixel column 50 is user X -10,
    // outside it.
    EXPECT_EQ(shown.pixel(65, 40), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(50, 40), qRgb(0, 0, 0));

    int button = 0;
    double x = 0, y = 0;
    widget.onMouseDown = [&](int b, double ux, double uy) { button = b, x = ux, y = uy; };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(70, 20), QPointF(70, 20), Qt::LeftButton,
                      Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    // 3 is Qt's mask of both held buttons, not the single Left button that was pressed.
    EXPECT_EQ(button, 3);
    // Pixel 70 is -60 + 70 = 10 on X; pixel row 20 is 45 - 20 = 25 on Y.
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 25);
}

}  // namespace
}  // namespace torvi::graphics
