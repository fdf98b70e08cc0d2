// Time of the graphics road from START ANALYSIS to the drawn picture on the largest plan section the
// window accepts: 16 loads on a diagonal give 295 coarse lines on both axes (the plot's limit is 300),
// 295 x 295 = 87025 points. Printed apart: building the grid and writing TORVI_PX.EVA, the grid solver
// TORVI_PX22 (a child process with its own choice of threads), the conversion of TORVI_PX.BRE into
// TORVI_PX.CSV, loading and refining the CSV grid file, and drawing the picture at the window's design
// size (colour fill and legend, the display items after a run; then with contour lines, then with the
// analytical points).
//   graphics_road_bench [loads [folder]]   (default 16; fewer loads give a smaller section; with a folder,
//   the run's files are written there and kept, e.g. to compare the solver's results of two builds)
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/graphics_run_bench_support.h"
#include "frontend/graphics/contour/contour_plot.h"
#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/window_numbers.h"
#include "frontend/shell/window_layer/design_fonts.h"

namespace {

// The drawing surface of the graphics window at its design size (529 x 540 pixels).
constexpr int kPictureWidth = 529;
constexpr int kPictureHeight = 540;

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QGuiApplication app(argc, argv);
    torvi::installFontSubstitutions();
    using namespace torvi;
    using namespace torvi::graphics;
    using namespace torvi::graphics::bench;
    const int loads = argc > 1 ? std::max(1, std::min(16, std::atoi(argv[1]))) : 16;

    const bool keepFiles = argc > 2;
    const std::filesystem::path folder =
        keepFiles ? std::filesystem::absolute(argv[2]) : scratchFolder("torvi_graphics_road_bench");
    std::filesystem::create_directories(folder);

    SectionStartRequest request = sectionRequest(SectionKind::Plan, "5", folder);
    request.data.layerCountCaption = " 2";
    request.data.layerRows = {{"30000", "0.35", "15", "0"}, {"1000", "0.4", "", ""}};
    request.data.loadCountCaption = " " + std::to_string(loads);
    for (int i = 0; i < loads; ++i) {
        const std::string at = std::to_string(i * 40);
        request.data.loadRows.push_back({"5000", "15", at, at, "0", "0"});
    }
    request.askLayer = [](int, LayerQuestion) { return true; };

    SectionGrid grid;
    double startSeconds = 0;
    if (!startSection(grid, request, startSeconds)) return 1;
    double solverSeconds = 0;
    const GridRunReport solved = runSolverTimed(folder, solverSeconds);
    if (solved.outcome != GridRunOutcome::Finished) {
        std::fprintf(stderr, "the grid solver did not run\n");
        return 1;
    }

    const ConversionRequest conversion = conversionRequest(folder, grid, OutputComponentId::EpsX);
    auto t = Clock::now();
    const ConversionReport converted = convertGridResults(conversion);
    const double conversionSeconds = secondsSince(t);
    if (converted.outcome != ConversionOutcome::Converted) {
        std::fprintf(stderr, "the conversion failed\n");
        return 1;
    }

    t = Clock::now();
    CsvGridLoad load = readCsvGridFile(converted.csvFile, grid);
    const double loadSeconds = secondsSince(t);
    if (!load.grid) {
        std::fprintf(stderr, "the CSV grid file did not load\n");
        return 1;
    }
    const PlotGrid& plot = *load.grid;
    const LoadedScaleLimits limits = scaleLimitsAfterLoad(plot);

    PictureBox picture(kPictureWidth, kPictureHeight);
    ContourPlotRequest draw;
    draw.scaleMin = limits.min;
    draw.scaleMax = limits.max;
    draw.title = {OutputComponentId::EpsX, "5", grid.LayerOfInterest};
    t = Clock::now();
    renderContourPlot(picture, plot, draw);
    const double drawSeconds = secondsSince(t);
    draw.items.contourLines = true;
    t = Clock::now();
    renderContourPlot(picture, plot, draw);
    const double linesDrawSeconds = secondsSince(t);
    draw.items.contourLines = false;
    draw.items.points = true;
    t = Clock::now();
    renderContourPlot(picture, plot, draw);
    const double pointsDrawSeconds = secondsSince(t);

    std::printf("X-Y section: %d x %d coarse lines, %d points, %d x %d plotted lines, picture %d x %d pixels\n",
                grid.ColumnCount, grid.RowCount, grid.GridPointCount, plot.plottedColumnCount(), plot.plottedRowCount(),
                kPictureWidth, kPictureHeight);
    std::printf("  START ANALYSIS (grid and TORVI_PX.EVA):    %8.3f s\n", startSeconds);
    std::printf("  grid solver TORVI_PX22:                    %8.3f s\n", solverSeconds);
    std::printf("  conversion to TORVI_PX.CSV:                %8.3f s\n", conversionSeconds);
    std::printf("  loading and refining the CSV grid file:    %8.3f s\n", loadSeconds);
    std::printf("  drawing (colour fill, legend):             %8.3f s\n", drawSeconds);
    std::printf("  START ANALYSIS to the drawn picture:       %8.3f s\n",
                startSeconds + solverSeconds + conversionSeconds + loadSeconds + drawSeconds);
    std::printf("  drawing with 20 contour lines:             %8.3f s\n", linesDrawSeconds);
    std::printf("  drawing with the analytical points:        %8.3f s\n", pointsDrawSeconds);
    if (!keepFiles) std::filesystem::remove_all(folder);
    return 0;
}
