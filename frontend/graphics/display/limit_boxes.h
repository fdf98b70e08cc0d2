// The MIN. VALUE and MAX. VALUE boxes of the colour scale: which typed characters they take.
#pragma once

#include <cstdint>

namespace torvi::graphics {

// The character code a limit box keeps (0: the character is discarded). Discarded: Tab, Enter, Esc,
// "!" to "*", ",", "/", ":" to "C", "F" to "c" and "f" to the delete code. Everything else passes: the
// digits, "+", "-", ".", "D", "E", "d", "e", the blank, Backspace and the other control codes (so the
// clipboard keys work), codes from 128 on and the negative codes of double-byte characters.
std::int16_t filterLimitKey(std::int16_t code);

}  // namespace torvi::graphics
