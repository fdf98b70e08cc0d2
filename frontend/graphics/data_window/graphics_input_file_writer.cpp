#include "frontend/graphics/data_window/graphics_input_file_writer.h"

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/analysis/input_file_writer.h"
#include "frontend/analysis/text_ids.h"
#include "frontend/graphics/data_window/graphics_text_ids.h"

namespace torvi::graphics {
namespace {

namespace atext = analysis::text;

constexpr const char* kLineEnd = "\r\n";

template <typename Row>
std::string valueText(const std::vector<Row>& rows, long long r, std::size_t c) {
    if (r < 0 || static_cast<std::size_t>(r) >= rows.size()) return "0";
    return generalNumberText(cellNumericValue(rows[static_cast<std::size_t>(r)][c]));
}

}  // namespace

std::string graphicsInputFileBytes(const GraphicsProblem& problem, int unitSystem, const analysis::TextSource& texts) {
    const bool metric = unitSystem == 3;
    const long long n = countFromCaption(problem.layerCountCaption);
    const long long m = countFromCaption(problem.loadCountCaption);

    std::string out;
    const auto line = [&out](const std::string& text) {
        out += text;
        out += kLineEnd;
    };
    const auto label = [&](int k) { line(analysis::labelToCp932(texts(k))); };

    label(text::kGraphicsCountsLabel);
    {
        std::string row;
        appendField(row, wholeNumberText(n), kGraphicsCountWidths[0], true);
        appendField(row, wholeNumberText(m), kGraphicsCountWidths[1], false);
        line(row);
    }
    line("");
    label(atext::kLayerPropertiesLabel);
    label(metric ? atext::kLayerHeaderMpa : atext::kLayerHeaderKgf);
    for (long long r = 0; r < n; ++r) {
        const std::size_t columns = r == n - 1 ? 2 : 4;
        std::string row;
        for (std::size_t c = 0; c < columns; ++c)
            appendField(row, valueText(problem.layerRows, r, c), analysis::kLayerWidths[c], c == 0);
        line(row);
    }
    line("");
    label(atext::kLoadPointLabel);
    label(metric ? atext::kLoadHeaderKn : atext::kLoadHeaderKgf);
    for (long long r = 0; r < m; ++r) {
        std::string row;
        for (std::size_t c = 0; c < 6; ++c)
            appendField(row, valueText(problem.loadRows, r, c), analysis::kLoadWidths[c], c == 0);
        line(row);
    }
    return out;
}

WriteReport saveGraphicsInputFile(const std::filesystem::path& file, const GraphicsProblem& problem, int unitSystem,
                                  const analysis::TextSource& texts) {
    return writeFileSafely(file, graphicsInputFileBytes(problem, unitSystem, texts));
}

}  // namespace torvi::graphics
