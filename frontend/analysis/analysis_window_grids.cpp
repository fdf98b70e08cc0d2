// The analysis window's counts and grids: scroll bars set the counts, a count sets its grid's rows and
// row labels, the headers follow the unit system, and the columns are as wide as their headers.
#include <QLabel>
#include <QScrollBar>

#include "frontend/data_entry/data_grid_display.h"
#include "frontend/analysis/analysis_window.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/shell/grid_editor/flex_grid.h"

namespace torvi {

using data_entry::DataGrid;

namespace {

constexpr DataGrid kAllGrids[] = {DataGrid::Layers, DataGrid::Loads, DataGrid::Points};

}  // namespace

FlexGrid& AnalysisWindow::grid(DataGrid which) const {
    switch (which) {
        case DataGrid::Layers: return *MSFlexGrid1;
        case DataGrid::Loads: return *MSFlexGrid2;
        case DataGrid::Points: break;
    }
    return *MSFlexGrid3;
}

QLabel& AnalysisWindow::countLabel(DataGrid which) const {
    switch (which) {
        case DataGrid::Layers: return *Label7;
        case DataGrid::Loads: return *Label8;
        case DataGrid::Points: break;
    }
    return *Label9;
}

QScrollBar& AnalysisWindow::scrollBar(DataGrid which) const {
    switch (which) {
        case DataGrid::Layers: return *VScroll1;
        case DataGrid::Loads: return *VScroll2;
        case DataGrid::Points: break;
    }
    return *VScroll3;
}

void AnalysisWindow::setCountCaption(DataGrid which, const QString& caption) {
    countLabel(which).setText(caption);
    resizeGridToCount(which);
}

void AnalysisWindow::setAllCounts(const QString& caption) {
    for (DataGrid g : kAllGrids) setCountCaption(g, caption);
}

void AnalysisWindow::onScrollChanged(DataGrid which, int value) {
    setCountCaption(which, QString::fromStdString(torvi::countCaptionText(value)));
}

void AnalysisWindow::resizeGridToCount(DataGrid which) {
    FlexGrid& g = grid(which);
    g.setEnabled(true);
    data_entry::showRowsOfCount(g, which, countLabel(which).text(), text(data_entry::rowLabelTextId(which)));
    RA_AutosizeRows(g, -1, -1, false);
}

void AnalysisWindow::SetGridHeaders() {
    const int unit = unitSystem();
    for (DataGrid which : kAllGrids) {
        FlexGrid& g = grid(which);
        data_entry::showHeaders(g, which, unit, [this](int k) { return text(k); });
        CA_AutosizeCols(g, -1, -1, false);
    }
}

void AnalysisWindow::ClearGridHeaders() {
    for (DataGrid which : kAllGrids) data_entry::clearHeaders(grid(which));
}

void AnalysisWindow::RA_AutosizeRows(FlexGrid& g, int firstRow, int lastRow, bool useCellFonts) {
    // Cells keep the grid's font here, so measuring in the cell fonts measures in the same font.
    (void)useCellFonts;
    autosizeRowLabelColumn(g, firstRow, lastRow);
}

void AnalysisWindow::CA_AutosizeCols(FlexGrid& g, int firstCol, int lastCol, bool useCellFonts) {
    (void)useCellFonts;
    autosizeColumnsToHeaders(g, firstCol, lastCol);
}

}  // namespace torvi
