#include "frontend/analysis/analysis_window_opener.h"

#include <memory>

#include "frontend/analysis/analysis_window.h"
#include "frontend/shell/windows/program_windows.h"

namespace torvi {

namespace {

// The analysis window of the program, with the context it reads the earlier windows through.
struct AnalysisWindowSlot {
    explicit AnalysisWindowSlot(ProgramWindows& windows)
        : window([this, &windows] {
              AnalysisWindowContext context;
              static_cast<DataWindowContext&>(context) = windows.dataWindowContext([this] { window.unload(); });
              return new AnalysisWindow(std::move(context));
          }) {}
    LoadedWindow<AnalysisWindow> window;
};

}  // namespace

LoadedWindow<AnalysisWindow>& registerAnalysisWindow(ProgramWindows& windows) {
    auto slot = std::make_shared<AnalysisWindowSlot>(windows);
    windows.setAnalysisWindowOpener([slot]() -> QWidget* { return &slot->window.get(); });
    return slot->window;
}

}  // namespace torvi
