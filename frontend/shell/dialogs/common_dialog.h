// CommonDialog: the windows' one road to the file-open and file-save dialogs and to the help viewer.
// A handler makes a new object for one action, sets the properties, calls showOpen, showSave or
// showHelp and reads the results. Failures and cancellation are thrown as ShellError with the source
// "<program name>.CommonDialog".
//
//   CommonDialog dlg;
//   dlg.dialogTitle = uiText(base, 55);
//   dlg.cancelError = true;
//   dlg.owner = this;
//   dlg.flags = OpenFlag::FileAndPathMustExist;
//   dlg.initialFolder = workingFolder;
//   dlg.filter = kAnalysisFileFilter;
//   dlg.filterIndex = 1;
//   dlg.showOpen();              // throws ShellError 20001 when cancelled
//   use(dlg.fileTitle);
#pragma once

#include "frontend/shell/dialogs/dialog_backend.h"
#include "frontend/shell/dialogs/dialog_layer.h"

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace torvi {

class CommonDialog {
public:
    CommonDialog();
    ~CommonDialog();
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    // Properties. A text never set is null and reaches the dialog as "no text".
    bool cancelError = false;      // true: a cancelled showOpen/showSave throws 20001
    QString filter;                // "description|pattern|description|pattern..."
    std::int32_t filterIndex = 1;  // 1-based entry shown first; after a choice, the entry chosen
    QString fileName;              // name offered; after a choice, the chosen full path
    std::int32_t flags = 0;        // dialog flag bits (decoded by the show methods); after a choice
                                   // the bits returned, 0 after a dialog that chose nothing
    QString dialogTitle;
    QString defaultExtension;  // appended to a name typed without extension; empty: the name stays as typed
    QWidget* owner = nullptr;  // owner of the dialog and of the help viewer
    std::uint32_t helpCommand = 0;
    QString helpFile;       // full path of the help file
    QString initialFolder;  // folder shown first
    QString fileTitle;      // after a choice: the chosen file's name without its folder

    // The modal open dialog (flags decoded: 0x1000 file must exist, 0x200 several files, 0x1 read-only
    // ticked, 0x4 read-only box hidden). On a choice the chosen file's folder becomes the current
    // directory.
    void showOpen();
    // The modal save dialog (flags decoded: 0x2 asks before overwriting); the current directory
    // stays. A name typed without extension comes back without one unless defaultExtension is set.
    void showSave();
    // The help viewer on helpFile with helpCommand and data 0. Commands 513 and 515 throw 13705;
    // a viewer that cannot open the file throws the errno with the system's message text.
    void showHelp();

    // The dialog layer (created on first use).
    DialogLayer& dialogLayer();
    bool fileDialogMark() const { return fileDialogMark_; }

    // Source of the thrown errors: the program file's name without folder and extension, then
    // ".CommonDialog".
    static QString errorSource();

private:
    void reportNothingChosen();

    std::unique_ptr<DialogLayer> layer_;
    bool fileDialogMark_ = false;
};

}  // namespace torvi
