/*
 * Runs the open, save and help dialogs through a DialogLayer created on first use, or through the
 * current dialog backend, and turns every outcome other than a choice into a ShellError. When
 * nothing was chosen, the layer's extended error is checked before cancellation. Each show method
 * sets fileDialogMark to tell whether a file dialog or help ran last.
 */
#include "frontend/shell/dialogs/common_dialog.h"

#include "frontend/shell/dialogs/dialog_backend.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/texts/fixed_texts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace torvi {
namespace {

// True only when every bit of mask is set in flags, read as unsigned bits.
bool hasAll(std::int32_t flags, std::uint32_t mask) { return (static_cast<std::uint32_t>(flags) & mask) == mask; }

}  // namespace

CommonDialog::CommonDialog() = default;
CommonDialog::~CommonDialog() = default;

DialogLayer& CommonDialog::dialogLayer() {
    if (!layer_) layer_ = std::make_unique<DialogLayer>();
    return *layer_;
}

// Falls back to the fixed name when no application object exists or the program path gives an
// empty base name.
QString CommonDialog::errorSource() {
    QString program = QStringLiteral("TORVI_WIN");
    if (QCoreApplication::instance()) {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty()) program = name;
    }
    return program + QStringLiteral(".CommonDialog");
}

void CommonDialog::showOpen() {
    fileDialogMark_ = true;
    const bool fileMustExist = hasAll(flags, OpenFlag::FileMustExist);
    const bool multiSelect = hasAll(flags, OpenFlag::AllowMultiSelect);
    bool readOnly = hasAll(flags, OpenFlag::ReadOnly);
    const bool hideReadOnly = hasAll(flags, OpenFlag::HideReadOnly);
    // An index of 0 is raised to the first entry, since the filter entries count from 1.
    if (filterIndex == 0) filterIndex = 1;
    const bool chosen =
        dialogLayer().runOpenDialog(fileName, fileTitle, fileMustExist, multiSelect, readOnly, hideReadOnly, filter,
                                    filterIndex, initialFolder, dialogTitle, defaultExtension, owner, flags);
    if (!chosen) reportNothingChosen();
}

void CommonDialog::showSave() {
    fileDialogMark_ = true;
    const bool overwritePrompt = hasAll(flags, OpenFlag::OverwritePrompt);
    const bool chosen = dialogLayer().runSaveDialog(fileName, fileTitle, overwritePrompt, filter, filterIndex,
                                                    initialFolder, dialogTitle, defaultExtension, owner, flags);
    if (!chosen) reportNothingChosen();
}

void CommonDialog::reportNothingChosen() {
    const std::uint32_t extended = dialogLayer().extendedError();
    // A failure reported by the layer outranks cancellation: its code is combined with the failure
    // base and thrown whether or not cancelError is set.
    if (extended != 0) {
        throw ShellError(static_cast<int>(extended | static_cast<std::uint32_t>(kErrorDialogFailureBase)),
                         errorSource(), QString());
    }
    // With cancelError false and no extended error, a dialog that chose nothing simply returns
    // without an error.
    if (cancelError) throw ShellError(kErrorUserCancelled, errorSource(), QString::fromLatin1(kTextUserCancelled));
}

void CommonDialog::showHelp() {
    fileDialogMark_ = false;
    if (helpCommand == HelpCommandCode::MultiKey || helpCommand == HelpCommandCode::SetWinPos)
        throw ShellError(kErrorInvalidHelpCommand, errorSource(), QString::fromLatin1(kTextInvalidHelpCommand));
    const DialogBackend::HelpOutcome outcome = currentDialogBackend().showHelp(owner, helpFile, helpCommand, 0);
    if (!outcome.ok) throw ShellError(outcome.lastError, errorSource(), systemErrorText(outcome.lastError));
}

}  // namespace torvi
