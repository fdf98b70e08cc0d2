// The conversion of the grid solver's results file "TORVI_PX.BRE" into the CSV grid file
// "TORVI_PX.CSV" (convertGridResults of grid_run.h): the results file read once, its rows read and
// checked against the section grid and the CSV grid file's lines formed on several threads, while
// another thread prepares the results file with its version line beside it.
#include "frontend/graphics/grid_run/grid_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <string_view>
#include <vector>

#include "frontend/graphics/grid_run/csv_grid_file.h"
#include "frontend/graphics/grid_run/grid_results_fault_text.h"
#include "frontend/graphics/grid_run/grid_results_reader.h"
#include "frontend/graphics/grid_run/parallel_work.h"
#include "frontend/graphics/grid_run/unwritten_allocator.h"
#include "frontend/shell/files/version_line.h"
#include "protocol/shared_limits.h"
#include "protocol/whole_file.h"

namespace torvi::graphics {
namespace {

using FileBytes = std::vector<char, UnwrittenAllocator<char>>;

constexpr std::size_t kBytesPerThread = std::size_t{1} << 20;

// The open file fd (`size` bytes when it was opened; more are read if it has grown) read whole into
// memory that is not written before, in parts on several threads. 0, or the error number of the
// failure.
int readWholeFile(int fd, std::size_t size, FileBytes& bytes) {
    bytes.resize(size + 1);
    const std::size_t parts = static_cast<std::size_t>(rowThreads(size, kBytesPerThread));
    std::vector<int> errors(parts, 0);
    std::vector<char> whole(parts, 1);
    forEachRowRange(parts, static_cast<int>(parts), [&](int, std::size_t part, std::size_t) {
        const std::size_t begin = size * part / parts;
        const std::size_t end = size * (part + 1) / parts;
        for (std::size_t at = begin; at < end;) {
            const ssize_t n = ::pread(fd, bytes.data() + at, end - at, static_cast<off_t>(at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                errors[part] = n < 0 ? errno : 0;
                whole[part] = 0;
                return;
            }
            at += static_cast<std::size_t>(n);
        }
    });
    for (std::size_t part = 0; part < parts; ++part) {
        if (errors[part] != 0) return errors[part];
    }
    // A file that has changed its size since it was opened: read again from its start, on this thread.
    const bool allRead = std::all_of(whole.begin(), whole.end(), [](char w) { return w != 0; });
    std::size_t filled = allRead ? size : 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::pread(fd, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(filled));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return 0;
}

// The file's first line, as far as the version line could reach.
bool beginsWithVersionLine(int fd) {
    char head[64];
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    return n > 0 && startsWithVersionLine(std::string_view(head, static_cast<std::size_t>(n)));
}

// True when, within [begin, end) of bytes, every LF follows a CR and every CR is followed by LF.
bool crLfOnlyBetween(std::string_view bytes, std::size_t begin, std::size_t end) {
    const char* const all = bytes.data();
    for (const char* p = all + begin;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(all + end - p)))); ++p) {
        if (p == all || p[-1] != '\r') return false;
    }
    for (const char* p = all + begin;
         (p = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(all + end - p)))); ++p) {
        if (p + 1 == all + bytes.size() || p[1] != '\n') return false;
    }
    return true;
}

// hasCrLfLinesOnly, looked at on several threads.
bool hasCrLfLinesOnlyEverywhere(std::string_view bytes) {
    if (!bytes.empty() && bytes.back() != '\n') return false;
    const std::size_t parts = static_cast<std::size_t>(rowThreads(bytes.size(), kBytesPerThread));
    std::vector<char> good(parts, 0);
    forEachRowRange(parts, static_cast<int>(parts), [&](int, std::size_t part, std::size_t) {
        good[part] = crLfOnlyBetween(bytes, bytes.size() * part / parts, bytes.size() * (part + 1) / parts);
    });
    return std::all_of(good.begin(), good.end(), [](char g) { return g != 0; });
}

