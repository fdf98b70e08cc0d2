// The grid cell editor on a real grid: the key table, the moves with their wrap-arounds, commit rules,
// scrolling, tab stops, box names and the replacement of the window's editor.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_cell_editor.h"
#include "frontend/shell/grid_editor/grid_editor_holder.h"
#include "frontend/shell/window_layer/control_site.h"
#include "tests/frontend/shell/widget_test_support.h"

namespace torvi {
namespace {

using test::pressKey;
using test::typeChar;

// A window with a frame that holds a grid of rows x cols (fixed ones counted), cell (r, c) = "r.c",
// a button beside it, and an editor attached to the grid.
class GridEditFixture : public ::testing::Test {
protected:
    // Each call builds a fresh window, so tests that loop over cases call TearDown between cases
    // before building again. Only data cells get "r.c" text.
    void build(int rows, int cols) {
        test::ensureApplication();
        window_ = std::make_unique<QWidget>();
        window_->resize(500, 300);
        frame_ = new QFrame(window_.get());
        frame_->setObjectName("gridFrame");
        frame_->setGeometry(10, 10, 420, 220);
        grid_ = new FlexGrid(frame_);
        grid_->setObjectName("layerGrid");
        grid_->setGeometry(8, 20, 400, 180);
        grid_->setRows(rows);
        grid_->setCols(cols);
        // Starting at 1 leaves row 0 and column 0, the fixed header row and label column, empty.
        for (int r = 1; r < rows; ++r)
            for (int c = 1; c < cols; ++c) grid_->setTextMatrix(r, c, QString("%1.%2").arg(r).arg(c));
        button_ = new QPushButton("QUIT", window_.get());
        button_->setObjectName("quitButton");
        button_->setGeometry(10, 250, 80, 30);
        // The window is activated before setFocus, since a widget of an inactive window does not
        // report focus and the hasFocus checks depend on it.
        test::activate(*window_);
        editor_ = std::make_unique<GridCellEditor>();
        editor_->attachToGrid(grid_);
        grid_->setFocus();
        // The current cell is set after attaching, so every test starts with the editor on data
        // cell (1, 1).
        grid_->setActiveRow(1);
        grid_->setActiveCol(1);
        QApplication::processEvents();
    }
    // The editor is dropped while its grid still exists, then pending events run before the next
    // case builds a new window.
    void TearDown() override {
        editor_.reset();
        window_.reset();
        QApplication::processEvents();
    }
    FlexEditBox* box() const { return editor_->editBox(); }
    QString cellText(int r, int c) const { return grid_->textMatrix(r, c); }

