#include "frontend/graphics/display/readout_mark.h"

#include "frontend/graphics/contour/number_formats.h"

namespace torvi::graphics {

void drawReadoutMark(PictureBox& picture, double x, double y, double value) {
    picture.ForeColor = kReadoutColor;
    picture.FontItalic = false;
    picture.FontBold = false;
    picture.FontSize = 10;
    const QString plus = QStringLiteral("+");
    picture.CurrentX = x - 0.5 * picture.textWidth(plus);
    picture.CurrentY = y - 0.5 * picture.TextHeight(plus);
    picture.Print(plus);

    picture.FontSize = 8;
    const QString text = QString::fromStdString(readoutText(value));
    picture.CurrentX = x - 0.5 * picture.textWidth(text);
    picture.CurrentY = y + 0.5 * picture.TextHeight(text);
    picture.Print(text);
}

}  // namespace torvi::graphics
