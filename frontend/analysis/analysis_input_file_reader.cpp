#include "frontend/analysis/analysis_input_file_reader.h"

#include <cmath>
#include <optional>
#include <vector>

#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/data_entry/file_name_form.h"
#include "frontend/data_entry/input_fields.h"
#include "frontend/data_entry/input_file_bytes.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::analysis {
namespace {

using data_entry::FilePart;
using data_entry::InputFieldReader;
namespace entry_text = data_entry::text;

bool resultNameAccepted(const std::string& name, const char* extension) {
    return data_entry::isNormalFileName(name, extension) && data_entry::isAcceptableWindowFileName(name);
}

// A point row as read: its layer number and coordinates, checked once every row is read.
struct PointRead {
    int layer;
    double x, y, z;
};

// One reading of an analysis input file, step by step in the order of the layout. A step that returns
// false has ended the reading: the outcome is the failed read or the refusal it reports.
class AnalysisFileReading {
public:
    AnalysisFileReading(std::string_view bytes, const std::string& fileName) : reader_(bytes) {
        problem_.inputName = fileName;
    }

    OpenOutcome read() {
        if (!readHead() || !acceptResultNames() || !acceptCounts() || !readLayers() || !readLoads() || !readPoints()) {
            return outcome_;
        }
        outcome_.kind = OpenOutcome::Kind::Loaded;
        outcome_.problem = std::move(problem_);
        return outcome_;
    }

private:
    // Lines 1 to 9: label, the two names, empty line and counts label, counts, three more texts.
    bool readHead() {
        if (!reader_.skipText()) return failedRead();
        reader_.reading(FilePart::ResultNames);
        const auto results = reader_.wholeLine();
        const auto principal = reader_.wholeLine();
        reader_.reading(FilePart::Labels);
        if (!results || !principal || !reader_.skipTexts(2)) return failedRead();
        const int limits[3] = {data_entry::kMaxLayers, data_entry::kMaxLoads, data_entry::kMaxPoints};
        for (int i = 0; i < 3; ++i) {
            reader_.reading(FilePart::Counts, i + 1);
            const std::optional<int> count = reader_.wholeNumber(false);
            if (!count) return failedRead();
            if (*count > limits[i]) {
                reader_.failLastField(data_entry::ReadProblem::CountOverLimit, static_cast<std::uintmax_t>(limits[i]));
                return failedRead();
            }
            counts_[i] = *count;
        }
        problem_.resultsName = std::string(*results);
        problem_.principalName = std::string(*principal);
        return skipLabels(3);
    }

    bool acceptResultNames() {
        if (problem_.resultsName.empty() || problem_.principalName.empty()) {
            return refuse(text::kOutputFileError, false);
        }
        if (!resultNameAccepted(problem_.resultsName, kResultsExtension) ||
            !resultNameAccepted(problem_.principalName, kPrincipalExtension)) {
            return refuse(text::kOutputFileError, true);
        }
        return true;
    }

    bool acceptCounts() {
        if (counts_[0] <= 0 || counts_[1] <= 0 || counts_[2] <= 0) {
            return refuse(entry_text::kInitialSettingError, true);
        }
        problem_.layerCountCaption = countCaptionText(counts_[0]);
        problem_.loadCountCaption = countCaptionText(counts_[1]);
        problem_.pointCountCaption = countCaptionText(counts_[2]);
        return true;
    }

    // Layers, each row checked as soon as it is read, then the layer tops and the three label lines.
    bool readLayers() {
        const int n = counts_[0];
        std::vector<double> thicknesses;
        for (int r = 0; r < n; ++r) {
            reader_.reading(FilePart::Layer, r + 1);
            const bool bottom = r == n - 1;
            const std::size_t columns = bottom ? 2 : 4;
            double v[4] = {0.0, 0.0, 0.0, 0.0};
            if (!reader_.numbers(v, columns)) return failedRead();
            if (!data_entry::layerValuesAccepted(v[0], v[1], v[2], v[3], bottom)) {
                return refuse(entry_text::kLayerPropertiesError, true);
            }
            LayerCells cells;
            for (std::size_t c = 0; c < columns; ++c) cells[c] = generalNumberText(v[c]);
            problem_.layers.push_back(cells);
            if (!bottom) thicknesses.push_back(v[2]);
        }
        std::optional<std::vector<double>> tops = layerTops(thicknesses);
        if (!tops) return refuse(entry_text::kLayerPropertiesError, true);
        tops_ = std::move(*tops);
        return skipLabels(3);
    }

    // Loads, each row checked as soon as it is read, then the three label lines.
    bool readLoads() {
        for (int r = 0; r < counts_[1]; ++r) {
            reader_.reading(FilePart::Load, r + 1);
            double v[6];
            if (!reader_.numbers(v, 6)) return failedRead();
            if (!data_entry::loadValuesAccepted(v[0], v[1], v[2], v[3], v[4], v[5])) {
                return refuse(entry_text::kLoadError, true);
            }
            LoadCells cells;
            for (std::size_t c = 0; c < 6; ++c) cells[c] = generalNumberText(v[c]);
            problem_.loads.push_back(cells);
        }
        return skipLabels(3);
    }

    // Points: all rows are read, then checked in row order.
    bool readPoints() {
        std::vector<PointRead> read;
        for (int r = 0; r < counts_[2]; ++r) {
            reader_.reading(FilePart::Point, r + 1);
            const auto layer = reader_.wholeNumber(true);
            if (!layer) return failedRead();
            double v[3];
            if (!reader_.numbers(v, 3)) return failedRead();
            problem_.points.push_back(
                {wholeNumberText(*layer), generalNumberText(v[0]), generalNumberText(v[1]), generalNumberText(v[2])});
            read.push_back({*layer, v[0], v[1], v[2]});
        }
        for (const PointRead& point : read) {
            const bool finite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
            if (!finite || !pointInsideLayers(tops_, point.layer, point.z)) {
                return refuse(text::kMeasurementPointError, true);
            }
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

    bool refuse(int messageId, bool focusToQuit) {
        outcome_.kind = OpenOutcome::Kind::Refused;
        outcome_.refusal = MessagePair{messageId, entry_text::kAnalysisStopped};
        outcome_.focusToQuit = focusToQuit;
        return false;
    }

    InputFieldReader reader_;
    AnalysisProblem problem_;
    int counts_[3] = {0, 0, 0};  // layers, loads, points
    std::vector<double> tops_;
    OpenOutcome outcome_;
};

}  // namespace

OpenOutcome readAnalysisInputFile(std::string_view bytes, const std::string& fileName) {
    return AnalysisFileReading(bytes, fileName).read();
}

OpenOutcome openAnalysisInputFile(const std::filesystem::path& file) {
    const data_entry::InputFileBytes read = data_entry::readInputFileBytes(file);
    if (!read.bytes) {
        OpenOutcome outcome;
        outcome.failure = read.failure;
        return outcome;
    }
    return readAnalysisInputFile(*read.bytes, file.filename().string());
}

}  // namespace torvi::analysis
