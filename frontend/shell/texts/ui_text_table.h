// The user-interface text table: 173 texts per language, read by id. Japanese ids 101-273,
// English ids 274-446 in the same order (English id = Japanese id + 173). A window takes text k as
// id base + k, base being its language base (100 Japanese, 273 English).
#pragma once

#include <QString>

namespace torvi {

inline constexpr int kUiTextCount = 173;
inline constexpr int kFirstUiTextId = 101;
inline constexpr int kLastUiTextId = 446;

struct UiTextRow {
    int k;                 // offset 1-173
    const char* english;   // UTF-8, id 273 + k
    const char* japanese;  // UTF-8, id 100 + k
};

// The rows in order of k (generated table).
extern const UiTextRow kUiTextRows[kUiTextCount];

// The text of an id of the table; an empty text for an id outside 101-446.
QString loadText(int id);

// Text k of a window with language base base: loadText(base + k).
inline QString uiText(int base, int k) { return loadText(base + k); }

}  // namespace torvi
