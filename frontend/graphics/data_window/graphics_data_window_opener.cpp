/*
 * Builds the holder whose factory makes the window: the context comes from the program's windows
 * with a PREVIOUS hook that unloads this window, and TO GRAPHICS reads graphicsWindowOpener at
 * each call, so that opener may be set after registration.
 */
#include "frontend/graphics/data_window/graphics_data_window_opener.h"

#include <memory>

#include "frontend/graphics/data_window/graphics_data_window.h"
#include "frontend/shell/windows/program_windows.h"

namespace torvi {

namespace {

// The holder with the window's factory: the context it reads the earlier windows through.
struct GraphicsDataWindowSlot : GraphicsDataWindowHolder {
    explicit GraphicsDataWindowSlot(ProgramWindows& windows)
        : GraphicsDataWindowHolder([this, &windows] {
            GraphicsDataWindowContext context;
            static_cast<DataWindowContext&>(context) = windows.dataWindowContext([this] { window.unload(); });
            context.graphicsWindow = [this]() -> QWidget* {
                return graphicsWindowOpener ? graphicsWindowOpener() : nullptr;
            };
            return new GraphicsDataWindow(std::move(context));
        }) {}
};

}  // namespace

GraphicsDataWindowHolder& registerGraphicsDataWindow(ProgramWindows& windows) {
    // The opener captures this shared pointer, which keeps the slot, and so the returned
    // reference, alive as long as that opener is held.
    auto slot = std::make_shared<GraphicsDataWindowSlot>(windows);
    windows.setGraphicsDataWindowOpener([slot]() -> QWidget* { return &slot->window.get(); });
    return *slot;
}

}  // namespace torvi
