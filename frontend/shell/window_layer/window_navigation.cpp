#include "frontend/shell/window_layer/window_navigation.h"

#include <QRadioButton>
#include <QWidget>

namespace torvi {

void ShowAndRaise(QWidget& window) {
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
