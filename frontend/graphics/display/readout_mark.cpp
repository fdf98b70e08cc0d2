/*
 * Draws a read-out mark into the picture.
 */
#include "frontend/graphics/display/readout_mark.h"

#include "frontend/graphics/contour/number_formats.h"

namespace torvi::graphics {

void drawReadoutMark(PictureBox& picture, double x, double y, double value) {
    picture.foreColor = kReadoutColor;
    picture.fontItalic = false;
    picture.fontBold = false;
    picture.fontSize = 10;
    const QString plus = QStringLiteral("+");
    // Sizes are measured after the font is set, since they depend on it; half of each is
    // subtracted to centre the "+" on the point.
    picture.currentX = x - 0.5 * picture.textWidth(plus);
    picture.currentY = y - 0.5 * picture.textHeight(plus);
    picture.print(plus);

    picture.fontSize = 8;
    const QString text = QString::fromStdString(readoutText(value));
    picture.currentX = x - 0.5 * picture.textWidth(text);
    // Adding half the height puts the value's top half a text height below the point.
    picture.currentY = y + 0.5 * picture.textHeight(text);
    picture.print(text);
}

}  // namespace torvi::graphics
