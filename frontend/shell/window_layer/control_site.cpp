/*
 * Gives add-at-run-time code one view of a window's controls. siteOf returns the window itself
 * when it implements ControlSite. Otherwise it returns a fallback site that lists the window's
 * named child widgets. That site is created once per window as a named child and is found again by
 * that name later.
 */
#include "frontend/shell/window_layer/control_site.h"

#include <QObject>
#include <QWidget>

namespace torvi {

namespace {

// For windows without a registry: the named child widgets of the window, in creation order.
class ChildWidgetSite final : public QObject, public ControlSite {
public:
    explicit ChildWidgetSite(QWidget* window) : QObject(window), window_(window) {}

    QList<Control> controlList() const override {
        QList<Control> list;
        // findChildren searches recursively, so controls inside nested containers are listed too,
        // all with index -1.
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            // Object names beginning with "qt_" belong to Qt's internal widgets and are left out
            // of the list.
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
                list.append({w->objectName(), -1, w});
            }
        }
        return list;
    }

    bool addPlacedControl(const QString& name, QWidget* widget) override {
        // A name is taken when any descendant already carries it; the widget is then not renamed
        // and stays out of the list.
        if (window_->findChild<QWidget*>(name)) return false;
        widget->setObjectName(name);
        return true;
    }

    void removeControl(const QString& name) override {
        // Removal only clears the object name: the widget drops out of the list and lookups, but
        // it is not destroyed.
        if (QWidget* w = window_->findChild<QWidget*>(name)) w->setObjectName(QString());
    }

private:
    QWidget* window_;
};

}  // namespace

QWidget* ControlSite::findControl(const QString& name, int index) const {
    for (const Control& c : controlList()) {
        if (c.name == name && c.index == index) return c.widget;
    }
    return nullptr;
}

ControlSite* ControlSite::siteOf(QWidget* widget) {
    if (!widget) return nullptr;
    QWidget* window = widget->window();
    // A window that keeps its own registry answers for itself, and no fallback site is created for
    // it.
    if (auto* site = dynamic_cast<ControlSite*>(window)) return site;
    // One fallback site per window, owned by it.
    static const QString kName = QStringLiteral("torvi_control_site");
    // Looking only at direct children by this fixed name finds the fallback created by an earlier
    // call for the same window.
    if (auto* site = dynamic_cast<ChildWidgetSite*>(window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))) {
        return site;
    }
    auto* site = new ChildWidgetSite(window);
    site->setObjectName(kName);
    return site;
}

}  // namespace torvi
