// The graphics data window in the program: the initial-setting window's NEXT opens it for the graphics
// objective (and still the analysis window for the analysis objective), PREVIOUS goes back and unloads
// it, and the next NEXT loads it afresh.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "frontend/analysis/analysis_window_opener.h"
#include "frontend/analysis/analysis_window.h"
#include "frontend/graphics/data_window/graphics_data_window_opener.h"
#include "frontend/shell/windows/program_windows.h"
#include "graphics_data_window_test_support.h"
#include "tests/frontend/shell/program_start_support.h"

namespace torvi::graphics {
namespace {

using test_support::Q;

class GraphicsDataOpener : public test_support::GraphicsDataWindowTest {
protected:
    void TearDown() override {
        windows_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GraphicsDataWindowTest::TearDown();
    }

    // The start-up window in English, the initial-setting window with the scratch folder and unit system 1.
    InitialSettingWindow& setUp() {
        ProgramWindows& windows = *windows_;
        analysis_ = &registerAnalysisWindow(windows);
        graphicsData_ = &registerGraphicsDataWindow(windows);
        InitialSettingWindow& setting = test::startUpToInitialSetting(windows, false, *dialogs_, Q(folder()));
        setting.Option1->click();
        return setting;
    }

    std::unique_ptr<ProgramWindows> windows_ = std::make_unique<ProgramWindows>();
    LoadedWindow<AnalysisWindow>* analysis_ = nullptr;
    GraphicsDataWindowHolder* graphicsData_ = nullptr;
};

TEST_F(GraphicsDataOpener, NextOpensTheWindowOfTheObjectiveAndPreviousUnloadsIt) {
    InitialSettingWindow& setting = setUp();
    setting.Option5->click();
    setting.Command4->click();
    GraphicsDataWindow* f = graphicsData_->window.ifLoaded();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(setting.isVisible());
    EXPECT_EQ(f->unitSystem(), 1);
    EXPECT_EQ(f->workingFolder(), Q(folder()));
    EXPECT_TRUE(boxes_->shown.empty());

    // TO GRAPHICS shows the graphics window registered with the data window.
    QWidget graphics;
    graphicsData_->graphicsWindowOpener = [&graphics] { return &graphics; };
    f->toGraphicsButton()->setEnabled(true);
    f->toGraphicsButton()->click();
    EXPECT_TRUE(graphics.isVisible());
    EXPECT_FALSE(f->isVisible());
    showAndRaise(*f);

    f->newDataOption()->click();
    f->layerCountScroll()->setValue(4);
    f->inputFileBox()->setText(QStringLiteral("kept.ven"));
    f->previousButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(graphicsData_->window.ifLoaded(), nullptr);
    EXPECT_TRUE(setting.isVisible());

    setting.Command4->click();
    GraphicsDataWindow* again = graphicsData_->window.ifLoaded();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->layerCountBox()->text(), "0");
    EXPECT_EQ(again->layerCountScroll()->value(), 0);
    EXPECT_EQ(again->inputFileBox()->text(), "");
    EXPECT_EQ(test_support::Enabling(*again), "10100001000");
    again->previousButton()->click();

    setting.Option4->click();
    setting.Command4->click();
    ASSERT_NE(analysis_->ifLoaded(), nullptr);
    EXPECT_TRUE(analysis_->ifLoaded()->isVisible());
}

}  // namespace
}  // namespace torvi::graphics
