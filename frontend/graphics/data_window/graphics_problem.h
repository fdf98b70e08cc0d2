// One graphics problem as the graphics data window holds it: the two count captions, the cells of the
// layer and load grids (all as text, exactly as the controls hold them) and the name of its graphics
// input file. The graphics window reads the counts and grids (GraphicsDataView); the checks, the file
// writer and the reader take the whole problem.
#pragma once

#include <string>

#include "frontend/graphics/section/graphics_data_view.h"

namespace torvi::graphics {

// Limits of the window's counts (the scroll bars' maxima).
inline constexpr int kMaxGraphicsLayers = 100;
inline constexpr int kMaxGraphicsLoads = 100;

// Extension of the graphics input file and the name that NEW DATA proposes.
inline constexpr const char* kGraphicsExtension = ".ven";
inline constexpr const char* kDefaultGraphicsName = "Untitled.ven";

struct GraphicsProblem : GraphicsDataView {
    // The file name without folder: bytes as the file system takes them (never transcoded).
    std::string fileName;
};

}  // namespace torvi::graphics
