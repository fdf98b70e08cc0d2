#include "frontend/analysis/analysis_window_opener.h"

#include "frontend/analysis/form3_analysis.h"
#include "frontend/shell/windows/program_windows.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

namespace {

LoadedWindow<Form3>& AnalysisWindow() {
    static auto* window = new LoadedWindow<Form3>([] {
        AnalysisWindowContext context;
        context.languageBase = [] { return ChosenLanguageBase(); };
        context.unitSystem = [] { return ChosenUnitSystem(); };
        context.workingFolder = [] { return ShownWorkingFolder(); };
        context.previous = [] {
            GoBack(ProgramWindows::instance().form2.get());
            AnalysisWindow().unload();
        };
        return new Form3(std::move(context));
    });
    return *window;
}

}  // namespace

void RegisterAnalysisWindow(ProgramWindows& windows) {
    windows.setAnalysisWindowOpener([]() -> QWidget* { return &AnalysisWindow().get(); });
}

Form3* LoadedAnalysisWindow() { return AnalysisWindow().ifLoaded(); }

void UnloadAnalysisWindow() { AnalysisWindow().unload(); }

}  // namespace torvi
