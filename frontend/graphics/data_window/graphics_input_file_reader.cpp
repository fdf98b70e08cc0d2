#include "frontend/graphics/data_window/graphics_input_file_reader.h"

#include <optional>

#include "frontend/data_entry/input_fields.h"
#include "frontend/data_entry/input_file_bytes.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/data_entry/text_ids.h"

namespace torvi::graphics {
namespace {

namespace entry_text = data_entry::text;

bool skipTexts(data_entry::InputFieldReader& reader, int count) {
    for (int i = 0; i < count; ++i) {
        if (!reader.skipText()) return false;
    }
    return true;
}

GraphicsOpenOutcome refused(int messageId) {
    GraphicsOpenOutcome outcome;
    outcome.kind = GraphicsOpenOutcome::Kind::Refused;
    outcome.refusal = data_entry::MessagePair{messageId, entry_text::kAnalysisStopped};
    return outcome;
}

// Reads count numbers into values; false when the file ends or a field is not a number.
bool readNumbers(data_entry::InputFieldReader& reader, double* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> value = reader.number();
        if (!value) return false;
        values[i] = *value;
    }
    return true;
}

}  // namespace

GraphicsOpenOutcome readGraphicsInputFile(std::string_view bytes, const std::string& fileName) {
    data_entry::InputFieldReader reader(bytes);
    const auto failed = [&reader] {
        GraphicsOpenOutcome outcome;
        outcome.failure = reader.failure();
        return outcome;
    };
    using data_entry::FilePart;

    if (!reader.skipText()) return failed();
    const int limits[2] = {kMaxGraphicsLayers, kMaxGraphicsLoads};
    int counts[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        reader.reading(FilePart::Counts, i + 1);
        const std::optional<int> count = reader.wholeNumber(false);
        if (!count) return failed();
        if (*count > limits[i]) {
            reader.failLastField(data_entry::ReadProblem::CountOverLimit, static_cast<std::uintmax_t>(limits[i]));
            return failed();
        }
        counts[i] = *count;
    }
    const int n = counts[0], m = counts[1];
    reader.reading(FilePart::Labels);
    if (!skipTexts(reader, 3)) return failed();
    if (n < 1 || m < 1) return refused(entry_text::kInitialSettingError);

    GraphicsProblem problem;
    problem.fileName = fileName;
    problem.layerCountCaption = countCaptionText(n);
    problem.loadCountCaption = countCaptionText(m);

    for (int i = 1; i <= n; ++i) {
        reader.reading(FilePart::Layer, i);
        const bool subgrade = i == n;
        const std::size_t columns = subgrade ? 2 : 4;
        double v[4] = {0.0, 0.0, 0.0, 0.0};
        if (!readNumbers(reader, v, columns)) return failed();
        if (!data_entry::layerValuesAccepted(v[0], v[1], v[2], v[3], subgrade)) {
            return refused(entry_text::kLayerPropertiesError);
        }
        std::array<std::string, 4> cells;
        for (std::size_t c = 0; c < columns; ++c) cells[c] = generalNumberText(v[c]);
        problem.layerRows.push_back(cells);
    }
    reader.reading(FilePart::Labels);
    if (!skipTexts(reader, 3)) return failed();

    for (int j = 1; j <= m; ++j) {
        reader.reading(FilePart::Load, j);
        double v[6];
        if (!readNumbers(reader, v, 6)) return failed();
        if (!data_entry::loadValuesAccepted(v[0], v[1], v[2], v[3], v[4], v[5])) return refused(entry_text::kLoadError);
        std::array<std::string, 6> cells;
        for (std::size_t c = 0; c < 6; ++c) cells[c] = generalNumberText(v[c]);
        problem.loadRows.push_back(cells);
    }

    GraphicsOpenOutcome outcome;
    outcome.kind = GraphicsOpenOutcome::Kind::Loaded;
    outcome.problem = std::move(problem);
    return outcome;
}

GraphicsOpenOutcome openGraphicsInputFile(const std::filesystem::path& file) {
    const data_entry::InputFileBytes read = data_entry::readInputFileBytes(file);
    if (!read.bytes) {
        GraphicsOpenOutcome outcome;
        outcome.failure = read.failure;
        return outcome;
    }
    return readGraphicsInputFile(*read.bytes, file.filename().string());
}

}  // namespace torvi::graphics
