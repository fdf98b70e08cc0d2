// What a solver wrote on its console, as a message of the window that started it.
#pragma once

#include <string>

namespace torvi::data_entry {

// The solver's console text as a message: its non-blank lines, each without its leading blanks.
std::string consoleMessage(const std::string& console);

}  // namespace torvi::data_entry
