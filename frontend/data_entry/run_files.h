// Clearing away the results of an earlier run from the working folder before a solver starts (the
// point analysis and the grid run alike), so that a failed run can never show them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "protocol/whole_file.h"

namespace torvi::data_entry {

// Deletes the named files from the working folder; a file that is absent is fine, one that stays is
// reported.
WriteReport deleteFilesBeforeRun(const std::filesystem::path& workingFolder, const std::vector<std::string>& names);

}  // namespace torvi::data_entry
