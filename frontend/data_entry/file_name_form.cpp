/*
 * Brings file names into the normal form of an extension and tests them. Only the first dot
 * decides, and the part from that dot on must equal the extension exactly.
 */
#include "frontend/data_entry/file_name_form.h"

namespace torvi::data_entry {

std::string normalFileName(std::string_view name, std::string_view extension) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::string(name) + std::string(extension);
    // The comparison is case-sensitive: with extension ".eva", "road.EVA" fails here and becomes
    // "road_EVA.eva".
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

bool isAcceptableWindowFileName(std::string_view name) {
    // Both tests must pass; the control-character test is added on top of a run's file-name rules.
    return isAcceptableRunFileName(name) && !holdsControlCharacter(name);
}

}  // namespace torvi::data_entry
