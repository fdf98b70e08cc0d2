/*
 * Builds the four result file names of a run, picks the ones to clear before the solver starts,
 * and removes them from the working folder.
 */
#include "frontend/analysis/run_files.h"

#include <algorithm>
#include <system_error>

#include "frontend/analysis/file_name_form.h"

namespace torvi::analysis {

RunResultFiles runResultFiles(const std::string& resultsName, const std::string& principalName) {
    return {resultsName, principalName, csvCopyName(resultsName), csvCopyName(principalName)};
}

std::vector<std::string> filesToDeleteBeforeRun(const std::string& inputName, const RunResultFiles& files) {
    std::vector<std::string> names;
    // Empty names and the input file's name are skipped, and a repeated name is kept only at its
    // first place, in the order results, principal, then their CSV copies.
    for (const std::string& name : {files.results, files.principal, files.resultsCsv, files.principalCsv}) {
        if (name.empty() || name == inputName) continue;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

WriteReport deleteFilesBeforeRun(const std::filesystem::path& workingFolder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::error_code error;
        // A file that is already absent is not an error for std::filesystem::remove, so only a
        // real removal failure stops the loop.
        std::filesystem::remove(workingFolder / name, error);
        // The first failure ends the loop and leaves the names after it untouched, with the path
        // and the system's message in the report.
        if (error) return {false, (workingFolder / name).string() + ": " + error.message()};
    }
    return {true, {}};
}

}  // namespace torvi::analysis
