// StartupWindow, the start-up window: the title pictures, the choice of the language for the whole run
// (Japanese or English, read by every later window), QUIT, NEXT to the initial-setting window and
// VERSION INFO. It stays loaded, hidden, after NEXT; a close request of the window system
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

    // The language chosen: 100 Japanese, 273 English, 0 before the choice.
    int chosenLanguageBase() const;

    // The designed controls.
    QLabel* bannerImage() const { return bannerImage_; }
    QLabel* generalTitlePicture() const { return generalTitlePicture_; }  // before the choice
    QLabel* japaneseTitlePicture() const { return japaneseTitlePicture_; }
    QLabel* englishTitlePicture() const { return englishTitlePicture_; }
    QGroupBox* languageFrame() const { return languageFrame_; }
    QRadioButton* japaneseOption() const { return japaneseOption_; }
    QRadioButton* englishOption() const { return englishOption_; }
    QPushButton* versionInfoButton() const { return versionInfoButton_; }
    QPushButton* quitButton() const { return quitButton_; }
    QPushButton* nextButton() const { return nextButton_; }

private:
    void createControls();
    void connectSignals();
    void load();
    void chooseLanguage(bool japanese);
    void onNext();
    void onVersionInfo();

    StartupWindowContext context_;
    QLabel* bannerImage_;
    QLabel* generalTitlePicture_;
    QLabel* japaneseTitlePicture_;
    QLabel* englishTitlePicture_;
    QGroupBox* languageFrame_;
    QRadioButton* japaneseOption_;
    QRadioButton* englishOption_;
    QPushButton* versionInfoButton_;
    QPushButton* quitButton_;
    QPushButton* nextButton_;
};

}  // namespace torvi
