// Conversion of a line of blank-aligned report columns into comma-separated fields.
#pragma once

#include <QByteArray>
#include <QString>

namespace torvi {

// A run of m separators inside the line becomes 1 + (m - 1) / 12 separators, a leading run of
// 12n + 8 separators followed by text gets one more, every separator is then replaced by rep, and one
// rep at the start and one at the end of the result are dropped. Characters compare exactly.
// The only caller passes sep ' ' and rep ','.
QString csvFromSpacedLine(const QString& line, QChar sep = QLatin1Char(' '), QChar rep = QLatin1Char(','));

// The same on the bytes of a code page 932 line: the trail byte of a double-byte character is never
// an ASCII blank or comma, so the bytes can be converted without decoding them.
QByteArray csvFromSpacedLine(const QByteArray& line, char sep = ' ', char rep = ',');

}  // namespace torvi
