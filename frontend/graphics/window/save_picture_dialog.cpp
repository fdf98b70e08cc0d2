/*
 * Fills a CommonDialog with SAVE PICTURE's settings, taking its texts from the UI text table at
 * the window's language base; the caller shows the dialog itself.
 */
#include "frontend/graphics/window/save_picture_dialog.h"

#include "frontend/graphics/display/picture_file.h"
#include "frontend/graphics/window/graphics_window_text_ids.h"
#include "frontend/shell/texts/ui_text_table.h"

namespace torvi::graphics {

void setUpSavePictureDialog(CommonDialog& dlg, int languageBase, const QString& workingFolder, QWidget* owner) {
    dlg.dialogTitle = uiText(languageBase, text::kSelectFile);
    // Cancelling then throws ShellError instead of returning quietly, so the caller has to catch
    // it.
    dlg.cancelError = true;
    dlg.owner = owner;
    // No question before a file is replaced.
    dlg.flags = OpenFlag::FileAndPathMustExist;
    dlg.defaultExtension = kBitmapExtension;
    dlg.initialFolder = workingFolder;
    dlg.filter = uiText(languageBase, text::kBitmapFilter);
    dlg.filterIndex = 1;
    dlg.fileName = QStringLiteral("*.bmp");
}

}  // namespace torvi::graphics
