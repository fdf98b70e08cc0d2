/*
 * Puts a version line at the top of a result file and turns every line end of the rest into CR LF.
 * hasCrLfLinesOnly decides whether the old content can be written as it stands. Otherwise
 * linesAfterVersionLine rewrites it line by line into a buffer the caller owns. The prepare
 * functions write the head and the content into a temporary file. prependVersionLineToPath stats
 * and reads the file, prepares and commits the replacement, and turns each failure into a
 * ShellError.
 */
#include "frontend/shell/files/version_line.h"

#include <sys/stat.h>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/texts/program_title.h"
#include "protocol/line_split.h"

namespace torvi {
namespace {

const QString kSource = QStringLiteral("TORVI_WIN.Module1");

[[noreturn]] void fail(int error) { throw ShellError(error, kSource, systemErrorText(error)); }

}  // namespace

bool hasCrLfLinesOnly(std::string_view content) {
    if (content.empty()) return true;
    if (content.back() != '\n') return false;
    const char* const begin = content.data();
    const char* const end = begin + content.size();
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p) {
        // An LF at the very start, or after any character other than CR, fails; for example
        // "a\r\nb\n" fails at its second LF.
        if (p == begin || p[-1] != '\r') return false;
    }
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p))));
         ++p) {
        // A CR at the end, or before anything but LF, fails; for example "a\r\r\n" fails at its
        // first CR.
        if (p + 1 == end || p[1] != '\n') return false;
    }
    return true;
}

QByteArray versionLineBytes() { return QByteArrayLiteral("   ") + programTitle(1).toLatin1(); }

std::string_view linesAfterVersionLine(std::string_view content, std::string& rewritten) {
    if (hasCrLfLinesOnly(content)) return content;
    rewritten.clear();
    // The extra sixteenth leaves room for one added CR per sixteen bytes of content.
    rewritten.reserve(content.size() + content.size() / 16 + 2);
    for (const std::string_view line : splitLines(content, LoneCr::EndsLine)) {
        rewritten += line;
        rewritten += "\r\n";
    }
    return rewritten;
}

PreparedReplacement prepareVersionLine(const std::filesystem::path& file, std::string_view content, int mode) {
    const std::string head = versionLineBytes().toStdString() + "\r\n";
    std::string rewritten;
    // Both views must stay valid until prepareReplacement returns; head and rewritten are locals
    // that outlive the call.
    const std::string_view pieces[] = {head, linesAfterVersionLine(content, rewritten)};
    return prepareReplacement(file, pieces, 2, mode);
}

PreparedReplacement prepareVersionLineCopying(const std::filesystem::path& file, int sourceFd, int mode) {
    const std::string head = versionLineBytes().toStdString() + "\r\n";
    return prepareReplacementCopying(file, head, sourceFd, mode);
}

void prependVersionLineTo(const QString& file) {
    prependVersionLineToPath(std::filesystem::path(QFile::encodeName(file).toStdString()));
}

void prependVersionLineToPath(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) fail(errno);
    if (S_ISDIR(st.st_mode)) fail(EISDIR);
    std::string content;
    if (const int error = readFileBytes(path, content)) fail(error);
    // The mode keeps all permission bits, set-id and sticky included, and drops the file type
    // bits.
    PreparedReplacement prepared = prepareVersionLine(path, content, static_cast<int>(st.st_mode & 07777));
    const WriteReport report = commitReplacement(prepared);
    if (!report.ok) fail(report.errorNumber);
}

}  // namespace torvi
