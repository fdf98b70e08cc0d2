#include "frontend/data_entry/input_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "frontend/data_entry/input_file_writer.h"

namespace torvi::data_entry {
namespace {

// The longest line of a file that SAVE DATA writes, field by field: a number takes its field, or its
// longest text and one blank when that is wider; each line ends in CR LF.
constexpr std::uintmax_t kLongestNumber = 22 + 1;
constexpr std::uintmax_t kLongestLabel = 128;  // the longest label text in code page 932 has 102 bytes
constexpr std::uintmax_t kLineEnd = 2;

template <std::size_t N>
constexpr std::uintmax_t longestRow(const int (&widths)[N]) {
    std::uintmax_t length = kLineEnd;
    for (int w : widths)
        length += static_cast<std::uintmax_t>(w) > kLongestNumber ? static_cast<std::uintmax_t>(w) : kLongestNumber;
    return length;
}

// A point row: the layer number (1 .. 100, within its field of 5), then X, Y, Z.
constexpr std::uintmax_t longestPointRow() {
    return kLineEnd + static_cast<std::uintmax_t>(kPointWidths[0]) + 3 * kLongestNumber;
}

// Analysis input file: eight label lines, two names (at most 50 bytes), three empty lines, the counts.
constexpr std::uintmax_t kLargestAnalysisFile = 8 * (kLongestLabel + kLineEnd) + 2 * (50 + kLineEnd) + 3 * kLineEnd +
                                                (3 + 10 + 11 + kLineEnd) + kMaxLayers * longestRow(kLayerWidths) +
                                                kMaxLoads * longestRow(kLoadWidths) + kMaxPoints * longestPointRow();
// Graphics input file: five label lines, two empty lines, the counts, the layer and load rows.
constexpr std::uintmax_t kLargestGraphicsFile = 5 * (kLongestLabel + kLineEnd) + 2 * kLineEnd + (3 + 10 + kLineEnd) +
                                                100 * longestRow(kLayerWidths) + 100 * longestRow(kLoadWidths);
static_assert(kLargestAnalysisFile < kMaxInputFileBytes * 4 / 5, "the bound leaves room beyond the largest file");
static_assert(kLargestGraphicsFile < kMaxInputFileBytes / 10);

ReadFailure cannotRead(int error) {
    ReadFailure f;
    f.problem = ReadProblem::CannotRead;
    f.systemError = error;
    return f;
}

ReadFailure tooLarge(std::uintmax_t size, std::uintmax_t limit) {
    ReadFailure f;
    f.problem = ReadProblem::TooLarge;
    f.size = size;
    f.limit = limit;
    return f;
}

}  // namespace

InputFileBytes readInputFileBytes(const std::filesystem::path& file, std::uintmax_t limit) {
    InputFileBytes result;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.failure = cannotRead(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > limit) {
        ::close(fd);
        result.failure = tooLarge(static_cast<std::uintmax_t>(info.st_size), limit);
        return result;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            result.failure = cannotRead(error);
            return result;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit) {
            // A file that grew since its size was taken, or one whose size the system does not give.
            ::close(fd);
            result.failure = tooLarge(0, limit);
            return result;
        }
    }
    ::close(fd);
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace torvi::data_entry
