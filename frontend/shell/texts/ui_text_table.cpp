/*
 * Looks up a text by id in one shared row table, where each language's id range maps onto the same
 * rows.
 */
#include "frontend/shell/texts/ui_text_table.h"

#include "frontend/shell/texts/language_base.h"

namespace torvi {

QString loadText(int id) {
    // With base 100 and 173 rows, ids 101 and 273 give rows 0 and 172. Id 273 itself falls here,
    // not in the English range, which starts at 274.
    if (id > kJapaneseBase && id <= kJapaneseBase + kUiTextCount)
        return QString::fromUtf8(kUiTextRows[id - kJapaneseBase - 1].japanese);
    if (id > kEnglishBase && id <= kEnglishBase + kUiTextCount)
        return QString::fromUtf8(kUiTextRows[id - kEnglishBase - 1].english);
    return QString();
}

}  // namespace torvi
