#include "frontend/data_entry/file_name_form.h"

namespace torvi::data_entry {

std::string normalFileName(std::string_view name, std::string_view extension) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::string(name) + std::string(extension);
    if (name.substr(dot) == extension) return std::string(name);
    std::string out(name);
    for (char& c : out) {
        if (c == '.') c = '_';
    }
    return out + std::string(extension);
}

bool isNormalFileName(std::string_view name, std::string_view extension) {
    const std::size_t dot = name.find('.');
    return dot != std::string_view::npos && name.substr(dot) == extension;
}

bool holdsControlCharacter(std::string_view name) {
    // Neither a byte of a multi-byte UTF-8 character nor the second byte of a code page 932 character
    // lies in these ranges, so the bytes can be looked at one by one.
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

bool isAcceptableWindowFileName(std::string_view name) {
    return isAcceptableRunFileName(name) && !holdsControlCharacter(name);
}

}  // namespace torvi::data_entry
