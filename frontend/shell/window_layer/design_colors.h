// Colours of the windows' controls. A control gets its text and background colours here; the text
// colour is the one of an enabled control only: a disabled control keeps the greyed text of the
// application's palette, so that the step a window's workflow has reached can be seen.
#pragma once

#include <QColor>
#include <QPalette>

class QApplication;
class QWidget;

namespace torvi {

// The colours the windows' designs share.
inline const QColor kDesignLightOrange(255, 192, 128);  // backgrounds of windows, frames and options
inline const QColor kDesignFrameCaption(0, 0, 192);     // frame captions
inline const QColor kDesignNavy(0, 0, 128);             // window titles
// The grey of a disabled control's text. The platform the designs were drawn for greys text in a dark
// grey (its GrayText, RGB(109, 109, 109)); this one, a shade darker, reads at least 3 to 1 on every
// background the windows draw it on: the light orange (3.6 to 1), a locked grid's cells and a disabled
// button (5 to 1), and the cyan of NEXT (3.3 to 1). It stays plainly apart from the black of enabled
// text (3.7 to 1). The platform style's own grey, RGB(190, 190, 190), reads 1.2 to 1 on the light orange.
inline const QColor kDesignGreyedText(102, 102, 102);

// Gives the application's palette the designs' greyed text (kDesignGreyedText for the text roles of the
// disabled state: WindowText, ButtonText and Text); every other colour stays the platform's. Called once,
// before the first window.
void useDesignGreyedText(QApplication& app);

// Sets one colour role of a widget. Text roles (WindowText, ButtonText, Text) are set for the active
// and inactive states and leave the disabled state to the platform; background roles (Window, Button,
// Base) hold in every state, and the widget then fills its background with them.
void setDesignColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

}  // namespace torvi
