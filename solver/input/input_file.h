// Opening one of the solver's input files for reading, and the report of a file that fails.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "solver/model/solver_build.h"

namespace torvi {

// A failure of an input file that has no message of its own: missing or unreadable file, end of
// the file during a label or name read, a run parameter that is not a whole number or not allowed.
struct InputFileFailure {
    std::string file;  // the file's name as given (bytes of the file system)
    std::string what;  // what failed, in English
};

// The whole content of a file, opened for reading only (a missing file is never created).
// On failure, `failure` names the file and the reason.
std::optional<std::string> readInputFile(const std::filesystem::path& folder, const std::string& name,
                                         InputFileFailure& failure);

// "TORVI_PX12: <file>: <what>" on one line; a code page 932 name is shown in UTF-8.
void reportFileFailure(std::ostream& errors, SolverBuild build, const InputFileFailure& failure);

const char* programName(SolverBuild build);

}  // namespace torvi
