// Starting a solver program the way every run does: no arguments, the working folder as its current
// directory, standard input from /dev/null, its output left to the console (nobody reads it), and waited
// for without a time limit. The exit status is not used: success is judged by the files it leaves.
#pragma once

#include <filesystem>

namespace torvi::analysis {

enum class SolverStart {
    NotStarted,  // the program is missing or cannot be run: nothing was awaited
    Finished     // the process ran and has ended
};

SolverStart runSolverProgram(const std::filesystem::path& program, const std::filesystem::path& workingFolder);

}  // namespace torvi::analysis
