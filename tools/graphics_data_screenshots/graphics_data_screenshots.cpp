// Renders the graphics data window holding the example problem (two layers over a subgrade, two loads)
// to a PNG file, in the language chosen; message boxes answer themselves.
//
//   QT_QPA_PLATFORM=offscreen build/tools/torvi_graphics_data_screenshots docs [ja]
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>

#include "frontend/graphics/data_window/graphics_data_window.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/window_layer/close_command.h"
#include "tools/screenshot_setup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvi::configureApplication(app);
    // NEW DATA makes the working folder the current directory: the output folder is taken before it.
    const auto [out, japanese] = torvi::screenshots::readPictureArguments(argc, argv);
    torvi::ScopedScriptedMessageBoxes boxes;

    QTemporaryDir work;
    torvi::GraphicsDataWindowContext context;
    torvi::screenshots::fillWindowContext(context, japanese, 3, work);
    torvi::GraphicsDataWindow graphicsDataWindow(context);
    graphicsDataWindow.show();

    graphicsDataWindow.newDataOption()->click();
    graphicsDataWindow.layerCountScroll()->setValue(3);
    graphicsDataWindow.loadCountScroll()->setValue(2);
    const char* layers[3][4] = {{"3000", "0.35", "15", "0"}, {"500", "0.4", "20", "0.5"}, {"100", "0.45", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            graphicsDataWindow.layerGrid()->setTextMatrix(r + 1, c + 1, QString::fromLatin1(layers[r][c]));
    const char* loads[2][6] = {{"49", "15", "0", "0", "0", "0"}, {"49", "15", "30", "0", "10", "90"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            graphicsDataWindow.loadGrid()->setTextMatrix(r + 1, c + 1, QString::fromLatin1(loads[r][c]));
    graphicsDataWindow.inputFileBox()->setText(QStringLiteral("pave"));
    app.processEvents();
    const QString file = out + (japanese ? "/graphics_data_window_ja.png" : "/graphics_data_window.png");
    return torvi::screenshots::writePicture(graphicsDataWindow.grab().toImage(), file) ? 0 : 1;
}
