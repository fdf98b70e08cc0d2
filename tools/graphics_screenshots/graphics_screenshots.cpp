// Renders the graphics window after two runs of the grid solver of build/bin on a three-layer pavement
// under a dual wheel, in the language chosen: EPSx in the X-Y section at a depth of 9 cm (near the bottom
// of the asphalt layer) with contour lines and one read-out, and EPSz in the X-Z section under the
// wheels. Message boxes answer themselves (the layer questions Yes).
//
//   QT_QPA_PLATFORM=offscreen build/tools/torvi_graphics_screenshots docs [ja]
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

#include "frontend/graphics/window/graphics_window.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/window_layer/close_command.h"
#include "tools/screenshot_setup.h"

namespace {

void chooseComponent(torvi::GraphicsWindow& f, int index) {
    f.componentList()->setCurrentIndex(index);
    emit f.componentList()->activated(index);
}

bool saveWindowPicture(QApplication& app, torvi::GraphicsWindow& f, const QString& file) {
    app.processEvents();
    return torvi::screenshots::writePicture(f.grab().toImage(), file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvi::configureApplication(app);
    const auto [out, japanese] = torvi::screenshots::readPictureArguments(argc, argv);
    torvi::ScopedScriptedMessageBoxes boxes;

    QTemporaryDir work;
    torvi::GraphicsWindowContext context;
    torvi::screenshots::fillWindowContext(context, japanese, 1, work);
    context.graphicsData = [] {
        torvi::graphics::GraphicsDataView v;
        v.layerCountCaption = " 3";
        v.layerRows = {{"30000", "0.35", "10", "0"}, {"3000", "0.35", "20", "0"}, {"500", "0.4", "", ""}};
        v.loadCountCaption = " 2";
        v.loadRows = {{"2500", "15", "-20", "0", "0", "0"}, {"2500", "15", "20", "0", "0", "0"}};
        return v;
    };
    context.gridSolverProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/TORVI_PX22");
    torvi::GraphicsWindow f(context);
    f.show();

    chooseComponent(f, 0);
    f.planSectionOption()->click();
    f.depthBox()->setText(QStringLiteral("9"));
    f.planStartButton()->click();
    f.displayItemBoxes()[1]->click();  // contour lines over the fill
    f.redrawButton()->click();
    f.pictureMouseDown(1, 20.3, 0.2);
    const bool plan =
        saveWindowPicture(app, f, out + (japanese ? "/graphics_window_xy_ja.png" : "/graphics_window_xy.png"));

    chooseComponent(f, 1);
    f.verticalSectionOption()->click();
    f.positionBox()->setText(QStringLiteral("0"));
    f.verticalStartButton()->click();
    const bool vertical =
        saveWindowPicture(app, f, out + (japanese ? "/graphics_window_xz_ja.png" : "/graphics_window_xz.png"));
    for (const auto& shown : boxes->shown) std::printf("message: %s\n", qPrintable(shown.text));
    return plan && vertical ? 0 : 1;
}
