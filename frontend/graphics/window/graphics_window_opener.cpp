/*
 * Builds the graphics window's holder and ties it to the graphics data window. The holder's
 * factory fills a GraphicsWindowContext whose callbacks read the language base, unit system and
 * working folder from ProgramWindows and the data view from the data window while it is loaded;
 * its PREVIOUS hands the answer to the data window, then unloads the graphics window. Registering
 * stores an opener in the data window's holder that gets the window through its LoadedWindow.
 */
#include "frontend/graphics/window/graphics_window_opener.h"

#include <memory>

#include "frontend/graphics/data_window/graphics_data_window_opener.h"
#include "frontend/graphics/window/graphics_window.h"
#include "frontend/shell/windows/program_windows.h"

namespace torvi {

namespace {

// The holder with the window's factory: the context it reads the earlier windows through.
struct GraphicsWindowSlot : GraphicsWindowHolder {
    GraphicsWindowSlot(GraphicsDataWindowHolder& data, ProgramWindows& windows)
        : GraphicsWindowHolder([this, &data, &windows] {
              GraphicsWindowContext context;
              context.languageBase = [&windows] { return windows.chosenLanguageBase(); };
              context.unitSystem = [&windows] { return windows.chosenUnitSystem(); };
              context.workingFolder = [&windows] { return windows.shownWorkingFolder(); };
              context.graphicsData = [&data] {
                  // With the data window unloaded, an empty view is returned.
                  const GraphicsDataWindow* graphicsDataWindow = data.window.ifLoaded();
                  return graphicsDataWindow ? graphicsDataWindow->dataView() : graphics::GraphicsDataView{};
              };
              context.previous = [this, &data](bool unlockInputs) {
                  if (GraphicsDataWindow* graphicsDataWindow = data.window.ifLoaded()) graphicsDataWindow->returnFromGraphics(unlockInputs);
                  window.unload();
              };
              return new GraphicsWindow(std::move(context));
          }) {}
};

}  // namespace

GraphicsWindowHolder& registerGraphicsWindow(GraphicsDataWindowHolder& data, ProgramWindows& windows) {
    // The opener's copy of this shared pointer keeps the slot, and so the returned reference and
    // the `this` captured by PREVIOUS, alive while the data window's holder keeps the opener.
    auto slot = std::make_shared<GraphicsWindowSlot>(data, windows);
    data.graphicsWindowOpener = [slot]() -> QWidget* { return &slot->window.get(); };
    return *slot;
}

}  // namespace torvi
