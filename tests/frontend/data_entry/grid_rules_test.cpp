// The logic of the analysis window's grids: headers per unit system, row labels, rows following the
// counts, and the keys a cell accepts.
#include <gtest/gtest.h>

#include "frontend/data_entry/grid_rules.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/data_entry/unit_system.h"

namespace torvi::data_entry {
namespace {

// Both kgf systems share the kgf ids for modulus and loads, and only kN-MPa switches them to the
// MPa and kN ids. The points grid's headers ignore the unit system.
TEST(GridRules, HeadersFollowTheUnitSystem) {
    using namespace text;
    for (int unitSystem : {kUnitsKgf, kUnitsKgfToMpa}) {
        EXPECT_EQ(headerTextIds(DataGrid::Layers, unitSystem),
                  (std::vector<int>{kModulusKgf, kPoissonRatio, kThickness, kSlipRate}));
        EXPECT_EQ(headerTextIds(DataGrid::Loads, unitSystem),
                  (std::vector<int>{kVerticalLoadKgf, kRadius, kXAxis, kYAxis, kHorizontalLoadKgf, kAngleFromXAxis}));
    }
    EXPECT_EQ(headerTextIds(DataGrid::Layers, kUnitsKnMpa),
              (std::vector<int>{kModulusMpa, kPoissonRatio, kThickness, kSlipRate}));
    EXPECT_EQ(headerTextIds(DataGrid::Loads, kUnitsKnMpa),
              (std::vector<int>{kVerticalLoadKn, kRadius, kXAxis, kYAxis, kHorizontalLoadKn, kAngleFromXAxis}));
    for (int unitSystem : {kUnitsKgf, kUnitsKgfToMpa, kUnitsKnMpa}) {
        EXPECT_EQ(headerTextIds(DataGrid::Points, unitSystem),
                  (std::vector<int>{kLayerNumber, kXAxis, kYAxis, kZAxis}));
    }
    // The header list must be as long as dataColumnCount for each grid (4 layer, 6 load, 4 point
    // columns), so that headers and columns stay in step.
    for (DataGrid grid : {DataGrid::Layers, DataGrid::Loads, DataGrid::Points}) {
        EXPECT_EQ(static_cast<int>(headerTextIds(grid, kUnitsKnMpa).size()), dataColumnCount(grid));
    }
}

// rowLabel joins caption and number with one space, for non-ASCII captions too. The counts stop at
// 100 layers and 10000 points.
TEST(GridRules, RowLabelsAndLimits) {
    EXPECT_EQ(rowLabel("LAYER", 1), "LAYER 1");
    EXPECT_EQ(rowLabel("着目点", 10000), "着目点 10000");
    EXPECT_EQ(rowLabelTextId(DataGrid::Loads), text::kLoadRow);
    EXPECT_EQ(maxCount(DataGrid::Layers), 100);
    EXPECT_EQ(maxCount(DataGrid::Points), 10000);
}

// Growing keeps the existing rows' cells and adds empty rows. Shrinking drops rows for good: after
// 3 → 5 → 2 → 3 the third row is empty again, not "3".
TEST(GridRules, RowsFollowTheCountKeepingTheirCells) {
    std::vector<LayerCells> rows = {{"1"}, {"2"}, {"3"}};
    resizeRowsToCount(rows, 5);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2][0], "3");
    EXPECT_EQ(rows[4][0], "");
    resizeRowsToCount(rows, 2);
    resizeRowsToCount(rows, 3);
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[2][0], "");
    // A negative count empties the rows rather than failing.
    resizeRowsToCount(rows, -1);
    EXPECT_TRUE(rows.empty());
}

// Digits, signs, the point, the exponent letters e, E, d and D, and non-ASCII characters such as
// 0x3042 open the editor with the typed character.
TEST(GridRules, KeysACellAccepts) {
    for (int c : std::initializer_list<int>{'7', '+', '-', '.', 'e', 'E', 'd', 'D', 0x3042}) {
        EXPECT_EQ(gridKeyAction(c), GridKeyAction::OpenWithCharacter) << c;
        EXPECT_TRUE(editBoxAcceptsCharacter(c)) << c;
    }
    for (int c : {'x', 'f', 'A', ',', '/', ' '}) EXPECT_FALSE(editBoxAcceptsCharacter(c)) << c;
    // Other printable characters are refused by the edit box. In the grid they are swallowed, yet
    // the editor still opens. Space is left out here because it opens with the cell's text.
    for (int c : {'x', 'f', 'A', ',', '/'}) EXPECT_EQ(gridKeyAction(c), GridKeyAction::SwallowAndOpen) << c;
    // Enter (13), Esc (27), space (32) and Tab (9) open the editor on the cell's current text and
    // are never typed into the box.
    for (int c : {13, 27, 32, 9}) {
        EXPECT_EQ(gridKeyAction(c), GridKeyAction::OpenWithCellText) << c;
        EXPECT_FALSE(editBoxAcceptsCharacter(c)) << c;
    }
    // Backspace (8) clears the cell and opens the editor, while Delete (127) gives ClearCell, a
    // separate action. The box takes Backspace and Ctrl+C as control keys.
    EXPECT_EQ(gridKeyAction(8), GridKeyAction::ClearAndOpen);
    EXPECT_TRUE(editBoxAcceptsCharacter(8));
    EXPECT_TRUE(editBoxAcceptsCharacter(3));  // Ctrl+C
    EXPECT_EQ(gridKeyAction(127), GridKeyAction::ClearCell);
}

}  // namespace
}  // namespace torvi::data_entry
