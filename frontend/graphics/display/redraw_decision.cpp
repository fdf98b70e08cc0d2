#include "frontend/graphics/display/redraw_decision.h"

#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {

bool GridBelongsToChosenSection(int gridState, const LoadedGridRecord& loaded, SectionKind chosen) {
    return gridState == 1 && loaded.kind != SectionKind::None && loaded.kind == chosen;
}

RedrawAction DecideRedraw(const RedrawInputs& in) {
    if (!GridBelongsToChosenSection(in.gridState, in.loaded, in.chosenSection)) return RedrawAction::NotOffered;
    const double maximum = cellNumericValue(in.maxText);
    const double minimum = cellNumericValue(in.minText);
    if (maximum < minimum) return RedrawAction::ResetMinimum;
    if (in.minText.empty() || in.maxText.empty() || in.chosenComponent != in.loaded.component) {
        return RedrawAction::Reread;
    }
    return RedrawAction::Draw;
}

}  // namespace torvi::graphics
