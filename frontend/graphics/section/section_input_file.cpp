/*
 * Builds the bytes of a section's grid input file and then writes them. The shared data_entry head
 * carries the counts, the layer and load rows and the field widths, and one point row follows for
 * each generated point, in the order given. sectionInputFileBytes has to run first;
 * writeSectionInputFile only places the finished bytes in the working folder.
 */
#include "frontend/graphics/section/section_input_file.h"

#include "frontend/data_entry/input_file_writer.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {

std::string sectionInputFileBytes(SectionKind kind, const GraphicsDataView& data, int layerCount, int loadCount,
                                  const std::vector<GridPoint>& points, int unitSystem,
                                  const data_entry::TextSource& texts) {
    data_entry::InputFileHead head;
    head.resultsName = kGridResultsFile;
    head.layerCount = layerCount;
    head.loadCount = loadCount;
    head.pointCount = static_cast<long long>(points.size());
    head.layers = &data.layerRows;
    head.loads = &data.loadRows;
    // Only the middle count width depends on the kind of section; every other count and load width
    // is the same for plan and vertical runs.
    head.widths.counts = {3, kind == SectionKind::Vertical ? 8 : 10, 11};
    head.widths.loads = {10, 15, 15, 15, 15, 19};

    std::string out = data_entry::inputFileHeadBytes(head, unitSystem, texts);
    // Reserves an estimated 50 bytes per point row, so appending the rows seldom reallocates.
    out.reserve(out.size() + points.size() * 50);
    for (const GridPoint& p : points) {
        // The layer is written as a whole number and each coordinate in general number text. The
        // rows keep the order of points, which is the order pointCoordinates later rebuilds from
        // the grid.
        data_entry::appendPointRow(out, wholeNumberText(p.layer), generalNumberText(p.x), generalNumberText(p.y),
                                   generalNumberText(p.z));
    }
    return out;
}

WriteReport writeSectionInputFile(const std::filesystem::path& workingFolder, const std::string& bytes) {
    return writeFileSafely(workingFolder / kGridInputFile, bytes);
}

}  // namespace torvi::graphics
