// The graphics road end to end with the real grid solver, offscreen, in both languages: the start-up
// window, the initial-setting window with the graphics objective, the layers and loads typed into the
// graphics data window, DATA OK!, SAVE DATA, TO GRAPHICS, then a drawn X-Y and a drawn X-Z section. The
// picture's colour at two computed points is the colour of the value the point solver gives there, and
// PREVIOUS goes back to the data window with its inputs locked (No) or unlocked (Yes).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdlib>
#include <sstream>

#include "frontend/analysis/analysis_input_file_writer.h"
#include "frontend/app/program_windows.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/graphics/contour/color_scale.h"
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "graphics_window_test_support.h"
#include "protocol/run_parameter_file.h"
#include "protocol/whole_file.h"
#include "tests/frontend/shell/program_start_support.h"

namespace torvi::graphics {
namespace {

using namespace run_test_support;

constexpr const char* kDrawn = "001101110";

struct Point {
    double x, y, z;
};

class GraphicsRoad : public GraphicsWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        windows_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GraphicsWindowTest::TearDown();
    }

    void typeCell(FlexGrid& grid, int row, int col, const QString& text) {
        grid.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        grid.setActiveRow(row);
        grid.setActiveCol(col);
        for (QChar c : text) torvi::test::typeChar(c);
        torvi::test::pressKey(Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
    }

    // EPSx of the point solver at the points, computed in a folder of their own.
    std::vector<double> pointSolverEpsX(const std::vector<Point>& points) {
        const std::filesystem::path at = folder() / ("points" + std::to_string(++pointRuns_));
        std::filesystem::create_directories(at);
        analysis::AnalysisProblem problem;
        problem.layerCountCaption = "2";
        problem.loadCountCaption = "1";
        problem.pointCountCaption = std::to_string(points.size());
        problem.resultsName = "p.bre";
        problem.principalName = "p.san";
        problem.layers = {{"30000", "0.35", "15", "0"}, {"1000", "0.4", "", ""}};
        problem.loads = {{"5000", "15", "0", "0", "0", "0"}};
        for (const Point& p : points) {
            std::ostringstream x, y, z;
            x << p.x;
            y << p.y;
            z << p.z;
            problem.points.push_back({p.z < 15 ? "1" : "2", x.str(), y.str(), z.str()});
        }
        EXPECT_TRUE(writeFileSafely(at / "p.eva", analysis::analysisInputFileBytes(problem, data_entry::kUnitsKgf,
                                                                                   windowTexts(false)))
                        .ok);
        EXPECT_TRUE(writeRunParameterFile(at, 2, 1, "p.eva").ok);
        const QString back = QDir::currentPath();
        QDir::setCurrent(Q(at));
        EXPECT_TRUE(runProgramFileAndWait(QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX12")).started);
        QDir::setCurrent(back);
        std::vector<double> epsx;
        for (const std::string& line : crlfLines(readBytes((at / "p.bre").string()))) {
            std::istringstream in(line);
            std::vector<std::string> fields;
            for (std::string f; in >> f;) fields.push_back(f);
            if (fields.size() == 18 && fields[3].find('E') != std::string::npos) epsx.push_back(std::stod(fields[12]));
        }
        return epsx;
    }

    // The picture's colour at the points agrees with the colour of the point solver's value there.
    void expectColoursOfThePointSolver(GraphicsWindow& f, const std::vector<Point>& points, bool plan) {
        const std::vector<double> values = pointSolverEpsX(points);
        ASSERT_EQ(values.size(), points.size());
        const double low = f.scaleLimits().ScaleMin;
        const double high = f.scaleLimits().ScaleMax;
        std::vector<QColor> seen;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Point& p = points[k];
            const double vertical = plan ? p.y : p.z;
            const int px = static_cast<int>(f.pictureBox().deviceX(p.x));
            const int py = static_cast<int>(f.pictureBox().deviceY(vertical));
            const QColor shown = f.picture().pixelColor(px, py);
            const ColorValue want = colorSet(values[k], low, high);
            const QColor expected(redOf(want), greenOf(want), blueOf(want));
            EXPECT_LE(std::abs(shown.red() - expected.red()) + std::abs(shown.green() - expected.green()) +
                          std::abs(shown.blue() - expected.blue()),
                      12)
                << "at (" << p.x << ", " << vertical << "): shown " << shown.name().toStdString() << ", value "
                << values[k] << " is " << expected.name().toStdString();
            seen.push_back(shown);
        }
        EXPECT_NE(seen.front(), seen.back()) << "two points of different colours";
    }

    std::string formState(const GraphicsDataWindow& f) {
        std::string s;
        for (bool on : f.workflowState().enabled) s += on ? '1' : '0';
        return s;
    }

    std::unique_ptr<ProgramWindows> windows_ = std::make_unique<ProgramWindows>();
    int pointRuns_ = 0;
};

TEST_P(GraphicsRoad, FromTheStartUpWindowToDrawnSectionsAndBack) {
    const bool japanese = GetParam();
    ScopedScriptedDialogs dialogs;
    std::filesystem::create_directories(folder() / "work");
    ProgramWindows& windows = *windows_;

    InitialSettingWindow& setting = test::startUpToInitialSetting(windows, japanese, *dialogs, Q(folder() / "work"));
    setting.unitOption(1)->click();
    setting.graphicsOption()->click();
    setting.nextButton()->click();

    GraphicsDataWindow* graphicsDataWindow = windows.graphicsDataWindow.ifLoaded();
    ASSERT_NE(graphicsDataWindow, nullptr);
    graphicsDataWindow->activateWindow();
    graphicsDataWindow->newDataOption()->click();  // NEW DATA
    while (graphicsDataWindow->layerCountScroll()->value() < 2)
        graphicsDataWindow->layerCountScroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    while (graphicsDataWindow->loadCountScroll()->value() < 1)
        graphicsDataWindow->loadCountScroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const char* layers[2][4] = {{"30000", "0.35", "15", "0"}, {"1000", "0.4", nullptr, nullptr}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            if (layers[r][c])
                typeCell(*graphicsDataWindow->layerGrid(), r + 1, c + 1, QString::fromLatin1(layers[r][c]));
    const char* load[6] = {"5000", "15", "0", "0", "0", "0"};
    for (int c = 0; c < 6; ++c) typeCell(*graphicsDataWindow->loadGrid(), 1, c + 1, QString::fromLatin1(load[c]));
    graphicsDataWindow->dataOkButton()->click();    // DATA OK!
    graphicsDataWindow->saveDataButton()->click();  // SAVE DATA
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    const std::string saved = formState(*graphicsDataWindow);
    graphicsDataWindow->toGraphicsButton()->click();  // TO GRAPHICS
    GraphicsWindow* shown = windows.graphicsWindow.ifLoaded();
    ASSERT_NE(shown, nullptr);
    GraphicsWindow& f = *shown;
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.languageBase(), japanese ? kJapaneseBase : kEnglishBase);

    // X-Y at a depth of 5 cm.
    f.componentList()->setCurrentIndex(0);
    emit f.componentList()->activated(0);
    f.planSectionOption()->click();
    typeInto(*f.depthBox(), "5");
    f.planStartButton()->click();
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_EQ(f.loadedGrid().conversion().kind, SectionKind::Plan);
    EXPECT_EQ(f.horizontalMinimumLabel()->text(), "-35.00");
    expectColoursOfThePointSolver(f, {{0, 0, 5}, {12.5, -2.5, 5}, {-25, 25, 5}}, true);

    // X-Z at Y = 0 (the picture is still shown when the section is chosen, so the new position runs it).
    f.verticalSectionOption()->click();
    typeInto(*f.positionBox(), "0");
    f.verticalStartButton()->click();
    ASSERT_TRUE(boxes().shown.empty()) << boxes().shown.front().text.toStdString();
    EXPECT_EQ(usableButtons(f), kDrawn);
    EXPECT_EQ(f.loadedGrid().conversion().kind, SectionKind::Vertical);
    EXPECT_EQ(f.verticalMinimumLabel()->text(), "0.00");
    expectColoursOfThePointSolver(f, {{0, 0, 2.5}, {12.5, 0, 10}, {-25, 0, 12.5}}, false);

    // PREVIOUS: No leaves the data window locked (English), Yes unlocks it (Japanese).
    boxes().answers = {japanese ? MsgAnswer::Yes : MsgAnswer::No};
    f.previousButton()->click();
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().shown[0].text, japanese ? "入力ﾌｧｲﾙを更新しますか？" : "UPDATE INPUT DATA?");
    EXPECT_EQ(boxes().shown[0].style, MsgStyle::YesNo);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.graphicsWindow.ifLoaded(), nullptr);
    EXPECT_TRUE(graphicsDataWindow->isVisible());
    // Options, OPEN FILE, PREVIOUS, CLEAR FORM, DATA OK!, SAVE DATA, TO GRAPHICS, HELP + QUIT, file
    // name, scroll bars, grids.
    if (japanese) {
        EXPECT_EQ(formState(*graphicsDataWindow), "00111001111");
    } else {
        EXPECT_EQ(formState(*graphicsDataWindow), saved);
        EXPECT_FALSE(graphicsDataWindow->layerGrid()->isEnabled() || graphicsDataWindow->loadGrid()->isEnabled() ||
                     graphicsDataWindow->inputFileBox()->isEnabled());
        EXPECT_TRUE(graphicsDataWindow->toGraphicsButton()->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GraphicsRoad, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Japanese" : "English";
});

}  // namespace
}  // namespace torvi::graphics
