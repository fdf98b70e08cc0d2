/*
 * Maps Qt key events to the windows' key and character codes, and adapts QTableWidget to a grid
 * with one fixed row and one fixed column. The fixed row and column are the table's header views:
 * grid index n is table index n - 1, header items hold the fixed cells' text, and corner_ holds
 * the corner's text. FlexGrid keeps its own active cell in row_ and col_. moveActiveCell emits
 * leaveCell, stores the cell, mirrors it into the table with syncTableCurrent and emits enterCell,
 * while moves made by the user come back through currentCellChanged. Sizes are converted between
 * twips and pixels in each getter and setter.
 */
#include "frontend/shell/grid_editor/flex_grid.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace torvi {

int keyCodeOf(const QKeyEvent& e) {
    const int key = e.key();
    switch (key) {
        case Qt::Key_Backspace:
            return kKeyBack;
        case Qt::Key_Tab:
        // Shift+Tab arrives as Backtab and reports the Tab code; the shift bit tells the two
        // apart.
        case Qt::Key_Backtab:
            return kKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyReturn;
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_PageUp:
            return kKeyPageUp;
        case Qt::Key_PageDown:
            return kKeyPageDown;
        case Qt::Key_End:
            return kKeyEnd;
        case Qt::Key_Home:
            return kKeyHome;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Insert:
            return kKeyInsert;
        case Qt::Key_Delete:
            return kKeyDelete;
        case Qt::Key_Shift:
            return kKeyShift;
        case Qt::Key_Control:
            return kKeyControl;
        case Qt::Key_Alt:
            return kKeyAlt;
        default:
            break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    // Each function key keeps its offset from F1, so F5 gives kKeyF1 + 4, which is 116; F13 and
    // above give kKeyNone.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kKeyF1 + (key - Qt::Key_F1);
    return kKeyNone;
}

int charCodeOf(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Backspace:
            return kCharBackspace;
        case Qt::Key_Tab:
            return kCharTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kCharReturn;
        case Qt::Key_Escape:
            return kCharEscape;
        case Qt::Key_Delete:
            // Delete types nothing, so the key handlers pass it on to QLineEdit or to the table.
            return kCharNone;
        default:
            break;
    }
    const Qt::KeyboardModifiers mods = e.modifiers();
    // Ctrl alone with a letter gives 1 to 26, for example Ctrl+C gives 3; with Alt or Meta also
    // held, the platform's text decides.
    if ((mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier)) && e.key() >= Qt::Key_A &&
        e.key() <= Qt::Key_Z)
        return kCharControlA + (e.key() - Qt::Key_A);
    const QString text = e.text();
    if (text.isEmpty()) return kCharNone;
    // Only the first UTF-16 unit of the text is reported.
    const char16_t c = text.at(0).unicode();
    // A DEL character from the platform counts as typing nothing, like the Delete key.
    if (c == kCharDelete) return kCharNone;
    return c;
}

int shiftStateOf(const QKeyEvent& e) {
    int shift = 0;
    if (e.modifiers() & Qt::ShiftModifier) shift |= kShiftHeld;
    if (e.modifiers() & Qt::ControlModifier) shift |= kControlHeld;
    if (e.modifiers() & Qt::AltModifier) shift |= kAltHeld;
    return shift;
}

namespace {

// A header without an item of its own shows the row or column number, so each new header slot gets
// an empty item.
QTableWidgetItem* emptyHeaderItem() { return new QTableWidgetItem(QString()); }

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    // The font height plus 4 pixels is the height of the header row and the default height of
    // every data row.
    const int line = fontMetrics().height() + 4;
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setMinimumSectionSize(0);
    }
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(line);
    verticalHeader()->setDefaultSectionSize(line);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setFixedWidth(64);

    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { onTableCurrentChanged(row, col); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scrolled(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scrolled(); });
    // The application-wide signal reports every focus change; onFocusChanged keeps only those into
    // or out of the grid.
    connect(qApp, &QApplication::focusChanged, this, &FlexGrid::onFocusChanged);
}

