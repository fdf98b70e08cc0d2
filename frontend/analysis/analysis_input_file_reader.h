// OPEN FILE: reading an analysis input file back into the analysis window, with the checks that a file
// must pass before anything in the window changes. Where the chosen file may lie is decided by
// data_entry::chosenFileRefusal.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "frontend/analysis/analysis_input_checks.h"
#include "frontend/analysis/analysis_problem.h"
#include "frontend/data_entry/input_file_reading.h"

namespace torvi::analysis {

// How OPEN FILE ended (Loaded, Refused, Failed); after a refusal QUIT takes the focus, but for an empty
// result name.
using OpenOutcome = data_entry::OpenOutcome<AnalysisProblem>;

// Reads the bytes of an analysis input file. The fields are read in the order of the layout: the two
// result names as whole lines, numbers as blank- or comma-separated fields that may run on over lines,
// label lines skipped unread. Checks, in this order, each as soon as its data are read:
//  names (56): empty; otherwise without "." or not in normal form (".bre", ".san"), or not acceptable
//    as a window's file name (longer than 50 bytes, "/", "\", '"' or a control character);
//  counts (58): any count 0 or negative;
//  layers (59) row by row, loads (60) row by row, then all points (61): the value rules of DATA OK!
//    (a value beyond the range of a double is refused with its group).
// A read failure gives Failed with its reason and line: the file ends early, a field that is not a
// number, a fraction in a count, a count or a layer number beyond the 16-bit range, a count above its
// limit (checked as soon as it is read). A last line without its line end is read like any other.
// A file read whole and accepted is then held against the solver's reading of it (solver_reading_check):
// where the solver would take a record from other lines or read other values, Failed with that record.
// fileName becomes the input name (the name of the opened file, without its folder).
OpenOutcome readAnalysisInputFile(std::string_view bytes, const std::string& fileName);

}  // namespace torvi::analysis
