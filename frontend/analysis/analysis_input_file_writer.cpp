/*
 * Builds the bytes of an analysis input file from the window's text cells, then writes them.
 * data_entry::inputFileHeadBytes gives the head, the layers and the loads, and one point row is
 * appended per counted point. All three counts come from the captions, so the number of rows
 * written follows the captions, not the sizes of the grids.
 */
#include "frontend/analysis/analysis_input_file_writer.h"

#include <optional>

#include "frontend/data_entry/input_file_writer.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::analysis {
namespace {

template <typename Row>
std::string_view cell(const std::vector<Row>& rows, long long r, int c) {
    if (r < 0 || static_cast<std::size_t>(r) >= rows.size()) return {};
    return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

std::string valueText(std::string_view cellText) { return generalNumberText(cellNumericValue(cellText)); }

// A layer cell that is not a whole-number text, or whose value gives no layer number, is written
// as layer 0. For example, 1.5 gives 2, rounded halfway to even.
std::string layerNumberText(std::string_view cellText) {
    const std::optional<double> value = wholeTextNumber(cellText);
    const std::optional<int> layer = value ? roundedLayerNumber(*value) : std::nullopt;
    return wholeNumberText(layer ? *layer : 0);
}

}  // namespace

std::string analysisInputFileBytes(const AnalysisProblem& problem, int unitSystem,
                                   const data_entry::TextSource& texts) {
    data_entry::InputFileHead head;
    head.resultsName = problem.resultsName;
    head.principalName = problem.principalName;
    head.layerCount = countFromCaption(problem.layerCountCaption);
    head.loadCount = countFromCaption(problem.loadCountCaption);
    head.pointCount = countFromCaption(problem.pointCountCaption);
    head.layers = &problem.layers;
    head.loads = &problem.loads;

    std::string out = data_entry::inputFileHeadBytes(head, unitSystem, texts);
    for (long long r = 0; r < head.pointCount; ++r) {
        data_entry::appendPointRow(out, layerNumberText(cell(problem.points, r, 0)),
                                   valueText(cell(problem.points, r, 1)), valueText(cell(problem.points, r, 2)),
                                   valueText(cell(problem.points, r, 3)));
    }
    return out;
}

WriteReport saveAnalysisInputFile(const std::filesystem::path& file, const AnalysisProblem& problem, int unitSystem,
                                  const data_entry::TextSource& texts) {
    return writeFileSafely(file, analysisInputFileBytes(problem, unitSystem, texts));
}

}  // namespace torvi::analysis
