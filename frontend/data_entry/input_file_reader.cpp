/*
 * Parses the bytes of an analysis input file into an AnalysisProblem, one InputFieldReader taking
 * the fields in the file's layout order: first label, the two names, counts, layer rows, load
 * rows, point rows, with label lines passed over as text between sections. Each call to reading()
 * before a group of fields names the part a failure is reported against. A field that cannot be
 * read ends the opening with the reader's failure; values that read but break a rule end it with a
 * refusal paired with "analysis stopped". chosenFileRefusal checks a chosen file before opening,
 * and openAnalysisInputFile reads a file's bytes within the size bound, then parses them.
 */
#include "frontend/data_entry/input_file_reader.h"

#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/data_entry/file_name_form.h"
#include "frontend/data_entry/input_fields.h"
#include "frontend/data_entry/input_file_bytes.h"
#include "frontend/data_entry/text_ids.h"

namespace torvi::data_entry {
namespace {

bool skipTexts(InputFieldReader& reader, int count) {
    for (int i = 0; i < count; ++i) {
        if (!reader.skipText()) return false;
    }
    return true;
}

bool resultNameAccepted(const std::string& name, const char* extension) {
    return isNormalFileName(name, extension) && isAcceptableWindowFileName(name);
}

OpenOutcome refused(int messageId, bool focusToQuit) {
    OpenOutcome outcome;
    outcome.kind = OpenOutcome::Kind::Refused;
    outcome.refusal = MessagePair{messageId, text::kAnalysisStopped};
    outcome.focusToQuit = focusToQuit;
    return outcome;
}

}  // namespace

// Returns 0 when the file may be opened, else a message id. The folder check comes first, so a
// missing file outside the working folder is reported as the wrong folder. Both folders are
// compared after weakly_canonical, and any filesystem error counts as a different folder.
int chosenFileRefusal(const std::filesystem::path& chosenFile, const std::filesystem::path& workingFolder) {
    std::error_code error;
    const std::filesystem::path chosenFolder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(chosenFile, error).parent_path(), error);
    if (error) return text::kUseDataFromDesignatedFolder;
    const std::filesystem::path working = std::filesystem::weakly_canonical(workingFolder, error);
    if (error || chosenFolder != working) return text::kUseDataFromDesignatedFolder;
    if (!std::filesystem::is_regular_file(chosenFile, error)) return text::kInputFileMissingOrEmpty;
    const auto size = std::filesystem::file_size(chosenFile, error);
    if (error || size == 0) return text::kInputFileMissingOrEmpty;
    return 0;
}

