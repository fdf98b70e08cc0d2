// Window tests of a run that keeps the window alive: a stand-in solver that marks its start and then
// waits until it is let go, input posted as the platform would queue it during the run, and the
// paints a widget receives.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace torvi::test {

// Shell lines that make a stand-in wait (at most 20 s) until the file `release` of its folder exists.
inline std::string waitForReleaseLines() {
    return "i=0\nwhile [ ! -e release ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n";
}

// Runs inside the window's wait: once the stand-in's start mark exists, whileRunning (post input, ask
// for paints); a few turns of the event loop later, beforeRelease (look at the window); then the
// release file lets the stand-in end. A wait that ran no event loop never gets here, and the stand-in
// ends by itself after its 20 s without anything checked (checked() stays false).
class DuringStandInRun {
public:
    DuringStandInRun(std::filesystem::path startMark, std::filesystem::path release, std::function<void()> whileRunning,
                     std::function<void()> beforeRelease)
        : startMark_(std::move(startMark)),
          release_(std::move(release)),
          whileRunning_(std::move(whileRunning)),
          beforeRelease_(std::move(beforeRelease)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(20);
    }
    bool checked() const { return checked_; }

private:
    void tick() {
        if (turns_ == 0 && !std::filesystem::exists(startMark_)) return;
        if (turns_++ == 0) {
            whileRunning_();
        } else if (turns_ > 5) {
            beforeRelease_();
            checked_ = true;
            std::ofstream(release_) << "go\n";
            timer_.stop();
        }
    }

    std::filesystem::path startMark_, release_;
    std::function<void()> whileRunning_, beforeRelease_;
    QTimer timer_;
    int turns_ = 0;
    bool checked_ = false;
};

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& w) { w.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A left click (press and release) at the widget's centre, and a key (press and release), posted to be
// delivered by the event loop.
inline void postClick(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

inline void postKey(QWidget* w, Qt::Key key, const QString& text = {}) {
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Lets the event loop deliver what is posted.
inline void deliverPosted() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace torvi::test
