// One point-analysis problem as the analysis window holds it: the three count captions, the three file
// names and the cells of the layer, load and point grids, all as text exactly as the controls hold them.
// Values are judged only when they are checked (input_checks.h) or written (input_file_writer.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/shell/texts/language_base.h"

namespace torvi::data_entry {

// Limits of the window's counts (the scroll bars' maxima).
inline constexpr int kMaxLayers = 100;
inline constexpr int kMaxLoads = 100;
inline constexpr int kMaxPoints = 10000;

// Default names that NEW DATA puts into the name boxes.
inline constexpr const char* kDefaultInputName = "Untitled.eva";
inline constexpr const char* kDefaultResultsName = "Untitled.bre";
inline constexpr const char* kDefaultPrincipalName = "Untitled.san";

// Extensions of the normal forms of the three names.
inline constexpr const char* kInputExtension = ".eva";
inline constexpr const char* kResultsExtension = ".bre";
inline constexpr const char* kPrincipalExtension = ".san";

// Chosen language: 1 Japanese, 2 English (the number passed to the solver).
enum class Language { Japanese = 1, English = 2 };

// Language base of the user-interface text table: text k is entry base + k.
constexpr int languageBase(Language language) {
    return language == Language::Japanese ? kJapaneseBase : kEnglishBase;
}

// Layer: modulus E, Poisson ratio mu, thickness h, slip rate s (the bottom layer uses E and mu only).
using LayerCells = std::array<std::string, 4>;
// Load: vertical load P, radius a, centre X, centre Y, horizontal load Q, angle of Q from the X axis.
using LoadCells = std::array<std::string, 6>;
// Point of interest: layer number L, X, Y, Z (depth below the surface).
using PointCells = std::array<std::string, 4>;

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

}  // namespace torvi::data_entry
