// The shared procedures that finish the result files of a run: the shell's prependVersionLineTo and
// csvFromSpacedLine, as the post-processing of a point analysis calls them.
#pragma once

#include "frontend/analysis/result_post_processing.h"

namespace torvi::analysis {

// A failed version line is reported with the file's name and the system's reason.
PostProcessingServices shellPostProcessing();

}  // namespace torvi::analysis
