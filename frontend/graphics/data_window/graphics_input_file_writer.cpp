/*
 * Builds a graphics input file's bytes line by line from a problem's count captions and cells,
 * then writes them through writeFileSafely.
 */
#include "frontend/graphics/data_window/graphics_input_file_writer.h"

#include "frontend/data_entry/input_file_writer.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/graphics/data_window/graphics_text_ids.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {
namespace {

namespace entry_text = data_entry::text;

constexpr const char* kLineEnd = "\r\n";

template <typename Row>
std::string valueText(const std::vector<Row>& rows, long long r, std::size_t c) {
    // A row index beyond the rows held writes 0, so a count caption larger than the grid still
    // yields n or m full rows.
    if (r < 0 || static_cast<std::size_t>(r) >= rows.size()) return "0";
    return generalNumberText(cellNumericValue(rows[static_cast<std::size_t>(r)][c]));
}

}  // namespace

std::string graphicsInputFileBytes(const GraphicsProblem& problem, int unitSystem,
                                   const data_entry::TextSource& texts) {
    // Metric selects the MPa and kN headers; any other unit system selects the kgf ones.
    const bool metric = unitSystem == data_entry::kUnitsKnMpa;
    const long long n = countFromCaption(problem.layerCountCaption);
    const long long m = countFromCaption(problem.loadCountCaption);

    std::string out;
    const auto line = [&out](const std::string& text) {
        out += text;
        out += kLineEnd;
    };
    const auto label = [&](int k) { line(data_entry::labelToCp932(texts(k))); };

    label(text::kGraphicsCountsLabel);
    {
        std::string row;
        // Only a row's first field is passed true, matching the rule that a value opening its row
        // gets no guarding blank.
        appendField(row, wholeNumberText(n), kGraphicsCountWidths[0], true);
        appendField(row, wholeNumberText(m), kGraphicsCountWidths[1], false);
        line(row);
    }
    line("");
    label(entry_text::kLayerPropertiesLabel);
    label(metric ? entry_text::kLayerHeaderMpa : entry_text::kLayerHeaderKgf);
    for (long long r = 0; r < n; ++r) {
        // The last row is the subgrade, written with E and mu only: for n = 3, rows 0 and 1 get
        // four fields and row 2 gets two.
        const std::size_t columns = r == n - 1 ? 2 : 4;
        std::string row;
        for (std::size_t c = 0; c < columns; ++c)
            appendField(row, valueText(problem.layerRows, r, c), data_entry::kLayerWidths[c], c == 0);
        line(row);
    }
    line("");
    label(entry_text::kLoadPointLabel);
    label(metric ? entry_text::kLoadHeaderKn : entry_text::kLoadHeaderKgf);
    for (long long r = 0; r < m; ++r) {
        std::string row;
        for (std::size_t c = 0; c < 6; ++c)
            appendField(row, valueText(problem.loadRows, r, c), data_entry::kLoadWidths[c], c == 0);
        line(row);
    }
    // Every line, the last included, ends in CR LF.
    return out;
}

WriteReport saveGraphicsInputFile(const std::filesystem::path& file, const GraphicsProblem& problem, int unitSystem,
                                  const data_entry::TextSource& texts) {
    return writeFileSafely(file, graphicsInputFileBytes(problem, unitSystem, texts));
}

}  // namespace torvi::graphics
