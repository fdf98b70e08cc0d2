/*
 * Writes and reads whole files with POSIX calls only. writeFileSafely makes a hidden temporary
 * file beside the target with mkstemp, writes and syncs it through writeAllAndClose, then renames
 * it over the target. Any failure unlinks the temporary file and reports the target name, the
 * strerror text and the errno.
 */
#include "frontend/shell/files/safe_file_write.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvi {
namespace {

// The detail of a failure: the file's name and the system's reason; the caller words the headline.
WriteReport failure(const std::filesystem::path& target, int error) {
    return {false, target.string() + ": " + std::strerror(error), error};
}

}  // namespace

int writeAllAndClose(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked, so the loop resumes at the offset until all are
        // written.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return error;
        }
        written += static_cast<std::size_t>(n);
    }
    // The descriptor is closed whatever fsync says.
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    // An fsync failure is reported ahead of a close failure.
    return synced != 0 ? synced : closed;
}

WriteReport writeFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // Target /w/a.ini gives /w/.a.ini.XXXXXX; mkstemp fills in the Xs in place, and staying in the
    // same folder keeps the rename on one file system.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return failure(target, errno);

    // A new file gets the usual permissions (mkstemp makes it private to the owner).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    if (const int error = writeAllAndClose(fd, bytes)) {
        ::unlink(pattern.c_str());
        return failure(target, error);
    }
    // rename replaces the target in one step, so readers see either the old file or the new one,
    // never a partial file.
    if (::rename(pattern.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(pattern.c_str());
        return failure(target, error);
    }
    return {true, {}};
}

int readFileBytes(const std::filesystem::path& file, std::string& content) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return error;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
    std::string bytes;
    if (readFileBytes(file, bytes) != 0) return std::nullopt;
    return bytes;
}

}  // namespace torvi
