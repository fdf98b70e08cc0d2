/*
 * Builds each window of the run only when it is first asked for, and fills its context with
 * lambdas that capture this, so a window reads the language, unit system, working folder and
 * graphics data of earlier windows through the holder at the moment it needs them. The lookups use
 * ifLoaded(), so reading a value never loads a window; a window that is not loaded gives 0, an
 * empty folder or an empty data view. A data window's PREVIOUS shows the initial-setting window
 * again before it unloads the window it leaves.
 */
#include "frontend/app/program_windows.h"

namespace torvi {

// Each factory captures this, so the holder must outlive every window it builds. The result
// viewer's factory calls analysisWindow.get(), so loading the viewer also loads the analysis
// window if it is not loaded yet.
ProgramWindows::ProgramWindows()
    : startupWindow([this] { return newStartupWindow(); }),
      versionWindow([this] { return newVersionWindow(); }),
      initialSettingWindow([this] { return newInitialSettingWindow(); }),
      graphicsDataWindow([this] { return newGraphicsDataWindow(); }),
      graphicsWindow([this] { return newGraphicsWindow(); }),
      analysisWindow([this] { return newAnalysisWindow(); }),
      resultViewer([this] { return new ResultViewer(analysisWindow.get()); }) {}

StartupWindow* ProgramWindows::newStartupWindow() {
    StartupWindowContext context;
    // Each route returns the loaded window itself, so following a route is what loads that window.
    context.initialSetting = [this]() -> QWidget* { return &initialSettingWindow.get(); };
    context.versionInfo = [this]() -> QWidget* { return &versionWindow.get(); };
    return new StartupWindow(std::move(context));
}

VersionWindow* ProgramWindows::newVersionWindow() {
    VersionWindowContext context;
    context.languageBase = [this] { return chosenLanguageBase(); };
    // Closing unloads the version window, so the next request builds a new one.
    context.close = [this] { versionWindow.unload(); };
    return new VersionWindow(std::move(context));
}

InitialSettingWindow* ProgramWindows::newInitialSettingWindow() {
    SettingWindowContext context;
    context.languageBase = [this] { return chosenLanguageBase(); };
    context.windowAfterSetting = [this](NextWindow route) { return windowAfterSetting(route); };
    return new InitialSettingWindow(std::move(context));
}

GraphicsDataWindow* ProgramWindows::newGraphicsDataWindow() {
    GraphicsDataWindowContext context;
    // The shared fields are assigned through the base-class part of the context, and the graphics
    // window route is then added to the derived part.
    static_cast<DataWindowContext&>(context) = dataWindowContext([this] { graphicsDataWindow.unload(); });
    context.graphicsWindow = [this]() -> QWidget* { return &graphicsWindow.get(); };
    return new GraphicsDataWindow(std::move(context));
}

GraphicsWindow* ProgramWindows::newGraphicsWindow() {
    GraphicsWindowContext context;
    context.languageBase = [this] { return chosenLanguageBase(); };
    context.unitSystem = [this] { return chosenUnitSystem(); };
    context.workingFolder = [this] { return shownWorkingFolder(); };
    // The data window is read only if it is loaded; it is not loaded here, so reading the view
    // leaves an unloaded data window unloaded and gives an empty view.
    context.graphicsData = [this] {
        const GraphicsDataWindow* data = graphicsDataWindow.ifLoaded();
        return data ? data->dataView() : graphics::GraphicsDataView{};
    };
    // The data window gets unlockInputs before the graphics window is unloaded, and only if it is
    // still loaded.
    context.previous = [this](bool unlockInputs) {
        if (GraphicsDataWindow* data = graphicsDataWindow.ifLoaded()) data->returnFromGraphics(unlockInputs);
        graphicsWindow.unload();
    };
    return new GraphicsWindow(std::move(context));
}

AnalysisWindow* ProgramWindows::newAnalysisWindow() {
    AnalysisWindowContext context;
    static_cast<DataWindowContext&>(context) = dataWindowContext([this] { analysisWindow.unload(); });
    // The viewer's holder is passed rather than a viewer, so the analysis window loads the viewer
    // only when it asks for it.
    context.resultViewer = &resultViewer;
    return new AnalysisWindow(std::move(context));
}

// NextWindow::None, and any value outside the three cases, falls through to nullptr.
QWidget* ProgramWindows::windowAfterSetting(NextWindow route) {
    switch (route) {
        case NextWindow::Analysis:
            return &analysisWindow.get();
        case NextWindow::GraphicsData:
            return &graphicsDataWindow.get();
        case NextWindow::None:
            break;
    }
    return nullptr;
}

// Windows are unloaded in reverse order: the result viewer first, then the windows that read
// earlier ones, and the start-up window last.
void ProgramWindows::unloadAll() {
    resultViewer.unload();
    analysisWindow.unload();
    graphicsWindow.unload();
    graphicsDataWindow.unload();
    versionWindow.unload();
    initialSettingWindow.unload();
    startupWindow.unload();
}

int ProgramWindows::chosenLanguageBase() const {
    const StartupWindow* startup = startupWindow.ifLoaded();
    return startup ? startup->chosenLanguageBase() : 0;
}

int ProgramWindows::chosenUnitSystem() const {
    const InitialSettingWindow* setting = initialSettingWindow.ifLoaded();
    return setting ? setting->unitSystem() : 0;
}

QString ProgramWindows::shownWorkingFolder() const {
    const InitialSettingWindow* setting = initialSettingWindow.ifLoaded();
    return setting ? setting->workingFolder() : QString();
}

// The unload callback is moved into the PREVIOUS lambda. It runs last, after the initial-setting
// window is shown again.
DataWindowContext ProgramWindows::dataWindowContext(std::function<void()> unloadWindow) {
    DataWindowContext context;
    context.languageBase = [this] { return chosenLanguageBase(); };
    context.unitSystem = [this] { return chosenUnitSystem(); };
    context.workingFolder = [this] { return shownWorkingFolder(); };
    context.previous = [this, unload = std::move(unloadWindow)] {
        goBack(initialSettingWindow.get());
        unload();
    };
    return context;
}

}  // namespace torvi
