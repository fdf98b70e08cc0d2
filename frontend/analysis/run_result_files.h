// The result files of one point-analysis run in the working folder: the two files the solver writes,
// their CSV copies, and which of them are cleared away before the solver starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvi::analysis {

struct RunResultFiles {
    std::string results;       // results file (*.bre), the name in the analysis input file's line 2
    std::string principal;     // principal-values file (*.san), line 3
    std::string resultsCsv;    // its CSV copy (Untitled_bre.csv)
    std::string principalCsv;  // its CSV copy (Untitled_san.csv)
};

RunResultFiles runResultFiles(const std::string& resultsName, const std::string& principalName);

// Name of the comma-separated copy of a result file: every "." replaced by "_", then ".csv" appended
// (Untitled.bre -> Untitled_bre.csv, r.1.bre -> r_1_bre.csv).
std::string csvCopyName(std::string_view resultFileName);

// The files to delete before the solver starts: the results file, the principal-values file and their
// CSV copies, never the analysis input file itself, each name once.
std::vector<std::string> filesToDeleteBeforeRun(const std::string& inputName, const RunResultFiles& files);

}  // namespace torvi::analysis
