#include "frontend/shell/window_layer/combo_auto_complete.h"

#include <QComboBox>
#include <QLineEdit>

namespace torvi {

void ComboAutoComplete(QComboBox& combo, int& key, int compare) {
    if (key < 33) return;
    QLineEdit* edit = combo.lineEdit();
    const QString text = combo.currentText();
    int selStart = edit ? edit->cursorPosition() : static_cast<int>(text.size());
    int selLength = 0;
    if (edit && edit->hasSelectedText()) {
        selStart = edit->selectionStart();
        selLength = static_cast<int>(edit->selectedText().size());
    }
    const QString candidate = text.left(selStart) + QString(QChar(static_cast<char16_t>(key))) +
                              text.mid(selStart + selLength);
    key = 0;
    const Qt::CaseSensitivity cs = compare == kCompareText ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int found = -1;
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i).startsWith(candidate, cs)) {
            found = i;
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
        const int start = static_cast<int>(candidate.size());
        const int length = std::max(0, static_cast<int>(edit->text().size()) - start);  // "9999": to the end
        edit->setSelection(start, length);
    }
}

}  // namespace torvi
