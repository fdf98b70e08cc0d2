// Code page 932 for the contents of every text file the front-end reads or writes. All conversions
// of file contents go through here (and through the iconv codec of protocol/cp932.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace torvi {

// Text to code page 932 bytes; empty optional when a character has no code page 932 form.
std::optional<QByteArray> toCp932(const QString& text);

// Code page 932 bytes to text; empty optional when the bytes are not valid code page 932.
std::optional<QString> fromCp932(const QByteArray& bytes);

// Code page 932 bytes to text, never failing: a byte sequence without a mapping becomes U+FFFD.
QString fromCp932Lenient(const QByteArray& bytes);

}  // namespace torvi
