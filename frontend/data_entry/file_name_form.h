// Normal form of the data windows' file names, and the names a window accepts.
#pragma once

#include <string>
#include <string_view>

#include "protocol/file_name_rules.h"  // isAcceptableRunFileName, holdsControlCharacter: the names a run's files may have

namespace torvi::data_entry {

// The name brought into the normal form of its extension (".eva", ".bre" or ".san"):
//  - a name without "." gets the extension appended (road -> road.eva);
//  - a name that is exactly the part before its first "." followed by the extension stays (road.eva,
//    and ".eva" alone);
//  - any other name has every "." replaced by "_" and then the extension appended
//    (road.EVA -> road_EVA.eva, a.b.eva -> a_b_eva.eva).
std::string normalFileName(std::string_view name, std::string_view extension);

// True when the name holds "." and already is in the normal form of its extension (what OPEN FILE
// demands of the two result-file names it reads).
bool isNormalFileName(std::string_view name, std::string_view extension);

// True when the name may name a file of the windows: acceptable as a run's file name (not empty, at most
// 50 bytes, no "/", "\" or '"') and without control characters (bytes below 0x20 and 0x7F: a tab, a
// line feed or a carriage return would make a name that no line of a file can hold, and that the user
// cannot see in a name box).
bool isAcceptableWindowFileName(std::string_view name);

// True when the name holds a control character (a byte below 0x20, or 0x7F); the solvers refuse such
// result-file names too.
using torvi::holdsControlCharacter;

}  // namespace torvi::data_entry
