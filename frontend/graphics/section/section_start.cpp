/*
 * Runs a section's START ANALYSIS in a fixed order and writes into the caller's SectionGrid as it
 * goes. The reach checks come first, before any field changes; then LayerCount, the plan section's
 * layer of interest, the axes and counts, the size checks, the points, Kind and Position, the
 * input file and, last, the per-point layer check. Each refusal returns at once, so the grid keeps
 * whatever was set before it. The point check follows the write, so a refused point still leaves
 * the file on disk.
 */
#include "frontend/graphics/section/section_start.h"

#include <algorithm>

#include "frontend/graphics/section/coarse_axis.h"
#include "frontend/graphics/section/section_input_file.h"
#include "frontend/graphics/section/section_points.h"
#include "frontend/graphics/section/section_reach.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {
namespace {

// Reads the leading number of a 1-based cell and gives 0 when the row or column is missing, so
// short tables read as zeros.
template <typename Rows>
double cellValue(const Rows& rows, int row, int column) {
    if (row < 1 || static_cast<std::size_t>(row) > rows.size()) return 0.0;
    const auto& cells = rows[static_cast<std::size_t>(row - 1)];
    if (column < 1 || static_cast<std::size_t>(column) > cells.size()) return 0.0;
    return cellNumericValue(cells[static_cast<std::size_t>(column - 1)]);
}

std::vector<double> layerThicknesses(const GraphicsDataView& data, int layerCount) {
    std::vector<double> h;
    // Reads column 3 for layers 1..layerCount - 1 only, matching the thickness list that
    // drawnThicknesses and layerTopDepths expect.
    for (int i = 1; i <= layerCount - 1; ++i) h.push_back(layerCellValue(data, i, 3));
    return h;
}

std::vector<LoadOnAxis> loadsOnAxis(const GraphicsDataView& data, int loadCount, int centreColumn) {
    std::vector<LoadOnAxis> loads;
    for (int i = 1; i <= loadCount; ++i)
        loads.push_back({loadCellValue(data, i, centreColumn), loadCellValue(data, i, 2)});
    return loads;
}

// The section refused before anything of the grid is set: a position beyond reach, loads beyond reach, or the layers of
// an X-Z section reaching too deep.
std::optional<SectionStartOutcome> reachRefusal(const SectionStartRequest& request, bool positionInReach, int loadCount,
                                                const std::vector<double>& thicknesses, int layerCount) {
    // The checks run in this order, so a bad position is reported ahead of bad loads or layers.
    if (!positionInReach) return SectionStartOutcome::PositionBeyondReach;
    if (!loadsWithinReach(request.data, loadCount)) return SectionStartOutcome::LoadsBeyondReach;
    // A plan section draws no depth, so only the other kinds check the drawn layers, the subgrade
    // drawn as thick as the layer above it.
    if (request.kind != SectionKind::Plan && !drawnDepthWithinReach(drawnThicknesses(thicknesses, layerCount))) {
        return SectionStartOutcome::LayersBeyondReach;
    }
    return std::nullopt;
}

// The coarse axes around the loads (Y only in a plan section; an X-Z section's depths come with its
// points); returns the number of points.
std::int64_t buildAxes(SectionGrid& grid, const SectionStartRequest& request, int loadCount, int layerCount) {
    // Both directions take kAxisDivisions; in a vertical section DivisionsY also sets the number
    // of depths per layer that verticalSectionPoints makes.
    grid.DivisionsX = kAxisDivisions;
    grid.DivisionsY = kAxisDivisions;
    grid.CoarseX = buildCoarseAxis(loadsOnAxis(request.data, loadCount, 3));
    grid.ColumnCount = static_cast<std::int16_t>(grid.CoarseX.size());
    std::int64_t pointCount = 0;
    if (request.kind == SectionKind::Plan) {
        grid.CoarseY = buildCoarseAxis(loadsOnAxis(request.data, loadCount, 4));
        grid.RowCount = static_cast<std::int16_t>(grid.CoarseY.size());
        pointCount = static_cast<std::int64_t>(grid.RowCount) * grid.ColumnCount;
    } else {
        // A vertical section's rows do not exist yet, so the count is worked out ahead as 7 depths
        // per layer times the columns; for example, 4 layers and 25 columns give 700.
        pointCount = static_cast<std::int64_t>(kDepthsPerLayer) * layerCount * grid.ColumnCount;
    }
    // GridPointCount is stored before the size check, so a refused grid still carries the count;
    // the 64-bit value is what the limit check receives.
    grid.GridPointCount = static_cast<std::int32_t>(pointCount);
    return pointCount;
}

// The grid refused for its size: more points than a run takes, or more than the contour display draws.
bool refusedForSize(const SectionGrid& grid, SectionKind kind, int layerCount, std::int64_t pointCount,
                    SectionStartReport& report) {
    if (!withinPointLimit(pointCount)) {
        report.outcome = SectionStartOutcome::TooManyPoints;
        return true;
    }
    // A vertical section passes 0 rows, since its rows come later, and checkPlotCapacity judges it
    // by layerCount instead.
    const int rows = kind == SectionKind::Plan ? grid.RowCount : 0;
    if (const auto excess = checkPlotCapacity(kind, grid.ColumnCount, rows, layerCount)) {
        report.outcome = SectionStartOutcome::BeyondPlotCapacity;
        report.excess = excess;
        return true;
    }
    return false;
}

}  // namespace