    std::unique_ptr<QWidget> window_;
    QFrame* frame_ = nullptr;
    FlexGrid* grid_ = nullptr;
    QPushButton* button_ = nullptr;
    std::unique_ptr<GridCellEditor> editor_;
};

// One row of the key table: the key and the text it carries, whether the box opens, the box's
// text, whether that text is selected, and cell (1, 1) afterwards.
struct GridKeyCase {
    const char* name;
    Qt::Key key;
    QString text;
    bool boxShown;
    QString boxText;
    bool selected;  // the box's whole text selected; otherwise the caret after it
    QString cellAfter;
};

// Keys that can begin a number (digits, signs, point, e, E, d, D) and any non-ASCII character open
// the box holding that character alone, caret after it. Other printable ASCII, space, Enter and
// Esc open it holding the cell text, all selected. Backspace empties both cell and box. Delete
// empties the cell without opening the box.
TEST_F(GridEditFixture, KeysOnTheGridOpenTheBoxAsTheKeyTableSays) {
    const GridKeyCase cases[] = {
        {"digit replaces", Qt::Key_7, "7", true, "7", false, "1.1"},
        {"plus", Qt::Key_Plus, "+", true, "+", false, "1.1"},
        {"minus", Qt::Key_Minus, "-", true, "-", false, "1.1"},
        {"point", Qt::Key_Period, ".", true, ".", false, "1.1"},
        {"exponent e", Qt::Key_E, "e", true, "e", false, "1.1"},
        {"exponent E", Qt::Key_E, "E", true, "E", false, "1.1"},
        {"exponent d", Qt::Key_D, "d", true, "d", false, "1.1"},
        {"exponent D", Qt::Key_D, "D", true, "D", false, "1.1"},
        {"beyond ASCII", Qt::Key_unknown, QString::fromUtf8("あ"), true, QString::fromUtf8("あ"), false, "1.1"},
        {"letter x swallowed", Qt::Key_X, "x", true, "1.1", true, "1.1"},
        {"letter f swallowed", Qt::Key_F, "f", true, "1.1", true, "1.1"},
        {"letter A swallowed", Qt::Key_A, "A", true, "1.1", true, "1.1"},
        {"comma swallowed", Qt::Key_Comma, ",", true, "1.1", true, "1.1"},
        {"slash swallowed", Qt::Key_Slash, "/", true, "1.1", true, "1.1"},
        {"tilde swallowed", Qt::Key_AsciiTilde, "~", true, "1.1", true, "1.1"},
        {"space opens with the text", Qt::Key_Space, " ", true, "1.1", true, "1.1"},
        {"enter opens with the text", Qt::Key_Return, "\r", true, "1.1", true, "1.1"},
        {"esc opens with the text", Qt::Key_Escape, "\x1b", true, "1.1", true, "1.1"},
        {"backspace empties cell and box", Qt::Key_Backspace, "\b", true, "", false, ""},
        {"delete empties the cell only", Qt::Key_Delete, "", false, "", false, ""},
    };
    for (const GridKeyCase& k : cases) {
        SCOPED_TRACE(k.name);
        // 4 x 3 with one fixed row and one fixed column leaves data cells (1..3, 1..2).
        build(4, 3);
        pressKey(k.key, k.text, grid_);
        EXPECT_EQ(editor_->isEditing(), k.boxShown);
        EXPECT_EQ(box()->isVisible(), k.boxShown);
        EXPECT_EQ(cellText(1, 1), k.cellAfter);
        if (k.boxShown) {
            EXPECT_EQ(box()->text(), k.boxText);
            // The selection must be either the whole text or nothing, so a partial selection fails
            // both ways.
            EXPECT_EQ(box()->selectedText(), k.selected ? k.boxText : QString());
            if (!k.selected) {
                EXPECT_EQ(box()->cursorPosition(), k.boxText.size());
            }
            EXPECT_TRUE(box()->hasFocus());
        }
        // Called by hand because build runs again in the next iteration. The fixture's own
        // TearDown at the end then resets pointers that are already empty, which is harmless.
        TearDown();
    }
}

TEST_F(GridEditFixture, FixedCellsAreNeverEdited) {
    // The windows leave the header row current; a key typed there goes to the nearest data cell, and
    // the header and the row labels keep their texts.
    const struct {
        int row, col;      // the fixed current cell
        int toRow, toCol;  // the data cell that takes the key
    } cases[] = {{0, 1, 1, 1}, {0, 2, 1, 2}, {1, 0, 1, 1}, {2, 0, 2, 1}, {0, 0, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        build(4, 3);
        grid_->setTextMatrix(0, 1, "MODULUS(MPa)");
        grid_->setTextMatrix(0, 2, "POISSON RATIO");
        grid_->setTextMatrix(1, 0, "LAYER 1");
        grid_->setTextMatrix(2, 0, "LAYER 2");
        grid_->setActiveRow(c.row);
        grid_->setActiveCol(c.col);
        // Delete on the fixed cell is pressed too, so the checks below also show it cannot empty a
        // header or label.
        pressKey(Qt::Key_Delete, {}, grid_);
        typeChar('5', grid_);
        ASSERT_TRUE(box()->isVisible());
        // Enter commits the box into the cell the key was redirected to; the move that follows
        // does not matter here.
        pressKey(Qt::Key_Return, "\r", box());
        EXPECT_EQ(cellText(0, 1), "MODULUS(MPa)");
        EXPECT_EQ(cellText(0, 2), "POISSON RATIO");
        EXPECT_EQ(cellText(1, 0), "LAYER 1");
        EXPECT_EQ(cellText(2, 0), "LAYER 2");
        // For example, current (2, 0), a row label, sends the key to (2, 1) in its row, and (0, 0)
        // sends it to (1, 1).
        EXPECT_EQ(cellText(c.toRow, c.toCol), "5");
        TearDown();
    }

    // A click on a column header does not make it the current cell.
    build(4, 3);
    grid_->setTextMatrix(0, 1, "MODULUS(MPa)");
    grid_->setActiveRow(2);
    grid_->setActiveCol(2);
    QHeaderView* header = grid_->horizontalHeader();
    // Five pixels into the first header section, at half the header's height.
    const QPoint at(header->sectionViewportPosition(0) + 5, header->height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Press, then release with no button held, as in a real click; the current cell must stay
        // (2, 2).
        QMouseEvent click(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &click);
    }
    EXPECT_EQ(grid_->activeRow(), 2);
    EXPECT_EQ(grid_->activeCol(), 2);
    TearDown();

    // A grid with its header row only: typing changes nothing and opens no box.
    build(1, 3);
    grid_->setTextMatrix(0, 1, "MODULUS(MPa)");
    grid_->setActiveRow(0);
    typeChar('5', grid_);
    pressKey(Qt::Key_Backspace, "\b", grid_);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(cellText(0, 1), "MODULUS(MPa)");
}

// The box is positioned in twips within the frame: the grid's pixel position times kTwipsPerPixel
// plus the cell's offset inside the grid, which the grid reports in twips. Width and height equal
// the cell's.
TEST_F(GridEditFixture, BoxLiesExactlyOverTheCurrentCell) {
    build(4, 3);
    grid_->setActiveRow(2);
    grid_->setActiveCol(2);
    pressKey(Qt::Key_5, "5", grid_);
    ASSERT_TRUE(box()->isVisible());
    // The box is a child of the frame, not of the grid, which is why the grid's own offset in the
    // frame is added.
    EXPECT_EQ(box()->parentWidget(), frame_);
    EXPECT_EQ(box()->leftTwips(), grid_->x() * kTwipsPerPixel + grid_->cellLeftInView());
    EXPECT_EQ(box()->topTwips(), grid_->y() * kTwipsPerPixel + grid_->cellTopInView());
    EXPECT_EQ(box()->widthTwips(), grid_->cellWidth());
    EXPECT_EQ(box()->heightTwips(), grid_->cellHeight());
    // The model leaves out the fixed row and column, so grid cell (2, 2) is model index (1, 1).
    const QRect cell = grid_->visualRect(grid_->model()->index(1, 1));
    // The pixel check confirms that the twips arithmetic lands on the cell as drawn.
    EXPECT_EQ(box()->geometry().topLeft(), grid_->viewport()->mapTo(frame_, cell.topLeft()));
}

TEST_F(GridEditFixture, DoubleClickOpensWithTheCellText) {
    build(4, 3);
    // Model index (1, 0) is grid cell (2, 1).
    const QRect cell = grid_->visualRect(grid_->model()->index(1, 0));
    // A press comes before the double click, as in a real click sequence, making the cell current
    // before it opens.
    QMouseEvent press(QEvent::MouseButtonPress, cell.center(), grid_->viewport()->mapToGlobal(cell.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid_->viewport(), &press);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, cell.center(), grid_->viewport()->mapToGlobal(cell.center()),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid_->viewport(), &dbl);
    EXPECT_EQ(grid_->activeRow(), 2);
    EXPECT_EQ(grid_->activeCol(), 1);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text(), "2.1");
    // Unlike a digit key, a double click opens the box with the cell text wholly selected.
    EXPECT_EQ(box()->selectedText(), "2.1");
}

// Ctrl with a letter, with the text one platform sends ("\x01" for Ctrl+A) or another ("a").
void pressCtrl(Qt::Key key, const QString& text, QWidget* target = nullptr) {
    // Without a target, the widget holding focus gets the key; once the box is open, that is the
    // box.
    QWidget* to = target ? target : QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, text);
    QApplication::sendEvent(to, &release);
}

// Ctrl+A on the grid opens the box with its text selected. Ctrl+A in the box selects again after
// End cleared the selection. Ctrl+V replaces the selected text with the clipboard. Each must work
// whether the event carries the control character or the plain letter.
TEST_F(GridEditFixture, CtrlCombinationsSelectAndPasteWhateverTextTheyCarry) {
    for (bool controlText : {true, false}) {
        SCOPED_TRACE(controlText ? "control characters" : "letters");
        build(4, 3);
        pressCtrl(Qt::Key_A, controlText ? "\x01" : "a", grid_);
        ASSERT_TRUE(box()->isVisible());
        EXPECT_EQ(box()->selectedText(), "1.1");
        pressKey(Qt::Key_End);
        EXPECT_EQ(box()->selectedText(), "");
        pressCtrl(Qt::Key_A, controlText ? "\x01" : "a");
        EXPECT_EQ(box()->selectedText(), "1.1");
        // The clipboard is shared with the rest of the system, so it is set just before pasting.
        QApplication::clipboard()->setText("2.5");
        pressCtrl(Qt::Key_V, controlText ? "\x16" : "v");
        EXPECT_EQ(box()->text(), "2.5");
        TearDown();
    }
}

// A selection counts only if it is painted: the grabbed box must show the active palette's
// highlight colour on more than 50 pixels.
TEST_F(GridEditFixture, TheOpenedTextIsDrawnSelected) {
    build(4, 3);
    pressKey(Qt::Key_Return, "\r", grid_);
    ASSERT_EQ(box()->selectedText(), "1.1");
    const QImage image = box()->grab().toImage();
    const QRgb highlight = box()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) marked += (image.pixel(x, y) & 0xffffff) == (highlight & 0xffffff);
    EXPECT_GT(marked, 50);  // the selection's background behind "1.1"
}

