/*
 * Shared styling helpers for the data windows. Each sets a control's font through designFont or
 * arialBold, and its colours through setDesignColor, so one call after a control is made gives it
 * its whole look.
 */
#include "frontend/shell/window_layer/data_window_design.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "frontend/shell/window_layer/design_fonts.h"

namespace torvi {

// The family is asked for by name. The Arial substitution from installFontSubstitutions resolves
// it to Liberation Sans where Arial is absent.
QFont arialBold(double pointSize) {
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(pointSize);
    arial.setBold(true);
    return arial;
}

void styleWindowTitle(QLabel& title, double pointSize) {
    title.setFont(designFont(pointSize, true));
    title.setAlignment(Qt::AlignCenter);
    setDesignColor(title, QPalette::Window, kDesignLightOrange);
    setDesignColor(title, QPalette::WindowText, kDesignNavy);
}

void styleDesignFrame(QGroupBox& frame, const QColor& caption) {
    frame.setFont(designFont(12, true));
    setDesignColor(frame, QPalette::Window, kDesignLightOrange);
    setDesignColor(frame, QPalette::WindowText, caption);
}

void styleOptionCaption(QWidget& control) {
    control.setFont(designFont(11.25, true));
    setDesignColor(control, QPalette::Window, kDesignLightOrange);
    setDesignColor(control, QPalette::WindowText, Qt::black);
}

// A Box shape with a Plain shadow draws a single-line border. The Window colour also makes the
// label fill its background, because setDesignColor turns on auto-fill for that role.
void styleCountBox(QLabel& count, const QColor& background) {
    count.setFont(arialBold(12));
    count.setAlignment(Qt::AlignCenter);
    count.setFrameShape(QFrame::Box);
    count.setFrameShadow(QFrame::Plain);
    setDesignColor(count, QPalette::Window, background);
    setDesignColor(count, QPalette::WindowText, Qt::black);
}

void styleCommandButton(QPushButton& button) {
    button.setFont(designFont(9.75, false));
    setDesignColor(button, QPalette::ButtonText, Qt::black);
}

}  // namespace torvi
