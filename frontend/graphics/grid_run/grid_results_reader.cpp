#include "frontend/graphics/grid_run/grid_results_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "frontend/data_entry/unit_system.h"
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
        const std::size_t end =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - rest_.data()) : std::string_view::npos;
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
constexpr bool kKept[kNumbersPerRow] = {true,  true,  true,  false, false, false, false, false, false,
                                        false, false, false, true,  false, true,  false, false, false};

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

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The lines after the report's head in parts of the bytes, one part per thread: part k holds the lines
// that begin in [start[k], start[k + 1]).
struct BodyParts {
    std::string_view body;
    int parts = 1;
    std::vector<std::size_t> start;

    std::size_t count() const { return static_cast<std::size_t>(parts); }
    // Calls take(i, line) for the lines of part k in order, i counting from 0, until it returns false.
    template <class Take>
    void forEachLine(std::size_t k, Take&& take) const {
        LineCursor lines(body.substr(start[k], std::max(start[k], start[k + 1]) - start[k]));
        std::string_view l;
        for (std::size_t i = 0; lines.next(l); ++i) {
            if (!take(i, l)) return;
        }
    }
};

BodyParts cutIntoParts(std::string_view body) {
    BodyParts parts;
    parts.body = body;
    parts.parts = rowThreads(body.size(), kBytesPerThread);
    const std::size_t partCount = parts.count();
    parts.start.assign(partCount + 1, body.size());
    parts.start[0] = 0;
    for (std::size_t k = 1; k < partCount; ++k) {
        const std::size_t from = body.size() * k / partCount;
        const std::size_t lineEnd = body.find('\n', from - 1);
        parts.start[k] = lineEnd == std::string_view::npos ? body.size() : lineEnd + 1;
    }
    return parts;
}

// The lines of the body counted: the first line of each part among all of them, and the lines up to the
// last that holds more than blanks.
struct LineCounts {
    std::vector<std::size_t> first;
    std::size_t rowCount = 0;
};

LineCounts countLines(const BodyParts& body) {
    const std::size_t partCount = body.count();
    std::vector<std::size_t> counts(partCount, 0);
    std::vector<std::size_t> lastWritten(partCount, kNone);  // local index of the last line not blank
    forEachRowRange(partCount, body.parts, [&](int, std::size_t k, std::size_t) {
        body.forEachLine(k, [&](std::size_t i, std::string_view l) {
            ++counts[k];
            if (!isBlankLine(l)) lastWritten[k] = i;
            return true;
        });
    });
    LineCounts lines;
    lines.first.assign(partCount + 1, 0);
    for (std::size_t k = 0; k < partCount; ++k) {
        lines.first[k + 1] = lines.first[k] + counts[k];
        if (lastWritten[k] != kNone) lines.rowCount = lines.first[k] + lastWritten[k] + 1;
    }
    return lines;
}

// What one part found: its first fault, and the first line after the last point's row that holds more
// than blanks.
struct PartReading {
    GridResultsFault fault;
    std::size_t firstMore = kNone;
};

// Each row read into rows and checked against its point.
std::vector<PartReading> readRows(const BodyParts& body, const LineCounts& lines, const SectionPointCoordinates& points,
                                  std::size_t headLines, std::vector<GridResultRow>& rows) {
    const std::size_t pointCount = points.count();
    const std::size_t rowsRead = rows.size();
    std::vector<PartReading> readings(body.count());
    forEachRowRange(body.count(), body.parts, [&](int, std::size_t k, std::size_t) {
        double n[kNumbersPerRow];
        ShortDecimal t[kNumbersPerRow];
        const std::size_t columns = points.columnX.size();
        GridResultsFault& f = readings[k].fault;
        body.forEachLine(k, [&](std::size_t i, std::string_view l) {
            const std::size_t g = lines.first[k] + i;
            if (g >= rowsRead) {
                if (g >= pointCount && !isBlankLine(l)) {
                    readings[k].firstMore = g;
                    return false;
                }
                return g < lines.rowCount;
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
            } else if (!isPlottable(n[12]) || !isPlottable(n[14])) {
                f.kind = GridResultsFault::Kind::ValueTooLarge;
            } else {
                rows[g] = {n[0], n[1], n[2], n[12], n[14], t[0], t[1], t[2], t[12], t[14]};
                return true;
            }
            f.row = g + 1;
            f.line = headLines + g + 1;
            return false;
        });
    });
    return readings;
}

// The first fault in the order of the file: the first part's that has one, then too few rows, then a
// line after the last row that holds more than blanks.
void findFirstFault(GridResultsFault& fault, const std::vector<PartReading>& readings, std::size_t rowCount,
                    std::size_t headLines) {
    for (const PartReading& reading : readings) {
        const GridResultsFault& f = reading.fault;
        if (f.kind != GridResultsFault::Kind::None) {
            fault.kind = f.kind;
            fault.row = f.row;
            fault.line = f.line;
            fault.expected = f.expected;
            fault.found = f.found;
            break;
        }
    }
    if (fault.kind == GridResultsFault::Kind::None && rowCount < fault.pointCount) {
        fault.kind = GridResultsFault::Kind::TooFewRows;
        fault.rowsFound = rowCount;
    }
    if (fault.kind == GridResultsFault::Kind::None) {
        std::size_t more = kNone;
        for (const PartReading& reading : readings) more = std::min(more, reading.firstMore);
        if (!readings.empty() && more != kNone) {
            fault.kind = GridResultsFault::Kind::MoreRows;
            fault.line = headLines + more + 1;
        }
    }
}

}  // namespace

int linesBeforeLayerRows(const GridResultsLayout& layout) {
    int lines = 5;
    if (layout.language == data_entry::Language::English && layout.unitSystem == data_entry::kUnitsKgf) ++lines;
    if (layout.hasVersionLine) ++lines;
    return lines;
}

bool startsWithVersionLine(std::string_view bytes) {
    std::string_view line;
    LineCursor cursor(bytes);
    if (!cursor.next(line)) return false;
    const QByteArray version = versionLineBytes();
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
    const std::size_t headLines = static_cast<std::size_t>(
        std::max(0, linesBeforeLayerRows(layout) + std::max(0, layout.layerCount) + kLinesAfterLayerRows));
    for (std::size_t i = 0; i < headLines; ++i) {
        if (!cursor.next(line)) {
            fault.kind = GridResultsFault::Kind::TooFewRows;
            return results;
        }
    }

    // The lines after it, in parts of the bytes, each part taking the lines that begin in it: counted
    // first (and where the last that holds more than blanks is), then read; every part keeps its first
    // fault, and the first line after the last point's row that holds more than blanks.
    const BodyParts body = cutIntoParts(cursor.rest());
    const LineCounts lines = countLines(body);
    results.rows.resize(std::min(lines.rowCount, pointCount));
    const std::vector<PartReading> readings = readRows(body, lines, points, headLines, results.rows);
    findFirstFault(fault, readings, lines.rowCount, headLines);
    if (fault.kind != GridResultsFault::Kind::None) results.rows = {};
    return results;
}

}  // namespace torvi::graphics
