#include "frontend/shell/windows/program_windows.h"

#include <QRadioButton>
#include <QLabel>

#include "frontend/shell/texts/language_base.h"

namespace torvi {

ProgramWindows::ProgramWindows()
    : form1([this] {
          StartupWindowContext context;
          context.initialSetting = [this]() -> QWidget* { return &form2.get(); };
          context.versionInfo = [this]() -> QWidget* { return &form7.get(); };
          return new Form1(std::move(context));
      }),
      form7([this] {
          VersionWindowContext context;
          context.languageBase = [this] { return chosenLanguageBase(); };
          context.close = [this] { form7.unload(); };
          return new Form7(std::move(context));
      }),
      form2([this] {
          SettingWindowContext context;
          context.languageBase = [this] { return chosenLanguageBase(); };
          context.windowAfterSetting = [this](NextWindow route) { return openWindowAfterSetting(route); };
          return new Form2(std::move(context));
      }) {}

ProgramWindows::~ProgramWindows() {
    analysis_ = nullptr;
    graphicsData_ = nullptr;
}

QWidget* ProgramWindows::openWindowAfterSetting(NextWindow route) const {
    switch (route) {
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
    form7.unload();
    form2.unload();
    form1.unload();
}

int ProgramWindows::chosenLanguageBase() const {
    const Form1* f = form1.ifLoaded();
    return f ? LanguageBase(f->Option1->isChecked(), f->Option2->isChecked()) : 0;
}

int ProgramWindows::chosenUnitSystem() const {
    const Form2* f = form2.ifLoaded();
    return f ? f->unitSystem() : 0;
}

QString ProgramWindows::shownWorkingFolder() const {
    const Form2* f = form2.ifLoaded();
    return f ? f->Label2->text() : QString();
}

DataWindowContext ProgramWindows::dataWindowContext(std::function<void()> unloadWindow) {
    DataWindowContext context;
    context.languageBase = [this] { return chosenLanguageBase(); };
    context.unitSystem = [this] { return chosenUnitSystem(); };
    context.workingFolder = [this] { return shownWorkingFolder(); };
    context.previous = [this, unload = std::move(unloadWindow)] {
        goBack(form2.get());
        unload();
    };
    return context;
}

}  // namespace torvi
