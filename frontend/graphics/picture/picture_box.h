// The picture box of the graphics window: a persistent image that keeps everything drawn into it until
// it is cleared, drawn in user coordinates. A widget only shows the image; repainting never redraws.
//
// Device positions are continuous: pixel k covers [k, k + 1) along each axis, 15 twips per pixel. A
// point (a line's end, the current position of text) lies in the pixel that holds its device position;
// a filled box covers the pixels whose centres lie inside it or on its edges. Text is drawn with its
// top-left corner at the current position; its width and height are measured in user units, the height
// negative when the vertical user axis points up, so that one placement rule serves both orientations.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/graphics/picture/color_value.h"
#include "protocol/whole_file.h"

namespace torvi::graphics {

inline constexpr double kPictureTwipsPerPixel = 15.0;

// The picture's extent in its initial unit (twips), left and top 0.
struct PictureScale {
    double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
};

class PictureBox {
public:
    PictureBox(int widthPixels, int heightPixels);

    int widthPixels() const { return image_.width(); }
    int heightPixels() const { return image_.height(); }
    PictureScale initialScale() const;
    const QImage& image() const { return image_; }
    // The colour of a pixel (tests, read-out).
    ColorValue pixelColor(int x, int y) const;

    // The image as a Windows bitmap file (24 bits per pixel), and that file written safely (a temporary
    // file renamed over the target when whole: a failed write leaves an existing file as it was).
    std::string bitmapBytes() const;
    WriteReport saveBitmap(const std::filesystem::path& file) const;

    // Fills the picture with backColor; the current position goes to the top-left corner.
    void clear();
    // User coordinates: (left, top) at the top-left corner of the picture, (right, bottom) at its
    // bottom-right corner. Until the first call: twips.
    void setScale(double left, double top, double right, double bottom);
    double scaleLeft() const { return left_; }
    double scaleWidth() const { return width_; }
    double scaleHeight() const { return height_; }

    double deviceX(double x) const { return (x - left_) * pixelsPerUnitX_; }
    double deviceY(double y) const { return (y - top_) * pixelsPerUnitY_; }
    double userX(double deviceX) const { return left_ + deviceX / pixelsPerUnitX_; }
    double userY(double deviceY) const { return top_ + deviceY / pixelsPerUnitY_; }

    // The pixel holding a device position (a position within rounding error of a pixel's left or top
    // edge counts as inside it).
    static long long pixelOf(double device);
    // The pixels whose centres lie between two device positions, both included: first > last when none.
    static std::pair<long long, long long> pixelSpan(double a, double b);

    // A straight line in foreColor's place: colour, drawWidth pixels wide, both end points included.
    void drawLine(double x1, double y1, double x2, double y2, ColorValue color);
    // The outline of a box (drawWidth wide) and a filled box, given by two opposite corners.
    void drawBox(double x1, double y1, double x2, double y2, ColorValue color);
    void filledBox(double x1, double y1, double x2, double y2, ColorValue color);

    // Device-level drawing for the fast paths: a line between pixels, and the pixels xFirst..xLast of
    // row y (none when xFirst > xLast).
    void pixelLine(long long x0, long long y0, long long x1, long long y1, ColorValue color, int width);
    void pixelRun(long long y, long long xFirst, long long xLast, ColorValue color);
    // Row y of the image as 32-bit pixels (0xffRRGGBB), for filling; y must lie in the picture.
    QRgb* scanLine(int y) { return reinterpret_cast<QRgb*>(image_.scanLine(y)); }
    static QRgb toPixel(ColorValue c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }

    // Prints text at the current position in foreColor and the current font; the position then moves to
    // the start of the next line.
    void print(const QString& text);
    double textWidth(const QString& text) const;

    // One text in the current font, rendered once and then printed at many places, as Print would
    // print it (foreColor at the time of printing); printStamp leaves the current position as Print.
    struct TextStamp {
        std::vector<QPoint> pixels;  // set pixels relative to the text's top-left corner
        double height = 0.0;         // TextHeight of the text
    };
    TextStamp makeStamp(const QString& text) const;
    void printStamp(const TextStamp& stamp);
    double textHeight(const QString& text) const;

    // Drawing attributes.
    double currentX = 0.0;
    double currentY = 0.0;
    ColorValue foreColor = rgb(255, 255, 255);
    ColorValue backColor = rgb(0, 0, 0);
    int drawWidth = 1;
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10.0;  // points, at 96 pixels per inch
    bool fontBold = false;
    bool fontItalic = false;

private:
    const QFont& currentFont() const;
    const QFontMetrics& currentMetrics() const;

    QImage image_;
    double left_ = 0.0, top_ = 0.0, width_ = 1.0, height_ = 1.0;
    double pixelsPerUnitX_ = 1.0, pixelsPerUnitY_ = 1.0;
    mutable std::optional<QFont> font_;
    mutable std::optional<QFontMetrics> metrics_;

    mutable QString cachedFontName_;
    mutable double cachedFontSize_ = 0.0;
    mutable bool cachedFontBold_ = false, cachedFontItalic_ = false;
};

}  // namespace torvi::graphics
