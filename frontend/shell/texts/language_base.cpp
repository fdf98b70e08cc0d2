/*
 * Maps the start-up window's two language options to the base of the text table.
 */
#include "frontend/shell/texts/language_base.h"

namespace torvi {

// Japanese is tested first, so it wins when both options are set.
int languageBaseOf(bool japanese, bool english) {
    if (japanese) return kJapaneseBase;
    if (english) return kEnglishBase;
    return 0;
}

}  // namespace torvi
