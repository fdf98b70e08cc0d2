/*
 * Holds the fixed shape of each grid and the key rules of its cells. Counts, headers and row
 * labels come from switches on DataGrid, and the unit system only chooses kN and MPa headers over
 * kgf ones. Keys pressed on the grid go through gridKeyAction, and keys typed once the edit box is
 * open go through editBoxAcceptsCharacter; both rely on isNumberCharacter.
 */
#include "frontend/data_entry/grid_rules.h"

#include "frontend/data_entry/text_ids.h"
#include "frontend/data_entry/unit_system.h"

namespace torvi::data_entry {
namespace {

// Accepts the characters that may occur in a number, with D and d taken as exponent letters
// besides E and e.
bool isNumberCharacter(int code) {
    return code == '+' || code == '-' || code == '.' || (code >= '0' && code <= '9') || code == 'D' || code == 'E' ||
           code == 'd' || code == 'e';
}

}  // namespace

// Only the load grid differs; the layer and point grids both have four data columns.
int dataColumnCount(DataGrid grid) { return grid == DataGrid::Loads ? 6 : 4; }

int maxCount(DataGrid grid) {
    switch (grid) {
        case DataGrid::Layers:
            return kMaxLayers;
        case DataGrid::Loads:
            return kMaxLoads;
        case DataGrid::Points:
            return kMaxPoints;
    }
    // Reached only for a value outside the enumeration, which gets 0.
    return 0;
}

std::vector<int> headerTextIds(DataGrid grid, int unitSystem) {
    // Only the kN/MPa unit system switches the headers; any other number, whether in or out of 1
    // to 3, gets the kgf headers.
    const bool metric = unitSystem == kUnitsKnMpa;
    switch (grid) {
        case DataGrid::Layers:
            return {metric ? text::kModulusMpa : text::kModulusKgf, text::kPoissonRatio, text::kThickness,
                    text::kSlipRate};
        case DataGrid::Loads:
            return {metric ? text::kVerticalLoadKn : text::kVerticalLoadKgf,
                    text::kRadius,
                    text::kXAxis,
                    text::kYAxis,
                    metric ? text::kHorizontalLoadKn : text::kHorizontalLoadKgf,
                    text::kAngleFromXAxis};
        case DataGrid::Points:
            return {text::kLayerNumber, text::kXAxis, text::kYAxis, text::kZAxis};
    }
    return {};
}

int rowLabelTextId(DataGrid grid) {
    switch (grid) {
        case DataGrid::Layers:
            return text::kLayerRow;
        case DataGrid::Loads:
            return text::kLoadRow;
        case DataGrid::Points:
            return text::kPointRow;
    }
    return 0;
}

// The row number is written without padding: row 7 gives the label text followed by " 7".
std::string rowLabel(std::string_view labelText, int row) { return std::string(labelText) + " " + std::to_string(row); }

// The order of the tests matters: Backspace (8) and Delete (127) are taken before the ranges that
// would hold them. A negative code or a code above 127 falls through to OpenWithCharacter.
GridKeyAction gridKeyAction(int code) {
    if (code == 8) return GridKeyAction::ClearAndOpen;
    if (code == 127) return GridKeyAction::ClearCell;
    if (code >= 0 && code <= 32) return GridKeyAction::OpenWithCellText;
    if (code > 32 && code < 127 && !isNumberCharacter(code)) return GridKeyAction::SwallowAndOpen;
    return GridKeyAction::OpenWithCharacter;
}

bool editBoxAcceptsCharacter(int code) {
    // Tab, Enter and Esc are refused ahead of the general rule, which lets other control
    // characters through. Space (32) and 127 fall in the printable range and are refused because
    // no number holds them.
    if (code == 9 || code == 13 || code == 27) return false;
    if (code >= 32 && code <= 127) return isNumberCharacter(code);
    return true;
}

}  // namespace torvi::data_entry
