/*
 * Qt-facing file helpers for the windows, mostly thin adapters over byte-level routines
 * (readFileBytes, writeFileSafely, splitLines). A QString path becomes a std::filesystem path of
 * the bytes QFile::encodeName gives, so the system receives exactly those bytes. Reads return
 * errno values, while isWritableFolder and saveFileSafely turn failures into ShellError tagged
 * with kSource.
 */
#include "frontend/shell/files/file_helpers.h"

#include "frontend/shell/files/cp932_text.h"
#include "frontend/shell/files/shell_error.h"
#include "protocol/line_split.h"
#include "protocol/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace torvi {
namespace {
const QString kSource = QStringLiteral("TORVI_WIN.Module1");
}

bool fileExists(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

int readFileContent(const QString& path, QByteArray& content) {
    // Delegates to the byte-path overload, so both overloads share its empty-path and error
    // handling.
    return readFileContent(std::filesystem::path(QFile::encodeName(path).toStdString()), content);
}

int readFileContent(const std::filesystem::path& path, QByteArray& content) {
    // An empty path gives ENOENT without a system call.
    if (path.empty()) return ENOENT;
    std::string bytes;
    if (const int error = readFileBytes(path, bytes)) return error;
    // content is appended to, never replaced, and only after a complete read, so a failure leaves
    // it as it was.
    content.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return 0;
}

QString readWholeFile(const QString& path) {
    return readWholeFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
}

QString readWholeFile(const std::filesystem::path& path) {
    QByteArray content;
    // On failure the text is only the errno in decimal, e.g. "2" for a missing file on Linux.
    if (const int error = readFileContent(path, content)) return QString::number(error);
    // This decoding cannot fail: bytes with no code page 932 mapping become U+FFFD.
    return fromCp932Lenient(content);
}

bool isWritableFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Unlike fileExists, an empty or unexaminable path is an error here rather than false.
    if (path.isEmpty()) throw ShellError(ENOENT, kSource, systemErrorText(ENOENT));
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        throw ShellError(error, kSource, systemErrorText(error));
    }
    return S_ISDIR(st.st_mode) && ::access(name.constData(), W_OK) == 0;
}

bool isSameFolder(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    auto normal = [](const QString& path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // A missing path has no canonical form, so it is compared by its cleaned absolute path
        // instead.
        return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
    };
    return normal(a) == normal(b);
}

void saveFileSafely(const QString& path, const QByteArray& bytes) {
    const WriteReport report =
        writeFileSafely(std::filesystem::path(QFile::encodeName(path).toStdString()),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // report.error holds the file name and the system's reason in local 8-bit encoding;
    // errorNumber becomes the ShellError number.
    if (!report.ok) throw ShellError(report.errorNumber, kSource, QString::fromLocal8Bit(report.error));
}

QList<QByteArray> splitFileLines(const QByteArray& content) {
    QList<QByteArray> lines;
    const std::string_view bytes(content.constData(), static_cast<std::size_t>(content.size()));
    // LoneCr::EndsLine lets a lone CR end a line just as CR LF and LF do.
    for (const std::string_view line : splitLines(bytes, LoneCr::EndsLine)) {
        lines.append(QByteArray(line.data(), static_cast<qsizetype>(line.size())));
    }
    return lines;
}

QByteArray joinLinesCrLf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& line : lines) {
        out.append(line);
        // Every line gets CR LF, the last one included.
        out.append("\r\n");
    }
    return out;
}

}  // namespace torvi
