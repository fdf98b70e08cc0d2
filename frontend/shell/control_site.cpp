#include "frontend/shell/control_site.h"

#include <QObject>
#include <QWidget>

#include "frontend/shell/window_base.h"

namespace torvi {

namespace {

// For windows without a registry: the named child widgets of the window, in creation order.
class ChildWidgetSite final : public QObject, public ControlSite {
 public:
  explicit ChildWidgetSite(QWidget* window) : QObject(window), window_(window) {}

  QList<Control> Controls() const override {
    QList<Control> list;
    for (QWidget* w : window_->findChildren<QWidget*>()) {
      if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
        list.append({w->objectName(), -1, w});
      }
    }
    return list;
  }

  bool AddControl(const QString& name, QWidget* widget) override {
    if (window_->findChild<QWidget*>(name)) return false;
    widget->setObjectName(name);
    return true;
  }

  void RemoveControl(const QString& name) override {
    if (QWidget* w = window_->findChild<QWidget*>(name)) w->setObjectName(QString());
  }

 private:
  QWidget* window_;
};

// For the designed windows: their registry of designed controls, in the order of the design.
class DesignedWindowSite final : public QObject, public ControlSite {
 public:
  explicit DesignedWindowSite(DesignedWindow* window) : QObject(window), window_(window) {}

  QList<Control> Controls() const override {
    QList<Control> list;
    for (int i = 0; i < window_->controlCount(); ++i) {
      const DesignedControl& c = window_->controlAt(i);
      list.append({c.name, -1, c.widget.data()});
    }
    return list;
  }

  bool AddControl(const QString& name, QWidget* widget) override {
    if (window_->hasControl(name)) return false;
    window_->registerControl(name, widget, TwipGeometry(*widget), ControlKind::TextBox);
    return true;
  }

  // The widget is not destroyed here: its owner releases it once its events have finished.
  void RemoveControl(const QString& name) override { window_->releaseControl(name); }

 private:
  DesignedWindow* window_;
};

template <class Site, class Window>
ControlSite* SiteOf(Window* window) {
  static const QString kName = QStringLiteral("torvi_control_site");
  if (auto* site = dynamic_cast<Site*>(window->template findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))) {
    return site;
  }
  auto* site = new Site(window);
  site->setObjectName(kName);
  return site;
}

}  // namespace

QWidget* ControlSite::Find(const QString& name, int index) const {
  for (const Control& c : Controls()) {
    if (c.name == name && c.index == index) return c.widget;
  }
  return nullptr;
}

ControlSite* ControlSite::Of(QWidget* widget) {
  if (!widget) return nullptr;
  QWidget* window = widget->window();
  if (auto* site = dynamic_cast<ControlSite*>(window)) return site;
  if (auto* designed = qobject_cast<DesignedWindow*>(window)) return SiteOf<DesignedWindowSite>(designed);
  return SiteOf<ChildWidgetSite>(window);  // one site per window, owned by it
}

}  // namespace torvi
