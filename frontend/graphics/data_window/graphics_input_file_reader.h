// OPEN FILE of the graphics data window: reading a graphics input file (*.ven) back, with the checks a
// file must pass before anything in the window changes. Where the chosen file may lie is decided by
// data_entry::chosenFileRefusal (171 outside the working folder, 172 missing or empty), as for the
// analysis window.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "frontend/data_entry/input_file_reading.h"
#include "frontend/graphics/data_window/graphics_problem.h"

namespace torvi::graphics {

// How OPEN FILE ended (Loaded, Refused, Failed); after a refusal QUIT takes the focus.
using GraphicsOpenOutcome = data_entry::OpenOutcome<GraphicsProblem>;

// Reads the bytes of a graphics input file as fields, in the order of the layout: line 1 as one text
// field; the counts n and m as two whole numbers; three text fields (the empty line, the section label,
// the header); the layer rows (four numbers each, the subgrade two), each row checked as soon as it is
// read; three text fields; the load rows (six numbers each), each checked as soon as it is read. Label
// lines are passed over unread, so a file of either language is read. Whatever follows the last load
// is not read. Refusals, in this order:
//  counts (58): n or m below 1 (after the three text fields that follow them);
//  a layer row (59): not E > 0, 0 < mu <= 0.5, h > 0, 0 <= s <= 0.99 (the subgrade: E and mu only), or
//    a value beyond the range of a double;
//  a load row (60): a <= 0, P and Q both 0, or a value beyond the range of a double.
// Failed, with the reason and line: the file ends early (also a value read from a last line without its
// line end), a count or value field is not a number, a count is a fraction or beyond the 16-bit range,
// or a count is above 100 (checked as soon as it is read, before any layer).
// The counts come back as count captions (" 3"), the values in the general text form; the subgrade's
// thickness and slip-rate cells stay empty. fileName becomes the problem's file name.
GraphicsOpenOutcome readGraphicsInputFile(std::string_view bytes, const std::string& fileName);

}  // namespace torvi::graphics
