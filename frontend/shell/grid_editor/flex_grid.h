#pragma once
// FlexGrid: the data grid of the front-end's windows, a QTableWidget that behaves as the windows expect
// of their grid control.
//
//  - Rows and columns are counted with the fixed ones: row 0 is the fixed header row and column 0 the
//    fixed label column (shown as the table's header views, so they stay in place when the cells
//    scroll); data cells are rows 1..rows()-1 and columns 1..cols()-1.
//  - The active cell (activeRow, activeCol) is the grid's own: the program may put it into the fixed row
//    or column (activeText then reads and writes that header cell).
//  - Cell positions and sizes, column widths and row heights are in twips (15 per pixel), relative to
//    the grid's own top left corner; reading cellLeft or cellTop scrolls the active cell into view.
//  - Notifications: keyDown (key code) and keyPress (character code, may be set to 0 by a handler);
//    dblClick; leaveCell, sent while activeRow/activeCol still name the cell being left, and enterCell
//    after the move; scrolled; gotFocus (with the widget that had the focus before) and lostFocus.
//  - A typed key never moves the active cell by searching for the key in the cells, and the table
//    opens no editor of its own.
#include <QString>
#include <QTableWidget>

#include "frontend/shell/window_layer/window_base.h"  // kTwipsPerPixel

class QKeyEvent;

namespace torvi {

// Key codes of the keyDown notification (the values the windows compare with). Letter and digit keys
// report their upper-case letter or digit ('A', '0'); the function keys F1 to F12 report kKeyF1 to
// kKeyF1 + 11.
enum KeyCode : int {
    kKeyNone = 0,  // a key with no code of its own
    kKeyBack = 8,
    kKeyTab = 9,
    kKeyReturn = 13,
    kKeyShift = 16,
    kKeyControl = 17,
    kKeyAlt = 18,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyF1 = 112,
};

// The shift argument of keyDown: one bit for each modifier held.
enum ShiftState : int {
    kShiftHeld = 1,
    kControlHeld = 2,
    kAltHeld = 4,
};

// Character codes of the keyPress notification that name no printable character.
enum CharCode : int {
    kCharNone = -1,     // the key types no character
    kCharControlA = 1,  // Ctrl+A; Ctrl with the other letters follows in alphabet order (Ctrl+Z 26)
    kCharBackspace = 8,
    kCharTab = 9,
    kCharReturn = 13,
    kCharEscape = 27,
    kCharDelete = 127,  // the character some platforms give Delete
};

// The key code of a key event: the codes above for the keys they name, the upper-case letter or digit
// for letter and digit keys, kKeyNone for keys that have none of these.
int keyCodeOf(const QKeyEvent& e);

// The modifiers held with a key event, as keyDown's shift argument.
int shiftStateOf(const QKeyEvent& e);

// The character code of a key event as a keyPress notification gives it: kCharBackspace, kCharTab,
// kCharReturn, kCharEscape, the ASCII code of a printable or control character, the Unicode value
// (above 127) of any other character; kCharNone when the key types no character (arrows, Delete,
// function keys). Ctrl with a letter gives its control character (Ctrl+A 1, Ctrl+C 3, Ctrl+V 22)
// whatever text the platform sends with it, so that the edit box lets the Ctrl combinations through.
int charCodeOf(const QKeyEvent& e);

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class FocusRect { None, Light, Heavy };

    explicit FlexGrid(QWidget* parent = nullptr);

    int rows() const { return rowCount() + 1; }
    void setRows(int rows);  // at least 1 (the fixed row); new rows are empty, removed rows lose their cells
    int cols() const { return columnCount() + 1; }
    void setCols(int cols);
    int fixedRows() const { return 1; }
    int fixedCols() const { return 1; }

    int activeRow() const { return row_; }
    int activeCol() const { return col_; }
    void setActiveRow(int row);  // leaveCell, move, enterCell (nothing when the row does not change)
    void setActiveCol(int col);

    QString activeText() const { return textMatrix(row_, col_); }
    void setActiveText(const QString& text) { setTextMatrix(row_, col_, text); }
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    int colWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    int rowHeightTwips(int row) const;
    void setRowHeightTwips(int row, int twips);

    // Position and size of the active cell in twips, relative to the grid.
    int cellLeft();              // scrolls the active cell into view first
    int cellTop();               // likewise
    int cellLeftInView() const;  // the same without scrolling
    int cellTopInView() const;
    int cellWidth() const;
    int cellHeight() const;
    bool rowIsVisible(int row) const;
    bool colIsVisible(int col) const;

    FocusRect focusRectStyle() const { return focusRect_; }
    void setFocusRectStyle(FocusRect style);

signals:
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii, const QString& text);
    void dblClick();
    void leaveCell();
    void enterCell();
    void scrolled();
    void gotFocus(QWidget* previous);
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyboardSearch(const QString&) override {}

private:
    void moveActiveCell(int row, int col);
    void onTableCurrentChanged(int row, int col);
    void onFocusChanged(QWidget* old, QWidget* now);
    void syncTableCurrent();
    QTableWidgetItem* itemAt(int row, int col) const;  // header item for the fixed cells

    int row_ = 0;
    int col_ = 0;
    QString corner_;  // cell (0, 0)
    bool syncing_ = false;
    FocusRect focusRect_ = FocusRect::Light;
};

// Column widths of the data windows' grids, measured in the grid's own font (the cells keep it):
// the label column as wide as the widest row label of rows first..last plus the width of "J" (-1, -1:
// rows 1 to the last; with no rows it keeps its width); each column first..last as wide as its header
// plus the width of "J" (-1, -1: columns 1 to the last; column 0 untouched).
void autosizeRowLabelColumn(FlexGrid& grid, int firstRow, int lastRow);
void autosizeColumnsToHeaders(FlexGrid& grid, int firstCol, int lastCol);

}  // namespace torvi
