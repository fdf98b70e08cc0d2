#include "frontend/shell/window_layer/window_base.h"

#include "frontend/shell/window_layer/design_frame_style.h"

#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/texts/program_title.h"
#include "frontend/shell/texts/ui_text_table.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>

namespace torvi {

TwipRect twipGeometry(const QWidget& widget) {
    const QRect g = widget.isWindow() ? QRect(widget.pos(), widget.size()) : widget.geometry();
    return {double(g.x()) * kTwipsPerPixel, double(g.y()) * kTwipsPerPixel, double(g.width()) * kTwipsPerPixel,
            double(g.height()) * kTwipsPerPixel};
}

void setTwipGeometry(QWidget& widget, const TwipRect& r) {
    widget.setGeometry(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

ControlKind kindOfWidget(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w)) return ControlKind::ComboBox;
    if (qobject_cast<const QRadioButton*>(w)) return ControlKind::OptionButton;
    if (qobject_cast<const QCheckBox*>(w)) return ControlKind::CheckBox;
    if (qobject_cast<const QPushButton*>(w)) return ControlKind::CommandButton;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w))
        return ControlKind::TextBox;
    if (qobject_cast<const QGroupBox*>(w)) return ControlKind::Frame;
    if (qobject_cast<const QLabel*>(w)) return ControlKind::Label;
    if (qobject_cast<const QScrollBar*>(w)) return ControlKind::ScrollBar;
    if (qobject_cast<const QTableView*>(w)) return ControlKind::Grid;
    if (qobject_cast<const QListWidget*>(w)) return ControlKind::ListBox;
    return ControlKind::Other;
}

// The windows move the focus by code a great deal (to QUIT after a refused file, to the next step's
// button after a count is entered...), so the focus is drawn on the focused control whatever moved it
// there, not only after Tab: the window counts every focus change as one from the keyboard.
DesignedWindow::DesignedWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_KeyboardFocusChange);
}

// Enter and Space on a focused command button press it. Outside a dialog an auto-default button is
// the default only while it has the focus, so Enter in a text box or a grid never presses a button.
static void pressableByEnter(QWidget* widget) {
    if (auto* button = qobject_cast<QPushButton*>(widget)) button->setAutoDefault(true);
}

// A frame shows its own background inside its line (design_frame_style.h).
static void styleFrame(QWidget* widget) {
    if (qobject_cast<QGroupBox*>(widget)) widget->setStyle(designFrameStyle());
}

bool DesignedWindow::event(QEvent* e) {
    // Qt sets the attribute on Tab only; nothing must take it off again.
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) setAttribute(Qt::WA_KeyboardFocusChange);
    return QWidget::event(e);
}

void DesignedWindow::registerControl(const QString& name, QWidget* widget, const TwipRect& twips, ControlKind kind,
                                     int index) {
    if (kind == ControlKind::Auto) kind = kindOfWidget(widget);
    widget->setObjectName(name);
    TwipRect r = twips;
    if (kind == ControlKind::ComboBox && r.height <= 0) r.height = double(widget->sizeHint().height()) * kTwipsPerPixel;
    setTwipGeometry(*widget, r);
    pressableByEnter(widget);
    styleFrame(widget);
    controls_.push_back({name, kind, widget, index});
}

void DesignedWindow::registerControlWithoutPosition(const QString& name) {
    controls_.push_back({name, ControlKind::NoPosition, nullptr, -1});
}

bool DesignedWindow::deleteControl(const QString& name, int index) {
    const int i = indexOf(name, index);
    if (i < 0) return false;
    QPointer<QWidget> w = controls_[static_cast<size_t>(i)].widget;
    controls_.erase(controls_.begin() + i);
    delete w.data();
    return true;
}

int DesignedWindow::indexOf(const QString& name, int index) const {
    for (size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].index == index && controls_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool DesignedWindow::hasControl(const QString& name) const {
    for (const DesignedControl& c : controls_)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QWidget* DesignedWindow::control(const QString& name, int index) const {
    const int i = indexOf(name, index);
    return i < 0 ? nullptr : controls_[static_cast<size_t>(i)].widget.data();
}

QString DesignedWindow::firstFreeName(const QString& name) const {
    QString candidate = name;
    while (hasControl(candidate)) candidate += QLatin1Char('1');
    return candidate;
}

QList<ControlSite::Control> DesignedWindow::controlList() const {
    QList<Control> list;
    for (const DesignedControl& c : controls_)
        if (c.widget) list.append({c.name, c.index, c.widget.data()});
    return list;
}

bool DesignedWindow::addPlacedControl(const QString& name, QWidget* widget) {
    if (!widget || hasControl(name)) return false;
    widget->setObjectName(name);
    pressableByEnter(widget);
    styleFrame(widget);
    controls_.push_back({name, kindOfWidget(widget), widget, -1});
    return true;
}

void DesignedWindow::removeControl(const QString& name) {
    const int i = indexOf(name);
    if (i >= 0) controls_.erase(controls_.begin() + i);
}

TwipRect DesignedWindow::windowTwips() const { return twipGeometry(*this); }

void DesignedWindow::setWindowTwips(const TwipRect& r) {
    move(twipsToPixels(r.left), twipsToPixels(r.top));
    setFixedSize(twipsToPixels(r.width), twipsToPixels(r.height));
}

void DesignedWindow::setDesignClientSize(double widthTwips, double heightTwips) {
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void DesignedWindow::applyWindowCaption() { setWindowTitle(programTitle(2)); }

void DesignedWindow::computeLanguageBase(bool japanese, bool english) {
    languageBase_ = languageBaseOf(japanese, english);
}

QString DesignedWindow::text(int k) const { return uiText(languageBase_, k); }

}  // namespace torvi
