// The analysis window's counts and grids: scroll bars set the counts, a count sets its grid's rows and
// row labels, the headers follow the unit system, and the columns are as wide as their headers.
#include <QLabel>
#include <QScrollBar>

#include "frontend/analysis/analysis_window.h"
#include "frontend/data_entry/data_grid_display.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi {

using data_entry::DataGrid;

namespace {

// The three grids in the order every loop in this file visits them: layers, loads, then points.
constexpr DataGrid kAllGrids[] = {DataGrid::Layers, DataGrid::Loads, DataGrid::Points};

}  // namespace

// Points, and any value outside the three named cases, fall through to the point grid, so a
// reference is always returned; countBox and countScroll map the same way.
FlexGrid& AnalysisWindow::grid(DataGrid which) const {
    switch (which) {
        case DataGrid::Layers:
            return *layerGrid_;
        case DataGrid::Loads:
            return *loadGrid_;
        case DataGrid::Points:
            break;
    }
    return *pointGrid_;
}

QLabel& AnalysisWindow::countBox(DataGrid which) const {
    switch (which) {
        case DataGrid::Layers:
            return *layerCountBox_;
        case DataGrid::Loads:
            return *loadCountBox_;
        case DataGrid::Points:
            break;
    }
    return *pointCountBox_;
}

QScrollBar& AnalysisWindow::countScroll(DataGrid which) const {
    switch (which) {
        case DataGrid::Layers:
            return *layerCountScroll_;
        case DataGrid::Loads:
            return *loadCountScroll_;
        case DataGrid::Points:
            break;
    }
    return *pointCountScroll_;
}

// A caption change always resizes its grid, so the rows follow the count box's text, whether it
// came from a scroll bar or from setAllCounts.
void AnalysisWindow::setCountCaption(DataGrid which, const QString& caption) {
    countBox(which).setText(caption);
    resizeGridToCount(which);
}

void AnalysisWindow::setAllCounts(const QString& caption) {
    for (DataGrid g : kAllGrids) setCountCaption(g, caption);
}

// The scroll value is turned into caption text first, so a scrolled count takes the same path as
// any other caption.
void AnalysisWindow::onCountScrolled(DataGrid which, int value) {
    setCountCaption(which, QString::fromStdString(torvi::countCaptionText(value)));
}

void AnalysisWindow::resizeGridToCount(DataGrid which) {
    FlexGrid& g = grid(which);
    // Each resize enables the grid, whatever its enabling was before.
    g.setEnabled(true);
    data_entry::showRowsOfCount(g, which, countBox(which).text(), text(data_entry::rowLabelTextId(which)));
    autosizeRowLabelColumn(g, -1, -1);
}

// The unit system is read once, at call time, so the headers match the unit system then in force;
// each grid's columns are then widened to fit its headers.
void AnalysisWindow::setGridHeaders() {
    const int unit = unitSystem();
    for (DataGrid which : kAllGrids) {
        FlexGrid& g = grid(which);
        data_entry::showHeaders(g, which, unit, [this](int k) { return text(k); });
        autosizeColumnsToHeaders(g, -1, -1);
    }
}

void AnalysisWindow::clearGridHeaders() {
    for (DataGrid which : kAllGrids) data_entry::clearHeaders(grid(which));
}

}  // namespace torvi
