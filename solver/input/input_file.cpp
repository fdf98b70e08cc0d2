/*
 * Writes a failed input file's report as one line naming the build's program, the file and the
 * failure.
 */
#include "solver/input/input_file.h"

#include "protocol/cp932.h"

namespace torvi {

const char* programName(SolverBuild build) { return build == SolverBuild::Grid ? "TORVI_PX22" : "TORVI_PX12"; }

void reportFileFailure(std::ostream& errors, SolverBuild build, const InputFileFailure& failure) {
    // A name that does not convert is shown as its raw bytes.
    const std::string shown = cp932ToUtf8(failure.file).value_or(failure.file);
    errors << programName(build) << ": \"" << shown << "\": " << failure.what << '\n';
    errors.flush();
}

}  // namespace torvi
