#include "frontend/graphics/grid_run/grid_results_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "frontend/graphics/grid_run/parallel_work.h"
#include "frontend/graphics/grid_run/short_decimal.h"
#include "frontend/shell/files/version_line.h"

namespace torvi::graphics {
namespace {

constexpr int kNumbersPerRow = 18;
constexpr int kLinesAfterLayerRows = 4;  // blank line, results title, two column-header lines
constexpr std::size_t kBytesPerThread = std::size_t{256} << 10;

// Splits bytes into lines at LF, dropping a CR before it.
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : rest_(bytes) {}
    bool next(std::string_view& line) {
        if (rest_.empty()) return false;
        const void* found = std::memchr(rest_.data(), '\n', rest_.size());
        const std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - rest_.data())
                                      : std::string_view::npos;
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool isBlankLine(std::string_view line) {
    for (const char c : line) {
        if (!isBlank(c)) return false;
    }
    return true;
}

// The numbers of a row that the conversion keeps: X, Y, Z, EPSx, EPSz.
constexpr bool kKept[kNumbersPerRow] = {true, true, true, false, false, false, false, false, false,
                                        false, false, false, true, false, true, false, false, false};

bool parseNumber(const char* first, const char* last, double& value) {
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

// The first 18 blank-separated numbers of a row; those not kept are only checked to be numbers.
bool parseRow(std::string_view line, double (&numbers)[kNumbersPerRow], ShortDecimal (&texts)[kNumbersPerRow]) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int count = 0; count < kNumbersPerRow; ++count) {
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        if (p == end) return false;
        if (const char* const quick = scanShortDecimal(p, end, kKept[count] ? &numbers[count] : nullptr,
                                                        kKept[count] ? &texts[count] : nullptr)) {
            p = quick;
            continue;
        }
        texts[count] = ShortDecimal();
        const char* const start = p;
        while (p < end && *p != ' ' && *p != '\t') ++p;
        if (!parseNumber(start, p, numbers[count])) return false;
    }
    return true;
}

bool isNear(double found, double expected) { return std::fabs(found - expected) <= kCoordinateTolerance; }

}  // namespace

int linesBeforeLayerRows(const GridResultsLayout& layout) {
    int lines = 5;
    if (layout.language == data_entry::Language::English && layout.unitSystem == 1) ++lines;
    if (layout.hasVersionLine) ++lines;
    return lines;
}

bool startsWithVersionLine(std::string_view bytes) {
    std::string_view line;
    LineCursor cursor(bytes);
    if (!cursor.next(line)) return false;
    const QByteArray version = VersionLine();
    return line == std::string_view(version.constData(), static_cast<std::size_t>(version.size()));
}

