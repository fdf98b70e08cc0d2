/*
 * Wraps the shell's version-line and CSV-line procedures as the two functions that
 * postProcessResultFiles calls.
 */
#include "frontend/analysis/shell_post_processing.h"

#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/files/spaced_line_to_csv.h"
#include "frontend/shell/files/version_line.h"

namespace torvi::analysis {

PostProcessingServices shellPostProcessing() {
    PostProcessingServices services;
    // Exceptions become a failed report instead of leaving the function: a ShellError contributes
    // its description and number, and any other exception its what() text with number 0.
    services.prependVersionLine = [](const std::filesystem::path& file) {
        try {
            prependVersionLineToPath(file);
            return WriteReport{true, {}, 0};
        } catch (const ShellError& e) {
            return WriteReport{false, file.string() + ": " + e.description().toStdString(), e.number()};
        } catch (const std::exception& e) {
            return WriteReport{false, file.string() + ": " + e.what(), 0};
        }
    };
    services.spacedLineToCsv = [](const std::string& line) {
        // The line's bytes are copied into a QByteArray without any text decoding, so code page
        // 932 bytes reach the converter unchanged.
        return csvFromSpacedLine(QByteArray::fromStdString(line)).toStdString();
    };
    return services;
}

}  // namespace torvi::analysis
