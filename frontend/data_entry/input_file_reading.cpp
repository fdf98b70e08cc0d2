/*
 * Implements the steps of InputFileReading over one InputFieldReader. Each step sets the part
 * being read so that a failure names it, and a step that fails records either the reader's failure
 * or a refusal in ending_ and returns false, which outcome() later turns into the opening's
 * result.
 */
#include "frontend/data_entry/input_file_reading.h"

#include <cstdint>
#include <optional>

#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::data_entry {

namespace {

// A row's cells in the general text form; the cells past columns stay empty.
template <std::size_t N>
std::array<std::string, N> rowCells(const double* values, std::size_t columns) {
    // Cells from columns up to N stay empty strings; a subgrade row read with two columns leaves
    // cells 2 and 3 empty.
    std::array<std::string, N> cells;
    for (std::size_t c = 0; c < columns; ++c) cells[c] = generalNumberText(values[c]);
    return cells;
}

}  // namespace

bool InputFileReading::skipLabels(int count) {
    fields_.reading(FilePart::Labels);
    // failedRead always returns false, so this is true only when every label was passed over, and
    // the reader's failure is copied only on the way out.
    return fields_.skipTexts(count) || failedRead();
}

bool InputFileReading::skipFirstLine() { return fields_.skipText() || failedRead(); }

// counts needs at least as many entries as limits; count i is read under index i + 1.
bool InputFileReading::readCounts(std::span<const int> limits, std::span<int> counts) {
    for (std::size_t i = 0; i < limits.size(); ++i) {
        fields_.reading(FilePart::Counts, static_cast<int>(i) + 1);
        const std::optional<int> count = fields_.wholeNumber(false);
        if (!count) return failedRead();
        if (*count > limits[i]) {
            fields_.failLastField(ReadProblem::CountOverLimit, static_cast<std::uintmax_t>(limits[i]));
            return failedRead();
        }
        counts[i] = *count;
    }
    return true;
}

bool InputFileReading::readLayerRows(int count, std::vector<LayerCells>& rows, std::vector<double>& thicknesses) {
    for (int r = 0; r < count; ++r) {
        fields_.reading(FilePart::Layer, r + 1);
        // The last row is the subgrade with two numbers; v starts at zero so its unread values
        // reach layerValuesAccepted as 0.
        const bool subgrade = r == count - 1;
        const std::size_t columns = subgrade ? 2 : 4;
        double v[4] = {0.0, 0.0, 0.0, 0.0};
        if (!fields_.numbers(v, columns)) return failedRead();
        if (!layerValuesAccepted(v[0], v[1], v[2], v[3], subgrade)) return refuse(text::kLayerPropertiesError);
        rows.push_back(rowCells<4>(v, columns));
        if (!subgrade) thicknesses.push_back(v[2]);
    }
    return true;
}

bool InputFileReading::readLoadRows(int count, std::vector<LoadCells>& rows) {
    for (int r = 0; r < count; ++r) {
        fields_.reading(FilePart::Load, r + 1);
        double v[6];
        if (!fields_.numbers(v, 6)) return failedRead();
        if (!loadValuesAccepted(v[0], v[1], v[2], v[3], v[4], v[5])) return refuse(text::kLoadError);
        rows.push_back(rowCells<6>(v, 6));
    }
    return true;
}

// Only the failure is set; the kind keeps its default, Failed, unless a refusal already changed
// it.
bool InputFileReading::failedRead() {
    ending_.failure = fields_.failure();
    return false;
}

bool InputFileReading::failedRead(const ReadFailure& failure) {
    ending_.failure = failure;
    return false;
}

// A refusal's message always pairs with "analysis stopped"; the failure field is left as it was.
bool InputFileReading::refuse(int messageId, bool focusToQuit) {
    ending_.kind = InputFileOpening::Kind::Refused;
    ending_.refusal = MessagePair{messageId, text::kAnalysisStopped};
    ending_.focusToQuit = focusToQuit;
    return false;
}

}  // namespace torvi::data_entry
