#include "frontend/shell/dialogs/message_box.h"

#include "frontend/shell/texts/program_title.h"
#include "frontend/shell/texts/ui_text_table.h"

#include <QMessageBox>

namespace torvi {
namespace {

std::shared_ptr<MessageBoxLayer>& installed() {
    static std::shared_ptr<MessageBoxLayer> layer;
    return layer;
}

constexpr int kButtonMask = 0x0F;
constexpr int kIconMask = 0x70;

}  // namespace

int MsgBox(QWidget* parent, const QString& text, int style, const QString& title) {
    return CurrentMessageBoxLayer().show(parent, text, style, title.isNull() ? ProgramTitle(3) : title);
}

void ReportInputError(QWidget* parent, int languageBase, const QString& errorText) {
    MsgBox(parent, errorText, MsgStyle::Exclamation);
    MsgBox(parent, UiText(languageBase, 57), MsgStyle::Critical);
}

void ReportInputErrorK(QWidget* parent, int languageBase, int k) {
    ReportInputError(parent, languageBase, UiText(languageBase, k));
}

std::shared_ptr<MessageBoxLayer> SetMessageBoxLayer(std::shared_ptr<MessageBoxLayer> layer) {
    auto previous = installed();
    installed() = std::move(layer);
    return previous;
}

MessageBoxLayer& CurrentMessageBoxLayer() {
    if (!installed()) installed() = std::make_shared<QtMessageBoxes>();
    return *installed();
}

int QtMessageBoxes::show(QWidget* parent, const QString& text, int style, const QString& title) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (style & kIconMask) {
    case MsgStyle::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgStyle::Question: box.setIcon(QMessageBox::Question); break;
    case MsgStyle::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgStyle::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (style & kButtonMask) {
    case MsgStyle::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgStyle::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::Ok;
    }
}

int ScriptedMessageBoxes::show(QWidget*, const QString& text, int style, const QString& title) {
    shown.push_back({text, style, title});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    ++unscripted;
    return (style & kButtonMask) == MsgStyle::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

ScopedScriptedMessageBoxes::ScopedScriptedMessageBoxes()
    : boxes_(std::make_shared<ScriptedMessageBoxes>()), previous_(SetMessageBoxLayer(boxes_)) {}

ScopedScriptedMessageBoxes::~ScopedScriptedMessageBoxes() { SetMessageBoxLayer(previous_); }

}  // namespace torvi
