// Widget tests of the graphics data window: the data windows' fixture over it, the counts set with the
// scroll bars and the example problem typed into its grids.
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

#include "frontend/data_entry/unit_system.h"
#include "frontend/graphics/data_window/graphics_data_window.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "tests/frontend/shell/data_window_test_support.h"
#include "tests/frontend/shell/scratch_folder.h"
#include "tests/frontend/shell/widget_test_support.h"

namespace torvi::graphics::test_support {

using torvi::test::enablingOf;
using torvi::test::Q;
using torvi::test::ScratchFolder;

// The graphics data window on a scratch working folder; TO GRAPHICS shows graphicsWindow_. Its enabling
// (enablingOf) reads in the order NEW DATA + IMPORT FROM FILE, OPEN FILE, PREVIOUS, CLEAR FORM, DATA OK!,
// SAVE DATA, TO GRAPHICS, HELP + QUIT, file name, scroll bars, grids.
class GraphicsDataWindowTest : public torvi::test::DataWindowTest<GraphicsDataWindow, GraphicsDataWindowContext> {
protected:
    GraphicsDataWindow& open(int languageBase = kEnglishBase, int unitSystem = data_entry::kUnitsKnMpa) {
        GraphicsDataWindowContext context = windowContext(languageBase);
        context.graphicsWindow = [this] { return graphicsWindow_; };
        return showWindow(std::move(context), unitSystem);
    }

    // Counts set by arrow clicks on the scroll bars.
    void setCounts(int layers, int loads) {
        for (const auto& [bar, count] : {std::pair{w().layerCountScroll(), layers}, {w().loadCountScroll(), loads}}) {
            while (bar->value() < count) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            while (bar->value() > count) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        }
    }

    // NEW DATA and the example problem (two layers over a subgrade, one load) typed into the grids.
    void enterExample() {
        w().newDataOption()->click();
        setCounts(3, 1);
        const char* layers[3][4] = {
            {"3000", "0.35", "15", "0"}, {"500", "0.4", "20", "0.5"}, {"100", "0.45", nullptr, nullptr}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                if (layers[r][c]) typeCell(*w().layerGrid(), r + 1, c + 1, QString::fromLatin1(layers[r][c]));
        const char* load[6] = {"49", "15", "0", "0", "0", "0"};
        for (int c = 0; c < 6; ++c) typeCell(*w().loadGrid(), 1, c + 1, QString::fromLatin1(load[c]));
    }

    QWidget* graphicsWindow_ = nullptr;
};

}  // namespace torvi::graphics::test_support
