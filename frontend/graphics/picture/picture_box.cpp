/*
 * Draws into a persistent RGB32 image in user coordinates. setScale maps user coordinates to
 * continuous device positions, which pixelOf and pixelSpan snap to pixels before colour is written
 * straight into scan lines. Lines are clipped to the image plus a small margin and then rasterised
 * between pixels; filled boxes are written row by row through pixelRun. Text uses a font and
 * metrics that are cached against the last font attributes and rebuilt when any of them changes.
 * print and printStamp both move the current position down one text height and back to the left
 * edge.
 */
#include "frontend/graphics/picture/picture_box.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace torvi::graphics {
namespace {

// Device positions this close below a pixel edge count as on it.
constexpr double kEdgeTolerance = 1e-6;

// Clips the segment to the rectangle [xmin, xmax] x [ymin, ymax] (Cohen-Sutherland, each cut computed
// from the edge it lies on, so that far-away ends keep the line's position); false when nothing is left.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin, double xmax, double ymax) {
    // Outcode bits: 1 left of xmin, 2 right of xmax, 4 above ymin, 8 below ymax.
    auto code = [&](double x, double y) {
        return (x < xmin ? 1 : 0) | (x > xmax ? 2 : 0) | (y < ymin ? 4 : 0) | (y > ymax ? 8 : 0);
    };
    int c0 = code(x0, y0), c1 = code(x1, y1);
    // Each round moves one end onto the edge named by its outcode; the round count bounds the
    // loop, and the final test decides when it runs out.
    for (int round = 0; round < 8; ++round) {
        if ((c0 | c1) == 0) return true;
        // Both ends lie beyond the same edge, so no part of the segment can cross the rectangle.
        if ((c0 & c1) != 0) return false;
        const int c = c0 != 0 ? c0 : c1;
        double x = 0, y = 0;
        if (c & 8) {
            // The other end's code lacks bit 8 here, so y1 differs from y0 and the division is
            // defined. Example: (0,0) to (10,20) with ymax 10 gives x = 10 * (10 / 20) = 5, so the
            // end becomes (5,10).
            x = x0 + (x1 - x0) * ((ymax - y0) / (y1 - y0));
            y = ymax;
        } else if (c & 4) {
            x = x0 + (x1 - x0) * ((ymin - y0) / (y1 - y0));
            y = ymin;
        } else if (c & 2) {
            y = y0 + (y1 - y0) * ((xmax - x0) / (x1 - x0));
            x = xmax;
        } else {
            y = y0 + (y1 - y0) * ((xmin - x0) / (x1 - x0));
            x = xmin;
        }
        // The moved end may still lie outside along the other axis, which a later round then cuts.
        if (c == c0) {
            x0 = x, y0 = y;
            c0 = code(x0, y0);
        } else {
            x1 = x, y1 = y;
            c1 = code(x1, y1);
        }
    }
    return (c0 | c1) == 0;
}

}  // namespace

// The image is at least 1 x 1, so the initial twip scale has non-zero width and height for
// setScale to divide by.
PictureBox::PictureBox(int widthPixels, int heightPixels)
    : image_(std::max(widthPixels, 1), std::max(heightPixels, 1), QImage::Format_RGB32) {
    const PictureScale s = initialScale();
    setScale(s.left, s.top, s.left + s.width, s.top + s.height);
    clear();
}

PictureScale PictureBox::initialScale() const {
    // Example: a 200 x 100 image spans 3000 x 1500 twips.
    return {0.0, 0.0, image_.width() * kPictureTwipsPerPixel, image_.height() * kPictureTwipsPerPixel};
}

ColorValue PictureBox::pixelColor(int x, int y) const {
    const QRgb p = image_.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

std::string PictureBox::bitmapBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Converted to RGB888 first so the encoded bitmap holds 24 bits per pixel.
    image_.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes.toStdString();
}

WriteReport PictureBox::saveBitmap(const std::filesystem::path& file) const {
    return writeFileSafely(file, bitmapBytes());
}

void PictureBox::clear() {
    image_.fill(toPixel(backColor));
    currentX = left_;
    currentY = top_;
}

