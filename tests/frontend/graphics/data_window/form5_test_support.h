// Widget tests of the graphics data window: a scratch working folder, scripted message boxes and
// dialogs, the window made at the design scale with an injected context, typing through the grid
// editor, and the enabling of the workflow as a short text.
#pragma once

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>
#include <string>

#include "tests/frontend/analysis/analysis_test_support.h"
#include "tests/frontend/graphics/linked_program_folder.h"
#include "frontend/graphics/data_window/form5_graphics_data.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "tests/frontend/shell/widget_test_support.h"

namespace torvi::graphics::test_support {

using analysis::test_support::ScratchFolder;

inline QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The workflow groups' enabling as "1"/"0" in the order NEW DATA + IMPORT FROM FILE, OPEN FILE,
// PREVIOUS, CLEAR FORM, DATA OK!, SAVE DATA, TO GRAPHICS, HELP + QUIT, file name, scroll bars, grids.
inline std::string Enabling(const Form5& w) {
    std::string s;
    for (bool on : w.workflowState().enabled) s += on ? '1' : '0';
    return s;
}

class GraphicsDataWindowTest : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        torvi::test::App();
        SetProgramFolder(programs_.path());
    }
    void TearDown() override {
        window_.reset();
        QApplication::processEvents();
        QDir::setCurrent(QDir::tempPath());
        SetProgramFolder(QString());
        ScratchFolder::TearDown();
    }

    Form5& open(int languageBase = 273, int unitSystem = 3) {
        GraphicsDataWindowContext context;
        context.languageBase = [languageBase] { return languageBase; };
        context.unitSystem = [this] { return unit_; };
        context.workingFolder = [this] { return Q(folder()); };
        context.previous = [this] { previousPressed_ = true; };
        context.graphicsWindow = [this] { return graphicsWindow_; };
        context.scaleWindow = [](DesignedWindow& w) { ScaleWindowToScreenSize(w, QSize(810, 640), 15); };
        unit_ = unitSystem;
        window_ = std::make_unique<Form5>(context);
        torvi::test::Activate(*window_);
        return *window_;
    }
    Form5& w() { return *window_; }

    // Types text into a cell through the in-cell editor, ending with Enter.
    void typeCell(FlexGrid& grid, int row, int col, const QString& text) {
        grid.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        grid.SetRow(row);
        grid.SetCol(col);
        for (QChar c : text) torvi::test::TypeChar(c);
        torvi::test::PressKey(Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
    }

    // Counts set by arrow clicks on the scroll bars.
    void setCounts(int layers, int loads) {
        while (w().VScroll1->value() < layers) w().VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        while (w().VScroll1->value() > layers) w().VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        while (w().VScroll2->value() < loads) w().VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        while (w().VScroll2->value() > loads) w().VScroll2->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }

    // NEW DATA and the example problem (two layers over a subgrade, one load) typed into the grids.
    void enterExample() {
        w().Option1->click();
        setCounts(3, 1);
        const char* layers[3][4] = {{"3000", "0.35", "15", "0"}, {"500", "0.4", "20", "0.5"}, {"100", "0.45", nullptr, nullptr}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                if (layers[r][c]) typeCell(*w().MSFlexGrid1, r + 1, c + 1, QString::fromLatin1(layers[r][c]));
        const char* load[6] = {"49", "15", "0", "0", "0", "0"};
        for (int c = 0; c < 6; ++c) typeCell(*w().MSFlexGrid2, 1, c + 1, QString::fromLatin1(load[c]));
    }

    LinkedProgramFolder programs_;
    ScopedScriptedMessageBoxes boxes_;
    ScopedScriptedDialogs dialogs_;
    std::unique_ptr<Form5> window_;
    int unit_ = 3;
    bool previousPressed_ = false;
    QWidget* graphicsWindow_ = nullptr;
};

}  // namespace torvi::graphics::test_support
