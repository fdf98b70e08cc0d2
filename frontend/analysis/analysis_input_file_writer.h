// SAVE DATA: the analysis input file (*.eva) that the solver reads and OPEN FILE reads back.
//
// Layout for n layers, m loads, p points (15 + n + m + p lines, each ended by CR LF, code page 932):
//   text 66; results name; principal-values name; empty; text 67; counts row; empty;
//   text 68; text 69 (unit systems 1, 2) or 70 (unit system 3); layer rows 1..n-1; bottom row n; empty;
//   text 71; text 72 (unit systems 1, 2) or 73 (unit system 3); load rows; empty;
//   text 75; text 74; point rows.
// Numbers are right-aligned in fixed fields (data_entry/input_file_writer.h); names are written as their
// bytes, unchanged.
#pragma once

#include <filesystem>
#include <string>

#include "frontend/analysis/analysis_problem.h"
#include "frontend/data_entry/text_source.h"
#include "protocol/whole_file.h"

namespace torvi::analysis {

// The bytes of the file for a problem that DATA OK! passed. The values written are the cells' numeric
// values in their general text form (a cell 1.50 gives 1.5, 3e4 gives 30000, a layer cell 1.5 the layer
// number 2); labels come from texts at the chosen language (UTF-8, converted to code page 932).
std::string analysisInputFileBytes(const AnalysisProblem& problem, int unitSystem, const data_entry::TextSource& texts);

// Writes the file through a temporary file and a rename: a failed write leaves an existing file whole
// and is reported.
WriteReport saveAnalysisInputFile(const std::filesystem::path& file, const AnalysisProblem& problem, int unitSystem,
                                  const data_entry::TextSource& texts);

}  // namespace torvi::analysis
