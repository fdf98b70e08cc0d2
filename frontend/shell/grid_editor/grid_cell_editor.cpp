/*
 * Turns a grid's key presses, double clicks and focus moves into in-place editing through one text
 * box, registered in the grid's window and placed in the grid's container. Grid keys and double
 * clicks go through beginEdit, which moves the active cell off the fixed cells, fills the box for
 * the key and lays it over the cell. The box's text reaches the cell through writeBoxToCell on
 * leaving the cell, losing the focus or moving on; boxShown_ decides whether these commit. Moving
 * the focus or the active cell can run handlers that remove this editor or its box, so QPointer
 * checks follow such calls. While the box is shown with tabFlag_ set, the other controls lose
 * their tab stops until the box loses the focus.
 */
#include "frontend/shell/grid_editor/grid_cell_editor.h"

#include <algorithm>
#include <cmath>

#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/window_layer/control_site.h"

namespace torvi {

namespace {

// Attempts at a free box name ("cellEditBox" and one more "1" each time) before the editor gives up and
// works without a box.
constexpr int kMaxBoxNameAttempts = 64;

// Passed to moveToNextCell: Enter moves along the row, Down and Up along the column.
enum Direction { kAlongRow = 1, kDown = 2, kUp = 3 };

}  // namespace

// Example: 43 ('+'), 46 ('.'), 48-57 (the digits), 69 ('E') and 101 ('e') fall in no range and
// pass, while 65 ('A') is refused.
bool isRefusedCharacter(int code) {
    return (code >= 33 && code <= 42) || code == 44 || code == 47 || (code >= 58 && code <= 67) ||
           (code >= 70 && code <= 99) || (code >= 102 && code <= 126);
}

// savedTabStops_ starts with only its empty entry 0, so the saved controls are always entries
// 1..n.
GridCellEditor::GridCellEditor(QObject* parent) : QObject(parent), savedTabStops_(1) {}

GridCellEditor::~GridCellEditor() { removeEditBox(); }

void GridCellEditor::attachToGrid(FlexGrid* grid) {
    // Any earlier grid and box are dropped first, so a second call leaves neither two boxes nor
    // doubled connections.
    removeEditBox();
    if (!grid) return;
    grid_ = grid;
    ControlSite* site = ControlSite::siteOf(grid);
    QWidget* container = grid->parentWidget();
    // Without a site or a container, grid_ stays set but no box is made and no signal is
    // connected.
    if (!site || !container) return;

    auto* box = new FlexEditBox(container);
    QString name = QStringLiteral("cellEditBox");
    bool added = false;
    // Each attempt adds one '1', so the names tried are cellEditBox1, cellEditBox11, and so on;
    // the first one the site accepts is kept.
    for (int attempt = 0; attempt < kMaxBoxNameAttempts && !added; ++attempt) {
        name += QLatin1Char('1');
        added = site->addPlacedControl(name, box);
    }
    if (!added) {
        delete box;
        return;  // attached, but without a box: keys reach the cells only through Delete and Backspace
    }
    boxName_ = name;
    box_ = box;
    // The box starts hidden and raised above the grid, so that once shown it covers the cell.
    box_->hide();
    box_->setBorderStyle(borderStyle_);
    box_->setFont(grid->font());
    box_->raise();

    connect(grid, &FlexGrid::keyDown, this, &GridCellEditor::onGridKeyDown);
    connect(grid, &FlexGrid::keyPress, this, &GridCellEditor::onGridKeyPress);
    connect(grid, &FlexGrid::dblClick, this, &GridCellEditor::onGridDblClick);
    connect(grid, &FlexGrid::leaveCell, this, &GridCellEditor::onGridLeaveCell);
    connect(grid, &FlexGrid::enterCell, this, &GridCellEditor::onGridEnterCell);
    connect(grid, &FlexGrid::scrolled, this, &GridCellEditor::onGridScroll);
    connect(box_, &FlexEditBox::keyDown, this, &GridCellEditor::onBoxKeyDown);
    connect(box_, &FlexEditBox::keyPress, this, &GridCellEditor::onBoxKeyPress);
    connect(box_, &FlexEditBox::lostFocus, this, &GridCellEditor::onBoxLostFocus);
}

void GridCellEditor::setEditBoxBorderStyle(int style) {
    borderStyle_ = style;
    if (box_) box_->setBorderStyle(style);
}

void GridCellEditor::setEnterKeyBehaviour(int value) { enterValue_ = value; }

void GridCellEditor::setTabKeyBehaviour(bool on) {
    // Turning the behaviour off while it is on gives the other controls their saved tab stops
    // back.
    if (!on && tabFlag_ != 0) restoreTabStops();
    tabFlag_ = on ? 1 : 0;
}

void GridCellEditor::removeEditBox() {
    if (!grid_ && !box_) return;
    // Signals are disconnected before hiding, so teardown reaches no handler; the name leaves the
    // site, so a later editor can take it again.
    if (grid_) disconnect(grid_, nullptr, this, nullptr);
    if (box_) {
        disconnect(box_, nullptr, this, nullptr);
        boxShown_ = false;
        if (ControlSite* site = ControlSite::siteOf(box_)) site->removeControl(boxName_);
        box_->hide();
        box_->deleteLater();  // the box may be inside one of its own events
    }
    box_ = nullptr;
    grid_ = nullptr;
    boxName_.clear();
}

void GridCellEditor::writeBoxToCell() {
    if (grid_ && box_) grid_->setActiveText(box_->text());
}

void GridCellEditor::gridTakesFocus() {
    if (grid_) grid_->setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::hideBox() {
    // boxShown_ goes false before the focus moves, so the onBoxLostFocus fired by the move returns
    // without writing the box back; this is how Esc drops the typing.
    boxShown_ = false;
    if (!box_) return;
    if (box_->hasFocus()) gridTakesFocus();  // hiding a focused box would hand the focus to another control
    // Checked again, because moving the focus can run handlers that delete the box.
    if (box_) box_->hide();
}

void GridCellEditor::beginEdit(int& code, const QString& typed) {
    if (!grid_) return;
    if (!moveOffFixedCells(code)) return;
    // Code 127 (Delete) empties the active data cell without opening the box.
    if (code == 127) {
        grid_->setActiveText(QString());
        return;
    }
    if (!fillBoxForKey(code, typed)) return;
    showBoxOverCell();
}

// The header row and the label column are the window's own texts, never edited or emptied: a key
// typed while one of them is the active cell goes to the nearest data cell, or nowhere when the grid
// has no data cell. False when the key goes nowhere, or when the editor or its grid went while the
// active cell moved.
bool GridCellEditor::moveOffFixedCells(int& code) {
    QPointer<GridCellEditor> self(this);
    // Example with one fixed row and one fixed column: active cell (0, 2) becomes row 1, column 2.
    if (grid_->activeRow() >= grid_->fixedRows() && grid_->activeCol() >= grid_->fixedCols()) return true;
    if (grid_->rows() <= grid_->fixedRows() || grid_->cols() <= grid_->fixedCols()) {
        code = 0;
        return false;
    }
    grid_->setActiveRow(std::max(grid_->activeRow(), grid_->fixedRows()));
    // Changing the active cell can run handlers that remove the grid or this editor.
    if (!self || !grid_) return false;
    grid_->setActiveCol(std::max(grid_->activeCol(), grid_->fixedCols()));
    return self && grid_;
}

// The box's text for the key that opens it. A box opened on the cell's text shows it selected, so that
// what is typed next replaces it; the caret keys then move inside the text. False when the editor or
// its box went meanwhile.
bool GridCellEditor::fillBoxForKey(int& code, const QString& typed) {
    QPointer<GridCellEditor> self(this);
    // 0 (sent by moveToNextCell), 32 (double click or space) and every other control code except 8
    // open the box on the cell's text.
    if ((code >= 0 && code <= 7) || (code >= 9 && code <= 32)) {
        if (box_) box_->setText(grid_->activeText());
        gridTakesFocus();
        if (!self || !box_) return false;
        box_->selectAll();
    } else if (code == 8) {
        grid_->setActiveText(QString());
        if (box_) box_->setText(QString());
        gridTakesFocus();
        if (!self || !box_) return false;
        box_->setCursorPosition(0);
    } else if (isRefusedCharacter(code)) {
        // The code is zeroed, and the box opens on the cell's text, selected.
        code = 0;
        if (box_) {
            box_->setText(grid_->activeText());
            box_->selectAll();
        }
    } else {
        // A character of a number, or one beyond ASCII: it replaces the cell's text.
        if (box_) {
            // At 128 and above, the box takes the first character of typed instead of the code.
            box_->setText(code < 128 ? QString(QChar(code)) : typed.left(1));
            box_->setCursorPosition(box_->text().size());
        }
    }
    return true;
}

// Lays the box exactly over the active cell (scrolled into view) and gives it the focus.
void GridCellEditor::showBoxOverCell() {
    if (!grid_ || !box_) return;
    QPointer<GridCellEditor> self(this);
    // Box coordinates are twips in the container: the grid's pixel position scaled by
    // kTwipsPerPixel plus the cell's offset inside the grid.
    const int left = grid_->x() * kTwipsPerPixel + grid_->cellLeft();
    if (!self || !grid_ || !box_) return;
    const int top = grid_->y() * kTwipsPerPixel + grid_->cellTop();
    if (!self || !grid_ || !box_) return;
    box_->setGeometryTwips(left, top, grid_->cellWidth(), grid_->cellHeight());
    box_->show();
    box_->raise();
    boxShown_ = true;
    box_->setFocus(Qt::OtherFocusReason);
    // Restoring before disabling keeps the save from recording tab stops that an earlier show
    // already turned off.
    if (tabFlag_ != 0) {
        restoreTabStops();
        disableOtherTabStops();
    }
}

void GridCellEditor::moveToNextCell(int direction) {
    if (!grid_) return;
    QPointer<GridCellEditor> self(this);
    // The old cell gets the text first; the focus move fires onBoxLostFocus, which, with boxShown_
    // still true, hides the box and restores the tab stops.
    writeBoxToCell();
    gridTakesFocus();
    if (!self || !grid_) return;
    FlexGrid& g = *grid_;
    const int row = g.activeRow(), col = g.activeCol(), rows = g.rows(), cols = g.cols();
    switch (direction) {
        // Example with 3 rows and 4 columns: (1,2) goes to (1,3), (1,3) to (2,1), and (2,3) wraps
        // to (1,1).
        case kAlongRow:
            if (col < cols - 1) {
                g.setActiveCol(col + 1);
            } else if (row < rows - 1) {
                g.setActiveRow(row + 1);
                g.setActiveCol(1);
            } else {
                g.setActiveRow(1);
                g.setActiveCol(1);
            }
            break;
        // Example with 3 rows and 4 columns: (1,2) goes to (2,2), (2,2) to (1,3), and (2,3) wraps
        // to (1,1).
        case kDown:
            if (row + 1 < rows) {
                g.setActiveRow(row + 1);
            } else if (col + 1 < cols) {
                g.setActiveCol(col + 1);
                g.setActiveRow(1);
            } else {
                g.setActiveRow(1);
                g.setActiveCol(1);
            }
            break;
        // Example with 3 rows, 4 columns and one fixed row: (2,1) goes to (1,1), and (1,1) goes to
        // (2,2); from the top of the last column it wraps to (1,1) only when that is also the last
        // row.
        case kUp:
            if (row > g.fixedRows()) {
                g.setActiveRow(row - 1);
            } else if (col < cols - 1) {
                g.setActiveCol(col + 1);
                g.setActiveRow(rows - 1);
            } else if (row == rows - 1 && col == cols - 1) {
                g.setActiveRow(1);
                g.setActiveCol(1);
            }
            break;
        default:
            break;
    }
    if (!self) return;
    int code = 0;
    // Code 0 reopens the box on the new cell with its text selected.
    beginEdit(code, QString());
}

void GridCellEditor::disableOtherTabStops() {
    if (!grid_) return;
    ControlSite* site = ControlSite::siteOf(grid_);
    if (!site) return;
    const QList<ControlSite::Control> controls = site->controlList();
    // Sized one past the control count: entry i+1 holds control i.
    savedTabStops_.assign(controls.size() + 1, SavedTabStop{});
    for (int i = 0; i < controls.size(); ++i) {
        const ControlSite::Control& c = controls[i];
        SavedTabStop& entry = savedTabStops_[i + 1];
        // A control outside an array keeps index 0 here and is looked up with -1 when restored.
        entry.arrayMember = c.index >= 0;
        entry.index = c.index >= 0 ? c.index : 0;
        entry.name = c.name;
        if (!c.widget) continue;
        entry.tabStop = (c.widget->focusPolicy() & Qt::TabFocus) != 0;
        // Only the tab-focus bit is cleared; click focus stays.
        c.widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(c.widget->focusPolicy() & ~Qt::TabFocus));
    }
}

void GridCellEditor::restoreTabStops() {
    if (!grid_) return;
    if (ControlSite* site = ControlSite::siteOf(grid_)) {
        for (size_t i = 1; i < savedTabStops_.size(); ++i) {
            const SavedTabStop& entry = savedTabStops_[i];
            // Controls are found again by name, so any removed since the save are skipped.
            QWidget* w = site->findControl(entry.name, entry.arrayMember ? entry.index : -1);
            if (!w) continue;
            const int policy = entry.tabStop ? (w->focusPolicy() | Qt::TabFocus) : (w->focusPolicy() & ~Qt::TabFocus);
            w->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
        }
    }
    // Back to the lone placeholder, so a second restore changes nothing.
    savedTabStops_.assign(1, SavedTabStop{});
}

// --- grid events ---

void GridCellEditor::onGridKeyDown(int& keyCode, int) {
    if (keyCode == kKeyDelete) {
        // Delete arrives as a key-down rather than a character; passing it on as 127 lets
        // beginEdit skip the fixed cells before emptying.
        int code = 127;
        beginEdit(code, QString());
    }
}

// beginEdit may set keyAscii to 0 when the key goes nowhere or is refused.
void GridCellEditor::onGridKeyPress(int& keyAscii, const QString& text) { beginEdit(keyAscii, text); }

void GridCellEditor::onGridDblClick() {
    // 32 opens the box on the cell's text selected, as a typed space does.
    int code = 32;
    beginEdit(code, QString());
}

void GridCellEditor::onGridLeaveCell() {
    // Only a shown box is written back, so leaving a cell that was never edited keeps its text.
    if (!boxShown_) return;
    writeBoxToCell();
    hideBox();
}

void GridCellEditor::onGridEnterCell() { hideBox(); }

void GridCellEditor::onGridScroll() {
    if (!boxShown_ || !grid_ || !box_) return;
    QPointer<GridCellEditor> self(this);
    FlexGrid& g = *grid_;
    // A visible cell keeps the box over it at the scrolled position, with its size unchanged;
    // otherwise the box moves one box width and height off the container's top-left corner.
    if (g.rowIsVisible(g.activeRow()) && g.colIsVisible(g.activeCol())) {
        const int left = static_cast<int>(std::lround(g.x() * kTwipsPerPixel + g.cellLeftInView()));
        const int top = static_cast<int>(std::lround(g.y() * kTwipsPerPixel + g.cellTopInView()));
        gridTakesFocus();  // the box commits and hides on losing the focus
        if (!self || !box_) return;
        box_->setGeometryTwips(left, top, box_->widthTwips(), box_->heightTwips());
    } else {
        gridTakesFocus();
        if (!self || !box_) return;
        box_->setGeometryTwips(-box_->widthTwips(), -box_->heightTwips(), box_->widthTwips(), box_->heightTwips());
    }
}

// --- box events ---

void GridCellEditor::onBoxKeyDown(int& keyCode, int) {
    if (!grid_ || !box_) return;
    QPointer<GridCellEditor> self(this);
    if (box_->leftTwips() < 0 || box_->topTwips() < 0) {
        grid_->cellTop();
        if (!self || !grid_) return;
        grid_->cellLeft();
        if (!self || !grid_) return;
    }
    switch (keyCode) {
        // Enter, Up and Down commit and move on; Esc hides without writing, because hideBox clears
        // boxShown_ before the grid takes the focus.
        case kKeyReturn:
            moveToNextCell(kAlongRow);
            break;
        case kKeyEscape:
            hideBox();
            gridTakesFocus();
            break;
        case kKeyUp:
            moveToNextCell(kUp);
            break;
        case kKeyDown:
            moveToNextCell(kDown);
            break;
        default:
            break;
    }
}

void GridCellEditor::onBoxKeyPress(int& keyAscii) {
    const int k = keyAscii;
    // Unlike isRefusedCharacter, this also zeroes 9 (Tab), 13 (Enter), 27 (Esc), 32 (space) and
    // 127, so none of them becomes text; Enter and Esc act through onBoxKeyDown.
    if (k == 9 || k == 13 || k == 27 || (k >= 32 && k <= 42) || k == 44 || k == 47 || (k >= 58 && k <= 67) ||
        (k >= 70 && k <= 99) || (k >= 102 && k <= 127)) {
        keyAscii = 0;
    }
}

void GridCellEditor::onBoxLostFocus() {
    // Also reached from moveToNextCell and onGridScroll through gridTakesFocus; after hideBox it
    // returns at once.
    if (!boxShown_) return;
    writeBoxToCell();
    hideBox();
    restoreTabStops();
}

}  // namespace torvi
