// Widget tests of the analysis window and the result viewer: one offscreen QApplication, a scratch
// working folder, scripted message boxes and dialogs, the windows made at the design scale, typing
// through the grid editor, and the enabling of the workflow as a short text.
#pragma once

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>
#include <string>

#include "analysis_test_support.h"
#include "frontend/analysis/form3_analysis.h"
#include "frontend/analysis/form4_result_viewer.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "tests/frontend/shell/shell_test_app.h"

namespace torvi::analysis::test_support {

using torvi::test::App;  // the one offscreen QApplication of a widget test program

inline QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The workflow groups' enabling as "1"/"0" in the order Options, OPEN FILE, PREVIOUS, CLEAR FORM,
// DATA OK!, SAVE DATA, ANALYZE, HELP+QUIT, names, scroll bars, grids.
inline std::string Enabling(const Form3& w) {
    std::string s;
    const WorkflowState state = w.workflowState();
    for (bool on : state.enabled) s += on ? '1' : '0';
    return s;
}

// A scratch working folder with the analysis window on it; message boxes and dialogs are scripted.
class AnalysisWindowTest : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        App();
        SetProgramFolder(QStringLiteral(TORVI_PROGRAM_DIR));
    }
    void TearDown() override {
        window_.reset();
        QApplication::processEvents();
        QDir::setCurrent(QDir::tempPath());
        SetProgramFolder(QString());
        ScratchFolder::TearDown();
    }

    Form3& open(int languageBase = 273, int unitSystem = 3) {
        AnalysisWindowContext context;
        context.languageBase = [languageBase] { return languageBase; };
        context.unitSystem = [this] { return unit_; };
        context.workingFolder = [this] { return Q(folder()); };
        context.previous = [this] { previousPressed_ = true; };
        context.scaleWindow = [](DesignedWindow& w) { ScaleWindowToScreenSize(w, QSize(810, 640), 15); };
        unit_ = unitSystem;
        window_ = std::make_unique<Form3>(context);
        current_ = window_.get();
        window_->show();
        window_->activateWindow();
        QApplication::processEvents();
        return *window_;
    }
    Form3& w() { return *current_; }

    // Types text into a cell through the in-cell editor, ending with Enter.
    void typeCell(FlexGrid& grid, int row, int col, const QString& text) {
        grid.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        grid.SetRow(row);
        grid.SetCol(col);
        for (QChar c : text) pressKey(KeyOf(c), QString(c));
        pressKey(Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
    }

    // NEW DATA, the counts set by the scroll bars and the example problem typed into the grids.
    void enterExample() {
        w().Option1->click();
        for (int i = 0; i < 2; ++i) w().VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        w().VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        w().VScroll3->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const char* layers[2][4] = {{"3000", "0.35", "10", "0"}, {"100", "0.4", nullptr, nullptr}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                if (layers[r][c]) typeCell(*w().MSFlexGrid1, r + 1, c + 1, QString::fromLatin1(layers[r][c]));
        const char* load[6] = {"49", "15", "0", "0", "0", "0"};
        for (int c = 0; c < 6; ++c) typeCell(*w().MSFlexGrid2, 1, c + 1, QString::fromLatin1(load[c]));
        const char* point[4] = {"1", "0", "0", "5"};
        for (int c = 0; c < 4; ++c) typeCell(*w().MSFlexGrid3, 1, c + 1, QString::fromLatin1(point[c]));
    }

    static Qt::Key KeyOf(QChar c) {
        const char16_t u = c.toUpper().unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return static_cast<Qt::Key>(u);
        if (u == '.') return Qt::Key_Period;
        if (u == '-') return Qt::Key_Minus;
        if (u == '+') return Qt::Key_Plus;
        return Qt::Key_unknown;
    }
    static void pressKey(Qt::Key key, const QString& text) {
        QWidget* to = QApplication::focusWidget();
        if (!to) return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    }

    ScopedScriptedMessageBoxes boxes_;
    ScopedScriptedDialogs dialogs_;
    std::unique_ptr<Form3> window_;
    Form3* current_ = nullptr;  // the window the helpers type into
    int unit_ = 3;
    bool previousPressed_ = false;
};

}  // namespace torvi::analysis::test_support
