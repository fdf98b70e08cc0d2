// What a data window (the analysis window, the graphics data window) reads from the windows before it
// and asks of the program around it: the language chosen in the start-up window, the unit system and
// the working folder of the initial-setting window, the road back to the initial-setting window and the
// screen scaling. TORVI_WIN fills it from its loaded windows; tests fill it directly. Each window's own
// context adds what only it needs.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace torvi {

class DesignedWindow;

struct DataWindowContext {
    // Language base of the start-up window's choice: 100 Japanese, 273 English.
    std::function<int()> languageBase;
    // Unit system 1-3 of the initial-setting window's options.
    std::function<int()> unitSystem;
    // The working folder as the initial-setting window shows it.
    std::function<QString()> workingFolder;
    // PREVIOUS: show the initial-setting window again and unload the data window.
    std::function<void()> previous;
    // Scales a window at load; empty: to the screen it is shown on (design size 810 x 640 pixels).
    std::function<void(DesignedWindow&)> scaleWindow;

    // What the functions give, or when one is empty: English, unit system 3, no folder.
    int chosenLanguageBase() const;
    int chosenUnitSystem() const;
    QString shownWorkingFolder() const;
};

// The first load steps of a data window: its caption, no close command, its scaling and its language.
void beginDataWindowLoad(DesignedWindow& window, const DataWindowContext& context);

// PREVIOUS: the context's road back, or the window hidden when it has none.
void goToPreviousWindow(QWidget& window, const DataWindowContext& context);

}  // namespace torvi