void FlexGrid::setRows(int rows) {
    rows = std::max(rows, 1);
    const int before = rowCount();
    // The table holds only the data rows, so rows() is one more than rowCount(). For example,
    // setRows(5) on a grid of 3 rows sets 4 table rows and gives table rows 2 and 3 blank headers,
    // while kept rows keep their labels.
    setRowCount(rows - 1);
    for (int r = before; r < rows - 1; ++r) setVerticalHeaderItem(r, emptyHeaderItem());
    // An active cell clamped here moves without leaveCell or enterCell.
    if (row_ >= rows) {
        row_ = rows - 1;
        syncTableCurrent();
    }
}

void FlexGrid::setCols(int cols) {
    cols = std::max(cols, 1);
    const int before = columnCount();
    setColumnCount(cols - 1);
    for (int c = before; c < cols - 1; ++c) setHorizontalHeaderItem(c, emptyHeaderItem());
    if (col_ >= cols) {
        col_ = cols - 1;
        syncTableCurrent();
    }
}

void FlexGrid::setActiveRow(int row) {
    if (row < 0 || row >= rows()) return;
    moveActiveCell(row, col_);
}

void FlexGrid::setActiveCol(int col) {
    if (col < 0 || col >= cols()) return;
    moveActiveCell(row_, col);
}

void FlexGrid::moveActiveCell(int row, int col) {
    if (row == row_ && col == col_) return;
    emit leaveCell();
    row_ = row;
    col_ = col;
    syncTableCurrent();
    emit enterCell();
}

void FlexGrid::syncTableCurrent() {
    // syncing_ makes the currentCellChanged caused by setCurrentCell return early, so the move is
    // not handled a second time.
    syncing_ = true;
    if (row_ >= 1 && col_ >= 1 && row_ < rows() && col_ < cols()) {
        setCurrentCell(row_ - 1, col_ - 1);
    } else {
        setCurrentIndex(QModelIndex());
        clearSelection();
    }
    syncing_ = false;
}

void FlexGrid::onTableCurrentChanged(int row, int col) {
    // A negative index means the table has no current cell, which does not move the active one.
    if (syncing_ || row < 0 || col < 0) return;
    moveActiveCell(row + 1, col + 1);
}

void FlexGrid::onFocusChanged(QWidget* old, QWidget* now) {
    // Focus going to any widget other than the grid itself, including one laid over it, counts as
    // lost.
    if (old == this && now != this) emit lostFocus();
    if (now == this && old != this) emit gotFocus(old);
}

QTableWidgetItem* FlexGrid::itemAt(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return nullptr;
    if (row == 0 && col == 0) return nullptr;
    if (row == 0) return horizontalHeaderItem(col - 1);
    if (col == 0) return verticalHeaderItem(row - 1);
    return item(row - 1, col - 1);
}

