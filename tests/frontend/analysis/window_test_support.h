// Widget tests of the analysis window and the result viewer: the data windows' fixture over the
// analysis window, and the example problem typed into its grids.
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
#include <optional>
#include <string>

#include "frontend/analysis/analysis_window.h"
#include "frontend/analysis/result_viewer.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "tests/frontend/analysis/analysis_test_support.h"
#include "tests/frontend/shell/data_window_test_support.h"
#include "tests/frontend/shell/shell_test_app.h"

namespace torvi::analysis::test_support {

using torvi::test::enablingOf;
using torvi::test::Q;
using torvi::test::testApplication;  // the one offscreen QApplication of a widget test program

// The analysis window on a scratch working folder. Its enabling (enablingOf) reads in the order Options,
// OPEN FILE, PREVIOUS, CLEAR FORM, DATA OK!, SAVE DATA, ANALYZE, HELP+QUIT, names, scroll bars, grids.
class AnalysisWindowTest : public torvi::test::DataWindowTest<AnalysisWindow, AnalysisWindowContext> {
protected:
    AnalysisWindow& open(int languageBase = kEnglishBase, int unitSystem = data_entry::kUnitsKnMpa) {
        AnalysisWindowContext context = windowContext(languageBase);
        viewer_.emplace([this] { return new ResultViewer(w()); });
        context.resultViewer = &*viewer_;
        return showWindow(std::move(context), unitSystem);
    }

    void TearDown() override {
        viewer_.reset();  // the viewer reads the window: it goes first
        DataWindowTest::TearDown();
    }

    // NEW DATA, the counts set by the scroll bars and the example problem typed into the grids.
    void enterExample() {
        w().newDataOption()->click();
        for (int i = 0; i < 2; ++i) w().layerCountScroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        w().loadCountScroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        w().pointCountScroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const char* layers[2][4] = {{"3000", "0.35", "10", "0"}, {"100", "0.4", nullptr, nullptr}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                if (layers[r][c]) typeCell(*w().layerGrid(), r + 1, c + 1, QString::fromLatin1(layers[r][c]));
        const char* load[6] = {"49", "15", "0", "0", "0", "0"};
        for (int c = 0; c < 6; ++c) typeCell(*w().loadGrid(), 1, c + 1, QString::fromLatin1(load[c]));
        const char* point[4] = {"1", "0", "0", "5"};
        for (int c = 0; c < 4; ++c) typeCell(*w().pointGrid(), 1, c + 1, QString::fromLatin1(point[c]));
    }

private:
    std::optional<LoadedWindow<ResultViewer>> viewer_;  // as the program holds it beside the window
};

}  // namespace torvi::analysis::test_support
