/*
 * Decides what RE-DRAW does from the limit boxes and the loaded grid's record.
 */
#include "frontend/graphics/display/redraw_decision.h"

#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {

bool gridBelongsToChosenSection(bool gridLoaded, const LoadedGridRecord& loaded, SectionKind chosen) {
    // A record of kind None never matches, even when no section is chosen.
    return gridLoaded && loaded.kind != SectionKind::None && loaded.kind == chosen;
}

RedrawAction decideRedraw(const RedrawInputs& in) {
    if (!gridBelongsToChosenSection(in.gridLoaded, in.loaded, in.chosenSection)) return RedrawAction::NotOffered;
    // Checked before emptiness: MIN "5" with an empty MAX reads as 0 < 5 and resets the minimum
    // instead of rereading.
    if (cellNumericValue(in.maxText) < cellNumericValue(in.minText)) return RedrawAction::ResetMinimum;
    if (in.minText.empty() || in.maxText.empty()) return RedrawAction::Reread;
    if (in.chosenComponent != in.loaded.component) return RedrawAction::RereadKeepingLimits;
    return RedrawAction::Draw;
}

}  // namespace torvi::graphics
