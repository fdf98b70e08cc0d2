#include "frontend/graphics/data_window/graphics_input_file_reader.h"

#include <optional>

#include "frontend/data_entry/input_fields.h"
#include "frontend/data_entry/input_file_bytes.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {
namespace {

using data_entry::FilePart;
using data_entry::InputFieldReader;
namespace entry_text = data_entry::text;

// One reading of a graphics input file, step by step in the order of the layout. A step that returns
// false has ended the reading: the outcome is the failed read or the refusal it reports.
class GraphicsFileReading {
public:
    GraphicsFileReading(std::string_view bytes, const std::string& fileName) : reader_(bytes) {
        problem_.fileName = fileName;
    }

    GraphicsOpenOutcome read() {
        if (!readCounts() || !readLayers() || !readLoads()) return outcome_;
        outcome_.kind = GraphicsOpenOutcome::Kind::Loaded;
        outcome_.problem = std::move(problem_);
        return outcome_;
    }

private:
    // Line 1, the counts n and m (each refused above its limit as soon as it is read), the three text
    // fields after them; then the counts' refusal below 1.
    bool readCounts() {
        if (!reader_.skipText()) return failedRead();
        const int limits[2] = {kMaxGraphicsLayers, kMaxGraphicsLoads};
        for (int i = 0; i < 2; ++i) {
            reader_.reading(FilePart::Counts, i + 1);
            const std::optional<int> count = reader_.wholeNumber(false);
            if (!count) return failedRead();
            if (*count > limits[i]) {
                reader_.failLastField(data_entry::ReadProblem::CountOverLimit, static_cast<std::uintmax_t>(limits[i]));
                return failedRead();
            }
            counts_[i] = *count;
        }
        if (!skipLabels(3)) return false;
        if (counts_[0] < 1 || counts_[1] < 1) return refuse(entry_text::kInitialSettingError);
        problem_.layerCountCaption = countCaptionText(counts_[0]);
        problem_.loadCountCaption = countCaptionText(counts_[1]);
        return true;
    }

    // The layer rows, each checked as soon as it is read, then the three text fields after them.
    bool readLayers() {
        const int n = counts_[0];
        for (int i = 1; i <= n; ++i) {
            reader_.reading(FilePart::Layer, i);
            const bool subgrade = i == n;
            const std::size_t columns = subgrade ? 2 : 4;
            double v[4] = {0.0, 0.0, 0.0, 0.0};
            if (!reader_.numbers(v, columns)) return failedRead();
            if (!data_entry::layerValuesAccepted(v[0], v[1], v[2], v[3], subgrade)) {
                return refuse(entry_text::kLayerPropertiesError);
            }
            std::array<std::string, 4> cells;
            for (std::size_t c = 0; c < columns; ++c) cells[c] = generalNumberText(v[c]);
            problem_.layerRows.push_back(cells);
        }
        return skipLabels(3);
    }

    // The load rows, each checked as soon as it is read; whatever follows the last one is not read.
    bool readLoads() {
        for (int j = 1; j <= counts_[1]; ++j) {
            reader_.reading(FilePart::Load, j);
            double v[6];
            if (!reader_.numbers(v, 6)) return failedRead();
            if (!data_entry::loadValuesAccepted(v[0], v[1], v[2], v[3], v[4], v[5])) {
                return refuse(entry_text::kLoadError);
            }
            std::array<std::string, 6> cells;
            for (std::size_t c = 0; c < 6; ++c) cells[c] = generalNumberText(v[c]);
            problem_.loadRows.push_back(cells);
        }
        return true;
    }

    bool skipLabels(int count) {
        reader_.reading(FilePart::Labels);
        return reader_.skipTexts(count) || failedRead();
    }

    bool failedRead() {
        outcome_.failure = reader_.failure();
        return false;
    }

    bool refuse(int messageId) {
        outcome_.kind = GraphicsOpenOutcome::Kind::Refused;
        outcome_.refusal = data_entry::MessagePair{messageId, entry_text::kAnalysisStopped};
        return false;
    }

    InputFieldReader reader_;
    GraphicsProblem problem_;
    int counts_[2] = {0, 0};  // layers, loads
    GraphicsOpenOutcome outcome_;
};

}  // namespace

GraphicsOpenOutcome readGraphicsInputFile(std::string_view bytes, const std::string& fileName) {
    return GraphicsFileReading(bytes, fileName).read();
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
