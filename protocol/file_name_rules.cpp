#include "protocol/file_name_rules.h"

#include "protocol/shared_limits.h"

namespace torvi {

namespace {

// First byte of a two-byte character of code page 932.
bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Second byte of a two-byte character of code page 932. "/", a double quotation mark and the control
// characters are none, so after a first byte they stand for themselves; "\" (0x5C) is one.
bool isTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// True when the bytes are well-formed UTF-8 (as the file system gives names on Linux).
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::string runFileNameRefusal(std::string_view name) {
    if (name.empty()) return "the file name is empty";
    if (name.size() > kNameWidth) {
        return "the file name is longer than " + std::to_string(kNameWidth) + " bytes";
    }
    if (holdsFolderSeparator(name)) return "the file name holds a folder separator (\"/\" or \"\\\")";
    // A double quotation mark cannot be part of a multi-byte character in either code.
    if (name.find('"') != std::string_view::npos) return "the file name holds a double quotation mark";
    return {};
}

bool holdsFolderSeparator(std::string_view name) {
    // "/" cannot be part of a multi-byte character in either code; the byte of "\" can be the second
    // byte of a code page 932 character, which a name that is not UTF-8 is read in.
    const bool codePage932 = !isUtf8(name);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (codePage932 && isLeadByte(c) && i + 1 < name.size() &&
            isTrailByte(static_cast<unsigned char>(name[i + 1]))) {
            ++i;  // the second byte belongs to the character
            continue;
        }
        if (c == '/' || c == '\\') return true;
    }
    return false;
}

bool isAcceptableRunFileName(std::string_view name) { return runFileNameRefusal(name).empty(); }

bool holdsControlCharacter(std::string_view name) {
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

std::string freeFormNameItem(std::string_view name) {
    // A blank, a tab, a comma or a slash ends an unquoted item; a leading quotation mark opens a quoted one.
    const bool quoted =
        name.find_first_of(" \t,/") != std::string_view::npos || (!name.empty() && (name[0] == '\'' || name[0] == '"'));
    if (!quoted) return std::string(name);
    std::string item = "\"";
    for (const char c : name) {
        if (c == '"') item += '"';  // doubled inside the quotation marks
        item += c;
    }
    return item + "\"";
}

}  // namespace torvi
