// The files of one point-analysis run in the working folder, and clearing away the results of an
// earlier run before the solver starts, so that a failed run can never show them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "protocol/whole_file.h"

namespace torvi::data_entry {

struct RunResultFiles {
    std::string results;       // results file (*.bre), the name in the analysis input file's line 2
    std::string principal;     // principal-values file (*.san), line 3
    std::string resultsCsv;    // its CSV copy (Untitled_bre.csv)
    std::string principalCsv;  // its CSV copy (Untitled_san.csv)
};

RunResultFiles runResultFiles(const std::string& resultsName, const std::string& principalName);

// The files to delete before the solver starts: the results file, the principal-values file and their
// CSV copies, never the analysis input file itself, each name once.
std::vector<std::string> filesToDeleteBeforeRun(const std::string& inputName, const RunResultFiles& files);

// Deletes them from the working folder; a file that is absent is fine, one that stays is reported.
WriteReport deleteFilesBeforeRun(const std::filesystem::path& workingFolder, const std::vector<std::string>& names);

}  // namespace torvi::data_entry
