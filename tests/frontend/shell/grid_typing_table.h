// Typing into a data window's grid through its cell editor with QTest's key and mouse events, as a
// user edits data that a file brought back: a table of key sequences and the texts they leave in the
// cells, shared by the analysis window and the graphics data window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "frontend/shell/grid_editor/flex_grid.h"

namespace torvi::test {

// One step of a key sequence: characters typed one by one, one key with its modifiers, or a double
// click on the current cell. Keys go to the widget that has the focus, as the platform sends them.
struct GridKey {
    enum Kind { Type, Press, DoubleClick };
    Kind kind;
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

inline GridKey typed(const char* text) { return {GridKey::Type, QString::fromLatin1(text)}; }
inline GridKey press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {GridKey::Press, QString(), key, modifiers};
}
inline GridKey doubleClickOnCell() { return {GridKey::DoubleClick, QString()}; }

// A sequence typed with cell (1, 1) current; cell and next are the texts of (1, 1) and of the cell to
// its right (where Enter goes) before the keys and after them.
struct GridTypingCase {
    const char* name;
    const char* cell;
    const char* next;
    std::vector<GridKey> keys;
    const char* cellAfter;
    const char* nextAfter;
};

inline std::vector<GridTypingCase> gridTypingCases() {
    const Qt::Key enter = Qt::Key_Return;
    return {
        {"digits typed on a cell replace its text", "3000", "0", {typed("250"), press(enter)}, "250", "0"},
        {"Enter moves on and the next typing replaces",
         "3000",
         "0",
         {press(enter), press(enter), typed("45"), press(enter)},
         "3000",
         "45"},
        {"typing after a typed cell's Enter replaces",
         "0",
         "3000",
         {typed("7"), press(enter), typed("250"), press(enter)},
         "7",
         "250"},
        {"Ctrl+A on the grid opens the text selected",
         "0",
         "0",
         {press(Qt::Key_A, Qt::ControlModifier), typed("10"), press(enter)},
         "10",
         "0"},
        {"Ctrl+A in the box selects the whole text again",
         "3000",
         "0",
         {press(enter), press(Qt::Key_End), press(Qt::Key_Left), press(Qt::Key_A, Qt::ControlModifier), typed("10"),
          press(enter)},
         "10",
         "0"},
        {"a double click opens the text selected",
         "0.35",
         "0",
         {doubleClickOnCell(), typed("0.3"), press(enter)},
         "0.3",
         "0"},
        {"a refused letter opens the text selected", "3000", "0", {typed("x5"), press(enter)}, "5", "0"},
        {"the caret keys move inside a typed text",
         "3000",
         "0",
         {typed("45"), press(Qt::Key_Left), typed("1"), press(Qt::Key_Home), typed("-"), press(Qt::Key_Right),
          typed("."), press(Qt::Key_End), typed("0"), press(enter)},
         "-4.150",
         "0"},
        {"the caret keys move inside an opened text",
         "3000",
         "0",
         {press(enter), press(Qt::Key_Left), typed("-"), press(Qt::Key_End), typed("5"), press(enter)},
         "-30005",
         "0"},
        {"Right goes to the end of an opened text",
         "0.35",
         "0",
         {press(Qt::Key_Space), press(Qt::Key_Right), typed("5"), press(enter)},
         "0.355",
         "0"},
    };
}

inline void sendGridKey(FlexGrid& grid, const GridKey& k) {
    switch (k.kind) {
        case GridKey::Type:
            for (QChar c : k.text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            break;
        case GridKey::Press:
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            break;
        case GridKey::DoubleClick: {
            const QModelIndex cell = grid.model()->index(grid.activeRow() - 1, grid.activeCol() - 1);
            const QPoint at = grid.visualRect(cell).center();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
    }
    QApplication::processEvents();
}

// Types every case of the table into cells (1, 1) and (1, 2) of a grid of the shown, active window,
// whose texts are set first as a file would bring them back.
inline void expectGridTypingTable(FlexGrid& grid) {
    for (const GridTypingCase& c : gridTypingCases()) {
        SCOPED_TRACE(grid.objectName().toStdString() + ": " + c.name);
        grid.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        grid.setActiveRow(1);
        grid.setActiveCol(1);
        grid.setTextMatrix(1, 1, QString::fromLatin1(c.cell));
        grid.setTextMatrix(1, 2, QString::fromLatin1(c.next));
        for (const GridKey& k : c.keys) sendGridKey(grid, k);
        EXPECT_EQ(grid.textMatrix(1, 1), QString::fromLatin1(c.cellAfter));
        EXPECT_EQ(grid.textMatrix(1, 2), QString::fromLatin1(c.nextAfter));
    }
}

}  // namespace torvi::test
