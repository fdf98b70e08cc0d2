// The rules for the names of a run's files that the front-end writes into the run parameter file and
// the solvers read back: which names a run accepts, and how a name is written so that the solvers'
// free-form read gives back the same bytes. Names are bytes as the file system gives them (UTF-8), or
// bytes of code page 932; the width is counted in the bytes that are written.
#pragma once

#include <string>
#include <string_view>

namespace torvi {

// Why a name cannot name a file of a run, in English; empty when it can. A name is refused when it is
// empty, longer than kNameWidth bytes (the solvers would cut it), or holds "/" or "\" (every file of a
// run stays in the working folder) or a double quotation mark (the quotation mark of written names);
// the first of these in the name gives the reason. A name is read as code page 932, the code page of
// the files it comes from: the second byte of a two-byte character is part of that character, never a
// "\", even when the bytes would also read as UTF-8.
std::string runFileNameRefusal(std::string_view name);

// True when the name holds a "/" or a "\" of its own, read as runFileNameRefusal reads it; the solvers
// and the windows judge the result-file names of a run by this one rule.
bool holdsFolderSeparator(std::string_view name);

// True when runFileNameRefusal has nothing against the name.
bool isAcceptableRunFileName(std::string_view name);

// True when the name holds a control character (a byte below 0x20, or 0x7F): a NUL would cut the name
// where the file is opened, and a tab, a line feed or a carriage return would make a name that no line
// of a file can hold. Neither a byte of a multi-byte UTF-8 character nor the second byte of a code page
// 932 character lies in these ranges, so the bytes are looked at one by one.
bool holdsControlCharacter(std::string_view name);

// The name as one free-form text item: in double quotation marks (a quotation mark inside doubled) when
// a free-form read would not take it whole as it stands (it holds a blank, a tab, a comma or a slash, or
// begins with a quotation mark, which would open a quoted item); as it is otherwise.
std::string freeFormNameItem(std::string_view name);

}  // namespace torvi
