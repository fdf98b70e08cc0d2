// Conversion between UTF-8 and code page 932 (Windows Shift_JIS) through iconv.
// Every text file TORVI reads or writes is code page 932; console text is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvi {

// UTF-8 to code page 932. Empty optional when the text holds a character that code page 932 lacks
// or is not valid UTF-8.
std::optional<std::string> utf8ToCp932(std::string_view utf8);

// Code page 932 to UTF-8. Empty optional when the bytes are not valid code page 932.
std::optional<std::string> cp932ToUtf8(std::string_view cp932);

}  // namespace torvi