// Inside the box the same filter as the key table applies. Letters other than e, E, d and D are
// dropped, as are commas, slashes and the space; everything else is appended.
TEST_F(GridEditFixture, BoxFiltersTypedCharacters) {
    build(4, 3);
    pressKey(Qt::Key_7, "7", grid_);
    for (QChar c : QString("5x,fA e-E+d.D/")) typeChar(c);
    pressKey(Qt::Key_unknown, QString::fromUtf8("あ"));
    EXPECT_EQ(box()->text(), QString::fromUtf8("75e-E+d.Dあ"));
    EXPECT_EQ(cellText(1, 1), "1.1");  // nothing committed yet
}

// A key pressed in the open box on a grid of the given size, with the current cell before and the
// expected cell after.
struct MoveCase {
    const char* name;
    int rows, cols;
    Qt::Key key;
    int fromRow, fromCol;
    int toRow, toCol;
};

// With data cells (1..3, 1..2), Enter moves right, wraps to the next row's first column, and from
// the last cell returns to (1, 1). Down moves down, from the bottom row to the top of the next
// column, and from the last cell to (1, 1). Up from (1, 1) goes to the last cell, from (1, 2)
// stays there, and on a one-row grid goes from (1, 2) to (1, 1).
TEST_F(GridEditFixture, EnterDownAndUpCommitAndMoveWithTheirWrapArounds) {
    const MoveCase cases[] = {
        {"enter along the row", 4, 3, Qt::Key_Return, 1, 1, 1, 2},
        {"enter at the row end", 4, 3, Qt::Key_Return, 1, 2, 2, 1},
        {"enter on the last cell", 4, 3, Qt::Key_Return, 3, 2, 1, 1},
        {"down", 4, 3, Qt::Key_Down, 1, 1, 2, 1},
        {"down on the bottom row", 4, 3, Qt::Key_Down, 3, 1, 1, 2},
        {"down on the last cell", 4, 3, Qt::Key_Down, 3, 2, 1, 1},
        {"up", 4, 3, Qt::Key_Up, 2, 1, 1, 1},
        {"up on the top row", 4, 3, Qt::Key_Up, 1, 1, 3, 2},
        {"up on the top row of the last column", 4, 3, Qt::Key_Up, 1, 2, 1, 2},
        {"up on a single-row grid's last cell", 2, 3, Qt::Key_Up, 1, 2, 1, 1},
    };
    for (const MoveCase& m : cases) {
        SCOPED_TRACE(m.name);
        build(m.rows, m.cols);
        grid_->setActiveRow(m.fromRow);
        grid_->setActiveCol(m.fromCol);
        // "9" opens the box and "8" is appended, so the committed "98" differs from every cell's
        // starting "r.c" text.
        pressKey(Qt::Key_9, "9", grid_);
        typeChar('8');
        pressKey(m.key, m.key == Qt::Key_Return ? "\r" : "");
        EXPECT_EQ(cellText(m.fromRow, m.fromCol), "98");
        EXPECT_EQ(grid_->activeRow(), m.toRow);
        EXPECT_EQ(grid_->activeCol(), m.toCol);
        // After the move the box reopens on the new cell with its text selected, so editing goes
        // on without another key.
        ASSERT_TRUE(editor_->isEditing());
        EXPECT_TRUE(box()->isVisible());
        EXPECT_TRUE(box()->hasFocus());
        EXPECT_EQ(box()->text(), cellText(m.toRow, m.toCol));
        EXPECT_EQ(box()->selectedText(), cellText(m.toRow, m.toCol));
        TearDown();
    }
}

