// InitialSettingWindow, the initial-setting window: working folder (SEARCH, shown in its label), unit
// system (three options), objective (analysis only, graphics), HELP, QUIT and NEXT, with the enabling
// chain folder -> units -> objective -> NEXT. It reads the settings file when it loads and writes it at
// every NEXT. It stays loaded, hidden, while the later windows run: they read the unit system and the
// working folder it shows.
#pragma once

#include <array>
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

    // The unit system of the options (1-3, 0 when none is on) and the objective (1-2, or 0).
    int unitSystem() const;
    int objective() const;
    // The working folder as the window shows it (empty before one is chosen).
    QString workingFolder() const;

    // The designed controls.
    QLabel* titleLabel() const { return titleLabel_; }
    QGroupBox* folderFrame() const { return folderFrame_; }
    QPushButton* searchButton() const { return searchButton_; }
    QLabel* workingFolderLabel() const { return workingFolderLabel_; }
    QGroupBox* unitFrame() const { return unitFrame_; }
    // The option of unit system 1-3: kgf in and out, kgf in and MPa out, kN and MPa in and MPa out.
    QRadioButton* unitOption(int unitSystem) const { return unitOptions_.at(static_cast<size_t>(unitSystem - 1)); }
    QGroupBox* objectiveFrame() const { return objectiveFrame_; }
    QRadioButton* analysisOption() const { return analysisOption_; }
    QRadioButton* graphicsOption() const { return graphicsOption_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* quitButton() const { return quitButton_; }
    QPushButton* nextButton() const { return nextButton_; }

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
    QLabel* titleLabel_;
    QGroupBox* folderFrame_;
    QPushButton* searchButton_;
    QLabel* workingFolderLabel_;
    QGroupBox* unitFrame_;
    std::array<QRadioButton*, 3> unitOptions_;  // unit systems 1-3
    QGroupBox* objectiveFrame_;
    QRadioButton* analysisOption_;
    QRadioButton* graphicsOption_;
    QPushButton* helpButton_;
    QPushButton* quitButton_;
    QPushButton* nextButton_;
};

}  // namespace torvi
