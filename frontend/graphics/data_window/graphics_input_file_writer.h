// SAVE DATA of the graphics data window: the graphics input file (*.ven) that OPEN FILE reads back.
//
// Layout for n layers (the last one the subgrade) and m loads, 8 + n + m lines, each ended by CR LF,
// code page 932:
//   text 166; counts row (n in 3, m in 10 characters); empty;
//   text 68; text 69 (unit systems 1, 2) or 70 (unit system 3); layer rows 1..n-1 (E 13, mu 17, h 17,
//   s 16 characters); subgrade row n (E, mu); empty;
//   text 71; text 72 (unit systems 1, 2) or 73 (unit system 3); load rows (P 10, a 17, X 17, Y 16,
//   Q 15, angle 19 characters).
// Each value is its cell's numeric value in the general text form, right-aligned in its field; a value
// whose text fills or exceeds its field gets one blank in front of it unless it opens its row, so that
// the reader never takes it and the value before it as one number.
#pragma once

#include <filesystem>
#include <string>

#include "frontend/data_entry/text_source.h"
#include "frontend/graphics/data_window/graphics_problem.h"
#include "protocol/whole_file.h"

namespace torvi::graphics {

// Field widths of the counts row: n, m.
inline constexpr int kGraphicsCountWidths[2] = {3, 10};

// The bytes of the file for a problem that DATA OK! passed, with the headers of the unit system (1, 2
// or 3) and the labels of texts in the chosen language (UTF-8, converted to code page 932).
std::string graphicsInputFileBytes(const GraphicsProblem& problem, int unitSystem, const data_entry::TextSource& texts);

// Writes the file through a temporary file and a rename: a failed write leaves an existing file whole
// and is reported with the file's name and the system's reason.
WriteReport saveGraphicsInputFile(const std::filesystem::path& file, const GraphicsProblem& problem, int unitSystem,
                                  const data_entry::TextSource& texts);

}  // namespace torvi::graphics