GridResults readGridResults(std::string_view bytes, const GridResultsLayout& layout,
                            const SectionPointCoordinates& points) {
    GridResults results;
    GridResultsFault& fault = results.fault;
    const std::size_t pointCount = points.count();
    fault.pointCount = pointCount;

    // The report's head.
    LineCursor cursor(bytes);
    std::string_view line;
    const std::size_t headLines =
        static_cast<std::size_t>(std::max(0, linesBeforeLayerRows(layout) + std::max(0, layout.layerCount) + kLinesAfterLayerRows));
    for (std::size_t i = 0; i < headLines; ++i) {
        if (!cursor.next(line)) {
            fault.kind = GridResultsFault::Kind::TooFewRows;
            return results;
        }
    }

    // The lines after it, in parts of the bytes, each part taking the lines that begin in it: counted
    // first (and where the last that holds more than blanks is), then read.
    const std::string_view body = cursor.rest();
    const int parts = rowThreads(body.size(), kBytesPerThread);
    const std::size_t partCount = static_cast<std::size_t>(parts);
    std::vector<std::size_t> start(partCount + 1, body.size());
    start[0] = 0;
    for (std::size_t k = 1; k < partCount; ++k) {
        const std::size_t from = body.size() * k / partCount;
        const std::size_t lineEnd = body.find('\n', from - 1);
        start[k] = lineEnd == std::string_view::npos ? body.size() : lineEnd + 1;
    }
    const auto forEachLine = [&](std::size_t k, auto&& take) {
        LineCursor lines(body.substr(start[k], std::max(start[k], start[k + 1]) - start[k]));
        std::string_view l;
        for (std::size_t i = 0; lines.next(l); ++i) {
            if (!take(i, l)) return;
        }
    };
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> counts(partCount, 0);
    std::vector<std::size_t> lastWritten(partCount, kNone);  // local index of the last line not blank
    forEachRowRange(partCount, parts, [&](int, std::size_t k, std::size_t) {
        forEachLine(k, [&](std::size_t i, std::string_view l) {
            ++counts[k];
            if (!isBlankLine(l)) lastWritten[k] = i;
            return true;
        });
    });
    std::vector<std::size_t> first(partCount + 1, 0);
    std::size_t rowCount = 0;  // lines up to the last that is not blank
    for (std::size_t k = 0; k < partCount; ++k) {
        first[k + 1] = first[k] + counts[k];
        if (lastWritten[k] != kNone) rowCount = first[k] + lastWritten[k] + 1;
    }

    // Each row read and checked against its point; every part keeps its first fault, and the first line
    // after the last point's row that holds more than blanks.
    const std::size_t rowsRead = std::min(rowCount, pointCount);
    results.rows.resize(rowsRead);
    std::vector<GridResultsFault> partFaults(partCount);
    std::vector<std::size_t> firstMore(partCount, kNone);
    forEachRowRange(partCount, parts, [&](int, std::size_t k, std::size_t) {
        double n[kNumbersPerRow];
        ShortDecimal t[kNumbersPerRow];
        const std::size_t columns = points.columnX.size();
        GridResultsFault& f = partFaults[k];
        forEachLine(k, [&](std::size_t i, std::string_view l) {
            const std::size_t g = first[k] + i;
            if (g >= rowsRead) {
                if (g >= pointCount && !isBlankLine(l)) {
                    firstMore[k] = g;
                    return false;
                }
                return g < rowCount;
            }
            const std::size_t column = g % columns;
            const std::size_t row = g / columns;
            if (!parseRow(l, n, t)) {
                f.kind = GridResultsFault::Kind::NotARow;
            } else if (!isNear(n[0], points.columnX[column]) || !isNear(n[1], points.rowY[row]) ||
                       !isNear(n[2], points.rowZ[row])) {
                f.kind = GridResultsFault::Kind::CoordinatesDiffer;
                f.expected = {points.columnX[column], points.rowY[row], points.rowZ[row]};
                f.found = {n[0], n[1], n[2]};
            } else {
                results.rows[g] = {n[0], n[1], n[2], n[12], n[14], t[0], t[1], t[2], t[12], t[14]};
                return true;
            }
            f.row = g + 1;
            f.line = headLines + g + 1;
            return false;
        });
    });
    for (const GridResultsFault& f : partFaults) {
        if (f.kind != GridResultsFault::Kind::None) {
            fault.kind = f.kind;
            fault.row = f.row;
            fault.line = f.line;
            fault.expected = f.expected;
            fault.found = f.found;
            break;
        }
    }
    if (fault.kind == GridResultsFault::Kind::None && rowCount < pointCount) {
        fault.kind = GridResultsFault::Kind::TooFewRows;
        fault.rowsFound = rowCount;
    }
    if (fault.kind == GridResultsFault::Kind::None) {
        const auto more = std::min_element(firstMore.begin(), firstMore.end());
        if (more != firstMore.end() && *more != kNone) {
            fault.kind = GridResultsFault::Kind::MoreRows;
            fault.line = headLines + *more + 1;
        }
    }
    if (fault.kind != GridResultsFault::Kind::None) results.rows = {};
    return results;
}

}  // namespace torvi::graphics
