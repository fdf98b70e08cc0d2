/*
 * Keeps one cell editor for whichever tracked grid has the focus; each focus gain builds a fresh
 * editor unless the focus came from the current editor's own box.
 */
#include "frontend/shell/grid_editor/grid_editor_holder.h"

#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"

namespace torvi {

void GridEditorHolder::trackGrid(FlexGrid* grid) {
    // The grid is captured by pointer; with this as context, the connections end when the holder
    // is destroyed.
    connect(grid, &FlexGrid::gotFocus, this, [this, grid](QWidget* previous) { onGotFocus(grid, previous); });
    connect(grid, &FlexGrid::lostFocus, this, [grid] { grid->setFocusRectStyle(FlexGrid::FocusRect::Light); });
}

void GridEditorHolder::onGotFocus(FlexGrid* grid, QWidget* previous) {
    grid->setFocusRectStyle(FlexGrid::FocusRect::None);
    // The previous focus widget tells a return from the editor's box apart from a real arrival.
    if (editor_ && editor_->grid() == grid && previous && previous == editor_->editBox()) return;
    if (editor_) {
        editor_->removeEditBox();
        editor_->deleteLater();
    }
    editor_ = new GridCellEditor(this);
    editor_->attachToGrid(grid);
}

}  // namespace torvi
