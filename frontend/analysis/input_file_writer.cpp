/*
 * Builds the whole input file as one string, line by line, from the problem's count captions and
 * cell texts, then hands it to writeFileSafely. The counts decide how many rows of each table are
 * written, whatever number of rows the problem holds. Labels are fetched by text id and converted
 * with labelToCp932.
 */
#include "frontend/analysis/input_file_writer.h"

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/analysis/text_ids.h"

namespace torvi::analysis {
namespace {

constexpr const char* kLineEnd = "\r\n";

template <typename Row>
std::string_view cell(const std::vector<Row>& rows, long long r, int c) {
    // A row the problem lacks reads as empty text, which valueText writes as 0, so a caption of 3
    // over 2 layer rows writes a third row of zeros.
    if (r < 0 || static_cast<std::size_t>(r) >= rows.size()) return {};
    return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

std::string valueText(std::string_view cellText) { return generalNumberText(cellNumericValue(cellText)); }

std::string layerNumberText(std::string_view cellText) {
    const std::optional<double> value = wholeTextNumber(cellText);
    // The layer cell must be a number as a whole: "1.5" gives 2, while "2x" or a value beyond the
    // 16-bit range gives 0.
    const std::optional<int> layer = value ? roundedLayerNumber(*value) : std::nullopt;
    return wholeNumberText(layer ? *layer : 0);
}

}  // namespace

std::string analysisInputFileBytes(const AnalysisProblem& problem, int unitSystem, const TextSource& texts) {
    // Unit system 3 selects the MPa and kN headers; every other value selects the kgf ones.
    const bool metric = unitSystem == 3;
    const long long n = countFromCaption(problem.layerCountCaption);
    const long long m = countFromCaption(problem.loadCountCaption);
    const long long p = countFromCaption(problem.pointCountCaption);

    std::string out;
    const auto line = [&out](const std::string& text) {
        out += text;
        out += kLineEnd;
    };
    const auto label = [&](int k) { line(labelToCp932(texts(k))); };

    label(text::kOutputFilenameLabel);
    line(problem.resultsName);
    line(problem.principalName);
    line("");
    label(text::kCountsLabel);
    {
        std::string row;
        // The last argument marks the field that opens its row, which gets no guard blank in front
        // when its text fills the field.
        appendField(row, wholeNumberText(n), kCountWidths[0], true);
        appendField(row, wholeNumberText(m), kCountWidths[1], false);
        appendField(row, wholeNumberText(p), kCountWidths[2], false);
        line(row);
    }
    line("");
    label(text::kLayerPropertiesLabel);
    label(metric ? text::kLayerHeaderMpa : text::kLayerHeaderKgf);
    for (long long r = 0; r < n; ++r) {
        // The bottom layer writes only E and mu: with n = 3, rows 0 and 1 get four fields and row
        // 2 gets two.
        const int columns = r == n - 1 ? 2 : 4;
        std::string row;
        for (int c = 0; c < columns; ++c) appendField(row, valueText(cell(problem.layers, r, c)), kLayerWidths[c], c == 0);
        line(row);
    }
    line("");
    label(text::kLoadPointLabel);
    label(metric ? text::kLoadHeaderKn : text::kLoadHeaderKgf);
    for (long long r = 0; r < m; ++r) {
        std::string row;
        for (int c = 0; c < 6; ++c) appendField(row, valueText(cell(problem.loads, r, c)), kLoadWidths[c], c == 0);
        line(row);
    }
    line("");
    label(text::kPointOfInterestLabel);
    label(text::kPointHeader);
    for (long long r = 0; r < p; ++r) {
        std::string row;
        appendField(row, layerNumberText(cell(problem.points, r, 0)), kPointWidths[0], true);
        for (int c = 1; c < 4; ++c) appendField(row, valueText(cell(problem.points, r, c)), kPointWidths[c], false);
        line(row);
    }
    return out;
}

WriteReport saveAnalysisInputFile(const std::filesystem::path& file, const AnalysisProblem& problem, int unitSystem,
                                  const TextSource& texts) {
    return writeFileSafely(file, analysisInputFileBytes(problem, unitSystem, texts));
}

}  // namespace torvi::analysis
