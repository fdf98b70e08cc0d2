/*
 * Filters the limit boxes' keystrokes by ranges of character codes.
 */
#include "frontend/graphics/display/limit_boxes.h"

namespace torvi::graphics {

std::int16_t filterLimitKey(std::int16_t code) {
    const auto in = [code](int first, int last) { return code >= first && code <= last; };
    // E.g. 'E' (69) and 'e' (101) pass, while 'F' (70) and 'f' (102) are dropped.
    if (code == 9 || code == 13 || code == 27 || in(33, 42) || code == 44 || code == 47 || in(58, 67) || in(70, 99) ||
        in(102, 127)) {
        return 0;
    }
    return code;
}

}  // namespace torvi::graphics
