/*
 * Holds the shell's three windows, each built by its factory on first use, and the openers the
 * program registers for the windows after the initial-setting window. The factories fill each
 * window's context with lambdas over this holder. The windows reach one another and read the
 * language, unit and folder choices only through those lambdas. dataWindowContext gives later data
 * windows the same readings plus a PREVIOUS that returns to the initial-setting window.
 */
#include "frontend/shell/windows/program_windows.h"

#include <QRadioButton>
#include <QLabel>

#include "frontend/shell/texts/language_base.h"

namespace torvi {

// Each factory captures this, so a window's callbacks are valid only while this holder lives.
ProgramWindows::ProgramWindows()
    : startupWindow([this] {
          StartupWindowContext context;
          context.initialSetting = [this]() -> QWidget* { return &initialSettingWindow.get(); };
          context.versionInfo = [this]() -> QWidget* { return &versionWindow.get(); };
          return new StartupWindow(std::move(context));
      }),
      versionWindow([this] {
          VersionWindowContext context;
          context.languageBase = [this] { return chosenLanguageBase(); };
          // OK unloads the version window through its own holder.
          context.close = [this] { versionWindow.unload(); };
          return new VersionWindow(std::move(context));
      }),
      initialSettingWindow([this] {
          SettingWindowContext context;
          context.languageBase = [this] { return chosenLanguageBase(); };
          context.windowAfterSetting = [this](NextWindow route) { return openWindowAfterSetting(route); };
          return new InitialSettingWindow(std::move(context));
      }) {}

ProgramWindows::~ProgramWindows() {
    // Clearing the openers first releases any windows they capture while the shell's own windows
    // still exist.
    analysis_ = nullptr;
    graphicsData_ = nullptr;
}

QWidget* ProgramWindows::openWindowAfterSetting(NextWindow route) const {
    switch (route) {
        // A route whose opener was never registered yields nullptr, as does None.
        case NextWindow::Analysis: return analysis_ ? analysis_() : nullptr;
        case NextWindow::GraphicsData: return graphicsData_ ? graphicsData_() : nullptr;
        case NextWindow::None: break;
    }
    return nullptr;
}

bool ProgramWindows::hasOpener(NextWindow route) const {
    return route == NextWindow::Analysis ? bool(analysis_) : route == NextWindow::GraphicsData ? bool(graphicsData_) : false;
}

void ProgramWindows::unloadAll() {
    // The start-up window, whose language choice the other two read, is unloaded last.
    versionWindow.unload();
    initialSettingWindow.unload();
    startupWindow.unload();
}

int ProgramWindows::chosenLanguageBase() const {
    const StartupWindow* f = startupWindow.ifLoaded();
    return f ? LanguageBase(f->Option1->isChecked(), f->Option2->isChecked()) : 0;
}

int ProgramWindows::chosenUnitSystem() const {
    const InitialSettingWindow* f = initialSettingWindow.ifLoaded();
    return f ? f->unitSystem() : 0;
}

QString ProgramWindows::shownWorkingFolder() const {
    const InitialSettingWindow* f = initialSettingWindow.ifLoaded();
    return f ? f->Label2->text() : QString();
}

DataWindowContext ProgramWindows::dataWindowContext(std::function<void()> unloadWindow) {
    DataWindowContext context;
    context.languageBase = [this] { return chosenLanguageBase(); };
    context.unitSystem = [this] { return chosenUnitSystem(); };
    context.workingFolder = [this] { return shownWorkingFolder(); };
    // The unload callback is moved into the lambda. The initial-setting window is shown again,
    // loaded if needed, before the data window is unloaded.
    context.previous = [this, unload = std::move(unloadWindow)] {
        goBack(initialSettingWindow.get());
        unload();
    };
    return context;
}

}  // namespace torvi
