// The shell's own windows wired to each other as the program wires them, for their tests: the start-up,
// version-information and initial-setting windows, each loaded on first use. The version-information
// and initial-setting windows read the language of the start-up window; OK unloads the version window;
// NEXT of the initial-setting window shows what afterSetting gives (nothing while it is empty).
#pragma once

#include <functional>

#include "frontend/shell/files/settings_file.h"
#include "frontend/shell/window_layer/window_navigation.h"
#include "frontend/shell/windows/initial_setting_window.h"
#include "frontend/shell/windows/startup_window.h"
#include "frontend/shell/windows/version_window.h"

namespace torvi::test {

struct StartWindows {
    StartWindows()
        : startupWindow([this] {
              StartupWindowContext context;
              context.initialSetting = [this]() -> QWidget* { return &initialSettingWindow.get(); };
              context.versionInfo = [this]() -> QWidget* { return &versionWindow.get(); };
              return new StartupWindow(std::move(context));
          }),
          versionWindow([this] {
              VersionWindowContext context;
              context.languageBase = [this] { return chosenLanguageBase(); };
              context.close = [this] { versionWindow.unload(); };
              return new VersionWindow(std::move(context));
          }),
          initialSettingWindow([this] {
              SettingWindowContext context;
              context.languageBase = [this] { return chosenLanguageBase(); };
              context.windowAfterSetting = [this](NextWindow route) {
                  return afterSetting ? afterSetting(route) : nullptr;
              };
              return new InitialSettingWindow(std::move(context));
          }) {}

    int chosenLanguageBase() const {
        const StartupWindow* startup = startupWindow.ifLoaded();
        return startup ? startup->chosenLanguageBase() : 0;
    }
    void unloadAll() {
        versionWindow.unload();
        initialSettingWindow.unload();
        startupWindow.unload();
    }

    LoadedWindow<StartupWindow> startupWindow;
    LoadedWindow<VersionWindow> versionWindow;
    LoadedWindow<InitialSettingWindow> initialSettingWindow;
    std::function<QWidget*(NextWindow)> afterSetting;
};

}  // namespace torvi::test
