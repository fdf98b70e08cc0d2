#pragma once
// Whether the greyed text of a window reads, measured on its pixels drawn offscreen: the contrast
// (WCAG 2) of the text's colour against the background it is drawn on, at least 3 to 1, and its
// distance from the black of enabled text, at least 3 to 1 as well.
#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torvi::test {

inline double relativeLuminance(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

inline double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text drawn in a region of a picture: its colour is the pixel that stands out most from the colour
// most of the region's pixels have. The background behind it is taken row by row (a button's background
// is a gradient of rows), as the colour most of the row's other pixels have; the text's contrast is the
// least it has against the background of a row where it is drawn whole (a pixel of its very colour).
struct TextLook {
    QRgb text = 0;
    QRgb background = 0;
    double contrast = 1;
    bool reads() const { return contrast >= 3 && contrastRatio(text, qRgb(0, 0, 0)) >= 3; }
    std::string describe() const {
        return QColor(text).name().toStdString() + " on " + QColor(background).name().toStdString() + ", " +
               std::to_string(contrast) + " to 1";
    }
};

// The colour most pixels of the region have beside `other`; equal counts go to the same colour every time.
inline QRgb mostCommonColour(const QImage& picture, const QRect& region, std::optional<QRgb> other = {}) {
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000u];
    if (other) counts.erase(*other);
    QRgb most = 0;
    int mostCount = 0;
    for (const auto& [colour, count] : counts)
        if (count > mostCount) {
            mostCount = count;
            most = colour;
        }
    return most;
}

inline TextLook textLook(const QImage& picture, const QRect& region) {
    const QRect r = region.intersected(picture.rect());
    TextLook look;
    if (r.isEmpty()) return look;
    const QRgb overall = mostCommonColour(picture, r);
    double strongest = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y) | 0xff000000u;
            if (const double c = contrastRatio(pixel, overall); c > strongest) {
                strongest = c;
                look.text = pixel;
            }
        }
    look.background = overall;
    if (strongest == 1) return look;
    look.contrast = std::numeric_limits<double>::max();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool drawn = false;
        for (int x = r.left(); x <= r.right() && !drawn; ++x) drawn = (picture.pixel(x, y) | 0xff000000u) == look.text;
        if (!drawn) continue;
        const QRgb background = mostCommonColour(picture, QRect(r.left(), y, r.width(), 1), look.text);
        if (const double c = contrastRatio(look.text, background); c < look.contrast) {
            look.contrast = c;
            look.background = background;
        }
    }
    return look;
}

// Where a button or an option draws its caption (an option's round or square mark left out).
inline QRect captionArea(QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement element = qobject_cast<QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                       : qobject_cast<QCheckBox*>(&button)  ? QStyle::SE_CheckBoxContents
                                                                            : QStyle::SE_PushButtonContents;
    return button.style()->subElementRect(element, &option, &button);
}

// The shown, disabled buttons, options and labels of a window whose caption does not read, each with
// how it looks. `measured`: how many captions were looked at.
inline QStringList unreadableGreyedCaptions(const QWidget& window, int& measured) {
    QStringList unreadable;
    measured = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isEnabled() || !w->isVisible()) continue;
        TextLook look;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            look = textLook(b->grab().toImage(), captionArea(*b));
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            look = textLook(l->grab().toImage(), l->contentsRect());
        } else {
            continue;
        }
        ++measured;
        if (!look.reads()) unreadable << w->objectName() + ": " + QString::fromStdString(look.describe());
    }
    return unreadable;
}

// The cells of a locked grid whose value does not read (the cell's lines left out), with how they look.
// `cells`: how many cells hold a value.
inline QStringList unreadableLockedValues(QTableWidget& grid, int& cells) {
    QStringList unreadable;
    cells = 0;
    const QImage picture = grid.viewport()->grab().toImage();
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            if (item == nullptr || item->text().isEmpty()) continue;
            const QRect cell = grid.visualRect(grid.model()->index(r, c)).adjusted(1, 1, -2, -2);
            if (cell.isEmpty()) continue;
            ++cells;
            const TextLook look = textLook(picture, cell);
            if (!look.reads())
                unreadable << QStringLiteral("(%1, %2) %3: ").arg(r).arg(c).arg(item->text()) +
                                  QString::fromStdString(look.describe());
        }
    return unreadable;
}

}  // namespace torvi::test
