// What the graphics window's benchmarks set up and time alike: a scratch working folder, the stopwatch,
// START ANALYSIS, the grid solver run and the request of the conversion of its results, in English and
// unit system 1 with the grid solver of the build.
#pragma once

#include <unistd.h>
#include <QDir>
#include <QString>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "frontend/graphics/grid_run/grid_run.h"
#include "frontend/graphics/section/section_start.h"
#include "frontend/shell/files/solver_process.h"

namespace torvi::graphics::bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// A new folder under the system's temporary folder, named after the benchmark and the process.
inline std::filesystem::path scratchFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// START ANALYSIS of a section at the position typed, writing TORVI_PX.EVA into the folder; the graphics
// data is left to the caller.
inline SectionStartRequest sectionRequest(SectionKind kind, const std::string& position,
                                          const std::filesystem::path& folder) {
    SectionStartRequest request;
    request.kind = kind;
    request.positionText = position;
    request.unitSystem = 1;
    request.texts = [](int) { return std::string("LABEL"); };
    request.workingFolder = folder;
    return request;
}

// The grid solver TORVI_PX22 of the build, run in the folder.
inline GridRunRequest solverRun(const std::filesystem::path& folder) {
    GridRunRequest run;
    run.workingFolder = folder;
    run.language = data_entry::Language::English;
    run.unitSystem = 1;
    run.runSolver = [folder] {
        QDir::setCurrent(QString::fromStdString(folder.string()));
        const ProgramRun r = runProgramFileAndWait(QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX22"));
        return GridSolverStart{r.started, r.startError};
    };
    return run;
}

// START ANALYSIS, timed; a section refused is said on the error output and gives false.
inline bool startSection(SectionGrid& grid, const SectionStartRequest& request, double& seconds) {
    const Clock::time_point t = Clock::now();
    const SectionStartReport start = startSectionAnalysis(grid, request);
    seconds = secondsSince(t);
    if (start.outcome != SectionStartOutcome::Ready) {
        std::fprintf(stderr, "START ANALYSIS refused the section (%d)\n", static_cast<int>(start.outcome));
        return false;
    }
    return true;
}

// The grid solver TORVI_PX22 of the build run in the folder, timed.
inline GridRunReport runSolverTimed(const std::filesystem::path& folder, double& seconds) {
    const GridRunRequest run = solverRun(folder);
    const Clock::time_point t = Clock::now();
    const GridRunReport solved = runGridSolver(run);
    seconds = secondsSince(t);
    return solved;
}

// The conversion of the folder's TORVI_PX.BRE for the grid into TORVI_PX.CSV of the component.
inline ConversionRequest conversionRequest(const std::filesystem::path& folder, const SectionGrid& grid,
                                           OutputComponentId component) {
    ConversionRequest conversion;
    conversion.workingFolder = folder;
    conversion.language = data_entry::Language::English;
    conversion.unitSystem = 1;
    conversion.grid = grid;
    conversion.component = component;
    return conversion;
}

}  // namespace torvi::graphics::bench
