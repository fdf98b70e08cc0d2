#include "frontend/graphics/window/graphics_window_opener.h"

#include <QPointer>

#include "frontend/graphics/window/form6_graphics.h"
#include "frontend/shell/program_windows.h"
#include "frontend/shell/window_navigation.h"

namespace torvi {

namespace {

struct Opening {
    QPointer<QWidget> dataWindow;
    std::function<graphics::GraphicsDataView()> view;
    std::function<bool(Form6&, const CsvGridHandOver&)> loadCsvGrid;
    std::function<void(Form6&)> drawContourPlot;
};

Opening& CurrentOpening() {
    static Opening opening;
    return opening;
}

LoadedWindow<Form6>& GraphicsWindow() {
    static auto* window = new LoadedWindow<Form6>([] {
        GraphicsWindowContext context;
        context.languageBase = [] { return ChosenLanguageBase(); };
        context.unitSystem = [] { return ChosenUnitSystem(); };
        context.workingFolder = [] { return ShownWorkingFolder(); };
        context.graphicsData = [] {
            const Opening& o = CurrentOpening();
            return o.view ? o.view() : graphics::GraphicsDataView{};
        };
        context.previous = [] {
            if (QWidget* data = CurrentOpening().dataWindow) GoBack(*data);
            GraphicsWindow().unload();
        };
        context.loadCsvGrid = [](Form6& w, const CsvGridHandOver& h) {
            const Opening& o = CurrentOpening();
            return o.loadCsvGrid ? o.loadCsvGrid(w, h) : false;
        };
        context.drawContourPlot = [](Form6& w) {
            if (const auto& draw = CurrentOpening().drawContourPlot) draw(w);
        };
        return new Form6(std::move(context));
    });
    return *window;
}

}  // namespace

Form6& OpenGraphicsWindow(QWidget& dataWindow, std::function<graphics::GraphicsDataView()> view) {
    Opening& o = CurrentOpening();
    o.dataWindow = &dataWindow;
    o.view = std::move(view);
    Form6& window = GraphicsWindow().get();
    GoForward(dataWindow, window);
    return window;
}

void SetContourDisplay(std::function<bool(Form6&, const CsvGridHandOver&)> loadCsvGrid,
                       std::function<void(Form6&)> drawContourPlot) {
    Opening& o = CurrentOpening();
    o.loadCsvGrid = std::move(loadCsvGrid);
    o.drawContourPlot = std::move(drawContourPlot);
}

Form6* LoadedGraphicsWindow() { return GraphicsWindow().ifLoaded(); }

void UnloadGraphicsWindow() { GraphicsWindow().unload(); }

}  // namespace torvi
