// The steps the two data windows (the analysis window and the graphics data window) take alike: the
// working folder made current at NEW DATA, OPEN FILE's choice of a file in the working folder, SAVE
// DATA's overwrite question, HELP, and the windows' language and failure messages.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "frontend/data_entry/failure_texts.h"
#include "frontend/data_entry/input_read_failure.h"
#include "frontend/data_entry/language.h"

namespace torvi {
class DesignedWindow;
}

namespace torvi::data_entry {

// The language of the window's language base.
Language windowLanguage(const DesignedWindow& window);
// A failure message in the window's language, with the library's detail under it.
QString windowFailureMessage(const DesignedWindow& window, Failure failure, const std::string& detail);

// NEW DATA: every file of the problem is named relative to the working folder from here on. A folder
// that has disappeared since it was chosen is reported; the window stays usable.
void enterWorkingFolder(DesignedWindow& window, const QString& folder);

struct ChosenInputFile {
    std::filesystem::path path;  // in the working folder
    std::string name;            // the file's name without its folder
};
// OPEN FILE: the open dialog on the working folder with the window's filter. Cancel gives nothing; a
// file outside the working folder, missing or empty is refused with its message (171, 172) and gives
// nothing. A file accepted makes the working folder current: it is read, and later saved, there.
std::optional<ChosenInputFile> chooseInputFile(DesignedWindow& window, const QString& workingFolder,
                                               const QString& filter);

// OPEN FILE: a file that could not be read, named with the reason and its line, in the window's
// language; one box with the critical icon, as for a file that is missing or empty.
void reportReadFailure(DesignedWindow& window, const ReadFailure& failure, const std::string& fileName);

// SAVE DATA: true when the file may be written, that is when there is none of that name or "OVERWRITE
// EXISTING FILE?" is answered Yes; No is followed by "CHANGE FILENAME!".
bool mayWriteInputFile(DesignedWindow& window, const std::filesystem::path& file);

// HELP: the help file of the window's language at its contents.
void showHelpContents(const DesignedWindow& window);

}  // namespace torvi::data_entry
