// SAVE PICTURE's save dialog, set up as the graphics window asks it: titled "Select Input File" (the title
// of the open dialogs too), no question before a file is replaced, the working folder shown first, the
// bitmap filter, the default extension "bmp" (added to a name typed without an extension) and the name
// "*.bmp" offered, which only lists the bitmaps of the folder.
#pragma once

#include <QString>

#include "frontend/shell/dialogs/common_dialog.h"

class QWidget;

namespace torvi::graphics {

void setUpSavePictureDialog(CommonDialog& dialog, int languageBase, const QString& workingFolder, QWidget* owner);

}  // namespace torvi::graphics
