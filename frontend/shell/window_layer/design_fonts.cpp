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

void applyDesignFont(QWidget& widget, double pointSize, bool bold) {
    widget.setFont(designFont(pointSize, bold));
}

void fitCaptionToWidth(QLabel& label, double designPointSize) {
    QFont font = label.font();
    font.setPointSizeF(designPointSize);
    while (font.pointSizeF() > 6 && QFontMetricsF(font).horizontalAdvance(label.text()) > label.width()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label.setFont(font);
}

}  // namespace torvi
