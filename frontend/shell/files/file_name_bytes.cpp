/*
 * Converts between names as shown and the bytes the file system holds, so that non-UTF-8 names
 * stay readable and keep their bytes.
 */
#include "frontend/shell/files/file_name_bytes.h"

#include "frontend/shell/files/cp932_text.h"

#include <QFile>
#include <optional>

namespace torvi {

std::string nameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString nameText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::filesystem::path namePath(const QString& name) { return std::filesystem::path(nameBytes(name)); }

QString nameShownText(const std::string& bytes) {
    const QString text = nameText(bytes);
    // If the bytes survive a round trip through Qt's decoding, the text is used; otherwise code
    // page 932 is tried, with Qt's text as the fallback.
    if (nameBytes(text) == bytes) return text;
    const std::optional<QString> cp932 = fromCp932(QByteArray::fromStdString(bytes));
    return cp932 ? *cp932 : text;
}

QString BoxName::show(const std::string& bytes) {
    bytes_ = bytes;
    text_ = nameShownText(bytes);
    return text_;
}

// An unedited name returns its original bytes.
std::string BoxName::bytesOf(const QString& shown) const { return shown == text_ ? bytes_ : nameBytes(shown); }

}  // namespace torvi