QString FlexGrid::textMatrix(int row, int col) const {
    if (row == 0 && col == 0) return corner_;
    const QTableWidgetItem* it = itemAt(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
    if (row == 0 && col == 0) {
        corner_ = text;
        return;
    }
    if (QTableWidgetItem* it = itemAt(row, col)) {
        it->setText(text);
        return;
    }
    auto* it = new QTableWidgetItem(text);
    if (row == 0) {
        setHorizontalHeaderItem(col - 1, it);
    } else if (col == 0) {
        setVerticalHeaderItem(row - 1, it);
    } else {
        // Data items are enabled and selectable but not editable, so the table's own editor cannot
        // open on them.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row - 1, col - 1, it);
    }
}

int FlexGrid::colWidth(int col) const {
    // Column 0 is the vertical header, so its width is that header's width.
    if (col == 0) return verticalHeader()->width() * kTwipsPerPixel;
    return columnWidth(col - 1) * kTwipsPerPixel;
}

void FlexGrid::setColWidth(int col, int twips) {
    // Rounds to the nearest pixel: 23 twips give (23 + 7) / 15 = 2 pixels, and a negative width
    // gives 0. Column indexes outside the grid are ignored.
    const int px = std::max(0, (twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
    if (col == 0) {
        verticalHeader()->setFixedWidth(px);
    } else if (col > 0 && col < cols()) {
        setColumnWidth(col - 1, px);
    }
}

int FlexGrid::rowHeightTwips(int row) const {
    if (row == 0) return horizontalHeader()->height() * kTwipsPerPixel;
    return rowHeight(row - 1) * kTwipsPerPixel;
}

void FlexGrid::setRowHeightTwips(int row, int twips) {
    // Same rounding as setColWidth; row 0 sets the horizontal header's height, and rows outside
    // the grid are ignored.
    const int px = std::max(0, (twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
    if (row == 0) {
        horizontalHeader()->setFixedHeight(px);
    } else if (row > 0 && row < rows()) {
        setRowHeight(row - 1, px);
    }
}

int FlexGrid::cellLeft() {
    // Only a data cell is scrolled to; the fixed row and column never scroll.
    if (row_ >= 1 && col_ >= 1) scrollTo(model()->index(row_ - 1, col_ - 1));
    return cellLeftInView();
}

int FlexGrid::cellTop() {
    if (row_ >= 1 && col_ >= 1) scrollTo(model()->index(row_ - 1, col_ - 1));
    return cellTopInView();
}

int FlexGrid::cellLeftInView() const {
    if (col_ == 0) return verticalHeader()->geometry().x() * kTwipsPerPixel;
    // The viewport already starts to the right of the label column, and columnViewportPosition is
    // relative to the viewport, negative for a column scrolled off to the left.
    return (viewport()->geometry().x() + columnViewportPosition(col_ - 1)) * kTwipsPerPixel;
}

int FlexGrid::cellTopInView() const {
    if (row_ == 0) return horizontalHeader()->geometry().y() * kTwipsPerPixel;
    return (viewport()->geometry().y() + rowViewportPosition(row_ - 1)) * kTwipsPerPixel;
}

int FlexGrid::cellWidth() const { return colWidth(col_); }
int FlexGrid::cellHeight() const { return rowHeightTwips(row_); }

bool FlexGrid::rowIsVisible(int row) const {
    if (row == 0) return true;
    if (row < 0 || row >= rows()) return false;
    const int y = rowViewportPosition(row - 1);
    // A row that is only partly in view counts as visible.
    return y + rowHeight(row - 1) > 0 && y < viewport()->height();
}

bool FlexGrid::colIsVisible(int col) const {
    if (col == 0) return true;
    if (col < 0 || col >= cols()) return false;
    const int x = columnViewportPosition(col - 1);
    return x + columnWidth(col - 1) > 0 && x < viewport()->width();
}

void FlexGrid::setFocusRectStyle(FocusRect style) {
    focusRect_ = style;
    viewport()->update();
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
    int code = keyCodeOf(*e);
    emit keyDown(code, shiftStateOf(*e));
    int ch = charCodeOf(*e);
    // Any typed character stops here, Return, Tab, Escape and Backspace included, even when a
    // handler sets it to 0. Only keys that type nothing reach the table's own handling.
    if (ch != kCharNone) {
        // A typed character goes to the keyPress handlers only: the grid neither searches nor edits.
        emit keyPress(ch, e->text());
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);  // navigation keys move the current cell
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableWidget::mouseDoubleClickEvent(e);
    emit dblClick();
}

namespace {

// Width of a text in twips, in a font.
int textWidthTwips(const QFont& font, const QString& text) {
    // The pixel width is fractional and is rounded once, after scaling to twips.
    return static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(text) * kTwipsPerPixel));
}

}  // namespace

void autosizeRowLabelColumn(FlexGrid& grid, int firstRow, int lastRow) {
    const int first = firstRow == -1 ? 1 : firstRow;
    // -1 stands for the first or last data row; on a grid with only the fixed row, last is 0 and
    // the loop does nothing.
    const int last = lastRow == -1 ? grid.rows() - 1 : lastRow;
    const QFont font = grid.font();
    int widest = 0;
    for (int r = first; r <= last; ++r) {
        widest = std::max(widest, textWidthTwips(font, grid.textMatrix(r, 0)));
        // The width is set on each pass, so after the loop it is the widest label of the range
        // plus one "J".
        grid.setColWidth(0, widest + textWidthTwips(font, QStringLiteral("J")));
    }
}

void autosizeColumnsToHeaders(FlexGrid& grid, int firstCol, int lastCol) {
    const int first = firstCol == -1 ? 1 : firstCol;
    const int last = lastCol == -1 ? grid.cols() - 1 : lastCol;
    const QFont font = grid.font();
    for (int c = first; c <= last; ++c) {
        const int w = textWidthTwips(font, grid.textMatrix(0, c));
        // Columns outside the grid are skipped by setColWidth.
        grid.setColWidth(c, w + textWidthTwips(font, QStringLiteral("J")));
    }
}

}  // namespace torvi
