// While a solver runs the windows keep painting, but what the user does meanwhile is thrown away, not
// kept for later: a click or key made during a run would otherwise act on the window the run leaves
// (a click on a greyed button that the run's end enables again).
#pragma once

#include <QEvent>
#include <QObject>

namespace torvi {

// True for the events a user makes: mouse buttons and moves, the wheel, keys and shortcuts, touch,
// tablet, context menus, input methods, gestures, drag and drop, and the close of a window.
bool isUserInputEvent(QEvent::Type type);

// For its lifetime, an application-wide event filter drops every user-input event for every object
// (a window's close is refused). Painting, timers, and the desktop's own requests go on.
class UserInputDrop : public QObject {
public:
    UserInputDrop();
    ~UserInputDrop() override;
    UserInputDrop(const UserInputDrop&) = delete;
    UserInputDrop& operator=(const UserInputDrop&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace torvi
