#include "frontend/graphics/grid_run/grid_results_reader.h"

#include <array>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "frontend/shell/files/version_line.h"

namespace torvi::graphics {
namespace {

constexpr int kNumbersPerRow = 18;
constexpr int kLinesAfterLayerRows = 4;  // blank line, results title, two column-header lines

// Splits bytes into lines at LF, dropping a CR before it.
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : rest_(bytes) {}
    bool next(std::string_view& line) {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

private:
    std::string_view rest_;
};

bool ParseNumber(std::string_view field, double& value) {
    const char* first = field.data();
    const char* last = field.data() + field.size();
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

// The first 18 blank-separated numbers of a row.
bool ParseRow(std::string_view line, std::array<double, kNumbersPerRow>& numbers) {
    int count = 0;
    std::size_t i = 0;
    while (count < kNumbersPerRow) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) return false;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (!ParseNumber(line.substr(start, i - start), numbers[static_cast<std::size_t>(count)])) return false;
        ++count;
    }
    return true;
}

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

std::optional<std::vector<GridResultRow>> ReadGridResults(std::string_view bytes, const GridResultsLayout& layout) {
    LineCursor cursor(bytes);
    std::string_view line;
    const long long skipped = static_cast<long long>(LinesBeforeLayerRows(layout)) + layout.layerCount + kLinesAfterLayerRows;
    for (long long i = 0; i < skipped; ++i) {
        if (!cursor.next(line)) return std::nullopt;
    }
    std::vector<GridResultRow> rows;
    rows.reserve(static_cast<std::size_t>(std::max(layout.pointCount, 0)));
    std::array<double, kNumbersPerRow> n{};
    for (int k = 0; k < layout.pointCount; ++k) {
        if (!cursor.next(line) || !ParseRow(line, n)) return std::nullopt;
        rows.push_back({n[0], n[1], n[2], n[12], n[14]});
    }
    return rows;
}

}  // namespace torvi::graphics