// A bottom above the top flips the vertical axis. Example: setScale(0, 100, 100, 0) on a
// 200-pixel-high image gives pixelsPerUnitY_ = -2, so y = 100 maps to device 0 and y = 0 to device
// 200.
void PictureBox::setScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    width_ = right - left;
    height_ = bottom - top;
    pixelsPerUnitX_ = image_.width() / width_;
    pixelsPerUnitY_ = image_.height() / height_;
}

long long PictureBox::pixelOf(double device) {
    // Example: 2.9999999 becomes pixel 3, not 2. NaN fails the next test and is clamped low, and
    // both bounds keep the cast to long long in range.
    const double p = std::floor(device + kEdgeTolerance);
    if (!(p > -1e15)) return static_cast<long long>(-1e15);
    if (p > 1e15) return static_cast<long long>(1e15);
    return static_cast<long long>(p);
}

std::pair<long long, long long> PictureBox::pixelSpan(double a, double b) {
    if (a > b) std::swap(a, b);
    // centre k + 0.5 in [a, b]
    const double first = std::ceil(a - 0.5);
    const double last = std::floor(b - 0.5);
    if (!(first <= last)) return {1, 0};
    return {static_cast<long long>(std::max(first, -1e15)), static_cast<long long>(std::min(last, 1e15))};
}

void PictureBox::pixelRun(long long y, long long xFirst, long long xLast, ColorValue color) {
    // Rows outside the image are skipped, and columns are clamped to the image, so callers may
    // pass any span.
    if (y < 0 || y >= image_.height()) return;
    xFirst = std::max<long long>(xFirst, 0);
    xLast = std::min<long long>(xLast, image_.width() - 1);
    if (xFirst > xLast) return;
    QRgb* row = scanLine(static_cast<int>(y));
    std::fill(row + xFirst, row + xLast + 1, toPixel(color));
}

void PictureBox::pixelLine(long long x0, long long y0, long long x1, long long y1, ColorValue color, int width) {
    const QRgb pixel = toPixel(color);
    const long long w = image_.width(), h = image_.height();
    const int below = (std::max(width, 1) - 1) / 2;  // a wide line's extra pixels: below before, the rest after
    const int above = std::max(width, 1) / 2;
    // Paints a square of width pixels on each side. Example: width 4 gives below 1, above 2,
    // covering x - 1 .. x + 2.
    auto plot = [&](long long x, long long y) {
        for (long long yy = y - below; yy <= y + above; ++yy) {
            if (yy < 0 || yy >= h) continue;
            QRgb* row = scanLine(static_cast<int>(yy));
            for (long long xx = x - below; xx <= x + above; ++xx) {
                if (xx >= 0 && xx < w) row[xx] = pixel;
            }
        }
    };
    // Integer Bresenham walk with dy kept negative. Each step advances x, y or both, and the loop
    // stops after plotting the far end, so both end points are drawn.
    const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const long long sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void PictureBox::drawLine(double x1, double y1, double x2, double y2, ColorValue color) {
    double dx1 = deviceX(x1), dy1 = deviceY(y1), dx2 = deviceX(x2), dy2 = deviceY(y2);
    if (!std::isfinite(dx1) || !std::isfinite(dy1) || !std::isfinite(dx2) || !std::isfinite(dy2)) return;
    // The margin lets a wide pen's extra pixels still reach the border. Clipping also bounds the
    // integer end points, so the walk is about as long as the image is wide.
    const double margin = drawWidth + 2.0;
    if (!clipSegment(dx1, dy1, dx2, dy2, -margin, -margin, image_.width() + margin, image_.height() + margin)) return;
    pixelLine(pixelOf(dx1), pixelOf(dy1), pixelOf(dx2), pixelOf(dy2), color, drawWidth);
}

// Four drawLine calls; each corner is drawn twice.
void PictureBox::drawBox(double x1, double y1, double x2, double y2, ColorValue color) {
    drawLine(x1, y1, x2, y1, color);
    drawLine(x2, y1, x2, y2, color);
    drawLine(x2, y2, x1, y2, color);
    drawLine(x1, y2, x1, y1, color);
}

void PictureBox::filledBox(double x1, double y1, double x2, double y2, ColorValue color) {
    // pixelSpan orders each pair, so any two opposite corners work. Rows are clamped here and
    // columns in pixelRun.
    const auto [xFirst, xLast] = pixelSpan(deviceX(x1), deviceX(x2));
    const auto [yFirst, yLast] = pixelSpan(deviceY(y1), deviceY(y2));
    const long long top = std::max<long long>(yFirst, 0), bottom = std::min<long long>(yLast, image_.height() - 1);
    for (long long y = top; y <= bottom; ++y) pixelRun(y, xFirst, xLast, color);
}

const QFont& PictureBox::currentFont() const {
    // The cache is mutable so const measuring calls can rebuild it. Example: 10 points at 96 per
    // inch is lround(13.33) = 13 pixels, and never less than 1. Antialiasing is off so every text
    // pixel is exactly the pen colour.
    if (!font_ || cachedFontName_ != fontName || cachedFontSize_ != fontSize || cachedFontBold_ != fontBold ||
        cachedFontItalic_ != fontItalic) {
        QFont font(fontName);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize * 96.0 / 72.0))));
        font.setBold(fontBold);
        font.setItalic(fontItalic);
        font.setStyleStrategy(QFont::NoAntialias);
        font_ = font;
        metrics_.emplace(font);
        cachedFontName_ = fontName;
        cachedFontSize_ = fontSize;
        cachedFontBold_ = fontBold;
        cachedFontItalic_ = fontItalic;
    }
    return *font_;
}

