// One point-analysis problem as the analysis window holds it: the three count captions, the three file
// names and the cells of the layer, load and point grids, all as text exactly as the controls hold them.
// Values are judged only when they are checked (analysis_input_checks.h) or written
// (analysis_input_file_writer.h).
#pragma once

#include <string>
#include <vector>

#include "frontend/data_entry/grid_rules.h"

namespace torvi::analysis {

using data_entry::LayerCells;
using data_entry::LoadCells;
using data_entry::PointCells;

// Default names that NEW DATA puts into the name boxes.
inline constexpr const char* kDefaultInputName = "Untitled.eva";
inline constexpr const char* kDefaultResultsName = "Untitled.bre";
inline constexpr const char* kDefaultPrincipalName = "Untitled.san";

// Extensions of the normal forms of the three names.
inline constexpr const char* kInputExtension = ".eva";
inline constexpr const char* kResultsExtension = ".bre";
inline constexpr const char* kPrincipalExtension = ".san";

struct AnalysisProblem {
    // Count captions as the labels show them: "0" set by the window, " 5" set by a scroll bar.
    std::string layerCountCaption = "0";
    std::string loadCountCaption = "0";
    std::string pointCountCaption = "0";

    // File names: bytes as the file system takes them (never transcoded), relative to the working folder.
    std::string inputName;
    std::string resultsName;
    std::string principalName;

    // Data rows 1..count of each grid (row 0, the header row, is not held here).
    std::vector<LayerCells> layers;
    std::vector<LoadCells> loads;
    std::vector<PointCells> points;
};

// The problem that NEW DATA starts: counts "0", default names, no rows.
AnalysisProblem newProblem();

}  // namespace torvi::analysis
