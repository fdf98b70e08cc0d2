/*
 * Keeps the installed dialog backend in a function-local static. setDialogBackend swaps it and
 * returns the previous one. currentDialogBackend creates a new Qt backend whenever the slot is
 * empty.
 */
#include "frontend/shell/dialogs/dialog_backend.h"

#include "frontend/shell/dialogs/qt_dialog_backend.h"

namespace torvi {
namespace {
std::shared_ptr<DialogBackend>& installed() {
    static std::shared_ptr<DialogBackend> backend;
    return backend;
}
}  // namespace

std::shared_ptr<DialogBackend> setDialogBackend(std::shared_ptr<DialogBackend> backend) {
    auto previous = installed();
    installed() = std::move(backend);
    return previous;
}

DialogBackend& currentDialogBackend() {
    if (!installed()) installed() = std::make_shared<QtDialogBackend>();
    return *installed();
}

}  // namespace torvi
