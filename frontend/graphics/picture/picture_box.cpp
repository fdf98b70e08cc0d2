#include "frontend/graphics/picture/picture_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace torvi::graphics {
namespace {

// Device positions this close below a pixel edge count as on it.
constexpr double kEdgeTolerance = 1e-6;

// Clips the segment to the rectangle [xmin, xmax] x [ymin, ymax] (Liang-Barsky); false when nothing is left.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin, double xmax, double ymax) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

}  // namespace

PictureBox::PictureBox(int widthPixels, int heightPixels)
    : image_(std::max(widthPixels, 1), std::max(heightPixels, 1), QImage::Format_RGB32) {
    const PictureScale s = InitialScale();
    SetScale(s.left, s.top, s.left + s.width, s.top + s.height);
    Cls();
}

PictureScale PictureBox::InitialScale() const {
    return {0.0, 0.0, image_.width() * kPictureTwipsPerPixel, image_.height() * kPictureTwipsPerPixel};
}

ColorValue PictureBox::PixelColor(int x, int y) const {
    const QRgb p = image_.pixel(x, y);
    return Rgb(qRed(p), qGreen(p), qBlue(p));
}

void PictureBox::Cls() {
    image_.fill(ToPixel(BackColor));
    CurrentX = left_;
    CurrentY = top_;
}

void PictureBox::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    width_ = right - left;
    height_ = bottom - top;
    pixelsPerUnitX_ = image_.width() / width_;
    pixelsPerUnitY_ = image_.height() / height_;
}

long long PictureBox::PixelOf(double device) {
    const double p = std::floor(device + kEdgeTolerance);
    if (!(p > -1e15)) return static_cast<long long>(-1e15);
    if (p > 1e15) return static_cast<long long>(1e15);
    return static_cast<long long>(p);
}

std::pair<long long, long long> PictureBox::PixelSpan(double a, double b) {
    if (a > b) std::swap(a, b);
    // centre k + 0.5 in [a, b]
    const double first = std::ceil(a - 0.5);
    const double last = std::floor(b - 0.5);
    if (!(first <= last)) return {1, 0};
    return {static_cast<long long>(std::max(first, -1e15)), static_cast<long long>(std::min(last, 1e15))};
}

void PictureBox::PixelRun(long long y, long long xFirst, long long xLast, ColorValue color) {
    if (y < 0 || y >= image_.height()) return;
    if (xFirst > xLast) std::swap(xFirst, xLast);
    xFirst = std::max<long long>(xFirst, 0);
    xLast = std::min<long long>(xLast, image_.width() - 1);
    if (xFirst > xLast) return;
    QRgb* row = ScanLine(static_cast<int>(y));
    std::fill(row + xFirst, row + xLast + 1, ToPixel(color));
}

void PictureBox::PixelLine(long long x0, long long y0, long long x1, long long y1, ColorValue color, int width) {
    const QRgb pixel = ToPixel(color);
    const long long w = image_.width(), h = image_.height();
    const int below = (std::max(width, 1) - 1) / 2;  // a wide line's extra pixels: below before, the rest after
    const int above = std::max(width, 1) / 2;
    auto plot = [&](long long x, long long y) {
        for (long long yy = y - below; yy <= y + above; ++yy) {
            if (yy < 0 || yy >= h) continue;
            QRgb* row = ScanLine(static_cast<int>(yy));
            for (long long xx = x - below; xx <= x + above; ++xx) {
                if (xx >= 0 && xx < w) row[xx] = pixel;
            }
        }
    };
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

void PictureBox::Line(double x1, double y1, double x2, double y2, ColorValue color) {
    double dx1 = DeviceX(x1), dy1 = DeviceY(y1), dx2 = DeviceX(x2), dy2 = DeviceY(y2);
    const double margin = DrawWidth + 2.0;
    if (!ClipSegment(dx1, dy1, dx2, dy2, -margin, -margin, image_.width() + margin, image_.height() + margin)) return;
    PixelLine(PixelOf(dx1), PixelOf(dy1), PixelOf(dx2), PixelOf(dy2), color, DrawWidth);
}

void PictureBox::Box(double x1, double y1, double x2, double y2, ColorValue color) {
    Line(x1, y1, x2, y1, color);
    Line(x2, y1, x2, y2, color);
    Line(x2, y2, x1, y2, color);
    Line(x1, y2, x1, y1, color);
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, ColorValue color) {
    const auto [xFirst, xLast] = PixelSpan(DeviceX(x1), DeviceX(x2));
    const auto [yFirst, yLast] = PixelSpan(DeviceY(y1), DeviceY(y2));
    const long long top = std::max<long long>(yFirst, 0), bottom = std::min<long long>(yLast, image_.height() - 1);
    for (long long y = top; y <= bottom; ++y) PixelRun(y, xFirst, xLast, color);
}

const QFont& PictureBox::CurrentFont() const {
    if (!font_ || fontName_ != FontName || fontSize_ != FontSize || fontBold_ != FontBold || fontItalic_ != FontItalic) {
        QFont font(FontName);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(FontSize * 96.0 / 72.0))));
        font.setBold(FontBold);
        font.setItalic(FontItalic);
        font.setStyleStrategy(QFont::NoAntialias);
        font_ = font;
        fontName_ = FontName;
        fontSize_ = FontSize;
        fontBold_ = FontBold;
        fontItalic_ = FontItalic;
    }
    return *font_;
}

double PictureBox::TextWidth(const QString& text) const {
    return QFontMetrics(CurrentFont()).horizontalAdvance(text) / pixelsPerUnitX_;
}

double PictureBox::TextHeight(const QString&) const {
    return QFontMetrics(CurrentFont()).height() / pixelsPerUnitY_;
}

void PictureBox::Print(const QString& text) {
    const QFont& font = CurrentFont();
    if (!text.isEmpty()) {
        const double x = DeviceX(CurrentX), y = DeviceY(CurrentY);
        if (std::fabs(x) < 1e6 && std::fabs(y) < 1e6) {
            QPainter painter(&image_);
            painter.setFont(font);
            painter.setPen(QColor(RedOf(ForeColor), GreenOf(ForeColor), BlueOf(ForeColor)));
            const QFontMetrics metrics(font);
            painter.drawText(QPoint(static_cast<int>(PixelOf(x)), static_cast<int>(PixelOf(y)) + metrics.ascent()), text);
        }
    }
    CurrentY += TextHeight(text);
    CurrentX = left_;
}

}  // namespace torvi::graphics
