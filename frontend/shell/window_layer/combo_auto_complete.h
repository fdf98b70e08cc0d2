// Type-ahead in an editable combo box (the graphics window's component list).
#pragma once

class QComboBox;

namespace torvi {

inline constexpr int kCompareBinary = 0;  // exact comparison
inline constexpr int kCompareText = 1;    // ignores case

// Called from the combo box's key press with the typed character code. A code below 33 returns at
// once (the key goes through). Otherwise the candidate is the text before the selection, the typed
// character and the text after the selection; key becomes 0 (consumed); the first item that begins
// with the candidate is selected (its selection signals fire), or, with none, the text becomes the
// candidate; the selection then starts after the candidate and runs to the end of the text.
void ComboAutoComplete(QComboBox& combo, int& key, int compare);

}  // namespace torvi
