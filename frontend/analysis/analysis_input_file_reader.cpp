#include "frontend/analysis/analysis_input_file_reader.h"

#include <cmath>
#include <optional>
#include <vector>

#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/analysis/solver_reading_check.h"
#include "frontend/data_entry/file_name_form.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::analysis {
namespace {

using data_entry::FilePart;
namespace entry_text = data_entry::text;

bool resultNameAccepted(const std::string& name, const char* extension) {
    return data_entry::isNormalFileName(name, extension) && data_entry::isAcceptableWindowFileName(name);
}

// A point row as read: its layer number and coordinates, checked once every row is read.
struct PointRead {
    int layer;
    double x, y, z;
};

// One reading of an analysis input file, in the order of its layout: line 1, the two result names as
// whole lines, two label lines, the three counts, three label lines; the layers and three label lines;
// the loads and three label lines; the points.
class AnalysisFileReading {
public:
    AnalysisFileReading(std::string_view bytes, const std::string& fileName) : bytes_(bytes), steps_(bytes) {
        problem_.inputName = fileName;
        steps_.fields().keepFields();
    }

    OpenOutcome read() {
        const bool completed = readHead() && acceptResultNames() && acceptCounts() && readLayers() &&
                               steps_.readLoadRows(counts_[1], problem_.loads) && steps_.skipLabels(3) &&
                               readPoints() && readAsTheSolverDoes();
        return steps_.outcome(completed, std::move(problem_));
    }

private:
    // Lines 1 to 9: label, the two names, empty line and counts label, counts, three more texts.
    bool readHead() {
        if (!steps_.skipFirstLine()) return false;
        data_entry::InputFieldReader& fields = steps_.fields();
        fields.reading(FilePart::ResultNames);
        const auto results = fields.wholeLine();
        const auto principal = fields.wholeLine();
        fields.reading(FilePart::Labels);
        if (!results || !principal || !fields.skipTexts(2)) return steps_.failedRead();
        const int limits[3] = {data_entry::kMaxLayers, data_entry::kMaxLoads, data_entry::kMaxPoints};
        if (!steps_.readCounts(limits, counts_)) return false;
        problem_.resultsName = std::string(*results);
        problem_.principalName = std::string(*principal);
        return steps_.skipLabels(3);
    }

    bool acceptResultNames() {
        if (problem_.resultsName.empty() || problem_.principalName.empty()) {
            return steps_.refuse(text::kOutputFileError, false);
        }
        if (!resultNameAccepted(problem_.resultsName, kResultsExtension) ||
            !resultNameAccepted(problem_.principalName, kPrincipalExtension)) {
            return steps_.refuse(text::kOutputFileError);
        }
        return true;
    }

    bool acceptCounts() {
        if (counts_[0] <= 0 || counts_[1] <= 0 || counts_[2] <= 0) {
            return steps_.refuse(entry_text::kInitialSettingError);
        }
        problem_.layerCountCaption = countCaptionText(counts_[0]);
        problem_.loadCountCaption = countCaptionText(counts_[1]);
        problem_.pointCountCaption = countCaptionText(counts_[2]);
        return true;
    }

    // Layers, each row checked as soon as it is read, then the layer tops and the three label lines.
    bool readLayers() {
        std::vector<double> thicknesses;
        if (!steps_.readLayerRows(counts_[0], problem_.layers, thicknesses)) return false;
        std::optional<std::vector<double>> tops = layerTops(thicknesses);
        if (!tops) return steps_.refuse(entry_text::kLayerPropertiesError);
        tops_ = std::move(*tops);
        return steps_.skipLabels(3);
    }

    // Points: all rows are read, then checked in row order.
    bool readPoints() {
        data_entry::InputFieldReader& fields = steps_.fields();
        std::vector<PointRead> read;
        for (int r = 0; r < counts_[2]; ++r) {
            fields.reading(FilePart::Point, r + 1);
            const auto layer = fields.wholeNumber(true);
            if (!layer) return steps_.failedRead();
            double v[3];
            if (!fields.numbers(v, 3)) return steps_.failedRead();
            problem_.points.push_back(
                {wholeNumberText(*layer), generalNumberText(v[0]), generalNumberText(v[1]), generalNumberText(v[2])});
            read.push_back({*layer, v[0], v[1], v[2]});
        }
        for (const PointRead& point : read) {
            const bool finite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
            if (!finite || !pointInsideLayers(tops_, point.layer, point.z)) {
                return steps_.refuse(text::kMeasurementPointError);
            }
        }
        return true;
    }

    // A file the window has read whole and accepted must be read alike by the solver that ANALYZE runs on
    // it; otherwise it is refused where the two readings part.
    bool readAsTheSolverDoes() {
        const std::optional<data_entry::ReadFailure> difference = solverReadingDifference(bytes_, steps_.fields());
        return !difference || steps_.failedRead(*difference);
    }

    std::string_view bytes_;
    data_entry::InputFileReading steps_;
    AnalysisProblem problem_;
    int counts_[3] = {0, 0, 0};  // layers, loads, points
    std::vector<double> tops_;
};

}  // namespace

OpenOutcome readAnalysisInputFile(std::string_view bytes, const std::string& fileName) {
    return AnalysisFileReading(bytes, fileName).read();
}

}  // namespace torvi::analysis
