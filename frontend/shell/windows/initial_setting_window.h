// InitialSettingWindow, the initial-setting window: working folder (SEARCH, shown in Label2), unit system
// (Option1-Option3), objective (Option4 analysis only, Option5 graphics), HELP, QUIT and NEXT, with
// the enabling chain folder -> units -> objective -> NEXT. It reads the settings file when it loads
// and writes it at every NEXT. It stays loaded, hidden, while the later windows run: they read the
// unit system from Option1-Option3 and the working folder from Label2.
#pragma once

#include <functional>

#include "frontend/shell/files/settings_file.h"
#include "frontend/shell/window_layer/window_base.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace torvi {

// What the initial-setting window reads of the start-up window and asks of the program around it.
struct SettingWindowContext {
    // Language base of the start-up window's choice: 100 Japanese, 273 English, 0 none.
    std::function<int()> languageBase;
    // NEXT: the window of the objective, loaded on first use; nullptr when the program has none.
    std::function<QWidget*(NextWindow)> windowAfterSetting;
};

class InitialSettingWindow : public DesignedWindow {
    Q_OBJECT
public:
    explicit InitialSettingWindow(SettingWindowContext context, QWidget* parent = nullptr);

    QLabel* Label1;
    QGroupBox* Frame1;
    QPushButton* Command1;
    QLabel* Label2;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QGroupBox* Frame3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;

    // The unit system of the options (1-3, 0 when none is on) and the objective (1-2, or 0).
    int unitSystem() const;
    int objective() const;

private:
    void createControls();
    void connectSignals();
    void load();
    void setCaptions();

    void onSearch();
    void onUnitChosen();
    void onObjectiveChosen();
    void onNext();
    void onHelp();

    SettingWindowContext context_;
};

}  // namespace torvi
