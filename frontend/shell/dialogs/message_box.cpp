/*
 * Routes every message box through one swappable layer held in a function-local shared pointer.
 * msgBox fills in the default title and calls whichever layer is installed, falling back to
 * QtMessageBoxes. makeMessageBox splits the style number into an icon and a button set, and
 * messageBoxAnswer maps Qt's result to a MsgAnswer code. ScriptedMessageBoxes records each call
 * and replays queued answers. ScopedScriptedMessageBoxes installs one for its own lifetime and
 * then restores the previous layer.
 */
#include "frontend/shell/dialogs/message_box.h"

#include "frontend/shell/texts/program_title.h"
#include "frontend/shell/texts/ui_text_table.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>

namespace torvi {
namespace {

std::shared_ptr<MessageBoxLayer>& installed() {
    static std::shared_ptr<MessageBoxLayer> layer;
    return layer;
}

// Example: YesNo plus Question, 36, splits into 36 & 0x70 = 32 for the icon and 36 & 0x0F = 4 for
// the buttons.
constexpr int kButtonMask = 0x0F;
constexpr int kIconMask = 0x70;
// Room a title bar takes beside its title: the window system's icon, buttons and margins.
constexpr int kTitleBarExtras = 120;

// A question's filter: the window system's close request and Esc do not answer it.
class AnswerOnlyByButtons : public QObject {
public:
    using QObject::QObject;
    // The Close event is ignored, so the window stays open, and Esc key presses are consumed.
    // Every other event passes on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
        return false;
    }
};

}  // namespace

int msgBox(QWidget* parent, const QString& text, int style, const QString& title) {
    // Only a null title gets programTitle(3); an empty but non-null title is shown empty.
    return currentMessageBoxLayer().show(parent, text, style, title.isNull() ? programTitle(3) : title);
}

void reportInputError(QWidget* parent, int languageBase, const QString& errorText) {
    // Always two boxes in this order, and both answers are discarded.
    msgBox(parent, errorText, MsgStyle::Exclamation);
    msgBox(parent, uiText(languageBase, 57), MsgStyle::Critical);
}

void reportInputErrorK(QWidget* parent, int languageBase, int k) {
    reportInputError(parent, languageBase, uiText(languageBase, k));
}

std::shared_ptr<MessageBoxLayer> setMessageBoxLayer(std::shared_ptr<MessageBoxLayer> layer) {
    auto previous = installed();
    installed() = std::move(layer);
    return previous;
}

MessageBoxLayer& currentMessageBoxLayer() {
    // When nothing or nullptr is installed, a QtMessageBoxes is created and kept for later calls.
    if (!installed()) installed() = std::make_shared<QtMessageBoxes>();
    return *installed();
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, int style, const QString& title) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(text);
    // Only the exact icon values are recognised; any other value in the icon bits shows no icon.
    switch (style & kIconMask) {
        case MsgStyle::Critical:
            box->setIcon(QMessageBox::Critical);
            break;
        case MsgStyle::Question:
            box->setIcon(QMessageBox::Question);
            break;
        case MsgStyle::Exclamation:
            box->setIcon(QMessageBox::Warning);
            break;
        case MsgStyle::Information:
            box->setIcon(QMessageBox::Information);
            break;
        default:
            box->setIcon(QMessageBox::NoIcon);
            break;
    }
    // Any button value other than OkCancel or YesNo, such as 2 or 3, gives a single OK button.
    switch (style & kButtonMask) {
        case MsgStyle::OkCancel:
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box->setDefaultButton(QMessageBox::Ok);
            box->setEscapeButton(QMessageBox::Cancel);
            break;
        case MsgStyle::YesNo:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box->setDefaultButton(QMessageBox::Yes);
            // Drops the close button from the title bar, while the title itself stays.
            box->setWindowFlags((box->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                                ~Qt::WindowCloseButtonHint);
            // The filter is parented to the box and is deleted with it.
            box->installEventFilter(new AnswerOnlyByButtons(box.get()));
            break;
        default:
            box->setStandardButtons(QMessageBox::Ok);
            break;
    }
    // A short message would give a box narrower than its title, and the title bar would cut it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        // The spacer spans every column in a new last row. It makes the box at least as wide as
        // the title in the title-bar font plus kTitleBarExtras. A layout that is not a QGridLayout
        // gets no spacer.
        const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarExtras, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

int messageBoxAnswer(int result) {
    switch (result) {
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        // Ok, and any result not listed, read as MsgAnswer::Ok.
        default:
            return MsgAnswer::Ok;
    }
}

int QtMessageBoxes::show(QWidget* parent, const QString& text, int style, const QString& title) {
    // The box is deleted when show returns.
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, text, style, title);
    return messageBoxAnswer(box->exec());
}

int ScriptedMessageBoxes::show(QWidget*, const QString& text, int style, const QString& title) {
    // Recorded before answering, so shown also holds boxes that were answered by default.
    shown.push_back({text, style, title});
    if (!answers.empty()) {
        // Answers are used in the order they were queued.
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    ++unscripted;
    // An unscripted YesNo box answers Yes, and every other style answers Ok, OkCancel included.
    return (style & kButtonMask) == MsgStyle::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

ScopedScriptedMessageBoxes::ScopedScriptedMessageBoxes()
    : boxes_(std::make_shared<ScriptedMessageBoxes>()), previous_(setMessageBoxLayer(boxes_)) {}

// Restores whatever was installed before, including nullptr, which later falls back to the Qt
// boxes.
ScopedScriptedMessageBoxes::~ScopedScriptedMessageBoxes() { setMessageBoxLayer(previous_); }

}  // namespace torvi
