#include "frontend/graphics/data_window/graphics_input_file_reader.h"

#include <vector>

#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {
namespace {

namespace entry_text = data_entry::text;

// One reading of a graphics input file, in the order of its layout: line 1, the counts n and m, three
// text fields (then the counts' refusal below 1), the layers and three text fields, the loads; whatever
// follows the last load is not read.
class GraphicsFileReading {
public:
    GraphicsFileReading(std::string_view bytes, const std::string& fileName) : steps_(bytes) {
        problem_.fileName = fileName;
    }

    GraphicsOpenOutcome read() {
        std::vector<double> thicknesses;
        const bool completed = readCounts() && steps_.readLayerRows(counts_[0], problem_.layerRows, thicknesses) &&
                               steps_.skipLabels(3) && steps_.readLoadRows(counts_[1], problem_.loadRows);
        return steps_.outcome(completed, std::move(problem_));
    }

private:
    bool readCounts() {
        const int limits[2] = {kMaxGraphicsLayers, kMaxGraphicsLoads};
        if (!steps_.skipFirstLine() || !steps_.readCounts(limits, counts_) || !steps_.skipLabels(3)) return false;
        if (counts_[0] < 1 || counts_[1] < 1) return steps_.refuse(entry_text::kInitialSettingError);
        problem_.layerCountCaption = countCaptionText(counts_[0]);
        problem_.loadCountCaption = countCaptionText(counts_[1]);
        return true;
    }

    data_entry::InputFileReading steps_;
    GraphicsProblem problem_;
    int counts_[2] = {0, 0};  // layers, loads
};

}  // namespace

GraphicsOpenOutcome readGraphicsInputFile(std::string_view bytes, const std::string& fileName) {
    return GraphicsFileReading(bytes, fileName).read();
}

}  // namespace torvi::graphics
