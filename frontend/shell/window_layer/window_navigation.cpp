/*
 * Shows, hides, centres and focuses windows, and switches radio buttons on or off. Switching off
 * includes the all-off state that Qt's auto-exclusive groups do not allow by themselves.
 * showAndRaise centres a window only on its first showing and records this in a dynamic property.
 * goForward and goBack are built on showAndRaise.
 */
#include "frontend/shell/window_layer/window_navigation.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace torvi {
namespace {
// The mark is a dynamic property on the widget itself, so a freshly loaded instance of a window is
// centred again.
const char* const kCentredOnce = "torviCentredOnce";
}  // namespace

void centreOnScreen(QWidget& window) {
    // A window that is not on a screen yet falls back to the primary screen; if there is no screen
    // at all, the window stays where it is.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    // The frame size, not the client size, is used, and max keeps the top left corner inside the
    // area: an area 800 pixels wide with a frame 1000 wide gives max(0, 0 - 100) = 0.
    window.move(std::max(area.left(), area.left() + (area.width() - size.width()) / 2),
                std::max(area.top(), area.top() + (area.height() - size.height()) / 2));
}

void showAndRaise(QWidget& window) {
    // A window opens in the middle of the screen; shown again, it stays where the user left it.
    if (!window.property(kCentredOnce).toBool()) {
        centreOnScreen(window);
        window.setProperty(kCentredOnce, true);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void goForward(QWidget& leaving, QWidget& next) {
    leaving.hide();
    showAndRaise(next);
}

void goBack(QWidget& earlier) { showAndRaise(earlier); }

void enableAndFocus(QWidget& control) {
    control.setEnabled(true);
    control.setFocus(Qt::OtherFocusReason);
}

void setOptionValue(QRadioButton& option, bool on) {
    if (on) {
        option.setChecked(true);
        return;
    }
    if (!option.isChecked()) return;
    const bool exclusive = option.autoExclusive();
    // Qt refuses to uncheck the checked member of an auto-exclusive group, so exclusivity is
    // turned off for the uncheck and then restored.
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(exclusive);
}

void clearOptionGroup(QWidget& container) {
    // Only direct children are cleared; options inside a nested container keep their state.
    for (QRadioButton* option : container.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        setOptionValue(*option, false);
}

}  // namespace torvi
