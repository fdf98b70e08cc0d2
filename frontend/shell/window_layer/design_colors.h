// Colours of the windows' controls. A control gets its text and background colours here; the text
// colour is the one of an enabled control only: a disabled control keeps the platform's disabled
// (greyed) text, so that the step a window's workflow has reached can be seen.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace torvi {

// The colours the windows' designs share.
inline const QColor kDesignLightOrange(255, 192, 128);  // backgrounds of windows, frames and options
inline const QColor kDesignFrameCaption(0, 0, 192);     // frame captions
inline const QColor kDesignNavy(0, 0, 128);             // window titles

// Sets one colour role of a widget. Text roles (WindowText, ButtonText, Text) are set for the active
// and inactive states and leave the disabled state to the platform; background roles (Window, Button,
// Base) hold in every state, and the widget then fills its background with them.
void setDesignColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

}  // namespace torvi
