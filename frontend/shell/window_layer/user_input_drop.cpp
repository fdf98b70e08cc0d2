/*
 * Sorts Qt event types into user input and everything else, and drops the user input
 * application-wide for as long as a UserInputDrop object exists. The constructor installs the
 * filter on the QCoreApplication instance and the destructor removes it. If no application
 * instance exists, neither of them does anything.
 */
#include "frontend/shell/window_layer/user_input_drop.h"

#include <QCoreApplication>

namespace torvi {

// Close is counted as input so that closing a window during a run is refused along with clicks and
// keys.
bool isUserInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TabletEnterProximity:
        case QEvent::TabletLeaveProximity:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::Gesture:
        case QEvent::NativeGesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// An object made before the QCoreApplication exists filters nothing, because there is nothing yet
// to install the filter on.
UserInputDrop::UserInputDrop() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

UserInputDrop::~UserInputDrop() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

// The watched object is not used: the same rule applies to every object in the application.
bool UserInputDrop::eventFilter(QObject*, QEvent* event) {
    // Any type not in the list passes through untouched, so painting, timers and the desktop's own
    // requests still arrive.
    if (!isUserInputEvent(event->type())) return false;
    // A refused close keeps the window; an accepted shortcut override keeps a key from any shortcut.
    if (event->type() == QEvent::Close)
        event->ignore();
    else
        event->accept();
    // Returning true stops delivery, so neither the target widget nor any later filter sees the
    // event.
    return true;
}

}  // namespace torvi
