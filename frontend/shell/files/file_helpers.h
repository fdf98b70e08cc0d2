// File helpers shared by the windows: presence tests, whole-file reading, safe writing.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <filesystem>

namespace torvi {

// True when the length of the entry named by path can be read: an empty file and an existing folder
// count as present; a missing path or a bad name gives false. Never raises.
bool fileExists(const QString& path);

// Reads the whole file as bytes into content. Returns 0, or the error number (errno) when the file
// cannot be opened or read; an empty path gives ENOENT.
int readFileContent(const QString& path, QByteArray& content);
// The same for a path of the file system's bytes (a name a window keeps as bytes, see BoxName).
int readFileContent(const std::filesystem::path& path, QByteArray& content);

// The whole file decoded from code page 932. When it cannot be read the result is the error number
// (errno) written as decimal digits and nothing else.
QString readWholeFile(const QString& path);
QString readWholeFile(const std::filesystem::path& path);

// True when path is a folder that can be written to (the platform's read-only attribute is taken as
// "no write access"); false for a file or a read-only folder. Throws ShellError (errno) when the path
// cannot be examined, for example when it does not exist.
bool isWritableFolder(const QString& path);

// True when two paths name the same folder. Existing folders are compared by their canonical paths
// (symbolic links resolved, as the current directory is reported); others by their cleaned absolute
// paths.
bool isSameFolder(const QString& a, const QString& b);

// Writes bytes to path through a temporary file in the same folder, renamed over path only when
// complete. Throws ShellError on failure; the old file is then left whole.
void saveFileSafely(const QString& path, const QByteArray& bytes);

// Splits file content into lines without their line ends; CR LF, LF and a lone CR end a line, and a
// last line without a line end counts as a line. Empty content gives no lines.
QList<QByteArray> splitFileLines(const QByteArray& content);

// Joins lines, each ended by CR LF.
QByteArray joinLinesCrLf(const QList<QByteArray>& lines);

}  // namespace torvi
