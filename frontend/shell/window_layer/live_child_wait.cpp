#include "frontend/shell/window_layer/live_child_wait.h"

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <memory>

#include "frontend/shell/window_layer/user_input_drop.h"

namespace torvi {
namespace {

// How often the end of the child is looked for where no process descriptor can be had.
constexpr int kPollMilliseconds = 25;

int openProcessDescriptor([[maybe_unused]] pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

// The child's end as far as it is known: waits without blocking.
class ChildEnd {
public:
    explicit ChildEnd(pid_t pid) : pid_(pid) {}
    // True once the child has ended (its status taken) or can no longer be awaited.
    bool reached() {
        if (done_) return true;
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            status_ = status;
            done_ = true;
        } else if (r < 0 && errno != EINTR) {
            done_ = true;
        }
        return done_;
    }
    std::optional<int> status() const { return status_; }

private:
    pid_t pid_;
    bool done_ = false;
    std::optional<int> status_;
};

}  // namespace

std::optional<int> waitForChildLive(pid_t pid) {
    if (!QCoreApplication::instance()) return waitForChildBlocking(pid);

    ChildEnd end(pid);
    if (end.reached()) return end.status();

    const UserInputDrop dropInput;
    const bool cursorSet = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursorSet) QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));

    QEventLoop loop;
    const auto look = [&] {
        if (end.reached()) loop.quit();
    };
    const int pidfd = openProcessDescriptor(pid);
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer poll;
    if (pidfd >= 0) {
        notifier = std::make_unique<QSocketNotifier>(pidfd, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &loop, look);
    } else {
        poll.setInterval(kPollMilliseconds);
        QObject::connect(&poll, &QTimer::timeout, &loop, look);
        poll.start();
    }
    // The child may have ended while the notice was set up; the descriptor would tell, the poll not yet.
    QTimer::singleShot(0, &loop, look);
    loop.exec();

    notifier.reset();
    poll.stop();
    if (pidfd >= 0) ::close(pidfd);
    if (cursorSet) QApplication::restoreOverrideCursor();

    if (!end.reached()) {
        // The loop ended without the child: the application is ending. The solver removes its
        // temporary files when asked to end.
        ::kill(pid, SIGTERM);
        return waitForChildBlocking(pid);
    }
    return end.status();
}

ProgramRun runProgramFileLive(const QString& programPath, const ProgramStartOptions& options) {
    return runProgramFile(programPath, options, waitForChildLive);
}

}  // namespace torvi
