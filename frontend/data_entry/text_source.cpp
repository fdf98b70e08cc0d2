/*
 * Turns UTF-8 label text into code page 932, one character at a time when the whole text will not
 * convert.
 */
#include "frontend/data_entry/text_source.h"

#include "protocol/cp932.h"

namespace torvi::data_entry {

std::string labelToCp932(const std::string& utf8) {
    if (auto whole = utf8ToCp932(utf8)) return *whole;
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The sequence length comes from the lead byte (1, 2, 3 or 4). A stray continuation byte
        // counts as 1, so "A", an unconvertible character, "B" becomes "A?B".
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the string's end is clamped to the bytes that remain.
        if (i + length > utf8.size()) length = utf8.size() - i;
        const auto converted = utf8ToCp932(std::string_view(utf8).substr(i, length));
        out += converted ? *converted : std::string("?");
        i += length;
    }
    return out;
}

}  // namespace torvi::data_entry
