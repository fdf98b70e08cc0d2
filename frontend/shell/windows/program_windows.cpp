#include "frontend/shell/windows/program_windows.h"

#include <QRadioButton>
#include <QLabel>

#include "frontend/shell/texts/language_base.h"

namespace torvi {

ProgramWindows& ProgramWindows::instance() {
    static ProgramWindows windows;
    return windows;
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

int ChosenLanguageBase() {
    const Form1* f = ProgramWindows::instance().form1.ifLoaded();
    return f ? LanguageBase(f->Option1->isChecked(), f->Option2->isChecked()) : 0;
}

int ChosenUnitSystem() {
    const Form2* f = ProgramWindows::instance().form2.ifLoaded();
    return f ? f->unitSystem() : 0;
}

QString ShownWorkingFolder() {
    const Form2* f = ProgramWindows::instance().form2.ifLoaded();
    return f ? f->Label2->text() : QString();
}

}  // namespace torvi
