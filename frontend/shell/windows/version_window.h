// VersionWindow, the version-information window: the program's identification, its version and the update
// history in the chosen language. Shown beside the start-up window without blocking it; OK or its
// Close item unloads it.
#pragma once

#include <functional>

#include "frontend/shell/window_layer/window_base.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace torvi {

// Product identification, web and mail texts of the window.
inline constexpr const char* kProductName = "TORVI - Layered Elastic Pavement Analysis";
inline constexpr const char* kProductDescription = "Multi-layered linear elastic analysis of road and runway pavements";
inline constexpr const char* kProductDistribution = "Distributed with its source code by the TORVI project";
inline constexpr const char* kProductHomePage = "https://torvi.example.org/";
inline constexpr const char* kProductEmail = "torvi@example.org";

// What the version-information window reads of the start-up window and asks of the program around it.
struct VersionWindowContext {
    // Language base of the start-up window's choice: 100 Japanese, 273 English, 0 none.
    std::function<int()> languageBase;
    // OK: unload the window.
    std::function<void()> close;
};

class VersionWindow : public DesignedWindow {
    Q_OBJECT
public:
    explicit VersionWindow(VersionWindowContext context, QWidget* parent = nullptr);

    // The designed controls.
    QLabel* iconImage() const { return iconImage_; }
    QGroupBox* productFrame() const { return productFrame_; }
    QLabel* productNameLabel() const { return productNameLabel_; }
    QLabel* productDescriptionLabel() const { return productDescriptionLabel_; }
    QLabel* productDistributionLabel() const { return productDistributionLabel_; }
    QLabel* versionCaptionLabel() const { return versionCaptionLabel_; }
    QLabel* homePageCaptionLabel() const { return homePageCaptionLabel_; }
    QLabel* emailCaptionLabel() const { return emailCaptionLabel_; }
    QLabel* versionLabel() const { return versionLabel_; }
    QLabel* homePageLabel() const { return homePageLabel_; }
    QLabel* emailLabel() const { return emailLabel_; }
    QLabel* historyHeadingLabel() const { return historyHeadingLabel_; }
    QPlainTextEdit* historyBox() const { return historyBox_; }
    QPushButton* okButton() const { return okButton_; }

    // The text of the history box exactly as it was put there (lines ended by CR LF).
    const QString& historyText() const { return history_; }

private:
    void createControls();
    void connectSignals();
    void load();

    VersionWindowContext context_;
    QString history_;
    QLabel* iconImage_;
    QGroupBox* productFrame_;
    QLabel* productNameLabel_;
    QLabel* productDescriptionLabel_;
    QLabel* productDistributionLabel_;
    QLabel* versionCaptionLabel_;
    QLabel* homePageCaptionLabel_;
    QLabel* emailCaptionLabel_;
    QLabel* versionLabel_;
    QLabel* homePageLabel_;
    QLabel* emailLabel_;
    QLabel* historyHeadingLabel_;
    QPlainTextEdit* historyBox_;
    QPushButton* okButton_;
};

}  // namespace torvi