// Esc discards the typing, hides the box, returns focus to the grid and leaves the current cell
// where it was.
TEST_F(GridEditFixture, EscDropsTheTyping) {
    build(4, 3);
    pressKey(Qt::Key_4, "4", grid_);
    typeChar('2');
    pressKey(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(cellText(1, 1), "1.1");
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(grid_->hasFocus());
    EXPECT_EQ(grid_->activeRow(), 1);
    EXPECT_EQ(grid_->activeCol(), 1);
}

TEST_F(GridEditFixture, LeavingTheCellOrTheBoxCommits) {
    build(4, 3);
    pressKey(Qt::Key_4, "4", grid_);
    // Changing the current row from code commits just as a user's move does, into the cell being
    // left and not the new one.
    grid_->setActiveRow(3);  // another cell chosen: the text goes into the cell being left
    EXPECT_EQ(cellText(1, 1), "4");
    EXPECT_EQ(cellText(3, 1), "3.1");
    EXPECT_FALSE(box()->isVisible());

    grid_->setFocus();
    pressKey(Qt::Key_Minus, "-", grid_);
    typeChar('1');
    // Focus moving to another control commits as well; processEvents lets the focus change arrive
    // before the check.
    button_->setFocus();  // another control
    QApplication::processEvents();
    EXPECT_EQ(cellText(3, 1), "-1");
    EXPECT_FALSE(box()->isVisible());
}

// Model (2, 1) is grid cell (3, 2). The click commits "6" into (1, 1) and closes the box rather
// than reopening it on the clicked cell, unlike Enter and the arrows.
TEST_F(GridEditFixture, ClickOnAnotherCellCommitsIntoTheCellLeft) {
    build(4, 3);
    pressKey(Qt::Key_6, "6", grid_);
    const QRect cell = grid_->visualRect(grid_->model()->index(2, 1));
    QMouseEvent press(QEvent::MouseButtonPress, cell.center(), grid_->viewport()->mapToGlobal(cell.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid_->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, cell.center(), grid_->viewport()->mapToGlobal(cell.center()),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid_->viewport(), &release);
    EXPECT_EQ(grid_->activeRow(), 3);
    EXPECT_EQ(grid_->activeCol(), 2);
    EXPECT_EQ(cellText(1, 1), "6");
    EXPECT_EQ(cellText(3, 2), "3.2");
    EXPECT_FALSE(box()->isVisible());
}

// Sixty rows, so the grid can scroll.
TEST_F(GridEditFixture, ScrollingCommitsAndReplacesTheBox) {
    build(60, 3);
    grid_->setActiveRow(3);
    pressKey(Qt::Key_7, "7", grid_);
    ASSERT_TRUE(box()->isVisible());
    // A small scroll keeps the cell in view: the box follows it.
    grid_->verticalScrollBar()->setValue(1);
    QApplication::processEvents();
    // Any scroll commits and closes the box. The box is still moved over the cell using the same
    // twips arithmetic as when it opens.
    EXPECT_EQ(cellText(3, 1), "7");
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(box()->topTwips(), grid_->y() * kTwipsPerPixel + grid_->cellTopInView());
    EXPECT_EQ(box()->leftTwips(), grid_->x() * kTwipsPerPixel + grid_->cellLeftInView());

    // A scroll that takes the cell out of view puts the box out of sight.
    pressKey(Qt::Key_8, "8", grid_);
    ASSERT_TRUE(box()->isVisible());
    // Scrolling to row 40 takes row 3 out of view. The box is then parked at minus its own width
    // and height, wholly above and to the left of the frame.
    grid_->verticalScrollBar()->setValue(40);
    QApplication::processEvents();
    EXPECT_EQ(cellText(3, 1), "8");
    EXPECT_FALSE(grid_->rowIsVisible(3));
    EXPECT_EQ(box()->leftTwips(), -box()->widthTwips());
    EXPECT_EQ(box()->topTwips(), -box()->heightTwips());
}

// Without an editor, a letter typed on the grid must not jump to a cell whose text starts with it,
// so (3, 1) "x-ray" is not made current.
TEST_F(GridEditFixture, TypingNeverSearchesTheCells) {
    build(4, 3);
    grid_->setTextMatrix(3, 1, "x-ray");
    editor_.reset();  // a grid without editor still keeps its current cell on a typed key
    grid_->setFocus();
    pressKey(Qt::Key_X, "x", grid_);
    EXPECT_EQ(grid_->activeRow(), 1);
    EXPECT_EQ(grid_->activeCol(), 1);
}

// With tab-key behaviour on, opening the box takes Qt::TabFocus from the window's other controls
// and from the grid. Focus leaving the box, or turning the behaviour off while it is open, gives
// it back.
TEST_F(GridEditFixture, TabStopsAreOffWhileTheBoxIsOpen) {
    build(4, 3);
    editor_->setTabKeyBehaviour(true);
    ASSERT_TRUE(button_->focusPolicy() & Qt::TabFocus);
    pressKey(Qt::Key_1, "1", grid_);
    EXPECT_FALSE(button_->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(grid_->focusPolicy() & Qt::TabFocus);
    button_->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(button_->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(grid_->focusPolicy() & Qt::TabFocus);

    grid_->setFocus();
    pressKey(Qt::Key_2, "2", grid_);
    EXPECT_FALSE(button_->focusPolicy() & Qt::TabFocus);
    editor_->setTabKeyBehaviour(false);
    EXPECT_TRUE(button_->focusPolicy() & Qt::TabFocus);
}

// The first box is named "cellEditBox1" and, while that is taken, the next "cellEditBox11".
// Destroying an editor removes its box from the control site and frees the name for reuse.
TEST_F(GridEditFixture, BoxNamesAndRemoval) {
    build(4, 3);
    ControlSite* site = ControlSite::siteOf(grid_);
    EXPECT_EQ(editor_->boxName(), "cellEditBox1");
    EXPECT_EQ(site->findControl("cellEditBox1"), box());
    auto second = std::make_unique<GridCellEditor>();
    second->attachToGrid(grid_);
    EXPECT_EQ(second->boxName(), "cellEditBox11");
    editor_.reset();
    EXPECT_EQ(site->findControl("cellEditBox1"), nullptr);
    auto third = std::make_unique<GridCellEditor>();
    third->attachToGrid(grid_);
    EXPECT_EQ(third->boxName(), "cellEditBox1");
    editor_ = std::move(third);
    second.reset();
    EXPECT_EQ(site->findControl("cellEditBox11"), nullptr);
    // A key now reaches one editor only.
    pressKey(Qt::Key_3, "3", grid_);
    // The key opens only the surviving editor's box, which holds just "3".
    EXPECT_EQ(box()->text(), "3");
}

// The box starts without a frame, and border style 1 gives it one at once, without reopening.
TEST_F(GridEditFixture, BorderStyleAppliesAtOnce) {
    build(4, 3);
    EXPECT_FALSE(box()->hasFrame());
    editor_->setEditBoxBorderStyle(1);
    EXPECT_TRUE(box()->hasFrame());
}

// The window's one editor, replaced when another grid receives the focus.
TEST_F(GridEditFixture, HolderKeepsOneEditorOnTheGridLastFocused) {
    build(4, 3);
    // The fixture's editor is dropped, so the holder alone attaches editors.
    editor_.reset();
    auto* grid2 = new FlexGrid(frame_);
    grid2->setObjectName("loadGrid");
    grid2->setGeometry(8, 120, 400, 90);
    grid2->setRows(3);
    grid2->setCols(3);
    grid2->show();
    GridEditorHolder holder;
    holder.trackGrid(grid_);
    holder.trackGrid(grid2);
    // Focus starts on the button, so the grid's focus below is a change the holder sees.
    button_->setFocus();
    QApplication::processEvents();

    grid_->setFocus();
    QApplication::processEvents();
    ASSERT_NE(holder.editor(), nullptr);
    EXPECT_EQ(holder.editor()->grid(), grid_);
    // The grid with the editor draws no focus rectangle; the grid that loses the editor switches
    // to Light.
    EXPECT_EQ(grid_->focusRectStyle(), FlexGrid::FocusRect::None);

    grid2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(holder.editor()->grid(), grid2);
    EXPECT_EQ(grid_->focusRectStyle(), FlexGrid::FocusRect::Light);
    // The replacement reuses "cellEditBox1" because the old editor's box released the name.
    EXPECT_EQ(holder.editor()->boxName(), "cellEditBox1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once deferred deletions have run, one box remains in the frame, so the old editor's box was
    // deleted, not merely hidden.
    EXPECT_EQ(frame_->findChildren<FlexEditBox*>().size(), 1);

    // Editing with Enter, Esc and the arrows brings the focus back from the editor's own box: the
    // editor stays, and its events finish on a live object.
    grid2->setActiveRow(1);
    grid2->setActiveCol(1);
    GridCellEditor* editor = holder.editor();
    // "5" opens the box on grid2. Enter, Down and Esc each hand focus back through the grid, which
    // must not make the holder replace its editor.
    pressKey(Qt::Key_5, "5", grid2);
    pressKey(Qt::Key_Return, "\r");
    pressKey(Qt::Key_Down, "");
    pressKey(Qt::Key_Escape, "\x1b");
    QApplication::processEvents();
    EXPECT_EQ(holder.editor(), editor);
    // Enter committed "5" into (1, 1) before moving on.
    EXPECT_EQ(grid2->textMatrix(1, 1), "5");

    // Focus moving from the box straight to the other grid replaces the editor while the old box is
    // still handling its loss of focus.
    pressKey(Qt::Key_6, "6", grid2);
    // Enter moved the cell to (1, 2) and Down to (2, 2), where "6" was typed. Focus leaving the
    // box for the other grid commits it there while the holder swaps editors.
    grid_->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(holder.editor()->grid(), grid_);
    EXPECT_EQ(grid2->textMatrix(2, 2), "6");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame_->findChildren<FlexEditBox*>().size(), 1);
}

}  // namespace
}  // namespace torvi
