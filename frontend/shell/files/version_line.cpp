#include "frontend/shell/files/version_line.h"

#include "frontend/shell/files/file_helpers.h"
#include "frontend/shell/texts/program_title.h"
#include "frontend/shell/files/safe_file_write.h"
#include "frontend/shell/dialogs/shell_error.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvi {
namespace {

const QString kSource = QStringLiteral("TORVI_WIN.Module1");

[[noreturn]] void fail(int error) { throw ShellError(error, kSource, SystemErrorText(error)); }

// Writes content to a fresh temp file and makes it durable; returns 0 or the errno of the failure.
int writeTemp(const QByteArray& name, const QByteArray& content, mode_t mode) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    return writeAllAndClose(fd, std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

}  // namespace

QByteArray VersionLine() {
    return QByteArrayLiteral("   ") + ProgramTitle(1).toLatin1();
}

void PrependVersionLine(const QString& file, const QString& temp) {
    const QByteArray fileName = QFile::encodeName(file);
    const QByteArray tempName = QFile::encodeName(temp);

    struct stat st {};
    if (::stat(fileName.constData(), &st) != 0) fail(errno);
    if (S_ISDIR(st.st_mode)) fail(EISDIR);

    QByteArray old;
    if (const int error = ReadFileBytes(file, old)) fail(error);
    QList<QByteArray> lines = SplitLines(old);
    lines.prepend(VersionLine());
    const QByteArray content = JoinLinesCrLf(lines);

    // A stale temp file of an earlier failure is replaced; a folder of that name is not touched.
    struct stat tst {};
    if (::lstat(tempName.constData(), &tst) == 0 && !S_ISREG(tst.st_mode)) fail(EEXIST);

    if (const int error = writeTemp(tempName, content, st.st_mode & 07777)) {
        ::unlink(tempName.constData());
        fail(error);
    }
    if (::rename(tempName.constData(), fileName.constData()) != 0) {
        const int error = errno;
        ::unlink(tempName.constData());
        fail(error);
    }
}

}  // namespace torvi