int boundedCountFromCaption(const std::string& caption) {
    // The 64-bit caption count is clamped to 0..32767, the range of the grid's int16 counts: a
    // caption of -3 gives 0 and one of 40000 gives 32767.
    return static_cast<int>(std::clamp<std::int64_t>(countFromCaption(caption), 0, 32767));
}

double layerCellValue(const GraphicsDataView& data, int row, int column) {
    return cellValue(data.layerRows, row, column);
}
double loadCellValue(const GraphicsDataView& data, int row, int column) {
    return cellValue(data.loadRows, row, column);
}
double positionValue(const std::string& text) { return cellNumericValue(text); }

SectionStartReport startSectionAnalysis(SectionGrid& grid, const SectionStartRequest& request) {
    SectionStartReport report;
    const bool plan = request.kind == SectionKind::Plan;
    // The counts come from the window's captions, not from the row lists, so rows beyond a count
    // are ignored and missing rows read as 0.
    const int layerCount = boundedCountFromCaption(request.data.layerCountCaption);
    const std::vector<double> thicknesses = layerThicknesses(request.data, layerCount);
    const std::optional<double> positionRead = sectionPosition(request.positionText);
    const int loadCount = boundedCountFromCaption(request.data.loadCountCaption);
    if (const auto refused = reachRefusal(request, positionRead.has_value(), loadCount, thicknesses, layerCount)) {
        report.outcome = *refused;
        return report;
    }
    const double position = *positionRead;
    // From here on, each early return leaves in grid the fields already set.
    grid.LayerCount = static_cast<std::int16_t>(layerCount);

    std::optional<int> layerOfInterest;
    if (plan) {
        // Only a plan section asks for a layer of interest. If none comes back, the run stops with
        // LayerCount set and the axes left as they were.
        layerOfInterest = chooseLayerOfInterest(position, layerCount, thicknesses, request.askLayer);
        if (!layerOfInterest) {
            report.outcome = SectionStartOutcome::LayerUndecided;
            return report;
        }
        grid.LayerOfInterest = static_cast<std::int16_t>(*layerOfInterest);
    }
    const std::int64_t pointCount = buildAxes(grid, request, loadCount, layerCount);
    if (refusedForSize(grid, request.kind, layerCount, pointCount, report)) return report;

    std::vector<GridPoint> points;
    std::vector<double> tops;
    if (plan) {
        // The plan's points lie in the chosen layer at depth position. tops covers layers
        // 1..layerCount, and the last layer has no bottom.
        points = planSectionPoints(grid, static_cast<std::int16_t>(*layerOfInterest), position);
        tops = layerTopDepths(thicknesses, layerCount);
    } else {
        points = verticalSectionPoints(grid, thicknesses, position);
        // A vertical section checks its points against the drawn thicknesses, with one more top
        // than there are layers: the subgrade's drawn bottom.
        tops = layerTopDepths(drawnThicknesses(thicknesses, layerCount), layerCount + 1);
    }
    // Kind and Position are set only once the points exist, so a grid refused earlier keeps its
    // previous kind.
    grid.Kind = request.kind;
    grid.Position = position;

    const std::string bytes = sectionInputFileBytes(request.kind, request.data, layerCount, loadCount, points,
                                                    request.unitSystem, request.texts);
    const WriteReport written = writeSectionInputFile(request.workingFolder, bytes);
    // On a failed write, the writer's error text travels back with the outcome.
    if (!written.ok) {
        report.outcome = SectionStartOutcome::FileNotWritten;
        report.error = written.error;
        return report;
    }
    // A refused point only changes the outcome; the written file and the built grid stay as they
    // are.
    if (firstRefusedPoint(points, layerCount, tops)) report.outcome = SectionStartOutcome::PointRefused;
    return report;
}

}  // namespace torvi::graphics