OpenOutcome readAnalysisInputFile(std::string_view bytes, const std::string& fileName) {
    InputFieldReader reader(bytes);
    // Carries the reader's failure for the field that could not be read; the kind is left at the
    // outcome's default.
    const auto failed = [&reader] {
        OpenOutcome outcome;
        outcome.failure = reader.failure();
        return outcome;
    };
    AnalysisProblem problem;
    problem.inputName = fileName;

    // Lines 1 to 9: label, the two names, empty line and counts label, counts, three more texts.
    if (!reader.skipText()) return failed();
    reader.reading(FilePart::ResultNames);
    const auto results = reader.wholeLine();
    const auto principal = reader.wholeLine();
    reader.reading(FilePart::Labels);
    // The two texts passed over are the empty line and the counts label.
    if (!results || !principal || !skipTexts(reader, 2)) return failed();
    const int limits[3] = {kMaxLayers, kMaxLoads, kMaxPoints};
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // The index (1 to 3) tells the failure which count it was. A fraction is unreadable here,
        // and a count above its limit is a failed read (CountOverLimit with the limit), not a
        // refusal; zero and negative counts pass this loop and are refused further down.
        reader.reading(FilePart::Counts, i + 1);
        const std::optional<int> count = reader.wholeNumber(false);
        if (!count) return failed();
        if (*count > limits[i]) {
            reader.failLastField(ReadProblem::CountOverLimit, static_cast<std::uintmax_t>(limits[i]));
            return failed();
        }
        counts[i] = *count;
    }
    reader.reading(FilePart::Labels);
    if (!skipTexts(reader, 3)) return failed();

    // The names are checked only after the counts and the labels after them have been read, so a
    // failed read there is reported before a bad name. An empty name is refused without moving the
    // focus to QUIT; a name of the wrong form moves it.
    problem.resultsName = std::string(*results);
    problem.principalName = std::string(*principal);
    if (problem.resultsName.empty() || problem.principalName.empty()) return refused(text::kOutputFileError, false);
    if (!resultNameAccepted(problem.resultsName, kResultsExtension) ||
        !resultNameAccepted(problem.principalName, kPrincipalExtension)) {
        return refused(text::kOutputFileError, true);
    }

    const int n = counts[0], m = counts[1], p = counts[2];
    if (n <= 0 || m <= 0 || p <= 0) return refused(text::kInitialSettingError, true);
    problem.layerCountCaption = countCaptionText(n);
    problem.loadCountCaption = countCaptionText(m);
    problem.pointCountCaption = countCaptionText(p);

    // Layers, each row checked as soon as it is read.
    std::vector<double> thicknesses;
    for (int r = 0; r < n; ++r) {
        reader.reading(FilePart::Layer, r + 1);
        // The last row is the bottom layer with two numbers; v starts at zero so its missing
        // thickness and fourth value are passed to layerValuesAccepted as 0.
        const bool bottom = r == n - 1;
        double v[4] = {0.0, 0.0, 0.0, 0.0};
        for (int c = 0; c < (bottom ? 2 : 4); ++c) {
            const auto value = reader.number();
            if (!value) return failed();
            v[c] = *value;
        }
        if (!layerValuesAccepted(v[0], v[1], v[2], v[3], bottom)) return refused(text::kLayerPropertiesError, true);
        LayerCells cells;
        // The cells hold the numbers' general text form, not their text in the file, and the
        // bottom row's last two cells stay as LayerCells leaves them.
        for (int c = 0; c < (bottom ? 2 : 4); ++c) cells[static_cast<std::size_t>(c)] = generalNumberText(v[c]);
        problem.layers.push_back(cells);
        if (!bottom) thicknesses.push_back(v[2]);
    }
    // The tops come from the thicknesses of every layer above the bottom; an empty optional
    // refuses the file as a layer error.
    const std::optional<std::vector<double>> tops = layerTops(thicknesses);
    if (!tops) return refused(text::kLayerPropertiesError, true);
    reader.reading(FilePart::Labels);
    if (!skipTexts(reader, 3)) return failed();

    // Loads, each row checked as soon as it is read.
    for (int r = 0; r < m; ++r) {
        reader.reading(FilePart::Load, r + 1);
        double v[6];
        for (double& value : v) {
            const auto read = reader.number();
            if (!read) return failed();
            value = *read;
        }
        if (!loadValuesAccepted(v[0], v[1], v[2], v[3], v[4], v[5])) return refused(text::kLoadError, true);
        LoadCells cells;
        for (std::size_t c = 0; c < 6; ++c) cells[c] = generalNumberText(v[c]);
        problem.loads.push_back(cells);
    }
    reader.reading(FilePart::Labels);
    if (!skipTexts(reader, 3)) return failed();

    // Points: all rows are read, then checked in row order.
    struct PointRead {
        int layer;
        double x, y, z;
    };
    // Every point row is read before any is checked, so a failed read in a later row is reported
    // ahead of a refusal of an earlier one. The layer is rounded halfway to even, so 2.5 reads as
    // layer 2.
    std::vector<PointRead> read;
    for (int r = 0; r < p; ++r) {
        reader.reading(FilePart::Point, r + 1);
        const auto layer = reader.wholeNumber(true);
        if (!layer) return failed();
        double v[3];
        for (double& value : v) {
            const auto number = reader.number();
            if (!number) return failed();
            value = *number;
        }
        problem.points.push_back({wholeNumberText(*layer), generalNumberText(v[0]), generalNumberText(v[1]),
                                  generalNumberText(v[2])});
        read.push_back({*layer, v[0], v[1], v[2]});
    }
    for (const PointRead& point : read) {
        // An infinite coordinate comes from a number too large for a double and is refused here.
        const bool finite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
        if (!finite || !pointInsideLayers(*tops, point.layer, point.z)) return refused(text::kMeasurementPointError, true);
    }

    OpenOutcome outcome;
    outcome.kind = OpenOutcome::Kind::Loaded;
    outcome.problem = std::move(problem);
    return outcome;
}

// The file name without its folder becomes the problem's input name; a file that cannot be read or
// is over the bound fails before parsing.
OpenOutcome openAnalysisInputFile(const std::filesystem::path& file) {
    const InputFileBytes read = readInputFileBytes(file);
    if (!read.bytes) {
        OpenOutcome outcome;
        outcome.failure = read.failure;
        return outcome;
    }
    return readAnalysisInputFile(*read.bytes, file.filename().string());
}

}  // namespace torvi::data_entry