// Whether the results file with the version line that is being prepared beside it may take its place:
// told once, false when it goes out of scope untold (so that the preparing thread never waits in vain).
class Verdict {
public:
    Verdict() : told_(promise_.get_future()) {}
    ~Verdict() { tell(false); }
    void tell(bool keep) {
        if (!given_) promise_.set_value(keep);
        given_ = true;
    }
    bool await() { return told_.get(); }

private:
    std::promise<bool> promise_;
    std::future<bool> told_;
    bool given_ = false;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// How the results file lays out its report for the request's grid, and whether it carries its version line.
GridResultsLayout resultsLayout(const ConversionRequest& request, int fd) {
    GridResultsLayout layout;
    layout.language = request.language;
    layout.unitSystem = request.unitSystem;
    layout.layerCount = request.grid.LayerCount;
    layout.hasVersionLine = beginsWithVersionLine(fd);
    return layout;
}

// The CSV grid file put in place once the results file carries its version line; either failure is
// reported.
void commitCsvGridFile(ConversionReport& report, const WriteReport& versioned, PreparedReplacement& csvFile) {
    if (!versioned.ok) {
        report.outcome = ConversionOutcome::VersionLineFailed;
        report.error = versioned.error;
        return;
    }
    const WriteReport written = commitReplacement(csvFile);
    if (!written.ok) {
        report.outcome = ConversionOutcome::CsvNotWritten;
        report.error = written.error;
    }
}

}  // namespace

ConversionReport convertGridResults(const ConversionRequest& request) {
    ConversionReport report;
    const std::filesystem::path results = request.workingFolder / kGridResultsFile;
    report.csvFile = request.workingFolder / kGridCsvFile;

    FileDescriptor source(::open(results.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (source.get() < 0 || ::fstat(source.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        report.outcome = ConversionOutcome::Uncompleted;
        return report;
    }
    const int mode = static_cast<int>(status.st_mode & 07777);
    const GridResultsLayout layout = resultsLayout(request, source.get());

    // The results file with its version line is prepared beside it by another thread, the file's bytes
    // copied by the system, while this thread reads the rows; it takes the results file's place once
    // they fit the grid. The verdict is declared after the task, so that it is told before the task is
    // waited for, however this function ends. The verdict comes after this thread's last read of the
    // file, so the other thread closes it (which lets the system free the replaced file there).
    BackgroundTask versionLine;
    Verdict verdict;
    WriteReport versioned{true, {}};
    if (!layout.hasVersionLine) {
        versionLine.start([&] {
            PreparedReplacement prepared = prepareVersionLineCopying(results, source.get(), mode);
            if (verdict.await()) versioned = commitReplacement(prepared);
            discardReplacement(prepared);
            source.close();
        });
    }

    FileBytes file;
    const int readError = readWholeFile(source.get(), static_cast<std::size_t>(status.st_size), file);
    const std::string_view bytes(file.data(), readError == 0 ? file.size() : 0);
    const bool copiedAsItStands = !layout.hasVersionLine && hasCrLfLinesOnlyEverywhere(bytes);
    const GridResults read =
        readError == 0 ? readGridResults(bytes, layout, pointCoordinates(request.grid)) : GridResults{};
    const bool fits = readError == 0 && read.fault.kind == GridResultsFault::Kind::None;
    verdict.tell(fits && copiedAsItStands);
    if (!fits) {
        versionLine.finish();
        report.outcome = ConversionOutcome::Uncompleted;
        if (readError == 0) report.reason = gridResultsFaultText(read.fault, request.language);
        return report;
    }

    // The CSV grid file is prepared meanwhile; it is put in place after the results file.
    const std::vector<std::string> csv = csvGridFilePieces(read.rows, request.component);
    const std::vector<std::string_view> pieces(csv.begin(), csv.end());
    PreparedReplacement csvFile = prepareReplacement(report.csvFile, pieces.data(), pieces.size());
    versionLine.finish();
    if (!layout.hasVersionLine && !copiedAsItStands) {
        // Lines not all ended by CR LF: the version line over the lines rewritten.
        PreparedReplacement rewritten = prepareVersionLine(results, bytes, mode);
        versioned = commitReplacement(rewritten);
    }
    commitCsvGridFile(report, versioned, csvFile);
    return report;
}

}  // namespace torvi::graphics
