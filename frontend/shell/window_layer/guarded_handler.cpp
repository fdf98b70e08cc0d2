/*
 * Turns an exception caught in a handler into a critical message box. The function is noexcept, so
 * nothing thrown while building or showing the message may leave it.
 */
#include "frontend/shell/window_layer/guarded_handler.h"

#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/shell_error.h"

#include <QString>

namespace torvi {

void reportHandlerFailure(QWidget* parent, std::exception_ptr failure) noexcept {
    QString text;
    // Rethrowing the stored exception lets the catch clauses choose the text by the exception's
    // type.
    try {
        std::rethrow_exception(failure);
    } catch (const ShellError& e) {
        text = QStringLiteral("ERROR %1: %2").arg(e.number()).arg(e.description());
    } catch (const std::exception& e) {
        text = QStringLiteral("ERROR: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        text = QStringLiteral("ERROR");
    }
    try {
        msgBox(parent, text, MsgStyle::Critical);
    } catch (...) {
        // Nothing more can be reported.
    }
}

}  // namespace torvi
