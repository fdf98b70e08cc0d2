/*
 * Holds the first load steps and the PREVIOUS action shared by the data windows. Each step takes
 * the context's function when it is set and a fixed default otherwise, so a context with every
 * function empty still loads an English window scaled to its screen.
 */
#include "frontend/shell/window_layer/data_window_context.h"

#include <QWidget>

#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "frontend/shell/window_layer/window_base.h"

namespace torvi {

// Each accessor calls its std::function only when it is set; otherwise it gives English, unit
// system 3 or an empty folder.
int DataWindowContext::chosenLanguageBase() const { return languageBase ? languageBase() : kEnglishBase; }

int DataWindowContext::chosenUnitSystem() const { return unitSystem ? unitSystem() : 3; }

QString DataWindowContext::shownWorkingFolder() const { return workingFolder ? workingFolder() : QString(); }

void beginDataWindowLoad(DesignedWindow& window, const DataWindowContext& context) {
    window.applyWindowCaption();
    removeCloseCommand(window);
    if (context.scaleWindow) {
        context.scaleWindow(window);
    } else {
        scaleWindowToScreen(window);
    }
    // The base becomes the two option states; a base that is neither 100 nor 273 passes both as
    // false.
    const int base = context.chosenLanguageBase();
    window.computeLanguageBase(base == kJapaneseBase, base == kEnglishBase);
}

// Without a road back, PREVIOUS only hides the window, which stays loaded.
void goToPreviousWindow(QWidget& window, const DataWindowContext& context) {
    if (context.previous) {
        context.previous();
    } else {
        window.hide();
    }
}

}  // namespace torvi
