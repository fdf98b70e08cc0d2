#include "frontend/shell/grid_editor/grid_cell_editor.h"

#include <algorithm>
#include <cmath>

#include "frontend/shell/window_layer/control_site.h"
#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"

namespace torvi {

namespace {

// Attempts at a free box name ("cellEditBox" and one more "1" each time) before the editor gives up and
// works without a box.
constexpr int kMaxBoxNameAttempts = 64;

enum Direction { kAlongRow = 1, kDown = 2, kUp = 3 };

}  // namespace

bool isRefusedCharacter(int code) {
  return (code >= 33 && code <= 42) || code == 44 || code == 47 || (code >= 58 && code <= 67) ||
         (code >= 70 && code <= 99) || (code >= 102 && code <= 126);
}

GridCellEditor::GridCellEditor(QObject* parent) : QObject(parent), savedTabStops_(1) {}

GridCellEditor::~GridCellEditor() { removeEditBox(); }

void GridCellEditor::flexGridControl(FlexGrid* grid) {
  removeEditBox();
  if (!grid) return;
  fg_ = grid;
  ControlSite* site = ControlSite::Of(grid);
  QWidget* container = grid->parentWidget();
  if (!site || !container) return;

  auto* box = new FlexEditBox(container);
  QString name = QStringLiteral("cellEditBox");
  bool added = false;
  for (int attempt = 0; attempt < kMaxBoxNameAttempts && !added; ++attempt) {
    name += QLatin1Char('1');
    added = site->AddControl(name, box);
  }
  if (!added) {
    delete box;
    return;  // attached, but without a box: keys reach the cells only through Delete and Backspace
  }
  boxName_ = name;
  tb_ = box;
  tb_->hide();
  tb_->setBorderStyle(borderStyle_);
  tb_->setFont(grid->font());
  tb_->raise();

  connect(grid, &FlexGrid::KeyDown, this, &GridCellEditor::onGridKeyDown);
  connect(grid, &FlexGrid::keyPress, this, &GridCellEditor::onGridKeyPress);
  connect(grid, &FlexGrid::dblClick, this, &GridCellEditor::onGridDblClick);
  connect(grid, &FlexGrid::leaveCell, this, &GridCellEditor::onGridLeaveCell);
  connect(grid, &FlexGrid::enterCell, this, &GridCellEditor::onGridEnterCell);
  connect(grid, &FlexGrid::Scroll, this, &GridCellEditor::onGridScroll);
  connect(tb_, &FlexEditBox::KeyDown, this, &GridCellEditor::onBoxKeyDown);
  connect(tb_, &FlexEditBox::keyPress, this, &GridCellEditor::onBoxKeyPress);
  connect(tb_, &FlexEditBox::lostFocus, this, &GridCellEditor::onBoxLostFocus);
}

void GridCellEditor::editBoxBorderStyle(int style) {
  borderStyle_ = style;
  if (tb_) tb_->setBorderStyle(style);
}

void GridCellEditor::enterKeyBehaviour(int value) { enterValue_ = value; }

void GridCellEditor::tabKeyBehaviour(bool on) {
  if (!on && tabFlag_ != 0) restoreTabStops();
  tabFlag_ = on ? 1 : 0;
}

void GridCellEditor::removeEditBox() {
  if (!fg_ && !tb_) return;
  if (fg_) disconnect(fg_, nullptr, this, nullptr);
  if (tb_) {
    disconnect(tb_, nullptr, this, nullptr);
    boxShown_ = false;
    if (ControlSite* site = ControlSite::Of(tb_)) site->removeControl(boxName_);
    tb_->hide();
    tb_->deleteLater();  // the box may be inside one of its own events
  }
  tb_ = nullptr;
  fg_ = nullptr;
  boxName_.clear();
}

void GridCellEditor::Commit() {
  if (fg_ && tb_) fg_->SetText(tb_->text());
}

void GridCellEditor::gridTakesFocus() {
  if (fg_) fg_->setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::hideBox() {
  boxShown_ = false;
  if (!tb_) return;
  if (tb_->hasFocus()) gridTakesFocus();  // hiding a focused box would hand the focus to another control
  if (tb_) tb_->hide();
}

void GridCellEditor::beginEdit(int& code, const QString& typed) {
  if (!fg_) return;
  QPointer<GridCellEditor> self(this);
  // The header row and the label column are the window's own texts, never edited or emptied: a key
  // typed while one of them is the current cell goes to the nearest data cell, or nowhere when the grid
  // has no data cell.
  if (fg_->Row() < fg_->fixedRows() || fg_->Col() < fg_->fixedCols()) {
    if (fg_->Rows() <= fg_->fixedRows() || fg_->Cols() <= fg_->fixedCols()) {
      code = 0;
      return;
    }
    fg_->setRow(std::max(fg_->Row(), fg_->fixedRows()));
    if (!self || !fg_) return;
    fg_->setCol(std::max(fg_->Col(), fg_->fixedCols()));
    if (!self || !fg_) return;
  }
  if (code == 127) {
    fg_->SetText(QString());
    return;
  }
  // A box opened on the cell's text shows it selected, so that what is typed next replaces it; the
  // caret keys then move inside the text.
  if ((code >= 0 && code <= 7) || (code >= 9 && code <= 32)) {
    if (tb_) tb_->setText(fg_->Text());
    gridTakesFocus();
    if (!self || !tb_) return;
    tb_->selectAll();
  } else if (code == 8) {
    fg_->SetText(QString());
    if (tb_) tb_->setText(QString());
    gridTakesFocus();
    if (!self || !tb_) return;
    tb_->setCursorPosition(0);
  } else if (isRefusedCharacter(code)) {
    code = 0;
    if (tb_) {
      tb_->setText(fg_->Text());
      tb_->selectAll();
    }
  } else {
    // A character of a number, or one beyond ASCII: it replaces the cell's text.
    if (tb_) {
      tb_->setText(code < 128 ? QString(QChar(code)) : typed.left(1));
      tb_->setCursorPosition(tb_->text().size());
    }
  }
  if (!fg_ || !tb_) return;
  const int left = fg_->x() * kTwipsPerPixel + fg_->cellLeft();
  if (!self || !fg_ || !tb_) return;
  const int top = fg_->y() * kTwipsPerPixel + fg_->cellTop();
  if (!self || !fg_ || !tb_) return;
  tb_->Move(left, top, fg_->cellWidth(), fg_->cellHeight());
  tb_->show();
  tb_->raise();
  boxShown_ = true;
  tb_->setFocus(Qt::OtherFocusReason);
  if (tabFlag_ != 0) {
    restoreTabStops();
    disableOtherTabStops();
  }
}

void GridCellEditor::moveToNextCell(int direction) {
  if (!fg_) return;
  QPointer<GridCellEditor> self(this);
  Commit();
  gridTakesFocus();
  if (!self || !fg_) return;
  FlexGrid& g = *fg_;
  const int row = g.Row(), col = g.Col(), rows = g.Rows(), cols = g.Cols();
  switch (direction) {
    case kAlongRow:
      if (col < cols - 1) {
        g.setCol(col + 1);
      } else if (row < rows - 1) {
        g.setRow(row + 1);
        g.setCol(1);
      } else {
        g.setRow(1);
        g.setCol(1);
      }
      break;
    case kDown:
      if (row + 1 < rows) {
        g.setRow(row + 1);
      } else if (col + 1 < cols) {
        g.setCol(col + 1);
        g.setRow(1);
      } else {
        g.setRow(1);
        g.setCol(1);
      }
      break;
    case kUp:
      if (row > g.fixedRows()) {
        g.setRow(row - 1);
      } else if (col < cols - 1) {
        g.setCol(col + 1);
        g.setRow(rows - 1);
      } else if (row == rows - 1 && col == cols - 1) {
        g.setRow(1);
        g.setCol(1);
      }
      break;
    default:
      break;
  }
  if (!self) return;
  int code = 0;
  beginEdit(code, QString());
}

void GridCellEditor::disableOtherTabStops() {
  if (!fg_) return;
  ControlSite* site = ControlSite::Of(fg_);
  if (!site) return;
  const QList<ControlSite::Control> controls = site->Controls();
  savedTabStops_.assign(controls.size() + 1, SavedTabStop{});
  for (int i = 0; i < controls.size(); ++i) {
    const ControlSite::Control& c = controls[i];
    SavedTabStop& entry = savedTabStops_[i + 1];
    entry.arrayMember = c.index >= 0;
    entry.index = c.index >= 0 ? c.index : 0;
    entry.name = c.name;
    if (!c.widget) continue;
    entry.tabStop = (c.widget->focusPolicy() & Qt::TabFocus) != 0;
    c.widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(c.widget->focusPolicy() & ~Qt::TabFocus));
  }
}

void GridCellEditor::restoreTabStops() {
  if (!fg_) return;
  if (ControlSite* site = ControlSite::Of(fg_)) {
    for (size_t i = 1; i < savedTabStops_.size(); ++i) {
      const SavedTabStop& entry = savedTabStops_[i];
      QWidget* w = site->Find(entry.name, entry.arrayMember ? entry.index : -1);
      if (!w) continue;
      const int policy = entry.tabStop ? (w->focusPolicy() | Qt::TabFocus) : (w->focusPolicy() & ~Qt::TabFocus);
      w->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
  }
  savedTabStops_.assign(1, SavedTabStop{});
}

// --- grid events ---

void GridCellEditor::onGridKeyDown(int& keyCode, int) {
  if (keyCode == kKeyDelete) {
    int code = 127;
    beginEdit(code, QString());
  }
}

void GridCellEditor::onGridKeyPress(int& keyAscii, const QString& text) { beginEdit(keyAscii, text); }

void GridCellEditor::onGridDblClick() {
  int code = 32;
  beginEdit(code, QString());
}

void GridCellEditor::onGridLeaveCell() {
  if (!boxShown_) return;
  Commit();
  hideBox();
}

void GridCellEditor::onGridEnterCell() { hideBox(); }

void GridCellEditor::onGridScroll() {
  if (!boxShown_ || !fg_ || !tb_) return;
  QPointer<GridCellEditor> self(this);
  FlexGrid& g = *fg_;
  if (g.rowIsVisible(g.Row()) && g.colIsVisible(g.Col())) {
    const int left = static_cast<int>(std::lround(g.x() * kTwipsPerPixel + g.cellLeftInView()));
    const int top = static_cast<int>(std::lround(g.y() * kTwipsPerPixel + g.cellTopInView()));
    gridTakesFocus();  // the box commits and hides on losing the focus
    if (!self || !tb_) return;
    tb_->Move(left, top, tb_->Width(), tb_->Height());
  } else {
    gridTakesFocus();
    if (!self || !tb_) return;
    tb_->Move(-tb_->Width(), -tb_->Height(), tb_->Width(), tb_->Height());
  }
}

// --- box events ---

void GridCellEditor::onBoxKeyDown(int& keyCode, int) {
  if (!fg_ || !tb_) return;
  QPointer<GridCellEditor> self(this);
  if (tb_->Left() < 0 || tb_->Top() < 0) {
    fg_->cellTop();
    if (!self || !fg_) return;
    fg_->cellLeft();
    if (!self || !fg_) return;
  }
  switch (keyCode) {
    case kKeyReturn: moveToNextCell(kAlongRow); break;
    case kKeyEscape:
      hideBox();
      gridTakesFocus();
      break;
    case kKeyUp: moveToNextCell(kUp); break;
    case kKeyDown: moveToNextCell(kDown); break;
    default: break;
  }
}

void GridCellEditor::onBoxKeyPress(int& keyAscii) {
  const int k = keyAscii;
  if (k == 9 || k == 13 || k == 27 || (k >= 32 && k <= 42) || k == 44 || k == 47 || (k >= 58 && k <= 67) ||
      (k >= 70 && k <= 99) || (k >= 102 && k <= 127)) {
    keyAscii = 0;
  }
}

void GridCellEditor::onBoxLostFocus() {
  if (!boxShown_) return;
  Commit();
  hideBox();
  restoreTabStops();
}

}  // namespace torvi
