// The version line that the front-end writes at the top of a result file after a solver run.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "protocol/whole_file.h"

namespace torvi {

// Three blanks followed by programTitle(1): "   <TORVI Ver2.3>" (without line end).
QByteArray versionLineBytes();

// What follows the version line in the rewritten file: the former content's lines, each ended by CR
// LF. Lines end at CR LF, LF or a lone CR; a last line without a line end gets one; an empty content
// stays empty. A content whose lines all end with CR LF already (the solvers' reports) is returned as
// it stands, without a copy; otherwise the lines are written into `rewritten` and a view of it is
// returned.
std::string_view linesAfterVersionLine(std::string_view content, std::string& rewritten);

// True when every CR is followed by LF, every LF follows a CR and content is empty or ends with LF:
// linesAfterVersionLine gives content as it stands.
bool hasCrLfLinesOnly(std::string_view content);

// The first step of the version line for a caller that has read the result file already: writes the
// version line, its CR LF and linesAfterVersionLine(content) into a fresh temporary file beside file
// (with the permission bits mode), durable; commitReplacement puts it in file's place. A failure names
// file and the system's reason.
PreparedReplacement prepareVersionLine(const std::filesystem::path& file, std::string_view content, int mode);

// The same for a result file open as sourceFd whose content hasCrLfLinesOnly (the caller checks it, and
// discards the prepared file otherwise): its bytes are copied by the system, so that the caller may
// read them at the same time.
PreparedReplacement prepareVersionLineCopying(const std::filesystem::path& file, int sourceFd, int mode);

// Puts the version line in front of the lines of file, through a temporary file of a fresh name
// beside it that is renamed over file only when complete: a failure at any point leaves file as it
// was, removes what it wrote, and throws ShellError (the system's error number). No other file of the
// folder is touched.
void prependVersionLineTo(const QString& file);
// The same for a path of the file system's bytes (a code page 932 name has no text to give it).
void prependVersionLineToPath(const std::filesystem::path& file);

}  // namespace torvi
