#include "frontend/graphics/data_window/graphics_data_window_opener.h"

#include "frontend/graphics/data_window/form5_graphics_data.h"
#include "frontend/shell/windows/program_windows.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

namespace {

std::function<QWidget*()>& GraphicsWindowOpener() {
    static std::function<QWidget*()> opener;
    return opener;
}

LoadedWindow<Form5>& GraphicsDataWindow() {
    static auto* window = new LoadedWindow<Form5>([] {
        GraphicsDataWindowContext context;
        context.languageBase = [] { return ChosenLanguageBase(); };
        context.unitSystem = [] { return ChosenUnitSystem(); };
        context.workingFolder = [] { return ShownWorkingFolder(); };
        context.previous = [] {
            GoBack(ProgramWindows::instance().form2.get());
            GraphicsDataWindow().unload();
        };
        context.graphicsWindow = []() -> QWidget* {
            return GraphicsWindowOpener() ? GraphicsWindowOpener()() : nullptr;
        };
        return new Form5(std::move(context));
    });
    return *window;
}

}  // namespace

void RegisterGraphicsDataWindow(ProgramWindows& windows) {
    windows.setGraphicsDataWindowOpener([]() -> QWidget* { return &GraphicsDataWindow().get(); });
}

void SetGraphicsWindowOpener(std::function<QWidget*()> opener) { GraphicsWindowOpener() = std::move(opener); }

Form5* LoadedGraphicsDataWindow() { return GraphicsDataWindow().ifLoaded(); }

void UnloadGraphicsDataWindow() { GraphicsDataWindow().unload(); }

}  // namespace torvi
