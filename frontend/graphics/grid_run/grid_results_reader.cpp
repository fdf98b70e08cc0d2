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
constexpr std::size_t kRowsPerThread = 2000;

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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), IsBlank); }

bool ParseNumber(const char* first, const char* last, double& value) {
    if (first != last && *first == '+') ++first;
    if (ReadShortDecimal(first, last, value)) return true;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

// The first 18 blank-separated numbers of a row.
bool ParseRow(std::string_view line, double (&numbers)[kNumbersPerRow]) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int count = 0; count < kNumbersPerRow; ++count) {
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        if (p == end) return false;
        const char* const start = p;
        while (p < end && *p != ' ' && *p != '\t') ++p;
        if (!ParseNumber(start, p, numbers[count])) return false;
    }
    return true;
}

bool Near(double found, double expected) { return std::fabs(found - expected) <= kCoordinateTolerance; }

}  // namespace

int LinesBeforeLayerRows(const GridResultsLayout& layout) {
    int lines = 5;
    if (layout.language == analysis::Language::English && layout.unitSystem == 1) ++lines;
    if (layout.hasVersionLine) ++lines;
    return lines;
}

bool StartsWithVersionLine(std::string_view bytes) {
    std::string_view line;
    LineCursor cursor(bytes);
    if (!cursor.next(line)) return false;
    const QByteArray version = VersionLine();
    return line == std::string_view(version.constData(), static_cast<std::size_t>(version.size()));
}

GridResults ReadGridResults(std::string_view bytes, const GridResultsLayout& layout,
                            const SectionPointCoordinates& points) {
    GridResults results;
    GridResultsFault& fault = results.fault;
    const std::size_t pointCount = points.count();
    fault.pointCount = pointCount;

    // The report's head, then the lines of the rows, one per point.
    LineCursor cursor(bytes);
    std::string_view line;
    const std::size_t headLines =
        static_cast<std::size_t>(std::max(0, LinesBeforeLayerRows(layout) + std::max(0, layout.layerCount) + kLinesAfterLayerRows));
    for (std::size_t i = 0; i < headLines; ++i) {
        if (!cursor.next(line)) {
            fault.kind = GridResultsFault::Kind::TooFewRows;
            return results;
        }
    }
    std::vector<std::string_view> lines;
    lines.reserve(pointCount);
    while (lines.size() < pointCount && cursor.next(line)) lines.push_back(line);
    const std::string_view rest = cursor.rest();
    std::size_t rowCount = lines.size();
    while (rowCount > 0 && IsBlankLine(lines[rowCount - 1])) --rowCount;

    // Each row read and checked against its point; every part keeps its first fault.
    results.rows.resize(rowCount);
    const int parts = RowThreads(rowCount, kRowsPerThread);
    std::vector<GridResultsFault> partFaults(static_cast<std::size_t>(parts));
    ForEachRowRange(rowCount, parts, [&](int part, std::size_t begin, std::size_t end) {
        double n[kNumbersPerRow];
        const std::size_t columns = points.columnX.size();
        for (std::size_t k = begin; k < end; ++k) {
            GridResultsFault& f = partFaults[static_cast<std::size_t>(part)];
            const std::size_t column = k % columns;
            const std::size_t row = k / columns;
            if (!ParseRow(lines[k], n)) {
                f.kind = GridResultsFault::Kind::NotARow;
            } else if (!Near(n[0], points.columnX[column]) || !Near(n[1], points.rowY[row]) ||
                       !Near(n[2], points.rowZ[row])) {
                f.kind = GridResultsFault::Kind::CoordinatesDiffer;
                f.expected = {points.columnX[column], points.rowY[row], points.rowZ[row]};
                f.found = {n[0], n[1], n[2]};
            } else {
                results.rows[k] = {n[0], n[1], n[2], n[12], n[14]};
                continue;
            }
            f.row = k + 1;
            f.line = headLines + k + 1;
            return;
        }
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
        // After the last point's row: blanks only.
        const auto other = std::find_if(rest.begin(), rest.end(), [](char c) { return !IsBlank(c) && c != '\n'; });
        if (other != rest.end()) {
            fault.kind = GridResultsFault::Kind::MoreRows;
            fault.line = headLines + pointCount + 1 +
                         static_cast<std::size_t>(std::count(rest.begin(), other, '\n'));
        }
    }
    if (fault.kind != GridResultsFault::Kind::None) results.rows = {};
    return results;
}

}  // namespace torvi::graphics
