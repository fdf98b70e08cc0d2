// The version line that the front-end writes at the top of a result file after a solver run.
#pragma once

#include <QByteArray>
#include <QString>

namespace torvi {

inline constexpr const char* kVersionTempFile = "TORVI_PX.TMP";

// Three blanks followed by ProgramTitle(1): "   <TORVI Ver2.3>" (without line end).
QByteArray VersionLine();

// Puts the version line, ended by CR LF, in front of the lines of file, each written with CR LF (a
// last line without a line end gets one; an empty file becomes the version line alone). The new
// content is written to temp (in the same folder) and renamed over file only when complete: a
// failure at any point leaves file as it was, removes what it wrote of temp, and throws ShellError.
// A temp left behind by an earlier failure is replaced.
void PrependVersionLine(const QString& file, const QString& temp = QString::fromLatin1(kVersionTempFile));

}  // namespace torvi
