// The one message-box layer of the front-end. Windows call msgBox; the program shows a QMessageBox,
// tests install ScriptedMessageBoxes, which records every box and answers from a script.
#pragma once

#include <QString>
#include <deque>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace torvi {

// Style: one button set plus one icon, added together (the values of the platform's message boxes).
namespace MsgStyle {
inline constexpr int Ok = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
}  // namespace MsgStyle

// The button the user pressed.
namespace MsgAnswer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace MsgAnswer

class MessageBoxLayer {
public:
    virtual ~MessageBoxLayer() = default;
    virtual int show(QWidget* parent, const QString& text, int style, const QString& title) = 0;
};

// Shows a box through the installed layer; title defaults to programTitle(3).
int msgBox(QWidget* parent, const QString& text, int style = MsgStyle::Ok, const QString& title = QString());

// The input error report: the specific text with the exclamation icon, then text k 57
// ("ANALYSIS STOPPED - CHECK INPUT DATA") of the language with the critical icon.
void reportInputError(QWidget* parent, int languageBase, const QString& errorText);
// The same with the specific text taken as text k of the table.
void reportInputErrorK(QWidget* parent, int languageBase, int k);

// Installs a layer (nullptr: back to the Qt message boxes). Returns the layer that was installed.
std::shared_ptr<MessageBoxLayer> setMessageBoxLayer(std::shared_ptr<MessageBoxLayer> layer);
MessageBoxLayer& currentMessageBoxLayer();

// The program's box for a style: the style's icon and buttons, wide enough for its whole title. A
// Yes/No question is answered only by its two buttons: it has no close button, and a close request of
// the window system and the Esc key are ignored.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, int style, const QString& title);
// The answer (MsgAnswer) that a finished box's result stands for.
int messageBoxAnswer(int result);

// The program's layer: makeMessageBox's box, shown modally.
class QtMessageBoxes : public MessageBoxLayer {
public:
    int show(QWidget* parent, const QString& text, int style, const QString& title) override;
};

// Test layer: records every box; answers with the next scripted answer, or, with none left, with the
// first button of the style (OK or Yes) and counts the box as unscripted.
class ScriptedMessageBoxes : public MessageBoxLayer {
public:
    struct Shown {
        QString text;
        int style;
        QString title;
    };
    int show(QWidget* parent, const QString& text, int style, const QString& title) override;

    void answer(int a) { answers.push_back(a); }

    std::vector<Shown> shown;
    std::deque<int> answers;
    int unscripted = 0;
};

// Installs a ScriptedMessageBoxes for the lifetime of the object (tests).
class ScopedScriptedMessageBoxes {
public:
    ScopedScriptedMessageBoxes();
    ~ScopedScriptedMessageBoxes();
    ScopedScriptedMessageBoxes(const ScopedScriptedMessageBoxes&) = delete;
    ScopedScriptedMessageBoxes& operator=(const ScopedScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes* operator->() { return boxes_.get(); }
    ScriptedMessageBoxes& operator*() { return *boxes_; }

private:
    std::shared_ptr<ScriptedMessageBoxes> boxes_;
    std::shared_ptr<MessageBoxLayer> previous_;
};

}  // namespace torvi
