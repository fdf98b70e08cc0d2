// ResultViewer, the result viewer: the results file or the principal-values file of the last run, shown whole
// or (the results file only) in its five column bands. It reads the file again from disk on every
// choice and writes nothing. PREVIOUS asks "UPDATE INPUT DATA?" and returns to the analysis window;
// QUIT ends the program.
#pragma once

#include "frontend/shell/window_layer/window_base.h"

#include <filesystem>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace torvi {

class AnalysisWindow;

class ResultViewer : public DesignedWindow {
    Q_OBJECT
public:
    // The analysis window stays loaded while the viewer is shown: the viewer reads its file names and
    // its point count, and its PREVIOUS sets the analysis window's inputs.
    explicit ResultViewer(AnalysisWindow& analysisWindow, QWidget* parent = nullptr);

    // The controls that the program, its tests and tools work with; the frames are reached by their
    // object names.
    QRadioButton* resultsOption() const { return resultsOption_; }
    QRadioButton* principalOption() const { return principalOption_; }
    QRadioButton* viewAllOption() const { return viewAllOption_; }
    QRadioButton* viewSubdivisionsOption() const { return viewSubdivisionsOption_; }
    QPushButton* previousButton() const { return previousButton_; }
    QPushButton* quitButton() const { return quitButton_; }
    QPlainTextEdit* contentsBox() const { return contentsBox_; }

    // The shown text with CR LF line ends, as the viewer built it.
    QString shownText() const { return shown_; }

private:
    void createControls();
    void connectSignals();
    void load();
    void setCaptions();

    void onFileChosen();
    void onViewAll();
    void onViewSubdivisions();
    void onPrevious();

    // Folder and name of the chosen file, as the analysis window and the initial-setting window hold them.
    std::filesystem::path chosenFilePath(bool results) const;
    void showText(const QString& textWithCrLf);

    // The controls, in the order they are created.
    QGroupBox* fileFrame_;
    QRadioButton* resultsOption_;    // RESULTS
    QRadioButton* principalOption_;  // PRINC. VAL.
    QGroupBox* viewFrame_;
    QRadioButton* viewAllOption_;           // VIEW ALL
    QRadioButton* viewSubdivisionsOption_;  // VIEW IN SUB-DIVISIONS
    QPushButton* previousButton_;
    QPushButton* quitButton_;
    QPlainTextEdit* contentsBox_;  // the chosen file, whole or in bands

    AnalysisWindow& analysis_;
    QString shown_;
};

}  // namespace torvi
