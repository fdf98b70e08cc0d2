/*
 * Turns the solver's console text into a message. The text is split at LF and a trailing CR is
 * dropped from each line. Lines made only of spaces are skipped, and the rest are joined with LF
 * after their leading spaces are removed.
 */
#include "frontend/data_entry/console_message.h"

namespace torvi::data_entry {

std::string consoleMessage(const std::string& console) {
    // Lines without their ends and the blank lines around the message.
    std::string text;
    std::size_t start = 0;
    // Empty input gives an empty message. A text that ends in LF stops after its last line,
    // because start then reaches size. Only spaces count as blank, so a line of tabs is kept.
    while (start < console.size()) {
        std::size_t end = console.find('\n', start);
        if (end == std::string::npos) end = console.size();
        std::string line = console.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') != std::string::npos) {
            if (!text.empty()) text += '\n';
            text += line.substr(line.find_first_not_of(' '));
        }
        start = end + 1;
    }
    return text;
}

}  // namespace torvi::data_entry
