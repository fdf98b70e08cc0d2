#include "protocol/file_name_rules.h"

#include "protocol/shared_limits.h"

namespace torvi {

namespace {

// First byte of a two-byte character of code page 932.
bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Second byte of a two-byte character of code page 932. "/", a double quotation mark and the control
// characters are none, so after a first byte they stand for themselves; "\" (0x5C) is one.
bool isTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// The first byte of the name that is one of `bytes` standing for itself, or npos. A name is read in
// the code page of the file it comes from, code page 932: a valid second byte after a first byte is part
// of that character, whatever else the bytes could be read as (a UTF-8 name among them).
std::size_t firstStandingAlone(std::string_view name, std::string_view bytes) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (isLeadByte(c) && i + 1 < name.size() && isTrailByte(static_cast<unsigned char>(name[i + 1]))) {
            ++i;  // the second byte belongs to the character
            continue;
        }
        if (bytes.find(name[i]) != std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string runFileNameRefusal(std::string_view name) {
    if (name.empty()) return "the file name is empty";
    if (name.size() > kNameWidth) {
        return "the file name is longer than " + std::to_string(kNameWidth) + " bytes";
    }
    // The first "/", "\" or double quotation mark of its own gives the reason (a quotation mark is no
    // second byte of code page 932).
    const std::size_t at = firstStandingAlone(name, "/\\\"");
    if (at == std::string_view::npos) return {};
    if (name[at] == '"') return "the file name holds a double quotation mark";
    return "the file name holds a folder separator (\"/\" or \"\\\")";
}

bool holdsFolderSeparator(std::string_view name) {
    // "/" is never a second byte; the byte of "\" can be one.
    return firstStandingAlone(name, "/\\") != std::string_view::npos;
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
