// SAVE DATA: the analysis input file (*.eva) that the solver reads and OPEN FILE reads back.
//
// Layout for n layers, m loads, p points (15 + n + m + p lines, each ended by CR LF, code page 932):
//   text 66; results name; principal-values name; empty; text 67; counts row; empty;
//   text 68; text 69 (unit systems 1, 2) or 70 (unit system 3); layer rows 1..n-1; bottom row n; empty;
//   text 71; text 72 (unit systems 1, 2) or 73 (unit system 3); load rows; empty;
//   text 75; text 74; point rows.
// Numbers are right-aligned in fixed fields (widths below); a number whose text fills or exceeds its
// field gets one blank in front of it unless it opens its row, so that it never runs into the field
// before it. Names are written as their bytes, unchanged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/analysis/analysis_problem.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "protocol/whole_file.h"
#include "frontend/analysis/text_source.h"

namespace torvi::analysis {

// Field widths of the numeric rows.
inline constexpr int kCountWidths[3] = {3, 10, 11};          // n, m, p
inline constexpr int kLayerWidths[4] = {13, 17, 17, 16};     // E, mu, h, s (bottom row: E, mu)
inline constexpr int kLoadWidths[6] = {10, 17, 17, 16, 15, 19};  // P, a, X, Y, Q, angle
inline constexpr int kPointWidths[4] = {5, 16, 13, 13};      // L, X, Y, Z

// The bytes of the file for a problem that DATA OK! passed. The values written are the cells' numeric
// values in their general text form (a cell 1.50 gives 1.5, 3e4 gives 30000, a layer cell 1.5 the layer
// number 2); labels come from texts at the chosen language (UTF-8, converted to code page 932).
std::string analysisInputFileBytes(const AnalysisProblem& problem, int unitSystem, const TextSource& texts);

// Writes the file through a temporary file and a rename: a failed write leaves an existing file whole
// and is reported.
WriteReport saveAnalysisInputFile(const std::filesystem::path& file, const AnalysisProblem& problem, int unitSystem,
                                  const TextSource& texts);

}  // namespace torvi::analysis
