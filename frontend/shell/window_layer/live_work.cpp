/*
 * Times the work from construction. turn() does nothing during the first moment, then once drops
 * input, sets the busy cursor and calls onBusy. After that it pumps events at most every 40 ms.
 * The destructor undoes this only if busy was reached.
 */
#include "frontend/shell/window_layer/live_work.h"

#include <QApplication>
#include <QCursor>

#include "frontend/shell/window_layer/user_input_drop.h"

namespace torvi {
namespace {

// How often a busy piece of work turns the event loop.
constexpr qint64 kTurnMilliseconds = 40;

}  // namespace

LiveWork::LiveWork(std::function<void()> onBusy, std::function<void()> onDone, std::chrono::milliseconds moment)
    : onBusy_(std::move(onBusy)), onDone_(std::move(onDone)), moment_(moment) {
    started_.start();
}

LiveWork::~LiveWork() {
    if (!busy()) return;
    if (cursorSet_) QApplication::restoreOverrideCursor();
    dropInput_.reset();
    if (onDone_) onDone_();
}

void LiveWork::turn() {
    if (!QCoreApplication::instance()) return;
    const qint64 now = started_.elapsed();
    // busy() means dropInput_ is set, so the first call past the moment becomes busy and turns the
    // loop at once.
    if (!busy()) {
        if (now < moment_.count()) return;
        dropInput_ = std::make_unique<UserInputDrop>();
        cursorSet_ = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (cursorSet_) QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        if (onBusy_) onBusy_();
    } else if (now - lastTurn_ < kTurnMilliseconds) {
        return;
    }
    lastTurn_ = now;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace torvi
