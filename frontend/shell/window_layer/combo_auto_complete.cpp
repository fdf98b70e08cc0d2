#include "frontend/shell/window_layer/combo_auto_complete.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <vector>

namespace torvi {
namespace {

bool isEpsilon(QChar c) { return c.unicode() == 0x03B5 || c.unicode() == 0x0395; }

// A full-width form of a printable ASCII character as that character.
QChar narrowed(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0xFF01 && u <= 0xFF5E ? QChar(static_cast<char16_t>(u - 0xFEE0)) : c;
}

// The ways a character of the candidate may have been typed: an epsilon as any beginning of its
// spelling, longest first; any other character as itself.
QStringList typings(QChar c) {
    if (isEpsilon(c)) return {QStringLiteral("eps"), QStringLiteral("ep"), QStringLiteral("e")};
    return {QString(narrowed(c))};
}

struct Spelled {
    QString text;               // the item as it is typed
    std::vector<int> itemChar;  // for each character of text: the item's character it spells
};

Spelled spell(const QString& item) {
    Spelled s;
    for (int i = 0; i < item.size(); ++i) {
        const QString part = isEpsilon(item[i]) ? QStringLiteral("eps") : QString(narrowed(item[i]));
        s.text += part;
        s.itemChar.insert(s.itemChar.end(), static_cast<std::size_t>(part.size()), i);
    }
    return s;
}

// The length of item's spelling that candidate[from..] matches from position at, or -1.
int matchedSpellingEnd(const Spelled& item, const QString& candidate, int from, int at, Qt::CaseSensitivity cs) {
    if (from == candidate.size()) return at;
    for (const QString& typed : typings(candidate[from])) {
        if (at + typed.size() > item.text.size()) continue;
        if (QStringView(item.text).sliced(at, typed.size()).compare(typed, cs) != 0) continue;
        const int matched = matchedSpellingEnd(item, candidate, from + 1, at + static_cast<int>(typed.size()), cs);
        if (matched >= 0) return matched;
    }
    return -1;
}

}  // namespace

std::optional<int> typedBeginning(const QString& item, const QString& candidate, Qt::CaseSensitivity cs) {
    const Spelled spelled = spell(item);
    const int matched = matchedSpellingEnd(spelled, candidate, 0, 0, cs);
    if (matched < 0) return std::nullopt;
    if (matched == 0) return 0;
    return spelled.itemChar[static_cast<std::size_t>(matched - 1)] + 1;
}

void comboAutoComplete(QComboBox& combo, int& key, int compare) {
    if (key < 33) return;
    QLineEdit* edit = combo.lineEdit();
    const QString text = combo.currentText();
    int selStart = edit ? edit->cursorPosition() : static_cast<int>(text.size());
    int selLength = 0;
    if (edit && edit->hasSelectedText()) {
        selStart = edit->selectionStart();
        selLength = static_cast<int>(edit->selectedText().size());
    }
    const QString candidate =
        text.left(selStart) + QString(QChar(static_cast<char16_t>(key))) + text.mid(selStart + selLength);
    key = 0;
    const Qt::CaseSensitivity cs = compare == kCompareText ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int found = -1;
    int covered = static_cast<int>(candidate.size());
    for (int i = 0; i < combo.count(); ++i) {
        if (const std::optional<int> beginning = typedBeginning(combo.itemText(i), candidate, cs)) {
            found = i;
            covered = *beginning;
            break;
        }
    }
    if (found >= 0) {
        combo.setCurrentIndex(found);
        if (edit) edit->setText(combo.itemText(found));
    } else if (edit) {
        edit->setText(candidate);
    }
    if (edit) {
        const int length = std::max(0, static_cast<int>(edit->text().size()) - covered);  // "9999": to the end
        edit->setSelection(covered, length);
    }
}

}  // namespace torvi
