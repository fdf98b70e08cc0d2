// The data windows' own failure messages, which the user-interface text table does not hold: a file
// that could not be written or deleted, or a working folder that is gone or in use by another run.
// Each message is a headline in the chosen language followed, on its own line, by the detail the
// library reports (the file's name and the system's reason).
#pragma once

#include <string>

#include "frontend/data_entry/language.h"

namespace torvi::data_entry {

enum class Failure {
    SaveInputFile,         // SAVE DATA could not write the analysis input file
    DeleteEarlierResults,  // ANALYZE could not delete a result file or CSV copy of an earlier run
    WriteRunParameters,    // ANALYZE could not write Initial_File
    FinishResultFiles,     // ANALYZE could not write a version line or a CSV copy
    OpenWorkingFolder,     // NEW DATA could not make the working folder the current directory
    FolderInUse            // ANALYZE found another run holding the working folder
};

// The message as UTF-8: the headline in the language, then a line break and the detail when there is one.
std::string failureText(Failure failure, Language language, const std::string& detail);

}  // namespace torvi::data_entry
