// Where the keyboard is, in every designed window: the focus is drawn on the focused control however it
// got there, Enter on a focused command button presses it, and Enter elsewhere presses no button.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_cell_editor.h"
#include "frontend/shell/window_layer/window_base.h"
#include "tests/frontend/shell/widget_test_support.h"

namespace torvi {
namespace {

// A designed window with two command buttons (the second disabled), a text box and a grid with its
// cell editor.
class KeyboardFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        window_ = std::make_unique<DesignedWindow>();
        window_->setDesignClientSize(7500, 6000);
        next_ = window_->addControl<QPushButton>("nextButton", {150, 4800, 1500, 450});
        next_->setText("NEXT");
        quit_ = window_->addControl<QPushButton>("quitButton", {1800, 4800, 1500, 450});
        quit_->setText("QUIT");
        off_ = window_->addControl<QPushButton>("offButton", {3450, 4800, 1500, 450});
        off_->setText("QUIT");
        off_->setEnabled(false);
        text_ = window_->addControl<QLineEdit>("nameBox", {150, 150, 1500, 300});
        grid_ = window_->addControl<FlexGrid>("layerGrid", {150, 750, 6000, 3000});
        grid_->setRows(3);
        grid_->setCols(3);
        test::activate(*window_);
        editor_ = std::make_unique<GridCellEditor>();
        editor_->attachToGrid(grid_);
    }
    void TearDown() override {
        editor_.reset();
        window_.reset();
        QApplication::processEvents();
    }
    QImage look(QPushButton* b) {
        QApplication::processEvents();
        return b->grab().toImage();
    }

    std::unique_ptr<DesignedWindow> window_;
    QPushButton* next_ = nullptr;
    QPushButton* quit_ = nullptr;
    QPushButton* off_ = nullptr;
    QLineEdit* text_ = nullptr;
    FlexGrid* grid_ = nullptr;
    std::unique_ptr<GridCellEditor> editor_;
};

TEST_F(KeyboardFocusTest, FocusSetByCodeIsDrawnAndADisabledButtonStillLooksDisabled) {
    text_->setFocus();
    const QImage unfocused = look(quit_);
    quit_->setFocus(Qt::OtherFocusReason);  // as after a refused file
    ASSERT_TRUE(quit_->hasFocus());
    const QImage focused = look(quit_);
    EXPECT_NE(focused, unfocused);
    // The mark follows the focus: it leaves the button with it, by code or by a click elsewhere.
    text_->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(look(quit_), unfocused);
    quit_->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(look(quit_), focused);
    // The disabled button, with the same caption, looks like neither.
    const QImage disabled = look(off_);
    EXPECT_NE(disabled, unfocused);
    EXPECT_NE(disabled, focused);
}

TEST_F(KeyboardFocusTest, EnterReturnAndSpaceOnAFocusedButtonPressIt) {
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, "\r"}, {"Enter", Qt::Key_Enter, "\r"}, {"Space", Qt::Key_Space, " "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int nextClicks = 0, quitClicks = 0;
        QObject::connect(next_, &QPushButton::clicked, window_.get(), [&] { ++nextClicks; });
        QObject::connect(quit_, &QPushButton::clicked, window_.get(), [&] { ++quitClicks; });
        quit_->setFocus(Qt::OtherFocusReason);
        test::pressKey(c.key, c.text);
        EXPECT_EQ(quitClicks, 1);
        EXPECT_EQ(nextClicks, 0);
        next_->disconnect();
        quit_->disconnect();
    }
}

TEST_F(KeyboardFocusTest, EnterInATextBoxOrTheGridPressesNoButton) {
    int clicks = 0;
    for (QPushButton* b : {next_, quit_}) QObject::connect(b, &QPushButton::clicked, window_.get(), [&] { ++clicks; });
    // A button that had the focus just before is no default for the rest of the window.
    quit_->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    text_->setFocus(Qt::OtherFocusReason);
    test::pressKey(Qt::Key_Return, "\r");
    // In the grid Enter opens the cell's edit box, and Enter in the box takes the entry and moves on.
    grid_->setFocus();
    grid_->setActiveRow(1);
    grid_->setActiveCol(1);
    QApplication::processEvents();
    test::pressKey(Qt::Key_Return, "\r");
    ASSERT_TRUE(editor_->editBox() && editor_->editBox()->isVisible());
    test::typeChar('7', editor_->editBox());
    test::pressKey(Qt::Key_Return, "\r", editor_->editBox());
    EXPECT_EQ(grid_->textMatrix(1, 1), "7");
    EXPECT_EQ(grid_->activeCol(), 2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace torvi
