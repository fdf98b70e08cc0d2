/*
 * Font setup for the designed windows. installFontSubstitutions maps the design's family names
 * onto installed fonts, and designFont builds the proportional Gothic at a size. The fitting
 * helpers shrink a control's font in steps until its caption fits. The substitutions must be in
 * place before fonts are resolved for them to take effect.
 */
#include "frontend/shell/window_layer/design_fonts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

namespace torvi {

void installFontSubstitutions() {
    const QStringList proportionalGothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                         QStringLiteral("IPAGothic")};
    // The fixed-pitch Gothic shows result tables: VL Gothic, whose full stop and comma differ at the
    // viewer's 10 points (IPA Gothic's full stop looks like a comma there), else IPA Gothic.
    const QStringList gothic{QStringLiteral("VL Gothic"), QStringLiteral("VL ゴシック"), QStringLiteral("IPAGothic"),
                             QStringLiteral("IPAゴシック")};
    // Each name maps to an ordered list of candidates, and the first installed one is used.
    QFont::insertSubstitutions(QString::fromUtf8(kJapaneseGothicFamily), proportionalGothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), proportionalGothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), gothic);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
}

QFont designFont(double pointSize, bool bold) {
    QFont font(QString::fromUtf8(kJapaneseGothicFamily));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void applyDesignFont(QWidget& widget, double pointSize, bool bold) { widget.setFont(designFont(pointSize, bold)); }

void fitCaptionToWidth(QLabel& label, double designPointSize) {
    fitCaptionToWidth(label, label.text(), designPointSize);
}

void fitCaptionToWidth(QWidget& control, const QString& caption, double designPointSize, int room) {
    // Starting from the control's current font keeps its family and weight. Room is taken off the
    // width, so a 100-pixel check box with room 20 fits its caption into 80 pixels.
    control.setFont(fittedFont(control.font(), caption, control.width() - room, designPointSize));
}

QFont fittedFont(QFont font, const QString& caption, int width, double designPointSize, double smallestPointSize,
                 double step) {
    font.setPointSizeF(designPointSize);
    // The size test comes first, so the font never goes below the first size at or under
    // smallestPointSize, even if the caption still overflows. From 9 points with the defaults it
    // tries 9, 8.75, 8.5 and so on, at worst stopping at 6.
    while (font.pointSizeF() > smallestPointSize && QFontMetricsF(font).horizontalAdvance(caption) > width) {
        font.setPointSizeF(font.pointSizeF() - step);
    }
    return font;
}

}  // namespace torvi
