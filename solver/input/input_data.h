// The solver's input stage. Reads the run parameter file Initial_File and the analysis
// input file named there, checks every record as soon as it is read, converts to MPa, m and radians,
// splits thick layers and places the points, and computes the load-point geometry.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "protocol/run_parameter_file.h"
#include "solver/model/solver_build.h"
#include "solver/model/solver_tables.h"

namespace torvi {

struct InputOutcome {
    int exitStatus = 0;  // 0: go on; 1: input refused (message written to the console); 2: file failure
    SolverInput input;   // complete only when exitStatus is 0
};

// Reads `folder`/Initial_File and the analysis input file it names (relative to `folder`).
// On a refused record, or an input file that is a FIFO, a device or a folder (refused without waiting
// on it), writes its console message (UTF-8) to `console` and returns status 1; on a file
// that is missing, unreadable or ends early, or a run parameter that is not allowed, writes a report
// to `errors` and returns status 2. Creates and writes no file.
InputOutcome readSolverInput(SolverBuild build, std::ostream& console, std::ostream& errors,
                             const std::filesystem::path& folder = ".");

// The analysis input stage alone, on the content of the analysis input file.
InputOutcome readAnalysisInput(SolverBuild build, const RunParameters& parameters, const std::string& content,
                               std::ostream& console, std::ostream& errors);

}  // namespace torvi
