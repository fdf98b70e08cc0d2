/*
 * Shell file helpers over POSIX calls and Qt: presence and write checks with stat and access,
 * whole-file reading into bytes and then text, atomic writing with QSaveFile, and splitting and
 * joining lines. Each path becomes file system bytes through QFile::encodeName before a system
 * call. Read failures come back as errno values, while IsWritableFolder and WriteFileSafely throw
 * ShellError tagged with kSource.
 */
#include "frontend/shell/file_helpers.h"

#include "frontend/shell/cp932_text.h"
#include "frontend/shell/shell_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvi {
namespace {
const QString kSource = QStringLiteral("TORVI_WIN.Module1");
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat st {};
    // stat follows symbolic links, so a link whose target is missing counts as absent; a folder or
    // an empty file counts as present.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

int ReadFileBytes(const QString& path, QByteArray& content) {
    if (path.isEmpty()) return ENOENT;
    // O_CLOEXEC keeps the descriptor out of any child process started later.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read of 0 is end of file; bytes read before an error remain appended to content when
        // an error number is returned.
        if (n == 0) break;
        if (n < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return error;
        }
        content.append(buffer, static_cast<qsizetype>(n));
    }
    ::close(fd);
    return 0;
}

QString ReadWholeFile(const QString& path) {
    QByteArray content;
    // On failure the text is the errno in decimal, e.g. "2" for a missing file, where ENOENT is 2
    // on Linux.
    if (const int error = ReadFileBytes(path, content)) return QString::number(error);
    return FromCp932Lenient(content);
}

bool IsWritableFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty()) throw ShellError(ENOENT, kSource, SystemErrorText(ENOENT));
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        throw ShellError(error, kSource, SystemErrorText(error));
    }
    // An existing path that is a file gives false rather than throwing; access checks write
    // permission for the real user.
    return S_ISDIR(st.st_mode) && ::access(name.constData(), W_OK) == 0;
}

bool IsSameFolder(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    auto normal = [](const QString& path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // canonicalFilePath is empty for a missing path, which then falls back to a cleaned
        // absolute path, e.g. "w/../w/" under /home becomes "/home/w".
        return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
    };
    return normal(a) == normal(b);
}

void WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Evaluation stops at the first failure, and a short write counts as one; only commit renames
    // the temporary file over path, so the old file stays intact until then.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString text = file.errorString();
        // The message is taken before cancelWriting discards the temporary file.
        file.cancelWriting();
        throw ShellError(static_cast<int>(file.error()), kSource, text);
    }
}

QList<QByteArray> SplitLines(const QByteArray& content) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = content[i];
        if (c != '\n' && c != '\r') continue;
        lines.append(content.mid(start, i - start));
        // CR LF is one line end: its LF is skipped so that it does not end an extra empty line,
        // e.g. "a\r\nb\rc" gives a, b, c.
        if (c == '\r' && i + 1 < n && content[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A final line without a line end is kept; content that ends in a line end adds no empty last
    // line.
    if (start < n) lines.append(content.mid(start));
    return lines;
}

QByteArray JoinLinesCrLf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& line : lines) {
        out.append(line);
        // Every line gets CR LF, the last one included, so "a\nb" split and joined becomes
        // "a\r\nb\r\n".
        out.append("\r\n");
    }
    return out;
}

}  // namespace torvi
