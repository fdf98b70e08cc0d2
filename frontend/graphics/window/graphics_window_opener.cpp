#include "frontend/graphics/window/graphics_window_opener.h"

#include "frontend/graphics/window/form6_graphics.h"
#include "frontend/shell/windows/program_windows.h"

namespace torvi {

GraphicsWindowOpener::GraphicsWindowOpener(ProgramWindows& windows)
    : windows_(windows), window_([this] {
          GraphicsWindowContext context;
          context.languageBase = [this] { return windows_.chosenLanguageBase(); };
          context.unitSystem = [this] { return windows_.chosenUnitSystem(); };
          context.workingFolder = [this] { return windows_.shownWorkingFolder(); };
          context.graphicsData = [this] { return view_ ? view_() : graphics::GraphicsDataView{}; };
          context.previous = [this] {
              if (dataWindow_) GoBack(*dataWindow_);
              window_.unload();
          };
          context.loadCsvGrid = [this](Form6& w, const CsvGridHandOver& h) {
              return loadCsvGrid_ ? loadCsvGrid_(w, h) : false;
          };
          context.drawContourPlot = [this](Form6& w) {
              if (drawContourPlot_) drawContourPlot_(w);
          };
          return new Form6(std::move(context));
      }) {}

GraphicsWindowOpener::~GraphicsWindowOpener() = default;

Form6& GraphicsWindowOpener::open(QWidget& dataWindow, std::function<graphics::GraphicsDataView()> view) {
    dataWindow_ = &dataWindow;
    view_ = std::move(view);
    Form6& window = window_.get();
    GoForward(dataWindow, window);
    return window;
}

void GraphicsWindowOpener::setContourDisplay(std::function<bool(Form6&, const CsvGridHandOver&)> loadCsvGrid,
                                             std::function<void(Form6&)> drawContourPlot) {
    loadCsvGrid_ = std::move(loadCsvGrid);
    drawContourPlot_ = std::move(drawContourPlot);
}

Form6* GraphicsWindowOpener::loaded() const { return window_.ifLoaded(); }

void GraphicsWindowOpener::unload() { window_.unload(); }

}  // namespace torvi
