// Long work on the user-interface thread that keeps the windows alive as the wait for a solver run does
// (live_child_wait): the work calls turn() between its steps. Once it has taken longer than a moment,
// turn() drops every user input from then on (UserInputDrop), shows the busy cursor and calls onBusy once
// (a window shows its busy notice there), and from then on turns the event loop every few hundredths of a
// second, so that the windows repaint and answer the desktop. Work that ends within the moment shows
// nothing and turns no event loop. The work's result does not depend on it: turn() only lets other events
// through, none of the user's.
#pragma once

#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace torvi {

class UserInputDrop;

// How long work runs before it is shown busy.
inline constexpr std::chrono::milliseconds kLiveWorkMoment{250};

class LiveWork {
public:
    // onBusy is called when the work is first shown busy, onDone when it ends after that (also through an
    // exception).
    LiveWork(std::function<void()> onBusy, std::function<void()> onDone,
             std::chrono::milliseconds moment = kLiveWorkMoment);
    ~LiveWork();
    LiveWork(const LiveWork&) = delete;
    LiveWork& operator=(const LiveWork&) = delete;

    void turn();
    bool busy() const { return dropInput_ != nullptr; }

private:
    std::function<void()> onBusy_, onDone_;
    std::chrono::milliseconds moment_;
    QElapsedTimer started_;
    qint64 lastTurn_ = 0;
    bool cursorSet_ = false;
    std::unique_ptr<UserInputDrop> dropInput_;
};

}  // namespace torvi
