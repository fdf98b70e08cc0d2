// The example graphics problem of the data window's tests: two layers over a subgrade and one load,
// and the text table's labels in either language as the file writer takes them.
#pragma once

#include <string>

#include "frontend/data_entry/text_source.h"
#include "frontend/graphics/data_window/graphics_problem.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/texts/ui_text_table.h"

namespace torvi::graphics::test_support {

inline GraphicsProblem exampleGraphicsProblem() {
    GraphicsProblem p;
    p.layerCountCaption = " 3";
    p.loadCountCaption = " 1";
    p.fileName = "pave";
    p.layerRows = {{"3000", "0.35", "15", "0"}, {"500", "0.4", "20", "0.5"}, {"100", "0.45", "", ""}};
    p.loadRows = {{"49", "15", "0", "0", "0", "0"}};
    return p;
}

inline data_entry::TextSource tableTexts(bool japanese) {
    const int base = japanese ? kJapaneseBase : kEnglishBase;
    return [base](int k) { return uiText(base, k).toStdString(); };
}

}  // namespace torvi::graphics::test_support
