// DATA OK! of the graphics data window: the checks of a graphics problem in their fixed order, each
// refusal with its message pair, and the normal form of the file name that a passed check hands on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontend/data_entry/input_checks.h"
#include "frontend/graphics/data_window/graphics_problem.h"

namespace torvi::graphics {

struct GraphicsCheckOutcome {
    std::optional<data_entry::MessagePair> refusal;  // the first failed check; empty when all passed
    std::string normalName;                          // the file name in normal form; only when passed
    bool passed() const { return !refusal; }
};

// The file name in the normal form of ".ven": a name without "." gets ".ven" appended; a name that is
// the part before its first "." followed by ".ven" stays; any other name has every "." replaced by "_"
// and ".ven" appended (pave.VEN -> pave_VEN.ven). Case matters.
std::string graphicsFileName(std::string_view typed);

// Runs the checks in this order, stopping at the first failure:
//  1. counts (58): a caption empty, or its count (leading number, rounded halfway to even) not in 1..100;
//  2. file name (63): empty, or its normal form longer than 50 bytes in code page 932 or holding "/",
//     "\", '"' (the file stays in the working folder, where OPEN FILE looks for it) or a control
//     character (a byte below 0x20, or 0x7F: a tab, a line feed, a carriage return);
//  3. layers (59), rows 1..n: rows above the subgrade need E > 0, 0 < mu <= 0.5, h > 0, 0 <= s <= 0.99
//     and all four cells filled; the subgrade (row n) E > 0 and 0 < mu <= 0.5 with its first two cells
//     filled (its thickness and slip rate are never read); a value beyond the range of a double is
//     refused;
//  4. loads (60), rows 1..m: all six cells filled, a > 0, P and Q not both 0, every value finite.
// A cell of blanks is filled and counts as 0; a text that is not a number counts as 0.
GraphicsCheckOutcome checkGraphicsInput(const GraphicsProblem& problem);

}  // namespace torvi::graphics
