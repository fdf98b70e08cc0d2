#include "frontend/shell/dialogs/common_dialog.h"

#include "frontend/shell/dialogs/dialog_backend.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/files/shell_error.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace torvi {
namespace {

bool hasAll(std::int32_t flags, std::uint32_t mask) { return (static_cast<std::uint32_t>(flags) & mask) == mask; }

}  // namespace

cCommonDialog::cCommonDialog() = default;
cCommonDialog::~cCommonDialog() = default;

GCommonDialog& cCommonDialog::dialogLayer() {
    if (!layer_) layer_ = std::make_unique<GCommonDialog>();
    return *layer_;
}

QString cCommonDialog::errorSource() {
    QString program = QStringLiteral("TORVI_WIN");
    if (QCoreApplication::instance()) {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty()) program = name;
    }
    return program + QStringLiteral(".cCommonDialog");
}

void cCommonDialog::showOpen() {
    fileDialogMark_ = true;
    const bool fileMustExist = hasAll(flags, OpenFlag::FileMustExist);
    const bool multiSelect = hasAll(flags, OpenFlag::AllowMultiSelect);
    bool readOnly = hasAll(flags, OpenFlag::ReadOnly);
    const bool hideReadOnly = hasAll(flags, OpenFlag::HideReadOnly);
    if (hasAll(flags, OpenFlag::EnableTemplate) && hInstance < 1)
        flags = static_cast<std::int32_t>(static_cast<std::uint32_t>(flags) & ~OpenFlag::EnableTemplate);
    if (FilterIndex == 0) FilterIndex = 1;
    const bool chosen = dialogLayer().apiGetOpenFileName2(Filename, FileTitle, fileMustExist, multiSelect, readOnly,
                                                          hideReadOnly, Filter, FilterIndex, InitDir, DialogTitle,
                                                          DefaultExt, hwnd, flags, hInstance, TemplateName);
    if (!chosen) reportNothingChosen();
}

void cCommonDialog::showSave() {
    fileDialogMark_ = true;
    const bool overwritePrompt = hasAll(flags, OpenFlag::OverwritePrompt);
    if (hasAll(flags, OpenFlag::EnableTemplate) && hInstance < 1)
        flags = static_cast<std::int32_t>(static_cast<std::uint32_t>(flags) & ~OpenFlag::EnableTemplate);
    const bool chosen = dialogLayer().apiGetSaveFileName2(Filename, FileTitle, overwritePrompt, Filter, FilterIndex,
                                                          InitDir, DialogTitle, DefaultExt, hwnd, flags, hInstance,
                                                          TemplateName);
    if (!chosen) reportNothingChosen();
}

void cCommonDialog::reportNothingChosen() {
    const std::uint32_t extended = dialogLayer().ExtendedError();
    if (extended != 0) {
        throw ShellError(static_cast<int>(extended | static_cast<std::uint32_t>(kErrorDialogFailureBase)),
                         errorSource(), QString());
    }
    if (CancelError)
        throw ShellError(kErrorUserCancelled, errorSource(), QString::fromLatin1(kTextUserCancelled));
}

void cCommonDialog::ShowHelp() {
    fileDialogMark_ = false;
    if (HelpCommand == HelpCommandCode::MultiKey || HelpCommand == HelpCommandCode::SetWinPos)
        throw ShellError(kErrorInvalidHelpCommand, errorSource(), QString::fromLatin1(kTextInvalidHelpCommand));
    const DialogBackend::HelpOutcome outcome = currentDialogBackend().showHelp(hwnd, HelpFile, HelpCommand, 0);
    if (!outcome.ok) throw ShellError(outcome.lastError, errorSource(), systemErrorText(outcome.lastError));
}

}  // namespace torvi