const QFontMetrics& PictureBox::currentMetrics() const {
    // Refreshes the cache first, so metrics_ always matches the current attributes.
    currentFont();
    return *metrics_;
}

double PictureBox::textWidth(const QString& text) const {
    // Pixel advance divided by the scale gives user units, negative when the axis is reversed.
    return currentMetrics().horizontalAdvance(text) / pixelsPerUnitX_;
}

// The height is the font's line height, the same for every text.
double PictureBox::textHeight(const QString&) const { return currentMetrics().height() / pixelsPerUnitY_; }

void PictureBox::print(const QString& text) {
    const QFont& font = currentFont();
    if (!text.isEmpty()) {
        const double x = deviceX(currentX), y = deviceY(currentY);
        // Positions beyond a million pixels are skipped so the int casts stay in range. The
        // baseline sits one ascent below the current position, putting the text's top-left corner
        // there.
        if (std::fabs(x) < 1e6 && std::fabs(y) < 1e6) {
            QPainter painter(&image_);
            painter.setFont(font);
            painter.setPen(QColor(redOf(foreColor), greenOf(foreColor), blueOf(foreColor)));
            painter.drawText(
                QPoint(static_cast<int>(pixelOf(x)), static_cast<int>(pixelOf(y)) + currentMetrics().ascent()), text);
        }
    }
    // Empty text draws nothing but still moves down one line.
    currentY += textHeight(text);
    currentX = left_;
}

PictureBox::TextStamp PictureBox::makeStamp(const QString& text) const {
    TextStamp stamp;
    stamp.height = textHeight(text);
    // Empty text yields no pixels, only the line height.
    if (text.isEmpty()) return stamp;
    const QFont& font = currentFont();
    const QFontMetrics& metrics = currentMetrics();
    // The mask is padded by pad pixels on all four sides.
    const int pad = metrics.height();  // room for glyphs reaching beyond their advance
    QImage mask(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(pad, pad + metrics.ascent()), text);
    }
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            // Every pixel the white pen touched, even partly, is stored relative to the text's
            // top-left corner.
            if (qAlpha(row[x]) != 0) stamp.pixels.emplace_back(x - pad, y - pad);
        }
    }
    return stamp;
}

void PictureBox::printStamp(const TextStamp& stamp) {
    // The stamp takes foreColor at the time of printing and is clipped pixel by pixel; the current
    // position advances as in print.
    const double x = deviceX(currentX), y = deviceY(currentY);
    if (std::fabs(x) < 1e6 && std::fabs(y) < 1e6) {
        const int left = static_cast<int>(pixelOf(x)), top = static_cast<int>(pixelOf(y));
        const QRgb pixel = toPixel(foreColor);
        for (const QPoint& p : stamp.pixels) {
            const int px = left + p.x(), py = top + p.y();
            if (px >= 0 && py >= 0 && px < image_.width() && py < image_.height()) scanLine(py)[px] = pixel;
        }
    }
    currentY += stamp.height;
    currentX = left_;
}

}  // namespace torvi::graphics
