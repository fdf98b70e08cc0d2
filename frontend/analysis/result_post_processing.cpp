/*
 * Finishes the solver's output files, first the principal-values file and then the results file.
 * For each, it checks that the file exists, puts the version line in front and writes a CSV copy
 * in the working folder. The first failure ends the loop with its outcome. The CSV copy is made
 * from the file after the version line was added.
 */
#include "frontend/analysis/result_post_processing.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "protocol/line_split.h"

namespace torvi::analysis {

WriteReport writeCsvCopy(const std::filesystem::path& resultFile, const std::filesystem::path& csvFile,
                         const std::function<std::string(const std::string&)>& spacedLineToCsv) {
    // Cleared so that a read failure that leaves errno untouched is reported by file name alone.
    errno = 0;
    const std::optional<std::string> bytes = readFileBytes(resultFile);
    if (!bytes) return {false, resultFile.string() + (errno != 0 ? ": " + std::string(std::strerror(errno)) : "")};
    std::string out;
    for (const std::string_view line : splitLines(*bytes)) {
        out += spacedLineToCsv(std::string(line));
        out += "\r\n";
    }
    return writeFileSafely(csvFile, out);
}

PostProcessingReport postProcessResultFiles(const std::filesystem::path& workingFolder, const RunResultFiles& files,
                                            const PostProcessingServices& services) {
    struct Step {
        const std::string& name;
        const std::string& csv;
        PostProcessingOutcome whenMissing;
    };
    for (const Step& step : {Step{files.principal, files.principalCsv, PostProcessingOutcome::PrincipalMissing},
                             Step{files.results, files.resultsCsv, PostProcessingOutcome::ResultsMissing}}) {
        const std::filesystem::path file = workingFolder / step.name;
        std::error_code error;
        // An error while checking counts as a missing file.
        if (!std::filesystem::exists(file, error)) return {step.whenMissing, {}};
        const WriteReport version = services.prependVersionLine(file);
        if (!version.ok) return {PostProcessingOutcome::VersionLineFailed, version.error};
        const WriteReport csv = writeCsvCopy(file, workingFolder / step.csv, services.spacedLineToCsv);
        if (!csv.ok) return {PostProcessingOutcome::CsvCopyFailed, csv.error};
    }
    return {};
}

}  // namespace torvi::analysis
