#include "frontend/shell/grid_editor/flex_edit_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

#include "frontend/shell/grid_editor/flex_grid.h"

namespace torvi {

FlexEditBox::FlexEditBox(QWidget* container) : QLineEdit(container) {
    setFrame(false);
    hide();
}

int FlexEditBox::leftTwips() const { return x() * kTwipsPerPixel; }
int FlexEditBox::topTwips() const { return y() * kTwipsPerPixel; }
int FlexEditBox::widthTwips() const { return width() * kTwipsPerPixel; }
int FlexEditBox::heightTwips() const { return height() * kTwipsPerPixel; }

void FlexEditBox::setGeometryTwips(int left, int top, int width, int height) {
    // Round towards minus infinity so that a box moved out of sight stays out of sight.
    auto px = [](int twips) {
        return twips >= 0 ? twips / kTwipsPerPixel : -((-twips + kTwipsPerPixel - 1) / kTwipsPerPixel);
    };
    setGeometry(px(left), px(top), std::max(0, px(width)), std::max(0, px(height)));
}

void FlexEditBox::setBorderStyle(int style) { setFrame(style != 0); }

void FlexEditBox::keyPressEvent(QKeyEvent* e) {
    QPointer<FlexEditBox> alive(this);
    int code = keyCodeOf(*e);
    emit keyDown(code, shiftStateOf(*e));
    if (!alive) return;
    if (code == kKeyUp || code == kKeyDown) {  // handled by keyDown; never passed to the container
        e->accept();
        return;
    }
    // Left and Right on a selected text put the caret at its start or its end, as edit boxes do.
    if ((code == kKeyLeft || code == kKeyRight) && hasSelectedText() &&
        !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        setCursorPosition(code == kKeyLeft ? selectionStart() : selectionEnd());
        e->accept();
        return;
    }
    int ch = charCodeOf(*e);
    if (ch < 0) {
        QLineEdit::keyPressEvent(e);  // caret movement, Delete and the like
        return;
    }
    emit keyPress(ch);
    if (!alive) return;
    if (ch == 0) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
    e->accept();
}

void FlexEditBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Switching to another application or opening a menu is no loss of the focus to the program.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit lostFocus();
}

}  // namespace torvi
