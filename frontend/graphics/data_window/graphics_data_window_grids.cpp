// The graphics data window's counts and grids: the scroll bars set the counts, a changed count caption
// sets its grid's rows and row labels and enables it, the headers follow the unit system, and the columns
// are as wide as their headers.
#include <QLabel>
#include <QScrollBar>

#include "frontend/data_entry/data_grid_display.h"
#include "frontend/graphics/data_window/graphics_data_window.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi {

using data_entry::DataGrid;

namespace {

constexpr DataGrid kBothGrids[] = {DataGrid::Layers, DataGrid::Loads};

}  // namespace

FlexGrid& GraphicsDataWindow::grid(DataGrid which) const {
    return which == DataGrid::Layers ? *layerGrid_ : *loadGrid_;
}

QLabel& GraphicsDataWindow::countBox(DataGrid which) const {
    return which == DataGrid::Layers ? *layerCountBox_ : *loadCountBox_;
}

void GraphicsDataWindow::setCountCaption(DataGrid which, const QString& caption) {
    QLabel& label = countBox(which);
    if (label.text() == caption) return;
    label.setText(caption);
    onCountChanged(which);
}

void GraphicsDataWindow::onCountScrolled(DataGrid which, int value) {
    setCountCaption(which, QString::fromStdString(countCaptionText(value)));
}

void GraphicsDataWindow::onCountChanged(DataGrid which) {
    FlexGrid& g = grid(which);
    g.setEnabled(true);
    data_entry::showRowsOfCount(g, which, countBox(which).text(), text(data_entry::rowLabelTextId(which)));
    autosizeRowLabelColumn(g, -1, -1);
}

void GraphicsDataWindow::setGridHeaders() {
    const int unit = unitSystem();
    if (unit < 1 || unit > 3) return;
    for (DataGrid which : kBothGrids) {
        FlexGrid& g = grid(which);
        data_entry::showHeaders(g, which, unit, [this](int k) { return text(k); });
        autosizeColumnsToHeaders(g, -1, -1);
    }
}

void GraphicsDataWindow::clearGridHeaders() {
    for (DataGrid which : kBothGrids) data_entry::clearHeaders(grid(which));
}

}  // namespace torvi
