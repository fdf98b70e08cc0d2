/*
 * Gives windows a title bar without a close button and with an event filter that refuses closes
 * from the window system. The filter, a named child of the window, also serves as the mark that
 * the removal has been done. The file also holds the application set-up and the program's end.
 */
#include "frontend/shell/window_layer/close_command.h"

#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/design_fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace torvi {
namespace {

const char* const kFilterName = "torviSpontaneousCloseRefuser";

class SpontaneousCloseRefuser : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        // Only spontaneous Close events, those coming from the window system, are refused; closes
        // made by the program pass untouched.
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

void removeCloseCommand(QWidget& window) {
    // The named filter child makes a second call return at once, so filters are never stacked.
    if (isCloseCommandRemoved(window)) return;
    // setWindowFlags hides a window that is shown, so the visibility is recorded here and restored
    // at the end.
    const bool wasVisible = window.isVisible();
    Qt::WindowFlags flags = window.windowFlags();
    flags |= Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinMaxButtonsHint;
    flags &= ~Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
    auto* refuser = new SpontaneousCloseRefuser(&window);
    refuser->setObjectName(QLatin1String(kFilterName));
    window.installEventFilter(refuser);
    if (wasVisible) window.show();
}

bool isCloseCommandRemoved(const QWidget& window) {
    return window.findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly) != nullptr;
}

void configureApplication(QApplication& app) {
    // Without this, hiding the last visible window would end the event loop, yet windows stay
    // loaded while hidden.
    app.setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    useDesignGreyedText(app);
}

void endProgram() { QCoreApplication::exit(0); }

}  // namespace torvi
