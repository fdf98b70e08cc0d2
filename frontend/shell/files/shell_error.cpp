#include "frontend/shell/files/shell_error.h"

#include <cstring>

namespace torvi {

QString systemErrorText(int errnoValue) {
    char buffer[256];
    // The GNU strerror_r returns the message, which may or may not be the buffer.
    const char* text = strerror_r(errnoValue, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

}  // namespace torvi
