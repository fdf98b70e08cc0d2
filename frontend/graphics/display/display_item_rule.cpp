#include "frontend/graphics/display/display_item_rule.h"

namespace torvi::graphics {

// Corrects the ticks by the values rule first, then derives both enable flags from the corrected
// ticks, not the clicked ones.
DisplayItemOutcome applyDisplayItemRule(const DisplayTicks& ticks) {
    DisplayItemOutcome out;
    out.ticks = ticks;
    // E.g. the defaults plus ANALYTICAL RESULTS, {1,0,1,0,1}, become {1,0,0,1,1} with a notice.
    if (ticks[kValuesItem] && (ticks[kLegendItem] || !ticks[kPointsItem])) {
        out.notice = true;
        out.ticks[kPointsItem] = true;
        out.ticks[kLegendItem] = false;
    }
    const DisplayTicks& t = out.ticks;
    out.redrawWanted = t[kContourLinesItem] || t[kLegendItem] || t[kPointsItem] || t[kValuesItem];
    out.contourToggleEnabled = t[kContourLinesItem];
    return out;
}

}  // namespace torvi::graphics
