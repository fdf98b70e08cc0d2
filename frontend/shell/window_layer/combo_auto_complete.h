// Type-ahead in an editable combo box (the graphics window's component list).
#pragma once

#include <Qt>
#include <optional>

class QComboBox;
class QString;

namespace torvi {

inline constexpr int kCompareBinary = 0;  // exact comparison
inline constexpr int kCompareText = 1;    // ignores case

// Called from the combo box's key press with the typed character code. A code below 33 returns at
// once (the key goes through). Otherwise the candidate is the text before the selection, the typed
// character and the text after the selection; key becomes 0 (consumed); the first item that begins
// with the candidate as it is typed (see typedBeginning) is selected and shown (its selection signals
// fire), or, with none, the text becomes the candidate; the selection then starts after the part of the
// text that the candidate covers and runs to the end of the text.
void comboAutoComplete(QComboBox& combo, int& key, int compare);

// How many characters of item the candidate covers when it is the beginning of item as a Latin keyboard
// types it; nothing when it is not. Letters that such a keyboard has no key for are typed by their
// spelling: a Greek epsilon (of the Japanese list's "εｘ") as e, ep or eps, a full-width letter or digit
// as its ordinary one; an epsilon that the list has already shown in the candidate stands for any of its
// spellings typed so far. So "e", "ep", "eps", "E" and "epsx" are beginnings of "εｘ", "ε" + "z" and
// "eps" + "z" beginnings of "εz", and of "EPSx" exactly its own beginnings.
std::optional<int> typedBeginning(const QString& item, const QString& candidate, Qt::CaseSensitivity cs);

}  // namespace torvi
