// The base of every designed window: the caption, the language base and the registry of designed
// controls. A window creates its controls here, in its own order, with their twip geometry
// (15 twips per pixel), placed absolutely inside the window or inside a container (a frame): no
// layouts. scaleFormControls and the grid cell editor walk this registry, not Qt's children.
#pragma once

#include "frontend/shell/window_layer/control_site.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace torvi {

inline constexpr int kTwipsPerPixel = 15;

enum class ControlKind {
    Auto,  // taken from the widget's class when the control is added
    CommandButton,
    OptionButton,
    CheckBox,
    TextBox,
    Label,
    Frame,
    ComboBox,  // scaleFormControls leaves its height alone
    ListBox,
    ScrollBar,
    Image,
    PictureBox,
    Grid,
    Other,       // a widget of another kind; it has a position
    NoPosition,  // a control without a place on the window; scaleFormControls passes it over
};

// A rectangle in twips: left, top, width, height (relative to the control's container).
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

inline int twipsToPixels(double twips) { return qRound(twips / kTwipsPerPixel); }

// The geometry of a widget in twips, read from its pixel geometry (relative to its parent).
TwipRect twipGeometry(const QWidget& widget);
// Places a widget at a twip rectangle (rounded to whole pixels).
void setTwipGeometry(QWidget& widget, const TwipRect& r);

struct DesignedControl {
    QString name;
    ControlKind kind;
    QPointer<QWidget> widget;  // null for NoPosition controls or after the widget was destroyed
    int index = -1;            // index in its control array, -1 when it is not a member of one
};

// Kind of a widget from its class (QPushButton a command button, QRadioButton an option button, ...).
ControlKind kindOfWidget(const QWidget* widget);

// Every designed window shows the keyboard focus on the focused control however the focus got there,
// and Enter on a focused command button presses it (Enter elsewhere presses no button).
// Also the ControlSite of its window: code that adds controls at run time (the grid cell editor's
// edit box) adds them to this registry.
class DesignedWindow : public QWidget, public ControlSite {
    Q_OBJECT
public:
    explicit DesignedWindow(QWidget* parent = nullptr);

    // Creates a control of class W named name inside container (nullptr: the window), places it at
    // twips and registers it after the controls added before it. A combo box with height 0 keeps
    // the height Qt gives it.
    template <class W>
    W* addControl(const QString& name, const TwipRect& twips, QWidget* container = nullptr,
                  ControlKind kind = ControlKind::Auto) {
        auto* w = new W(container ? container : this);
        registerControl(name, w, twips, kind);
        return w;
    }
    // The same for member index of the control array name.
    template <class W>
    W* addArrayControl(const QString& name, int index, const TwipRect& twips, QWidget* container = nullptr,
                       ControlKind kind = ControlKind::Auto) {
        auto* w = new W(container ? container : this);
        registerControl(name, w, twips, kind, index);
        return w;
    }
    // Registers a widget made elsewhere (its parent must be the window or one of its containers) and
    // places it at twips.
    void registerControl(const QString& name, QWidget* widget, const TwipRect& twips,
                         ControlKind kind = ControlKind::Auto, int index = -1);
    // Registers a control without a place on the window.
    void registerControlWithoutPosition(const QString& name);
    // Removes a control from the registry and destroys its widget; false when no such name.
    bool deleteControl(const QString& name, int index = -1);

    int controlCount() const { return static_cast<int>(controls_.size()); }
    const DesignedControl& controlAt(int index) const { return controls_.at(static_cast<size_t>(index)); }
    // True when a control (or a member of a control array) has that name.
    bool hasControl(const QString& name) const;
    // Position of a control in the registry, -1 when there is none (names compare without case).
    int indexOf(const QString& name, int index = -1) const;
    // The widget of a control; nullptr when there is no such control.
    QWidget* control(const QString& name, int index = -1) const;
    template <class W>
    W* control(const QString& name, int index = -1) const {
        return qobject_cast<W*>(control(name, index));
    }
    // The first of name, name + "1", name + "11", ... that no control has (controls added at run time).
    QString firstFreeName(const QString& name) const;

    // The window's own rectangle in twips: position on the screen, and the client size.
    TwipRect windowTwips() const;
    void setWindowTwips(const TwipRect& r);
    // Fixes the client size in twips (for example 12150 x 9600 twips for 810 x 640 pixels).
    void setDesignClientSize(double widthTwips, double heightTwips);

    // Caption of every window: programTitle(2).
    void applyWindowCaption();

    // Language base from the start-up window's option states, kept by the window.
    void computeLanguageBase(bool japanese, bool english);
    int languageBase() const { return languageBase_; }
    // Text k of the table in the window's language.
    QString text(int k) const;

    // ControlSite: the registry as run-time code sees it. addPlacedControl registers a widget already
    // placed (false when the name is taken); removeControl takes it out of the registry without
    // destroying it.
    QList<Control> controlList() const override;
    bool addPlacedControl(const QString& name, QWidget* widget) override;
    void removeControl(const QString& name) override;

protected:
    bool event(QEvent* e) override;

private:
    std::vector<DesignedControl> controls_;
    int languageBase_ = 0;
};

}  // namespace torvi
