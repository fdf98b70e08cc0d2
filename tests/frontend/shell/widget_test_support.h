#pragma once
// Support for widget tests: the test program's QApplication, key and mouse input sent to a
// widget as the platform would deliver it, and a window made active so that the focus moves.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "shell_test_app.h"

namespace torvi::test {

inline void ensureApplication() { testApplication(); }

inline void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
}

// Sends one key press to the widget that has the focus (or to target when given).
inline void pressKey(Qt::Key key, const QString& text = {}, QWidget* target = nullptr) {
    QWidget* to = target ? target : QApplication::focusWidget();
    if (!to) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

// Types one character: the key code of its key and the character as text.
inline void typeChar(QChar c, QWidget* target = nullptr) {
    Qt::Key key = Qt::Key_unknown;
    const char16_t u = c.toUpper().unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ') key = static_cast<Qt::Key>(u);
    if (u == '+') key = Qt::Key_Plus;
    if (u == '-') key = Qt::Key_Minus;
    if (u == '.') key = Qt::Key_Period;
    pressKey(key, QString(c), target);
}

// The buttons, option buttons and labels of a window whose text would look the same disabled as
// enabled (the disabled look is the platform's greyed text).
inline QStringList controlsWithoutDisabledLook(const QWidget& window) {
    QStringList same;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)) continue;
        const QPalette::ColorRole role = qobject_cast<QPushButton*>(w) ? QPalette::ButtonText : QPalette::WindowText;
        if (w->palette().color(QPalette::Disabled, role) == w->palette().color(QPalette::Active, role))
            same << w->objectName();
    }
    return same;
}

// The enabled command buttons of a shown window that would hide where the keyboard is: a button that
// looks the same with the focus (set by code, as the windows do) as without it, or that Enter on it
// would not press.
inline QStringList buttonsWithoutFocusMark(QWidget& window) {
    activate(window);
    QStringList missing;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&window) || !b->isEnabled()) continue;
        if (b->hasFocus()) b->clearFocus();
        QApplication::processEvents();
        const QImage unfocused = b->grab().toImage();
        b->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QImage focused = b->grab().toImage();
        if (!b->hasFocus() || focused == unfocused || !b->autoDefault()) missing << b->objectName();
        b->clearFocus();
    }
    return missing;
}

}  // namespace torvi::test
