// The language chosen in the start-up window, as the data windows and the solvers number it.
#pragma once

#include "frontend/shell/texts/language_base.h"

namespace torvi::data_entry {

// Chosen language: 1 Japanese, 2 English (the number passed to the solver).
enum class Language { Japanese = 1, English = 2 };

// Language base of the user-interface text table: text k is entry base + k.
constexpr int languageBase(Language language) { return language == Language::Japanese ? kJapaneseBase : kEnglishBase; }

}  // namespace torvi::data_entry
