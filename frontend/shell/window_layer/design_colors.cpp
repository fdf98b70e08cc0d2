/*
 * setDesignColor changes one role of one widget. useDesignGreyedText sets the disabled text
 * colours once on the application palette, which widgets fall back to for the entries they leave
 * unset.
 */
#include "frontend/shell/window_layer/design_colors.h"

#include <QApplication>
#include <QWidget>

namespace torvi {

void setDesignColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette p = widget.palette();
    // For text roles only Active and Inactive are set, so the Disabled entry keeps the
    // application's greyed text.
    const bool text = role == QPalette::WindowText || role == QPalette::ButtonText || role == QPalette::Text;
    if (text) {
        p.setColor(QPalette::Active, role, color);
        p.setColor(QPalette::Inactive, role, color);
    } else {
        p.setColor(role, color);
    }
    widget.setPalette(p);
    if (role == QPalette::Window || role == QPalette::Button) {
        widget.setBackgroundRole(role);
        widget.setAutoFillBackground(true);
    }
}

void useDesignGreyedText(QApplication& app) {
    QPalette p = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, kDesignGreyedText);
    app.setPalette(p);
}

}  // namespace torvi
