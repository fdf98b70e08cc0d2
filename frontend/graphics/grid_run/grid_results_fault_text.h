// Why a results file is not taken for the section grid, in the window's language, shown after
// "ANALYSIS UNCOMPLETED": which line and row, and what was expected and found there.
#pragma once

#include <string>

#include "frontend/data_entry/language.h"
#include "frontend/graphics/grid_run/grid_results_reader.h"

namespace torvi::graphics {

// UTF-8; empty for a file without a fault. Coordinates are written with two decimals, as the report
// writes them.
std::string gridResultsFaultText(const GridResultsFault& fault, data_entry::Language language);

}  // namespace torvi::graphics
