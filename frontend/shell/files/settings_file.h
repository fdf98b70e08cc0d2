// The settings file of the initial-setting window, "torvi_px.ini" in the program folder: three lines
// ended by CR LF in code page 932 — the working folder exactly as shown, then the unit system number
// and the objective number, each as a blank, the digits and a blank (0 when no option is on).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace torvi {

struct StoredSettings {
    QString folder;
    int unitSystem = 0;  // as stored; may lie outside 1-3
    int objective = 0;   // as stored; may lie outside 1-2
};

// The settings read back. Nothing when the file is absent or cannot be read as one line of text and
// two whole numbers (fewer than three lines, a line 2 or 3 that is not a number, bytes that are not
// code page 932). Line 1 is read whole: commas and leading blanks belong to the folder.
std::optional<StoredSettings> parseSettings(const QByteArray& content);
std::optional<StoredSettings> readSettingsFile(const QString& path);

// What the window takes from the settings at load.
struct AcceptedSettings {
    bool accepted = false;  // the file was read and its folder is an existing folder
    QString folder;
    int unitSystem = 0;  // 1-3, or 0: no unit option on
    int objective = 0;   // 1-2, or 0: no objective option on
};
// A stored folder is accepted only when it names an existing folder (a file or a missing path is
// not); a unit system or objective outside its range counts as none chosen.
AcceptedSettings acceptSettings(const std::optional<StoredSettings>& stored);

// The file's bytes; nothing when the folder has no code page 932 form.
std::optional<QByteArray> settingsFileBytes(const QString& folder, int unitSystem, int objective);
// Writes the file through a temporary file and a rename. Throws ShellError on failure (the old file
// stays whole).
void writeSettingsFile(const QString& path, const QString& folder, int unitSystem, int objective);

// NEXT can lead somewhere only when a unit system and an objective are both chosen.
inline bool nextAllowed(int unitSystem, int objective) {
    return unitSystem >= 1 && unitSystem <= 3 && objective >= 1 && objective <= 2;
}

// Where NEXT goes: the analysis window for objective 1, the graphics data window for objective 2.
enum class NextWindow { None, Analysis, GraphicsData };
inline NextWindow routeOfObjective(int objective) {
    return objective == 1 ? NextWindow::Analysis : objective == 2 ? NextWindow::GraphicsData : NextWindow::None;
}

}  // namespace torvi
