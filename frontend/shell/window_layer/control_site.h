#pragma once
// ControlSite: the designed controls of a window as code that adds controls at run time sees them:
// the controls in the window's order, looked up by name (and index, for a member of a control array),
// a control added under a new name, a control removed.
//
// A window class that keeps its own registry of designed controls implements this interface; for any
// other window, ControlSite::siteOf falls back to the window's named child widgets.
#include <QList>
#include <QString>

class QWidget;

namespace torvi {

class ControlSite {
public:
    struct Control {
        QString name;
        int index = -1;  // index in its control array, -1 when it is not a member of one
        QWidget* widget = nullptr;
    };

    virtual ~ControlSite() = default;
    virtual QList<Control> controlList() const = 0;
    // Adds widget (already a child of its container) under name; false when the name is taken.
    virtual bool addPlacedControl(const QString& name, QWidget* widget) = 0;
    virtual void removeControl(const QString& name) = 0;

    QWidget* findControl(const QString& name, int index = -1) const;

    // The site of the window that holds widget (never null while widget lives in a window).
    static ControlSite* siteOf(QWidget* widget);
};

}  // namespace torvi
