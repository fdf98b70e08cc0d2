// The graphics window in the program: TO GRAPHICS of the graphics data window opens it in the language,
// unit system and working folder of the earlier windows, START ANALYSIS reads the data window's grids,
// and PREVIOUS shows the data window again and unloads the graphics window.
#include <QFile>
#include <gtest/gtest.h>

#include "frontend/graphics/data_window/graphics_data_window_opener.h"
#include "frontend/graphics/window/graphics_window_opener.h"
#include "frontend/shell/windows/program_windows.h"
#include "graphics_window_test_support.h"
#include "tests/frontend/shell/program_start_support.h"

namespace torvi::graphics {
namespace {

using namespace run_test_support;

QByteArray ReadWhole(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class GraphicsWindowOpenerTest : public GraphicsWindowTest {
protected:
    void TearDown() override {
        windows_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GraphicsWindowTest::TearDown();
    }
    std::unique_ptr<ProgramWindows> windows_ = std::make_unique<ProgramWindows>();
};

TEST_F(GraphicsWindowOpenerTest, ToGraphicsOpensTheWindowOverTheDataWindowAndPreviousComesBack) {
    ScopedScriptedDialogs dialogs;
    ProgramWindows& windows = *windows_;
    GraphicsDataWindowHolder& data = registerGraphicsDataWindow(windows);
    GraphicsWindowHolder& graphics = registerGraphicsWindow(data, windows);
    InitialSettingWindow& setting = test::startUpToInitialSetting(windows, false, *dialogs, Q(folder()));
    setting.Option3->click();
    setting.Option5->click();
    const QString builtSettings = QStringLiteral(TORVI_PROGRAM_DIR "/torvi_px.ini");
    const QByteArray builtSettingsBefore = ReadWhole(builtSettings);
    setting.Command4->click();
    GraphicsDataWindow* graphicsDataWindow = data.window.ifLoaded();
    ASSERT_NE(graphicsDataWindow, nullptr);
    // NEXT keeps the settings in the test's own program folder, never in the built program's.
    EXPECT_TRUE(QFile::exists(programs_.filePath(QStringLiteral("torvi_px.ini"))));
    EXPECT_EQ(ReadWhole(builtSettings), builtSettingsBefore);

    QWidget* shown = data.graphicsWindowOpener();
    GraphicsWindow* graphicsWindow = graphics.window.ifLoaded();
    ASSERT_EQ(shown, graphicsWindow);
    EXPECT_EQ(graphicsWindow->languageBase(), 273);
    EXPECT_EQ(graphicsWindow->unitSystem(), 3);
    EXPECT_EQ(graphicsWindow->workingFolder(), Q(folder()));
    EXPECT_EQ(graphicsWindow->context().graphicsData().layerCountCaption, graphicsDataWindow->dataView().layerCountCaption);

    showAndRaise(*graphicsWindow);
    graphicsWindow->previousButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(graphics.window.ifLoaded(), nullptr);
    EXPECT_TRUE(graphicsDataWindow->isVisible());
}

}  // namespace
}  // namespace torvi::graphics
