#include "frontend/shell/files/version_line.h"

#include "frontend/shell/files/file_helpers.h"
#include "frontend/shell/texts/program_title.h"
#include "protocol/whole_file.h"
#include "frontend/shell/dialogs/shell_error.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace torvi {
namespace {

const QString kSource = QStringLiteral("TORVI_WIN.Module1");

[[noreturn]] void fail(int error) { throw ShellError(error, kSource, SystemErrorText(error)); }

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

    const WriteReport report =
        writeFileSafelyThrough(fileName.toStdString(), tempName.toStdString(),
                               std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
                               st.st_mode & 07777);
    if (!report.ok) fail(report.errorNumber);
}

}  // namespace torvi
