// Draws the contour plots of a worked problem to PNG files: an X-Y section and an X-Z section of a
// three-layer pavement under a dual wheel, at the design size of the drawing surface.
//
//   QT_QPA_PLATFORM=offscreen build/tools/torvi_contour_pictures docs
//
// Each section takes the graphics window's own way: START ANALYSIS builds the section grid and writes
// "TORVI_PX.EVA", the grid solver of the program folder runs in a scratch working folder, its results
// file is converted into the CSV grid file of the component, and the contour display loads and draws it.
// The problem stands as the graphics data window would hand it over (English, unit system 3).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string>

#include "frontend/graphics/contour/contour_plot.h"
#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/window_numbers.h"
#include "frontend/graphics/grid_run/grid_run.h"
#include "frontend/graphics/section/section_start.h"
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/texts/ui_text_table.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "protocol/shared_limits.h"
#include "tools/screenshot_setup.h"

namespace {

using namespace torvi::graphics;

constexpr torvi::data_entry::Language kLanguage = torvi::data_entry::Language::English;
constexpr int kUnitSystem = 3;

// The problem: 10 cm asphalt, 25 cm granular base, 30 cm subbase over the subgrade (MPa, cm); a dual
// wheel of 2 x 24.5 kN, radius 10.5 cm, 32 cm apart.
GraphicsDataView workedProblem() {
    GraphicsDataView data;
    data.layerCountCaption = " 4";
    data.loadCountCaption = " 2";
    data.layerRows = {
        {"4000", "0.35", "10", "0"}, {"300", "0.35", "25", "0"}, {"150", "0.35", "30", "0"}, {"60", "0.4", "", ""}};
    data.loadRows = {{"24.5", "10.5", "-16", "0", "0", "0"}, {"24.5", "10.5", "16", "0", "0", "0"}};
    return data;
}

// START ANALYSIS, the grid solver run and the conversion for one section and component; true when the
// CSV grid file is written.
bool runSection(SectionGrid& grid, SectionKind kind, const std::string& position, OutputComponentId component,
                const QString& solver, const std::filesystem::path& folder) {
    SectionStartRequest start;
    start.kind = kind;
    start.data = workedProblem();
    start.positionText = position;
    start.unitSystem = kUnitSystem;
    start.texts = [](int k) { return torvi::uiText(torvi::data_entry::languageBase(kLanguage), k).toStdString(); };
    start.workingFolder = folder;
    start.askLayer = [](int, LayerQuestion) { return true; };  // no plane here lies on an interface
    if (startSectionAnalysis(grid, start).outcome != SectionStartOutcome::Ready) {
        std::fprintf(stderr, "%s section %s: START ANALYSIS stopped\n", kind == SectionKind::Plan ? "X-Y" : "X-Z",
                     position.c_str());
        return false;
    }
    grid.OutputComponent = component;

    GridRunRequest run;
    run.workingFolder = folder;
    run.language = kLanguage;
    run.unitSystem = kUnitSystem;
    run.runSolver = [&] {
        const torvi::ProgramRun r = torvi::runProgramFileAndWait(solver);  // in the current directory
        return GridSolverStart{r.started, r.startError};
    };
    if (runGridSolver(run).outcome != GridRunOutcome::Finished) {
        std::fprintf(stderr, "%s: the grid solver did not run\n", qPrintable(solver));
        return false;
    }

    ConversionRequest conversion;
    conversion.workingFolder = folder;
    conversion.language = kLanguage;
    conversion.unitSystem = kUnitSystem;
    conversion.grid = grid;
    conversion.component = component;
    if (convertGridResults(conversion).outcome != ConversionOutcome::Converted) {
        std::fprintf(stderr, "the grid solver's results were not converted\n");
        return false;
    }
    return true;
}

void drawPicture(const SectionGrid& section, const std::string& position, DisplayItems items,
                 const std::filesystem::path& csv, const QString& file) {
    const CsvGridLoad load = readCsvGridFile(csv, section);
    if (!load.grid) {
        std::fprintf(stderr, "cannot write %s: the CSV grid file does not fit its section grid\n", qPrintable(file));
        torvi::screenshots::pictureFailed() = true;
        return;
    }
    const LoadedScaleLimits limits = scaleLimitsAfterLoad(*load.grid);
    PictureBox picture(529, 540);
    ContourPlotRequest request;
    request.items = items;
    request.scaleMin = limits.min;
    request.scaleMax = limits.max;
    request.contourLineCount = 20;
    request.title = {section.OutputComponent, position, section.LayerOfInterest};
    renderContourPlot(picture, *load.grid, request);
    torvi::screenshots::writePicture(picture.image(), file);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QGuiApplication app(argc, argv);
    torvi::installFontSubstitutions();
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    const QString solver = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/TORVI_PX22");
    QTemporaryDir work;
    QDir::setCurrent(work.path());  // the solver works in the current directory
    const std::filesystem::path folder = QFile::encodeName(work.path()).toStdString();
    const std::filesystem::path csv = folder / torvi::kGridCsvFile;

    // X-Y section 9.9 cm deep, near the bottom of the asphalt layer: EPSx.
    SectionGrid plan;
    const bool planRun = runSection(plan, SectionKind::Plan, "9.9", OutputComponentId::EpsX, solver, folder);
    if (planRun) {
        drawPicture(plan, "9.9", {true, true, true, false, false}, csv, out + QStringLiteral("/contour_plan_xy.png"));
        drawPicture(plan, "9.9", {false, true, false, true, false}, csv,
                    out + QStringLiteral("/contour_plan_xy_points.png"));
    }

    // X-Z section under the wheels (Y = 0): EPSz, the subgrade drawn as thick as the layer above it.
    SectionGrid vertical;
    const bool verticalRun = runSection(vertical, SectionKind::Vertical, "0", OutputComponentId::EpsZ, solver, folder);
    if (verticalRun) {
        drawPicture(vertical, "0", {true, true, true, false, false}, csv,
                    out + QStringLiteral("/contour_section_xz.png"));
    }
    QDir::setCurrent(out);
    return planRun && verticalRun && !torvi::screenshots::pictureFailed() ? 0 : 1;
}
