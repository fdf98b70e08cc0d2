#pragma once
// GridCellEditor: makes a FlexGrid editable in place. Typing into the grid or double-clicking a cell
// lays a text box (added to the grid's window as "cellEditBox1", "cellEditBox11", ... inside the grid's
// container) exactly over the current cell; its text goes back into the cell on Enter, Up, Down, on
// leaving the box or the cell. The box takes the characters of numbers (digits, signs, ".", D, E, d, e),
// control keys and characters beyond ASCII, and swallows the other printable ASCII characters. The fixed
// cells are never edited: a key typed on one goes to the nearest data cell. Enter
// moves along the row, Down and Up along the column, each with its wrap-around; Esc drops the typing.
// A character of a number typed on the grid replaces the cell's text; every other way of opening the
// box (Enter and the arrows moving on, a double click, space, Ctrl+A, a swallowed character) shows the
// cell's text selected, so that typing replaces it, while Left, Right, Home and End move the caret.
//
// One object edits one grid. The object may be released at any time after flexGridControl; the owner
// of an editor that may be replaced while its own handlers run uses deleteLater (GridEditorHolder).
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace torvi {

class FlexGrid;
class FlexEditBox;

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    explicit GridCellEditor(QObject* parent = nullptr);
    ~GridCellEditor() override;

    // The public members, all write-only.
    void attachToGrid(FlexGrid* grid);
    void setEditBoxBorderStyle(int style);
    void setEnterKeyBehaviour(int value);
    void setTabKeyBehaviour(bool on);

    // Detaches from the grid and removes the edit box from the window (also done on destruction).
    void removeEditBox();

    // For the window that owns the editor, and for tests.
    FlexGrid* grid() const { return grid_; }
    FlexEditBox* editBox() const { return box_; }
    const QString& boxName() const { return boxName_; }
    bool isEditing() const { return boxShown_; }

private:
    struct SavedTabStop {
        bool arrayMember = false;
        int index = 0;
        QString name;
        bool tabStop = false;
    };

    void beginEdit(int& code, const QString& typed);
    bool moveOffFixedCells(int& code);
    bool fillBoxForKey(int& code, const QString& typed);
    void showBoxOverCell();
    void moveToNextCell(int direction);
    void disableOtherTabStops();
    void restoreTabStops();
    void writeBoxToCell();
    void hideBox();
    void gridTakesFocus();

    void onGridKeyDown(int& keyCode, int shift);
    void onGridKeyPress(int& keyAscii, const QString& text);
    void onGridDblClick();
    void onGridLeaveCell();
    void onGridEnterCell();
    void onGridScroll();
    void onBoxKeyDown(int& keyCode, int shift);
    void onBoxKeyPress(int& keyAscii);
    void onBoxLostFocus();

    QPointer<FlexGrid> grid_;
    QPointer<FlexEditBox> box_;
    QString boxName_;
    bool boxShown_ = false;  // the box is laid over a cell (kept here: hiding a focused box moves the focus)
    int borderStyle_ = 0;
    int enterValue_ = 0;
    int tabFlag_ = 0;
    std::vector<SavedTabStop> savedTabStops_;  // entry 0 stays empty
};

// True for the character codes that a number cannot contain and that the editor swallows:
// 33-42, 44, 47, 58-67, 70-99, 102-126.
bool isRefusedCharacter(int code);

}  // namespace torvi
