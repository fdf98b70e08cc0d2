#pragma once
// GridEditorHolder: the one cell editor of a window with several data grids. When a tracked grid
// receives the focus its focus rectangle goes off and a fresh GridCellEditor is attached to it,
// replacing the previous editor; when it loses the focus its focus rectangle turns light.
//
// Two guards keep the replacement safe: the focus coming back to a grid from its own editor's box
// (Enter, Esc, the arrows, scrolling) keeps the editor, and a replaced editor detaches at once (its box
// name is free again) but is deleted only once the events it is handling have finished.
#include <QObject>
#include <QPointer>

#include "frontend/shell/grid_editor/grid_cell_editor.h"

namespace torvi {

class FlexGrid;

class GridEditorHolder : public QObject {
    Q_OBJECT
public:
    explicit GridEditorHolder(QObject* parent = nullptr) : QObject(parent) {}

    void trackGrid(FlexGrid* grid);
    GridCellEditor* editor() const { return editor_; }

private:
    void onGotFocus(FlexGrid* grid, QWidget* previous);

    QPointer<GridCellEditor> editor_;
};

}  // namespace torvi
