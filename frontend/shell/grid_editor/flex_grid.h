#pragma once
// FlexGrid: the data grid of the front-end's windows, a QTableWidget that behaves as the windows expect
// of their grid control.
//
//  - Rows and columns are counted with the fixed ones: row 0 is the fixed header row and column 0 the
//    fixed label column (shown as the table's header views, so they stay in place when the cells
//    scroll); data cells are rows 1..Rows()-1 and columns 1..Cols()-1.
//  - The current cell (Row, Col) is the grid's own: the program may put it into the fixed row or column
//    (Text then reads and writes that header cell).
//  - Cell positions and sizes, column widths and row heights are in twips (15 per pixel), relative to
//    the grid's own top left corner; reading CellLeft or CellTop scrolls the current cell into view.
//  - Notifications: KeyDown (key code) and KeyPress (character code, may be set to 0 by a handler);
//    DblClick; LeaveCell, sent while Row/Col still name the cell being left, and EnterCell after the
//    move; Scroll; GotFocus (with the widget that had the focus before) and LostFocus.
//  - A typed key never moves the current cell by searching for the key in the cells, and the table
//    opens no editor of its own.
#include <QString>
#include <QTableWidget>

#include "frontend/shell/window_layer/window_base.h"  // kTwipsPerPixel

class QKeyEvent;

namespace torvi {

// Key codes of the KeyDown notification (the values the windows compare with).
enum KeyCode : int {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
};

// The key code of a key event: the codes above for the keys they name, the upper-case letter or digit
// for letter and digit keys, 0 for keys that have none of these.
int KeyCodeOf(const QKeyEvent& e);

// The character code of a key event as a KeyPress notification gives it: 8 Backspace, 9 Tab,
// 13 Enter, 27 Esc, the ASCII code of a printable or control character, the Unicode value (above 127)
// of any other character; -1 when the key types no character (arrows, Delete, function keys). Ctrl with
// a letter gives its control character (Ctrl+A 1, Ctrl+C 3, Ctrl+V 22) whatever text the platform sends
// with it, so that the edit box lets the Ctrl combinations through.
int CharCodeOf(const QKeyEvent& e);

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  enum class FocusRect { None, Light, Heavy };

  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const { return rowCount() + 1; }
  void SetRows(int rows);  // at least 1 (the fixed row); new rows are empty, removed rows lose their cells
  int Cols() const { return columnCount() + 1; }
  void SetCols(int cols);
  int FixedRows() const { return 1; }
  int FixedCols() const { return 1; }

  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int row);  // LeaveCell, move, EnterCell (nothing when the row does not change)
  void SetCol(int col);

  QString Text() const { return TextMatrix(row_, col_); }
  void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }
  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);

  int ColWidth(int col) const;  // twips
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);

  // Position and size of the current cell in twips, relative to the grid.
  int CellLeft();  // scrolls the current cell into view first
  int CellTop();   // likewise
  int CellLeftInView() const;  // the same without scrolling
  int CellTopInView() const;
  int CellWidth() const;
  int CellHeight() const;
  bool RowIsVisible(int row) const;
  bool ColIsVisible(int col) const;

  FocusRect FocusRectStyle() const { return focusRect_; }
  void SetFocusRectStyle(FocusRect style);

 signals:
  void KeyDown(int& keyCode, int shift);
  void KeyPress(int& keyAscii, const QString& text);
  void DblClick();
  void LeaveCell();
  void EnterCell();
  void Scroll();
  void GotFocus(QWidget* previous);
  void LostFocus();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyboardSearch(const QString&) override {}

 private:
  void MoveTo(int row, int col);
  void OnTableCurrentChanged(int row, int col);
  void OnFocusChanged(QWidget* old, QWidget* now);
  void SyncTableCurrent();
  QTableWidgetItem* ItemAt(int row, int col) const;  // header item for the fixed cells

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
void AutosizeRowLabelColumn(FlexGrid& grid, int firstRow, int lastRow);
void AutosizeColumnsToHeaders(FlexGrid& grid, int firstCol, int lastCol);

}  // namespace torvi
