// Fonts of the windows' controls. The controls that show table texts use the Japanese proportional
// Gothic at fixed point sizes, whichever language is chosen; the font names the windows ask for resolve to
// the installed fonts (IPA Gothic, VL Gothic for the fixed-pitch Gothic, Liberation).
#pragma once

#include <QFont>

class QLabel;
class QWidget;

namespace torvi {

inline constexpr const char* kJapaneseGothicFamily = "ＭＳ Ｐゴシック";

// Maps the design's font names onto the installed fonts; called once by configureApplication.
void installFontSubstitutions();

// The Japanese proportional Gothic at a point size.
QFont designFont(double pointSize, bool bold = false);
// Gives a widget (and its children that take the parent's font) the design font.
void applyDesignFont(QWidget& widget, double pointSize, bool bold = false);
// A caption wider than its label is shown in a smaller size of the label's font (from the design size
// down, at most to 6 points), so that the label keeps its designed place and the whole caption stays
// readable.
void fitCaptionToWidth(QLabel& label, double designPointSize);
// The same for any control that shows a caption; room: the pixels the control needs besides the text (a
// check box's box).
void fitCaptionToWidth(QWidget& control, const QString& caption, double designPointSize, int room = 0);
// The font in the largest of designPointSize, designPointSize - step, ... in which caption is at most width
// pixels wide, stopping at the first size not above smallestPointSize.
QFont fittedFont(QFont font, const QString& caption, int width, double designPointSize, double smallestPointSize = 6,
                 double step = 0.25);

}  // namespace torvi
