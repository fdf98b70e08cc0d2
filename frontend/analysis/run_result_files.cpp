/*
 * Derives a run's four result file names and lists the ones to delete before the solver starts.
 */
#include "frontend/analysis/run_result_files.h"

#include <algorithm>

namespace torvi::analysis {

RunResultFiles runResultFiles(const std::string& resultsName, const std::string& principalName) {
    return {resultsName, principalName, csvCopyName(resultsName), csvCopyName(principalName)};
}

// A name without a dot just gains the suffix: results → results.csv.
std::string csvCopyName(std::string_view resultFileName) {
    std::string out(resultFileName);
    for (char& c : out) {
        if (c == '.') c = '_';
    }
    return out + ".csv";
}

std::vector<std::string> filesToDeleteBeforeRun(const std::string& inputName, const RunResultFiles& files) {
    std::vector<std::string> names;
    for (const std::string& name : {files.results, files.principal, files.resultsCsv, files.principalCsv}) {
        // Empty names and the input file's name are skipped, and the linear search keeps the first
        // occurrence, so results and principal both named a.bre give one entry.
        if (name.empty() || name == inputName) continue;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

}  // namespace torvi::analysis
