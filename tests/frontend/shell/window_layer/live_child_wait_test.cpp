// The wait for a solver that keeps the windows alive: the event loop turns (timers, paints) until the
// child ends, and user input made meanwhile is dropped for good.
#include "frontend/shell/window_layer/live_child_wait.h"
#include "frontend/shell/window_layer/user_input_drop.h"
#include "tests/frontend/shell/live_run_support.h"
#include "tests/frontend/shell/scratch_folder.h"
#include "tests/frontend/shell/shell_test_app.h"

#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QPushButton>
#include <QTouchEvent>
#include <QWheelEvent>
#include <memory>
#include <vector>

namespace torvi {
namespace {

// A widget that notes the type of every event it receives.
class NotingWidget : public QWidget {
public:
    // Types in arrival order, noted before the base class handles each event, so an event counts
    // as seen even when the widget then ignores it.
    std::vector<QEvent::Type> seen;

protected:
    bool event(QEvent* e) override {
        seen.push_back(e->type());
        return QWidget::event(e);
    }
};

// True when at least one event of that type has reached the widget.
bool wasSeen(const NotingWidget& w, QEvent::Type type) {
    return std::find(w.seen.begin(), w.seen.end(), type) != w.seen.end();
}

// While a UserInputDrop lives, mouse, wheel, key, shortcut-override, context-menu, touch and close
// events never reach the widget, but a paint does; once it is destroyed the same kinds of event
// arrive again.
TEST(UserInputDrop, InputAndClosesAreDroppedWhileItLastsAndNothingElse) {
    test::testApplication();
    NotingWidget w;
    w.setAttribute(Qt::WA_AcceptTouchEvents);
    w.resize(100, 60);
    w.show();
    QApplication::processEvents();
    const QPointF at(10, 10);
    // Makes a new set of events on each call, one per kind of input the drop must stop, so the
    // pass after the drop sends events of its own.
    const auto events = [&] {
        std::vector<std::unique_ptr<QEvent>> list;
        for (QEvent::Type t :
             {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseMove}) {
            list.push_back(std::make_unique<QMouseEvent>(t, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                                         Qt::NoModifier));
        }
        list.push_back(std::make_unique<QWheelEvent>(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                                                     Qt::NoModifier, Qt::NoScrollPhase, false));
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease, QEvent::ShortcutOverride})
            list.push_back(std::make_unique<QKeyEvent>(t, Qt::Key_Space, Qt::NoModifier, " "));
        list.push_back(std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, QPoint(10, 10)));
        list.push_back(std::make_unique<QTouchEvent>(QEvent::TouchBegin));
        return list;
    };
    {
        // The drop lasts only to the end of this block.
        const UserInputDrop drop;
        for (const auto& e : events()) {
            QApplication::sendEvent(&w, e.get());
            EXPECT_FALSE(wasSeen(w, e->type())) << "event type " << e->type();
        }
        QCloseEvent close;
        QApplication::sendEvent(&w, &close);
        EXPECT_FALSE(close.isAccepted());  // the window stays
        EXPECT_FALSE(wasSeen(w, QEvent::Close));
        // repaint paints at once, so a Paint seen here shows the drop lets painting through.
        w.repaint();
        EXPECT_TRUE(wasSeen(w, QEvent::Paint));
    }
    // Once the drop is gone, input arrives again.
    for (const auto& e : events()) {
        QApplication::sendEvent(&w, e.get());
        EXPECT_TRUE(wasSeen(w, e->type())) << "event type " << e->type();
    }
}

class LiveChildWait : public test::ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::testApplication();
        cwd_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder().string()));
    }
    void TearDown() override {
        QDir::setCurrent(cwd_);
        ScratchFolder::TearDown();
    }
    // Writes body as a shell script named stand_in, gives the owner every right on it so it can
    // run, and returns its full path.
    QString program(const std::string& body) {
        writeBytes("stand_in", "#!/bin/sh\n" + body);
        std::filesystem::permissions(folder() / "stand_in", std::filesystem::perms::owner_all);
        return QString::fromStdString((folder() / "stand_in").string());
    }
    QString cwd_;
};

TEST_F(LiveChildWait, TheLoopTurnsUntilTheChildEndsAndInputMadeMeanwhileIsNeverDelivered) {
    // The script notes that it started, waits for the release file, exits 9 if that never came,
    // else prints one line and exits 7; status 7 therefore shows the release came while the wait
    // was running.
    const QString standIn = program("echo started > started\n" + test::waitForReleaseLines() +
                                    "[ -e release ] || exit 9\necho 'its console'\nexit 7\n");
    NotingWidget w;
    w.resize(100, 60);
    w.show();
    QApplication::processEvents();
    test::PaintCount paints(w);
    int paintsBefore = -1;
    // The first callback records the paint count, asks for a repaint and posts a click and a key
    // to the widget; the second expects more paints than were recorded, so the loop kept painting
    // during the wait.
    test::DuringStandInRun during(
        folder() / "started", folder() / "release",
        [&] {
            paintsBefore = paints.paints;
            w.update();
            test::postClick(&w);
            test::postKey(&w, Qt::Key_Space, " ");
        },
        [&] { EXPECT_GT(paints.paints, paintsBefore); });

    const ProgramRun run = runProgramFileLive(standIn);
    EXPECT_TRUE(during.checked());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitStatus, 7);
    EXPECT_EQ(run.console, "its console\n");
    // After anything still posted is delivered, none of the click or key events may have reached
    // the widget: input made during the wait is dropped, not held back.
    test::deliverPosted();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::KeyPress, QEvent::KeyRelease})
        EXPECT_FALSE(wasSeen(w, t)) << "event type " << t;

    // A child that has ended before the wait begins is awaited all the same.
    EXPECT_EQ(runProgramFileLive(program("exit 3\n")).exitStatus, 3);
}

}  // namespace
}  // namespace torvi
