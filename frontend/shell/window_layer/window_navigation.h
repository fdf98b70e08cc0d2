// Moving between windows and the workflow by enabling.
#pragma once

#include <QPointer>
#include <functional>
#include <type_traits>

class QRadioButton;
class QWidget;

namespace torvi {

// Shows a window and brings it to the front; its first showing places it in the middle of its screen.
void showAndRaise(QWidget& window);
// Places a window in the middle of the screen's available area (its top left corner stays on the screen).
void centreOnScreen(QWidget& window);
// Forward (NEXT, ANALYZE, TO GRAPHICS): hides the window the user leaves, which stays loaded, and
// shows the next one in front.
void goForward(QWidget& leaving, QWidget& next);
// PREVIOUS: shows the earlier window in front; the caller then unloads the window it leaves
// (LoadedWindow::unload).
void goBack(QWidget& earlier);
// Enables the control of the next step and gives it the focus.
void enableAndFocus(QWidget& control);

// Switches an option button on or off. Switching one off leaves its whole group off when it was the
// one on (an option group can be all off); toggled fires as for a click.
void setOptionValue(QRadioButton& option, bool on);
// Switches off every option button directly inside container.
void clearOptionGroup(QWidget& container);

// A window that is loaded on first use and can be unloaded and loaded again (a fresh instance).
template <class W>
class LoadedWindow {
public:
    LoadedWindow() requires std::is_default_constructible_v<W> : factory_([] { return new W(); }) {}
    explicit LoadedWindow(std::function<W*()> factory) : factory_(std::move(factory)) {}
    ~LoadedWindow() { delete window_.data(); }
    LoadedWindow(const LoadedWindow&) = delete;
    LoadedWindow& operator=(const LoadedWindow&) = delete;

    // The window, loading it when it is not loaded.
    W& get() {
        if (!window_) window_ = factory_();
        return *window_;
    }
    bool isLoaded() const { return !window_.isNull(); }
    // The loaded window or nullptr.
    W* ifLoaded() const { return window_.data(); }
    // Hides and destroys the window (after the current event, so a handler of it may call this).
    void unload() {
        if (!window_) return;
        W* w = window_.data();
        window_.clear();
        w->hide();
        w->deleteLater();
    }

private:
    std::function<W*()> factory_;
    QPointer<W> window_;
};

}  // namespace torvi
