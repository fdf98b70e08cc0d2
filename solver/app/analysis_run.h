// The run after the input stage: the report texts, the two result files, the loop over the loads,
// the principal values and the reports. Result files are written under temporary names and take
// their final names only when everything has been written.
#pragma once

#include "solver/app/run_options.h"
#include "solver/app/solver_main.h"
#include "solver/model/solver_tables.h"

#include <ostream>
#include <string>

namespace torvi {

// An output name as used: the name field as read with its trailing blanks removed.
std::string outputName(const std::string& field);

// Why an output name would destroy an input: it names the analysis input file or the run parameter
// file (by name, or as the same file on the disk).
bool namesAnInput(const std::string& outputName, const SolverInput& in);

// Steps from the report texts to the closed result files, with the kernels and threads of `options`.
// console: the refusal message of an output name (UTF-8); errors: the report of a file or internal
// failure. Returns the exit status: 0 success, 1 an output name refused, 2 a file could not be written
// or the computation stopped.
int runAnalysis(SolverBuild build, SolverInput& in, std::ostream& console, std::ostream& errors,
                const RunOptions& options);

}  // namespace torvi
