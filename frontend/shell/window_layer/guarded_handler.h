// No error leaves a handler: a failure is reported in a message box and the window stays usable.
#pragma once

#include <exception>
#include <utility>

class QWidget;

namespace torvi {

// Reports a caught failure with a critical message box titled programTitle(3).
void reportHandlerFailure(QWidget* parent, std::exception_ptr failure) noexcept;

// Runs a handler body; any exception is reported and absorbed.
template <class F>
void runGuarded(QWidget* parent, F&& body) noexcept {
    try {
        std::forward<F>(body)();
    } catch (...) {
        reportHandlerFailure(parent, std::current_exception());
    }
}

}  // namespace torvi
