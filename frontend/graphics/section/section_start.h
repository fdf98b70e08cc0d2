// START ANALYSIS of a section, up to the grid solver run: reads the position and the layers and loads
// of the graphics data window and checks that the grid stays within its reach (section_reach.h), chooses
// the layer of a plan section's plane, builds the coarse axes and the points, checks the point limit and
// what the contour display can draw, writes "TORVI_PX.EVA" and checks every point. The section grid
// record takes what the run reached: a run that stops early leaves the fields it had not reached as they
// were (the reach refusals leave the whole record).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/data_entry/text_source.h"
#include "frontend/graphics/section/graphics_data_view.h"
#include "frontend/graphics/section/grid_limits.h"
#include "frontend/graphics/section/layer_of_interest.h"
#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

struct SectionStartRequest {
    SectionKind kind = SectionKind::Plan;
    GraphicsDataView data;
    std::string positionText;  // depth Z of a plan section, position Y of a vertical one (cm)
    int unitSystem = 3;
    data_entry::TextSource texts;  // text k of the window's language (UTF-8), for the file's labels
    std::filesystem::path workingFolder;
    AskLayer askLayer;  // the two layer-of-interest questions (plan section only)
};

enum class SectionStartOutcome {
    Ready,                // the file is written and every point passed: start the grid solver
    PositionBeyondReach,  // the position box holds a number beyond 99000 cm either way
    LoadsBeyondReach,     // a load reaches beyond 99000 cm from the origin
    LayersBeyondReach,    // an X-Z section's layers reach deeper than 99000 cm
    LayerUndecided,       // both layer questions answered No: nothing written
    TooManyPoints,        // more than 100000 points: nothing written
    BeyondPlotCapacity,   // more coarse lines or layers than can be drawn: nothing written
    PointRefused,         // a point outside its layer: the file is on disk, nothing is started
    FileNotWritten        // the file could not be written: error names it and the reason
};

struct SectionStartReport {
    SectionStartOutcome outcome = SectionStartOutcome::Ready;
    std::optional<PlotCapacityExcess> excess;  // for BeyondPlotCapacity
    std::string error;                         // for FileNotWritten
};

SectionStartReport startSectionAnalysis(SectionGrid& grid, const SectionStartRequest& request);

// The counts and values of the graphics data window as a run takes them: a count is the caption's
// leading number rounded to an integer (halves to even), limited to 0 .. 32767; a value the cell's
// leading number (0 when the text does not begin with a number, or when the row is missing).
int boundedCountFromCaption(const std::string& caption);
double layerCellValue(const GraphicsDataView& data, int row, int column);  // row, column 1-based
double loadCellValue(const GraphicsDataView& data, int row, int column);
double positionValue(const std::string& text);

}  // namespace torvi::graphics
