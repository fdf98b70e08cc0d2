/*
 * Passes the request unchanged to the installed dialog backend and returns its answer.
 */
#include "frontend/shell/dialogs/folder_browser.h"

#include "frontend/shell/dialogs/dialog_backend.h"

namespace torvi {

std::optional<QString> askForFolder(QWidget* owner, const QString& title, std::uint32_t flags) {
    return currentDialogBackend().browseForFolder(owner, title, flags);
}

}  // namespace torvi
