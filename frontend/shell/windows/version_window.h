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

// Product identification, web and mail texts of the window (Label1-Label3, Label8, Label9).
inline constexpr const char* kProductLine1 = "TORVI - Layered Elastic Pavement Analysis";
inline constexpr const char* kProductLine2 = "Multi-layered linear elastic analysis of road and runway pavements";
inline constexpr const char* kProductLine3 = "Distributed with its source code by the TORVI project";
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

    QLabel* Image1;
    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QPlainTextEdit* Text1;
    QPushButton* Command1;

    // The text of Text1 exactly as it was put there (lines ended by CR LF).
    const QString& historyText() const { return history_; }

private:
    void createControls();
    void connectSignals();
    void load();

    VersionWindowContext context_;
    QString history_;
};

}  // namespace torvi
