// After a solver run: the version line at the top of each result file and its comma-separated copy,
// first for the principal-values file, then for the results file, each only while the file is present.
// The version line and the line conversion are shared front-end procedures; they come in as functions.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "frontend/analysis/run_result_files.h"
#include "protocol/whole_file.h"

namespace torvi::analysis {

struct PostProcessingServices {
    // prependVersionLineTo(file): writes "   <TORVI Ver2.3>" in front of the file through a temporary
    // file of a fresh name beside it; when it fails (the file must then still hold its old content) the
    // report names the file and the system's reason.
    std::function<WriteReport(const std::filesystem::path& file)> prependVersionLine;
    // csvFromSpacedLine(line, " ", ","): one line of a result file (code page 932 bytes, without its line
    // end) as comma-separated fields.
    std::function<std::string(const std::string& line)> spacedLineToCsv;
};

// The CSV copy: one line per line of the result file (lines end at CR LF or LF), each converted and
// ended by CR LF; written through a temporary file.
WriteReport writeCsvCopy(const std::filesystem::path& resultFile, const std::filesystem::path& csvFile,
                         const std::function<std::string(const std::string&)>& spacedLineToCsv);

enum class PostProcessingOutcome {
    BothReady,          // both files have their version line and CSV copy: open the result viewer
    PrincipalMissing,   // "ANALYSIS UNCOMPLETED"; neither file touched
    ResultsMissing,     // "ANALYSIS UNCOMPLETED"; the principal-values file already processed
    VersionLineFailed,  // a write failed: report it (error names the file)
    CsvCopyFailed
};

struct PostProcessingReport {
    PostProcessingOutcome outcome = PostProcessingOutcome::BothReady;
    std::string error;
};

PostProcessingReport postProcessResultFiles(const std::filesystem::path& workingFolder, const RunResultFiles& files,
                                            const PostProcessingServices& services);

}  // namespace torvi::analysis
