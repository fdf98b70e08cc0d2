#include "protocol/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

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

PreparedReplacement::PreparedReplacement(PreparedReplacement&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::move(other.temp_)), report_(std::move(other.report_)) {
    other.temp_.clear();
}

PreparedReplacement& PreparedReplacement::operator=(PreparedReplacement&& other) noexcept {
    if (this != &other) {
        discardReplacement(*this);
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        report_ = std::move(other.report_);
        other.temp_.clear();
    }
    return *this;
}

PreparedReplacement::~PreparedReplacement() { discardReplacement(*this); }

// A fresh temporary file beside target, filled by fill(fd) (0 or an error number), made durable and
// closed; removed again on any failure.
PreparedReplacement prepareReplacementWith(const std::filesystem::path& target, int mode,
                                           const std::function<int(int fd)>& fill) {
    PreparedReplacement prepared;
    prepared.target_ = target;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = -1;
    if (const int error = createTempFile(pattern, 0, fd)) {
        prepared.report_ = failure(target, error);
        return prepared;
    }
    prepared.temp_ = pattern;
    int error = mode >= 0 && ::fchmod(fd, static_cast<mode_t>(mode)) != 0 ? errno : 0;
    if (error == 0) error = fill(fd);
    if (error != 0) {
        ::close(fd);
    } else {
        error = syncAndClose(fd);
    }
    if (error != 0) {
        discardReplacement(prepared);
        prepared.report_ = failure(target, error);
        return prepared;
    }
    prepared.report_ = {true, {}};
    return prepared;
}

namespace {

// Large contents are written in parts, each handed to the disk at once, so that the final fsync has
// little left to do.
constexpr std::size_t kDiskPart = std::size_t{4} << 20;

void startWriteBack(int fd, std::size_t from, std::size_t length) {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd, static_cast<off_t>(from), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
#else
    (void)fd, (void)from, (void)length;
#endif
}

// Writes bytes at the file position of fd, the parts handed to the disk; written counts what the file
// holds.
int writeHandingOver(int fd, std::string_view bytes, std::size_t& written) {
    while (!bytes.empty()) {
        const std::string_view part = bytes.substr(0, kDiskPart);
        bytes.remove_prefix(part.size());
        if (const int error = writeAll(fd, part)) return error;
        if (part.size() == kDiskPart) startWriteBack(fd, written, part.size());
        written += part.size();
    }
    return 0;
}

// Copies all of sourceFd from its start to the file position of fd.
int copyWhole(int sourceFd, int fd, std::size_t& written) {
    off_t in = 0;
    for (;;) {
        const ssize_t n = ::copy_file_range(sourceFd, &in, fd, nullptr, kDiskPart, 0);
        if (n == 0) return 0;
        if (n > 0) {
            startWriteBack(fd, written, static_cast<std::size_t>(n));
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) continue;
        if (in != 0 || (errno != ENOSYS && errno != EXDEV && errno != EINVAL && errno != EOPNOTSUPP)) return errno;
        break;  // the system cannot copy between these files: through a buffer
    }
    std::string buffer(std::size_t{1} << 20, '\0');
    for (;;) {
        const ssize_t n = ::pread(sourceFd, buffer.data(), buffer.size(), in);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        in += n;
        if (const int error =
                writeHandingOver(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n)), written)) {
            return error;
        }
    }
}

}  // namespace

PreparedReplacement prepareReplacement(const std::filesystem::path& target, const std::string_view* pieces,
                                       std::size_t pieceCount, int mode) {
    return prepareReplacementWith(target, mode, [&](int fd) {
        std::size_t written = 0;
        for (std::size_t i = 0; i < pieceCount; ++i) {
            if (const int error = writeHandingOver(fd, pieces[i], written)) return error;
        }
        return 0;
    });
}

PreparedReplacement prepareReplacementCopying(const std::filesystem::path& target, std::string_view head, int sourceFd,
                                              int mode) {
    return prepareReplacementWith(target, mode, [&](int fd) {
        std::size_t written = 0;
        if (const int error = writeHandingOver(fd, head, written)) return error;
        return copyWhole(sourceFd, fd, written);
    });
}

WriteReport commitReplacement(PreparedReplacement& prepared) {
    if (!prepared.report_.ok || prepared.temp_.empty()) return prepared.report_;
    if (::rename(prepared.temp_.c_str(), prepared.target_.c_str()) != 0) {
        prepared.report_ = failure(prepared.target_, errno);
        discardReplacement(prepared);
        return prepared.report_;
    }
    prepared.temp_.clear();
    return prepared.report_;
}

