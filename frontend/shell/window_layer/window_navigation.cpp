#include "frontend/shell/window_layer/window_navigation.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <QWidget>

namespace torvi {
namespace {
const char* const kCentredOnce = "torviCentredOnce";
}  // namespace

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(std::max(area.left(), area.left() + (area.width() - size.width()) / 2),
                std::max(area.top(), area.top() + (area.height() - size.height()) / 2));
}

void ShowAndRaise(QWidget& window) {
    // A window opens in the middle of the screen; shown again, it stays where the user left it.
    if (!window.property(kCentredOnce).toBool()) {
        CentreOnScreen(window);
        window.setProperty(kCentredOnce, true);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void GoForward(QWidget& leaving, QWidget& next) {
    leaving.hide();
    ShowAndRaise(next);
}

void GoBack(QWidget& earlier) { ShowAndRaise(earlier); }

void EnableAndFocus(QWidget& control) {
    control.setEnabled(true);
    control.setFocus(Qt::OtherFocusReason);
}

void SetOptionValue(QRadioButton& option, bool on) {
    if (on) {
        option.setChecked(true);
        return;
    }
    if (!option.isChecked()) return;
    const bool exclusive = option.autoExclusive();
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(exclusive);
}

void ClearOptionGroup(QWidget& container) {
    for (QRadioButton* option : container.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        SetOptionValue(*option, false);
}

}  // namespace torvi
