// OPEN FILE of either data window: where a chosen file may lie.
#pragma once

#include <filesystem>

namespace torvi::data_entry {

// Where the chosen file lies: 0 when it may be opened; 171 ("USE DATA FROM DESIGNATED FOLDER") when its
// folder is not the working folder, the two compared by their canonical paths; 172 ("INPUT FILE DOES
// NOT EXIST OR EMPTY") when it is missing, not a regular file, or empty. Each is one message box alone.
int chosenFileRefusal(const std::filesystem::path& chosenFile, const std::filesystem::path& workingFolder);

}  // namespace torvi::data_entry
