// Language base of the user-interface texts: text k of a window is the table entry base + k.
#pragma once

namespace torvi {

inline constexpr int kJapaneseBase = 100;
inline constexpr int kEnglishBase = 273;

// 100 when Japanese is chosen, else 273 when English is chosen, else 0. Callers pass the states of
// the start-up window's two language options (Japanese first).
int languageBaseOf(bool japanese, bool english);

}  // namespace torvi
