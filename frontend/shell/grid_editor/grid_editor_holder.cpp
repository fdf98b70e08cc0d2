#include "frontend/shell/grid_editor/grid_editor_holder.h"

#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"

namespace torvi {

void GridEditorHolder::Track(FlexGrid* grid) {
  connect(grid, &FlexGrid::GotFocus, this, [this, grid](QWidget* previous) { OnGotFocus(grid, previous); });
  connect(grid, &FlexGrid::LostFocus, this, [grid] { grid->SetFocusRectStyle(FlexGrid::FocusRect::Light); });
}

void GridEditorHolder::OnGotFocus(FlexGrid* grid, QWidget* previous) {
  grid->SetFocusRectStyle(FlexGrid::FocusRect::None);
  if (editor_ && editor_->Grid() == grid && previous && previous == editor_->EditBox()) return;
  if (editor_) {
    editor_->RemoveEditBox();
    editor_->deleteLater();
  }
  editor_ = new clsFlexGridEdit(this);
  editor_->FlexGridControl(grid);
}

}  // namespace torvi
