#include "frontend/shell/window_layer/design_frame_style.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace torvi {
namespace {

// The Fusion style's frame picture and the part of it that is the frame line: the picture is a rounded
// rectangle whose line and corners are drawn at alpha 0x0c and more; just inside the line runs a shade
// one pixel wide of alpha 0x07 to 0x0a, and within it the inside is a translucent black of alpha 0x03.
// Only the line and corners are kept: the inner shade goes with the inside.
constexpr int kLeastLineAlpha = 0x0b;
// Fusion's margin between the title and the frame, and the picture's corner margins.
constexpr int kTitleMargin = 3;
constexpr int kPictureMargin = 6;

QPixmap frameLinePicture() {
    QImage picture = QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"))
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) < kLeastLineAlpha) row[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(picture);
}

class DesignFrameStyle : public QProxyStyle {
public:
    explicit DesignFrameStyle(const QString& key)
        : QProxyStyle(key), fusion_(key.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox || !fusion_) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Where Fusion puts the frame: below the title (or the check box), or near the top without one.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top =
            box && !box->isCheckable() && box->title().isEmpty()
                ? kTitleMargin
                : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTitleMargin;
        static const QPixmap line = frameLinePicture();
        const QMargins margins(kPictureMargin, kPictureMargin, kPictureMargin, kPictureMargin);
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), margins, line);
    }

private:
    bool fusion_;
};

}  // namespace

QStyle* designFrameStyle() {
    static QStyle* const style = new DesignFrameStyle(QApplication::style()->name());
    return style;
}

}  // namespace torvi
