/*
 * Runs DATA OK!'s checks over a GraphicsProblem snapshot. The order is: counts, then the file
 * name, then each layer row, then each load row. The first failure returns its message id, paired
 * with the analysis-stopped text. The cell helper reads rows the grid did not supply as empty, so
 * such a row fails as unfilled. A passing outcome carries the file name in normal form.
 */
#include "frontend/graphics/data_window/graphics_data_checks.h"

#include "frontend/data_entry/file_name_form.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "protocol/cp932.h"

namespace torvi::graphics {
namespace {

namespace entry_text = data_entry::text;

// Cell c of data row r, or an empty text when the grid holds fewer rows than its count says.
template <typename Row>
std::string_view cell(const std::vector<Row>& rows, long long r, std::size_t c) {
    if (r < 0 || static_cast<std::size_t>(r) >= rows.size()) return {};
    return rows[static_cast<std::size_t>(r)][c];
}

bool countAccepted(const std::string& caption, int limit) {
    // An empty caption is refused before any number is read from it.
    if (caption.empty()) return false;
    const std::int64_t count = countFromCaption(caption);
    return count >= 1 && count <= limit;
}

bool layerRowAccepted(const GraphicsProblem& problem, long long row, bool subgrade) {
    // The subgrade reads only E and mu. Its v[2] and v[3] stay 0 and are handed on unread.
    const std::size_t used = subgrade ? 2 : 4;
    double v[4] = {0.0, 0.0, 0.0, 0.0};
    for (std::size_t c = 0; c < used; ++c) {
        if (cell(problem.layerRows, row, c).empty()) return false;
        v[c] = cellNumericValue(cell(problem.layerRows, row, c));
    }
    return data_entry::layerValuesAccepted(v[0], v[1], v[2], v[3], subgrade);
}

bool loadRowAccepted(const GraphicsProblem& problem, long long row) {
    double v[6];
    for (std::size_t c = 0; c < 6; ++c) {
        // Any empty cell of a load row refuses the row before its values are judged.
        if (cell(problem.loadRows, row, c).empty()) return false;
        v[c] = cellNumericValue(cell(problem.loadRows, row, c));
    }
    return data_entry::loadValuesAccepted(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// The name judged in the bytes that code page 932 gives it (the code page of the program's files); a
// name with a character that code page 932 lacks is judged as it stands.
bool nameAccepted(const std::string& normalName) {
    const std::optional<std::string> cp932 = utf8ToCp932(normalName);
    return data_entry::isAcceptableWindowFileName(cp932 ? *cp932 : normalName);
}

}  // namespace

std::string graphicsFileName(std::string_view typed) { return data_entry::normalFileName(typed, kGraphicsExtension); }

GraphicsCheckOutcome checkGraphicsInput(const GraphicsProblem& problem) {
    GraphicsCheckOutcome outcome;
    const auto refuse = [&outcome](int messageId) {
        outcome.refusal = data_entry::MessagePair{messageId, entry_text::kAnalysisStopped};
        return outcome;
    };

    if (!countAccepted(problem.layerCountCaption, kMaxGraphicsLayers) ||
        !countAccepted(problem.loadCountCaption, kMaxGraphicsLoads)) {
        return refuse(entry_text::kInitialSettingError);
    }
    // Both counts are already known to lie in 1..limit here, so the loops below run at least once.
    const long long n = countFromCaption(problem.layerCountCaption);
    const long long m = countFromCaption(problem.loadCountCaption);

    if (problem.fileName.empty() || !nameAccepted(graphicsFileName(problem.fileName))) {
        return refuse(entry_text::kInOutputFileError);
    }

    for (long long r = 0; r < n; ++r) {
        // The last row is the subgrade. With n = 3, rows 0 and 1 need four cells and row 2 needs
        // only two.
        if (!layerRowAccepted(problem, r, r == n - 1)) return refuse(entry_text::kLayerPropertiesError);
    }
    for (long long r = 0; r < m; ++r) {
        if (!loadRowAccepted(problem, r)) return refuse(entry_text::kLoadError);
    }

    // The normal form is computed again for the outcome, from the same typed name that was judged.
    outcome.normalName = graphicsFileName(problem.fileName);
    return outcome;
}

}  // namespace torvi::graphics
