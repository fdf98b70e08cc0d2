// Where the library gets the user-interface texts it writes into files: text k (offset from the
// language base) in the chosen language, as UTF-8. The window passes a lookup into its text table.
#pragma once

#include <functional>
#include <string>

namespace torvi::data_entry {

using TextSource = std::function<std::string(int k)>;

// UTF-8 text to code page 932 for a label line that no reader interprets: a character that code page
// 932 lacks becomes "?".
std::string labelToCp932(const std::string& utf8);

}  // namespace torvi::data_entry
