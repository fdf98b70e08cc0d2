/*
 * Checks a whole analysis problem before it runs and either refuses it with one message pair or
 * returns the normalised file names. checkAnalysisInput works in a fixed order: count captions,
 * file names, layer rows, layer tops, load rows, point rows, and then point positions against the
 * layer tops. It stops at the first failure. Later steps read the counts and cells that earlier
 * steps have already accepted. layerTops and pointInsideLayers are also public on their own.
 */
#include "frontend/analysis/analysis_input_checks.h"

#include <cmath>
#include <vector>

#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/data_entry/file_name_form.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "protocol/shared_limits.h"

namespace torvi::analysis {
namespace {

using data_entry::isAcceptableWindowFileName;
using data_entry::kMaxLayers;
using data_entry::kMaxLoads;
using data_entry::kMaxPoints;
using data_entry::layerValuesAccepted;
using data_entry::loadValuesAccepted;
using data_entry::normalFileName;
namespace entry_text = data_entry::text;

// Cell c of row r, or an empty text when the grid holds fewer rows than its count says.
template <typename Row>
std::string_view cell(const std::vector<Row>& rows, long long r, int c) {
    // A missing row reads as an empty cell, so the row checks refuse a grid that is shorter than
    // its caption's count instead of reading past its end.
    if (r < 0 || static_cast<std::size_t>(r) >= rows.size()) return {};
    return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

bool countAccepted(const std::string& caption, int limit) {
    // An empty caption is refused before it is parsed, and a parsed count must lie between 1 and
    // the limit inclusive.
    if (caption.empty()) return false;
    const std::int64_t count = countFromCaption(caption);
    return count >= 1 && count <= limit;
}

bool layerRowAccepted(const AnalysisProblem& problem, long long row, bool bottom) {
    // The bottom layer uses only its first two cells. Every other layer also needs cells 2 and 3,
    // and cell 2 is the thickness that step 3 collects.
    const int usedColumns = bottom ? 2 : 4;
    for (int c = 0; c < usedColumns; ++c) {
        if (cell(problem.layers, row, c).empty()) return false;
    }
    const double e = cellNumericValue(cell(problem.layers, row, 0));
    const double mu = cellNumericValue(cell(problem.layers, row, 1));
    // The bottom row passes zeros for the two cells it lacks and sets the flag to true.
    if (bottom) return layerValuesAccepted(e, mu, 0.0, 0.0, true);
    return layerValuesAccepted(e, mu, cellNumericValue(cell(problem.layers, row, 2)),
                               cellNumericValue(cell(problem.layers, row, 3)), false);
}

bool loadRowAccepted(const AnalysisProblem& problem, long long row) {
    double v[6];
    for (int c = 0; c < 6; ++c) {
        if (cell(problem.loads, row, c).empty()) return false;
        v[c] = cellNumericValue(cell(problem.loads, row, c));
    }
    return loadValuesAccepted(v[0], v[1], v[2], v[3], v[4], v[5]);
}

bool pointRowAccepted(const AnalysisProblem& problem, long long row) {
    for (int c = 0; c < 4; ++c) {
        if (cell(problem.points, row, c).empty()) return false;
    }
    const std::optional<double> layer = wholeTextNumber(cell(problem.points, row, 0));
    // The layer cell must be a whole number, at least zero, and accepted by roundedLayerNumber.
    // Step 6 relies on this when it dereferences both optionals without checking them.
    if (!layer || *layer < 0.0 || !roundedLayerNumber(*layer)) return false;
    for (int c = 1; c < 4; ++c) {
        if (!std::isfinite(cellNumericValue(cell(problem.points, row, c)))) return false;
    }
    // Only cell 3, the depth that step 6 compares with the layer tops, must be at least zero.
    return cellNumericValue(cell(problem.points, row, 3)) >= 0.0;
}

bool nameAccepted(const std::string& name, const char* extension) {
    // The name is tested in the same normal form that step 7 stores.
    return !name.empty() && isAcceptableWindowFileName(normalFileName(name, extension));
}

}  // namespace

std::optional<std::vector<double>> layerTops(const std::vector<double>& thicknessesAboveBottom) {
    // The first top is 0, and each thickness adds one more top. For example, thicknesses {2, 3}
    // give tops {0, 2, 5}, one per layer for three layers. A sum that is no longer finite returns
    // nullopt.
    std::vector<double> tops{0.0};
    for (double h : thicknessesAboveBottom) {
        tops.push_back(tops.back() + h);
        if (!std::isfinite(tops.back())) return std::nullopt;
    }
    return tops;
}

CheckOutcome checkAnalysisInput(const AnalysisProblem& problem) {
    CheckOutcome outcome;
    // Each refusal pairs its own message with the shared stopped message, and the outcome is
    // returned at once.
    const auto refuse = [&outcome](int messageId) {
        outcome.refusal = MessagePair{messageId, entry_text::kAnalysisStopped};
        return outcome;
    };

    // 1. Counts.
    if (!countAccepted(problem.layerCountCaption, kMaxLayers) || !countAccepted(problem.loadCountCaption, kMaxLoads) ||
        !countAccepted(problem.pointCountCaption, kMaxPoints)) {
        return refuse(entry_text::kInitialSettingError);
    }
    // Step 1 has bounded these counts, so the loops below run at most the limit's number of times.
    const long long n = countFromCaption(problem.layerCountCaption);
    const long long m = countFromCaption(problem.loadCountCaption);
    const long long p = countFromCaption(problem.pointCountCaption);

    // 2. Names.
    if (problem.inputName.empty() || problem.resultsName.empty() || problem.principalName.empty() ||
        !nameAccepted(problem.inputName, kInputExtension) || !nameAccepted(problem.resultsName, kResultsExtension) ||
        !nameAccepted(problem.principalName, kPrincipalExtension)) {
        return refuse(entry_text::kInOutputFileError);
    }

    // 3. Layers; layer tops beyond the range of a double are refused with them.
    std::vector<double> thicknesses;
    for (long long r = 0; r < n; ++r) {
        // The last row is the bottom layer, so it adds no thickness.
        const bool bottom = r == n - 1;
        if (!layerRowAccepted(problem, r, bottom)) return refuse(entry_text::kLayerPropertiesError);
        if (!bottom) thicknesses.push_back(cellNumericValue(cell(problem.layers, r, 2)));
    }
    const std::optional<std::vector<double>> tops = layerTops(thicknesses);
    if (!tops) return refuse(entry_text::kLayerPropertiesError);

    // 4. Loads.
    for (long long r = 0; r < m; ++r) {
        if (!loadRowAccepted(problem, r)) return refuse(entry_text::kLoadError);
    }

    // 5. Points.
    for (long long r = 0; r < p; ++r) {
        if (!pointRowAccepted(problem, r)) return refuse(text::kMeasurementPointError);
    }

    // 6. Point positions.
    for (long long r = 0; r < p; ++r) {
        // This step depends on step 5, which has already accepted every point row, so both
        // optionals hold values here.
        const int layer = *roundedLayerNumber(*wholeTextNumber(cell(problem.points, r, 0)));
        const double z = cellNumericValue(cell(problem.points, r, 3));
        if (!pointInsideLayers(*tops, layer, z)) return refuse(text::kMeasurementPointError);
    }

    // 7. Normal form of the names.
    outcome.names.inputName = normalFileName(problem.inputName, kInputExtension);
    outcome.names.resultsName = normalFileName(problem.resultsName, kResultsExtension);
    outcome.names.principalName = normalFileName(problem.principalName, kPrincipalExtension);
    return outcome;
}

bool pointInsideLayers(const std::vector<double>& tops, int layer, double z) {
    const long long n = static_cast<long long>(tops.size());
    // Layer numbers are 1-based and must index an existing top.
    if (layer < 1 || layer > n) return false;
    const double top = tops[static_cast<std::size_t>(layer - 1)];
    if (z < top - kDepthTolerance) return false;
    // The bottom layer has no lower bound, so any depth at or below its top is accepted. With tops
    // {0, 2, 5}, layer 3 accepts z = 100. Layer 2 accepts z = 4 because 2 − tolerance ≤ 4 ≤ 5 +
    // tolerance.
    if (layer == n) return true;
    return z <= tops[static_cast<std::size_t>(layer)] + kDepthTolerance;
}

}  // namespace torvi::analysis
