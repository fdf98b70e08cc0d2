// The grid analysis input file "TORVI_PX.EVA" of a section run: the analysis input file's layout with
// the fixed results name "TORVI_PX.BRE" on line 2, an empty line 3, the load fields 10, 15, 15, 15, 15,
// 19 wide (the load count 10 wide in a plan section, 8 in a vertical one) and the generated points.
// Layer and load values are the leading numbers of the graphics data window's cells in their default
// text form; the solver converts the units.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/data_entry/text_source.h"
#include "frontend/graphics/section/graphics_data_view.h"
#include "frontend/graphics/section/section_grid.h"
#include "frontend/graphics/section/section_points.h"
#include "protocol/shared_limits.h"
#include "protocol/whole_file.h"

namespace torvi::graphics {

// unitSystem 1-3 (0: no header lines); texts: the window's texts k in UTF-8.
std::string sectionInputFileBytes(SectionKind kind, const GraphicsDataView& data, int layerCount, int loadCount,
                                  const std::vector<GridPoint>& points, int unitSystem,
                                  const data_entry::TextSource& texts);

// Writes the file into the working folder through a temporary file and a rename.
WriteReport writeSectionInputFile(const std::filesystem::path& workingFolder, const std::string& bytes);

}  // namespace torvi::graphics
