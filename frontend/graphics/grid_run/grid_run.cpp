#include "frontend/graphics/grid_run/grid_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <vector>

#include "frontend/analysis/run_files.h"
#include "frontend/graphics/grid_run/csv_grid_file.h"
#include "frontend/graphics/grid_run/grid_results_fault_text.h"
#include "frontend/graphics/grid_run/grid_results_reader.h"
#include "frontend/graphics/grid_run/unwritten_allocator.h"
#include "frontend/graphics/grid_run/parallel_work.h"
#include "frontend/graphics/section/section_input_file.h"
#include "protocol/run_parameter_file.h"
#include "protocol/shared_limits.h"
#include "protocol/whole_file.h"
#include "frontend/shell/files/version_line.h"

namespace torvi::graphics {
namespace {

using FileBytes = std::vector<char, UnwrittenAllocator<char>>;

// The whole file, read into memory that is not written before, and its permission bits. 0, or the
// error number of the failure.
int ReadResultsFile(const std::filesystem::path& file, FileBytes& bytes, int& mode) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    mode = static_cast<int>(status.st_mode & 07777);
    std::size_t filled = 0;
    bytes.resize(S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) + 1 : 65536);
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return error;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(filled);
    return 0;
}

}  // namespace

GridRunReport RunGridSolver(const GridRunRequest& request) {
    GridRunReport report;
    const std::filesystem::path& folder = request.workingFolder;
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / kGridInputFile, error)) {
        report.outcome = GridRunOutcome::InputFileMissing;
        return report;
    }
    const WriteReport cleared = analysis::deleteFilesBeforeRun(folder, {kGridResultsFile, kGridCsvFile});
    if (!cleared.ok) {
        report.outcome = GridRunOutcome::StaleFilesRemain;
        report.error = cleared.error;
        return report;
    }
    const WriteReport parameters = writeRunParameterFile(folder, static_cast<int>(request.language), request.unitSystem,
                                                         kGridInputFile, kGridRunInputLabel);
    if (!parameters.ok) {
        report.outcome = GridRunOutcome::RunParametersFailed;
        report.error = parameters.error;
        return report;
    }
    const GridSolverStart start = request.runSolver ? request.runSolver() : GridSolverStart{};
    std::filesystem::remove(folder / kRunParameterFile, error);  // the solver has ended
    if (!start.started) {
        report.outcome = GridRunOutcome::NotStarted;
        report.startError = start.startError;
    }
    return report;
}

ConversionReport ConvertGridResults(const ConversionRequest& request) {
    ConversionReport report;
    const std::filesystem::path results = request.workingFolder / kGridResultsFile;
    report.csvFile = request.workingFolder / kGridCsvFile;

    FileBytes file;
    int mode = 0;
    if (ReadResultsFile(results, file, mode) != 0) {
        report.outcome = ConversionOutcome::Uncompleted;
        return report;
    }
    const std::string_view bytes(file.data(), file.size());
    GridResultsLayout layout;
    layout.language = request.language;
    layout.unitSystem = request.unitSystem;
    layout.layerCount = request.grid.LayerCount;
    layout.hasVersionLine = StartsWithVersionLine(bytes);

    // The results file with its version line is written beside it while the rows are read; it takes
    // the results file's place only when they fit the grid.
    PreparedReplacement versioned;
    BackgroundTask versionLine;
    if (!layout.hasVersionLine) {
        versionLine.start([&] { versioned = PrepareVersionLine(results, bytes, mode); });
    }
    const GridResults read = ReadGridResults(bytes, layout, PointCoordinates(request.grid));
    std::vector<std::string> csv;
    if (read.fault.kind == GridResultsFault::Kind::None) csv = CsvGridFilePieces(read.rows, request.component);
    versionLine.finish();

    if (read.fault.kind != GridResultsFault::Kind::None) {
        report.outcome = ConversionOutcome::Uncompleted;
        report.reason = GridResultsFaultText(read.fault, request.language);
        return report;  // the prepared file is removed with `versioned`
    }
    if (!layout.hasVersionLine) {
        const WriteReport committed = commitReplacement(versioned);
        if (!committed.ok) {
            report.outcome = ConversionOutcome::VersionLineFailed;
            report.error = committed.error;
            return report;
        }
    }
    std::vector<std::string_view> pieces(csv.begin(), csv.end());
    const WriteReport written = writeFileSafely(report.csvFile, pieces.data(), pieces.size());
    if (!written.ok) {
        report.outcome = ConversionOutcome::CsvNotWritten;
        report.error = written.error;
    }
    return report;
}

}  // namespace torvi::graphics
