// Test helpers of the graphics window: graphics data as the data window hands it over, the window's
// file labels from the user-interface text table, and a scratch working folder per test.
#pragma once

#include <string>
#include <vector>

#include "frontend/data_entry/text_source.h"
#include "frontend/graphics/section/graphics_data_view.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/texts/ui_text_table.h"
#include "tests/frontend/shell/file_lines_support.h"
#include "tests/frontend/shell/scratch_folder.h"

namespace torvi::graphics::run_test_support {

struct Layer {
    std::string modulus, poisson, thickness, slip;
};
struct Load {
    std::string force, radius, x, y, horizontal = "0", angle = "0";
};

// Layers above the subgrade with the thicknesses given, then the subgrade; loads as given.
inline GraphicsDataView dataView(const std::vector<Layer>& layers, const std::vector<Load>& loads) {
    GraphicsDataView v;
    v.layerCountCaption = " " + std::to_string(layers.size());
    v.loadCountCaption = " " + std::to_string(loads.size());
    for (const Layer& l : layers) v.layerRows.push_back({l.modulus, l.poisson, l.thickness, l.slip});
    for (const Load& l : loads) v.loadRows.push_back({l.force, l.radius, l.x, l.y, l.horizontal, l.angle});
    return v;
}

// Layers of the given thicknesses (modulus 3000, Poisson ratio 0.35, slip 0) over a subgrade.
inline GraphicsDataView layered(const std::vector<std::string>& thicknesses, const std::vector<Load>& loads) {
    std::vector<Layer> layers;
    for (const std::string& h : thicknesses) layers.push_back({"3000", "0.35", h, "0"});
    layers.push_back({"500", "0.4", "", ""});
    return dataView(layers, loads);
}

inline Load oneLoad(const std::string& x = "0", const std::string& y = "0", const std::string& radius = "15") {
    return {"5000", radius, x, y};
}

// Texts k of the graphics window in UTF-8, from the program's text table.
inline data_entry::TextSource windowTexts(bool japanese) {
    return [japanese](int k) { return uiText(japanese ? kJapaneseBase : kEnglishBase, k).toStdString(); };
}

using torvi::test::crlfLines;
using torvi::test::ScratchFolder;

}  // namespace torvi::graphics::run_test_support