void discardReplacement(PreparedReplacement& prepared) {
    if (prepared.temp_.empty()) return;
    ::unlink(prepared.temp_.c_str());
    prepared.temp_.clear();
}

WriteReport writeFileSafely(const std::filesystem::path& target, const std::string_view* pieces,
                            std::size_t pieceCount) {
    PreparedReplacement prepared = prepareReplacement(target, pieces, pieceCount);
    return commitReplacement(prepared);
}

WriteReport writeFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    return writeFileSafely(target, &bytes, 1);
}

namespace {

// Opens a file for reading only. With regularOnly it is opened without waiting (a FIFO would hold a plain
// open until a writer comes) and anything but a regular file (a FIFO, a device, a folder) is closed again
// unread: notRegular says so. Returns 0 with fd and st filled, or the error number; opened tells whether
// the failure, if any, came after the file was opened.
int openForReading(const std::filesystem::path& file, bool regularOnly, bool* notRegular, int& fd, struct stat& st,
                   bool& opened) {
    opened = false;
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
    if (fd < 0) return errno;
    opened = true;
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted) st = {};
    if (regularOnly && (!statted || !S_ISREG(st.st_mode))) {
        const int error = statted ? EINVAL : errno;
        ::close(fd);
        fd = -1;
        if (notRegular) *notRegular = statted;
        return error;
    }
    return 0;
}

// Reads the whole file; opened tells whether the failure, if any, came after the file was opened. A
// regular file is read into one buffer of its size; whatever it holds beyond that size is read on.
// With regularOnly, anything but a regular file is left unread (openForReading).
int readWhole(const std::filesystem::path& file, std::string& content, bool& opened, bool regularOnly = false,
              bool* notRegular = nullptr) {
    int fd = -1;
    struct stat st {};
    if (const int error = openForReading(file, regularOnly, notRegular, fd, st, opened)) return error;
    std::size_t expected = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    std::size_t filled = content.size();
    for (;;) {
        if (filled == content.size()) {
            content.resize(std::max({filled + expected + 1, filled + 65536, content.size() + content.size() / 2}));
            expected = 0;
        }
        const ssize_t n = ::read(fd, content.data() + filled, content.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            content.resize(filled);
            return error;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content.resize(filled);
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

namespace {

// The reason a run's input file cannot be read, in words.
std::string readFailure(int error, bool opened, bool notRegular) {
    if (notRegular) return "is not a regular file";
    return std::string(opened ? "cannot be read: " : "cannot be opened for reading: ") + std::strerror(error);
}

}  // namespace

std::optional<std::string> readInputFile(const std::filesystem::path& folder, const std::string& name,
                                         InputFileFailure& failure) {
    failure = {name, ""};
    if (name.empty()) {
        failure.what = "no file name given";
        return std::nullopt;
    }
    std::string content;
    bool opened = false;
    if (const int error = readWhole(folder / std::filesystem::path(name), content, opened, true, &failure.notRegular)) {
        failure.what = readFailure(error, opened, failure.notRegular);
        return std::nullopt;
    }
    return content;
}

InputFileBeginning::~InputFileBeginning() {
    if (fd_ >= 0) ::close(fd_);
}

bool InputFileBeginning::open(const std::filesystem::path& folder, const std::string& name, InputFileFailure& failure) {
    failure = {name, ""};
    if (name.empty()) {
        failure.what = "no file name given";
        return false;
    }
    struct stat st {};
    bool opened = false;
    if (const int error =
            openForReading(folder / std::filesystem::path(name), true, &failure.notRegular, fd_, st, opened)) {
        failure.what = readFailure(error, opened, failure.notRegular);
        return false;
    }
    return true;
}

bool InputFileBeginning::readOn(std::size_t more, InputFileFailure& failure) {
    std::size_t filled = bytes_.size();
    const std::size_t wanted = filled + more;
    bytes_.resize(wanted);
    while (!complete_ && filled < wanted) {
        const ssize_t n = ::read(fd_, bytes_.data() + filled, wanted - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            bytes_.resize(filled);
            failure.what = readFailure(error, true, false);
            return false;
        }
        if (n == 0) complete_ = true;
        filled += static_cast<std::size_t>(n);
    }
    bytes_.resize(filled);
    return true;
}

}  // namespace torvi
