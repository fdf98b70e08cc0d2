// OPEN FILE's check that the point-analysis solver reads an analysis input file as the window has read
// it. The window reads label and empty lines by position, as text fields, and numbers as fields that run
// on from one record to the next; the solver reads each label as one text item (absorbing the empty
// lines before it) and starts every record on a line of its own (protocol/analysis_input_records). A file
// edited by hand can be read alike by the window and differently by the solver, which would then
// compute another problem than the window shows.
#pragma once

#include <optional>
#include <string_view>

#include "frontend/data_entry/input_fields.h"
#include "frontend/data_entry/input_read_failure.h"

namespace torvi::analysis {

// Holds the fields the window took from bytes (window.fieldsTaken(): the two result names, the counts,
// every layer, load and point value, in the order read) against the solver's reading of the same bytes,
// record by record. Empty when every record comes from the same lines with the same values; otherwise the
// failure of the first record where the two part, at the line the window takes it from: the solver
// takes it from other lines (SolverOtherLines), meets the file's end first (SolverEndsEarly), cannot
// read one of its fields (SolverNotANumber, SolverNotAWholeNumber: a count or layer number written as
// 3.0 or 1e1) or reads other values (SolverOtherValues).
std::optional<data_entry::ReadFailure> solverReadingDifference(std::string_view bytes,
                                                               const data_entry::InputFieldReader& window);

}  // namespace torvi::analysis
