// StartupWindow, the start-up window: the title pictures, the choice of the language for the whole run
// (Option1 Japanese, Option2 English, read by every later window), QUIT, NEXT to the initial-setting
// window and VERSION INFO. It stays loaded, hidden, after NEXT; a close request of the window system
// is refused.
#pragma once

#include <functional>

#include "frontend/shell/window_layer/window_base.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace torvi {

// What the start-up window asks of the program around it.
struct StartupWindowContext {
    // NEXT: the initial-setting window, loaded on first use.
    std::function<QWidget*()> initialSetting;
    // VERSION INFO: the version-information window, loaded on first use.
    std::function<QWidget*()> versionInfo;
};

class StartupWindow : public DesignedWindow {
    Q_OBJECT
public:
    explicit StartupWindow(StartupWindowContext context, QWidget* parent = nullptr);

    // The designed controls.
    QLabel* Image1;
    QLabel* Picture1;
    QLabel* Picture3;
    QLabel* Picture2;
    QGroupBox* Frame3;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void createControls();
    void connectSignals();
    void load();
    void chooseLanguage(bool japanese);
    void onNext();
    void onVersionInfo();

    StartupWindowContext context_;
};

}  // namespace torvi
