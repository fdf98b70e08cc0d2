#pragma once
// FlexEditBox: the text box that the grid cell editor lays over a cell. It reports its keys before it
// handles them, as keyDown (key code) and keyPress (character code; a handler that sets it to 0
// swallows the character), and its loss of the focus to another control of the program. Left and Right
// on a selected text put the caret at the selection's start or end.
// Geometry in twips (15 per pixel) relative to its container.
#include <QLineEdit>

namespace torvi {

class FlexEditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FlexEditBox(QWidget* container);

    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    void setGeometryTwips(int left, int top, int width, int height);  // twips
    void setBorderStyle(int style);                                   // 0 none, 1 single line

signals:
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace torvi
