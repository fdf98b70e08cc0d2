// Time of a graphics window run from START ANALYSIS to the CSV grid file, step by step, on the largest
// kind of section the window accepts: an X-Z section of 48 layers under 16 loads spread along X (295
// coarse columns, 7 x 48 x 295 = 99120 points). Printed: building the grid and writing TORVI_PX.EVA,
// the grid solver TORVI_PX22 (a child process with its own choice of threads), the first conversion of
// TORVI_PX.BRE into TORVI_PX.CSV (with the version line) and a RE-DRAW reconversion.
//   graphics_grid_run_bench [layers [folder]]   (default 48; fewer layers give a shorter run; with a
//   folder, the run's files are written there and kept: the results file with its version line and the
//   CSV grid file of the reconversion, EPSz, e.g. to compare the conversions of two builds)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/graphics_run_bench_support.h"

int main(int argc, char** argv) {
    using namespace torvi;
    using namespace torvi::graphics;
    using namespace torvi::graphics::bench;
    const int layers = argc > 1 ? std::max(1, std::min(48, std::atoi(argv[1]))) : 48;
    const bool keepFiles = argc > 2;
    const std::filesystem::path folder =
        keepFiles ? std::filesystem::absolute(argv[2]) : scratchFolder("torvi_grid_run_bench");
    std::filesystem::create_directories(folder);

    SectionStartRequest request = sectionRequest(SectionKind::Vertical, "0", folder);
    request.data.layerCountCaption = " " + std::to_string(layers);
    for (int i = 1; i < layers; ++i) request.data.layerRows.push_back({"3000", "0.35", "2", "0"});
    request.data.layerRows.push_back({"500", "0.4", "", ""});
    request.data.loadCountCaption = " 16";
    for (int i = 0; i < 16; ++i)
        request.data.loadRows.push_back({"5000", "10", std::to_string(i * 100), "0", "0", "0"});

    SectionGrid grid;
    double startSeconds = 0;
    if (!startSection(grid, request, startSeconds)) return 1;
    double solverSeconds = 0;
    const GridRunReport solved = runSolverTimed(folder, solverSeconds);

    ConversionRequest conversion = conversionRequest(folder, grid, OutputComponentId::EpsX);
    auto t = Clock::now();
    const ConversionReport first = convertGridResults(conversion);
    const double firstSeconds = secondsSince(t);
    conversion.component = OutputComponentId::EpsZ;
    t = Clock::now();
    const ConversionReport again = convertGridResults(conversion);
    const double againSeconds = secondsSince(t);

    std::printf("X-Z section: %d layers, %d columns, %d points\n", grid.LayerCount, grid.ColumnCount,
                grid.GridPointCount);
    std::printf("  START ANALYSIS (grid and TORVI_PX.EVA):   %8.3f s\n", startSeconds);
    std::printf("  grid solver TORVI_PX22:                   %8.3f s%s\n", solverSeconds,
                solved.outcome == GridRunOutcome::Finished ? "" : "  (did not run)");
    std::printf("  conversion to TORVI_PX.CSV (first):       %8.3f s%s\n", firstSeconds,
                first.outcome == ConversionOutcome::Converted ? "" : "  (failed)");
    std::printf("  reconversion for RE-DRAW:                 %8.3f s%s\n", againSeconds,
                again.outcome == ConversionOutcome::Converted ? "" : "  (failed)");
    std::printf("  START ANALYSIS to the CSV grid file:      %8.3f s\n", startSeconds + solverSeconds + firstSeconds);
    if (!keepFiles) std::filesystem::remove_all(folder);
    return 0;
}
