// A driver for the real TORVI_WIN in tests: loaded into the program with LD_PRELOAD, it plays the steps
// of TORVI_DRIVER_STEPS (separated by blanks) once the application object exists, one step at a time,
// each as soon as it can be played:
//   StartupWindow.englishOption   clicks the control of that name in the visible window of that class
//   @open:PATH      chooses PATH in the file dialog on the screen
//   @yes            answers Yes in the message box on the screen
//   @terminate      sends the program a termination request (SIGTERM)
// A step that cannot be played within ten seconds ends the program with status 3, so that a test never
// waits on a window that is not there.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kStepMs = 50;
constexpr int kGiveUpMs = 10000;

template <class T>
T* visibleTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    }
    return nullptr;
}

QWidget* visibleWindowOfClass(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString windowClass = QString::fromLatin1(w->metaObject()->className());
        if (w->isVisible() && (windowClass == name || windowClass.endsWith(QStringLiteral("::") + name))) return w;
    }
    return nullptr;
}

// The action of one step, or an empty function while it cannot be played yet.
std::function<void()> actionOf(const QString& step) {
    if (step == QStringLiteral("@yes")) {
        QMessageBox* box = visibleTopLevel<QMessageBox>();
        QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr;
        if (!yes) return {};
        return [yes] { yes->click(); };
    }
    if (step == QStringLiteral("@terminate")) return [] { ::raise(SIGTERM); };
    if (step.startsWith(QStringLiteral("@open:"))) {
        QFileDialog* dialog = visibleTopLevel<QFileDialog>();
        if (!dialog) return {};
        const QString file = step.mid(6);
        return [dialog, file] {
            // Typed into the name box, as a user would (selectFile leaves a focused name box alone).
            const QFileInfo info(file);
            dialog->setDirectory(info.absolutePath());
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(info.fileName());
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, through the public slot
        };
    }
    const int dot = step.indexOf(QLatin1Char('.'));
    QWidget* window = visibleWindowOfClass(step.left(dot));
    auto* control = window ? window->findChild<QAbstractButton*>(step.mid(dot + 1)) : nullptr;
    if (!control || !control->isVisible() || !control->isEnabled()) return {};
    return [control] { control->click(); };
}

// Plays the first step when it can. The next step is timed before the action runs: an action may open
// a modal window whose own event loop then plays the steps inside it.
void playFrom(QStringList steps, int waited) {
    if (steps.isEmpty()) return;
    const std::function<void()> action = actionOf(steps.front());
    if (action) {
        steps.pop_front();
        waited = 0;
    } else if ((waited += kStepMs) > kGiveUpMs) {
        std::fprintf(stderr, "driver: step %s could not be played; on the screen:\n", qPrintable(steps.front()));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            const auto* box = qobject_cast<QMessageBox*>(w);
            std::fprintf(stderr, "  %s \"%s\" %s\n", w->metaObject()->className(), qPrintable(w->windowTitle()),
                         box ? qPrintable(box->text()) : "");
        }
        std::fflush(stderr);
        std::_Exit(3);
    }
    QTimer::singleShot(kStepMs, qApp, [steps, waited] { playFrom(steps, waited); });
    if (action) action();
}

void startDriver() {
    const QStringList steps =
        QString::fromLocal8Bit(qgetenv("TORVI_DRIVER_STEPS")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QTimer::singleShot(kStepMs, qApp, [steps] { playFrom(steps, 0); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
