#include "protocol/whole_file.h"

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

int createTempFile(std::string& pattern, int suffixLength, int& fd) {
    fd = ::mkstemps(pattern.data(), suffixLength);
    if (fd < 0) return errno;
    // mkstemp makes the file private to its owner; a written file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(pattern.c_str());
        fd = -1;
        return error;
    }
    return 0;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int syncAndClose(int fd) {
    // EINVAL: the kind of file cannot be synchronised (not a regular file); nothing is lost by that.
    const int synced = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return synced != 0 ? synced : closed;
}

int writeAllAndClose(int fd, std::string_view bytes) {
    if (const int error = writeAll(fd, bytes)) {
        ::close(fd);
        return error;
    }
    return syncAndClose(fd);
}

namespace {

// Fills the open temporary file, makes it durable, closes it and renames it over target; on any
// failure the temporary file is removed.
WriteReport finishThroughTemp(int fd, const std::string& temp, const std::filesystem::path& target,
                              std::string_view bytes) {
    if (const int error = writeAllAndClose(fd, bytes)) {
        ::unlink(temp.c_str());
        return failure(target, error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure(target, error);
    }
    return {true, {}};
}

}  // namespace

WriteReport writeFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = -1;
    if (const int error = createTempFile(pattern, 0, fd)) return failure(target, error);
    return finishThroughTemp(fd, pattern, target, bytes);
}

WriteReport writeFileSafelyThrough(const std::filesystem::path& target, const std::filesystem::path& temp,
                                   std::string_view bytes, unsigned mode) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure(target, error);
    }
    return finishThroughTemp(fd, temp.string(), target, bytes);
}

namespace {

// Reads the whole file; opened tells whether the failure, if any, came after the file was opened.
int readWhole(const std::filesystem::path& file, std::string& content, bool& opened) {
    opened = false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    opened = true;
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

}  // namespace

int readFileBytes(const std::filesystem::path& file, std::string& content) {
    bool opened = false;
    return readWhole(file, content, opened);
}

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
    std::string bytes;
    if (readFileBytes(file, bytes) != 0) return std::nullopt;
    return bytes;
}

std::optional<std::string> readInputFile(const std::filesystem::path& folder, const std::string& name,
                                         InputFileFailure& failure) {
    failure = {name, ""};
    if (name.empty()) {
        failure.what = "no file name given";
        return std::nullopt;
    }
    std::string content;
    bool opened = false;
    if (const int error = readWhole(folder / std::filesystem::path(name), content, opened)) {
        failure.what = std::string(opened ? "cannot be read: " : "cannot be opened for reading: ") + std::strerror(error);
        return std::nullopt;
    }
    return content;
}

}  // namespace torvi
