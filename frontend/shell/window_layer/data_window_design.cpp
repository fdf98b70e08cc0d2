#include "frontend/shell/window_layer/data_window_design.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "frontend/shell/window_layer/design_fonts.h"

namespace torvi {

QFont ArialBold(double pointSize) {
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(pointSize);
    arial.setBold(true);
    return arial;
}

void StyleWindowTitle(QLabel& title, double pointSize) {
    title.setFont(DesignFont(pointSize, true));
    title.setAlignment(Qt::AlignCenter);
    SetDesignColor(title, QPalette::Window, kDesignLightOrange);
    SetDesignColor(title, QPalette::WindowText, kDesignNavy);
}

void StyleDesignFrame(QGroupBox& frame, const QColor& caption) {
    frame.setFont(DesignFont(12, true));
    SetDesignColor(frame, QPalette::Window, kDesignLightOrange);
    SetDesignColor(frame, QPalette::WindowText, caption);
}

void StyleOptionCaption(QWidget& control) {
    control.setFont(DesignFont(11.25, true));
    SetDesignColor(control, QPalette::Window, kDesignLightOrange);
    SetDesignColor(control, QPalette::WindowText, Qt::black);
}

void StyleCountBox(QLabel& count, const QColor& background) {
    count.setFont(ArialBold(12));
    count.setAlignment(Qt::AlignCenter);
    count.setFrameShape(QFrame::Box);
    count.setFrameShadow(QFrame::Plain);
    SetDesignColor(count, QPalette::Window, background);
    SetDesignColor(count, QPalette::WindowText, Qt::black);
}

void StyleCommandButton(QPushButton& button) {
    button.setFont(DesignFont(9.75, false));
    SetDesignColor(button, QPalette::ButtonText, Qt::black);
}

}  // namespace torvi
