#include "frontend/graphics/contour/csv_grid_loader.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>

#include "frontend/graphics/contour/grid_refinement.h"
#include "frontend/graphics/contour/vertical_row_layout.h"
#include "frontend/graphics/grid_run/grid_results_reader.h"
#include "frontend/graphics/grid_run/parallel_work.h"
#include "frontend/graphics/grid_run/short_decimal.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "protocol/whole_file.h"

namespace torvi::graphics {
namespace {

constexpr std::size_t kBytesPerThread = std::size_t{128} << 10;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of a field as wholeTextNumber reads it (blanks around it, the whole rest a number). The
// form the conversion writes (a sign, digits with at most one point, an exponent of at most three digits
// after E or e) is read at once; anything else goes to wholeTextNumber, which gives the same value for it.
std::optional<double> fieldNumber(std::string_view field) {
    const char* first = field.data();
    const char* last = first + field.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    const char* p = first;
    if (p < last && *p == '+')
        first = ++p;  // from_chars takes no plus sign
    else if (p < last && *p == '-')
        ++p;
    int digits = 0;
    while (p < last && isDigit(*p)) ++p, ++digits;
    if (p < last && *p == '.') {
        ++p;
        while (p < last && isDigit(*p)) ++p, ++digits;
    }
    bool plain = digits > 0;
    if (plain && p < last && (*p == 'E' || *p == 'e')) {
        ++p;
        if (p < last && (*p == '+' || *p == '-')) ++p;
        int exponentDigits = 0;
        while (p < last && isDigit(*p)) ++p, ++exponentDigits;
        plain = exponentDigits > 0 && exponentDigits <= 3;
    }
    if (plain && p == last) {
        double value = 0.0;
        if (readShortDecimal(first, last, value)) return value;
        const auto result = std::from_chars(first, last, value);
        if (result.ec == std::errc() && result.ptr == last) return value;
    }
    return wholeTextNumber(field);
}

// One data line: exactly four numbers separated by commas (X, Y, Z, value). A number beyond
// kLargestPlottedMagnitude (a bound the refinement's interpolation stays finite within) sets tooLarge.
bool readDataLine(std::string_view line, std::array<double, 4>& fields, bool& tooLarge) {
    std::size_t fieldStart = 0;
    for (int f = 0; f < 4; ++f) {
        const std::size_t comma = line.find(',', fieldStart);
        if ((f < 3) == (comma == std::string_view::npos)) return false;  // three commas exactly
        const std::string_view field = line.substr(fieldStart, f < 3 ? comma - fieldStart : std::string_view::npos);
        const std::optional<double> value = fieldNumber(field);
        if (!value || !std::isfinite(*value)) return false;
        if (!isPlottable(*value)) tooLarge = true;
        fields[static_cast<std::size_t>(f)] = *value;
        fieldStart = comma + 1;
    }
    return true;
}

// The coordinates and values of the data lines, in file order.
struct DataColumns {
    std::vector<double> h;       // the horizontal coordinate (field 0)
    std::vector<double> v;       // the vertical coordinate (field 1 in a plan, field 2 in a vertical section)
    std::vector<double> values;  // field 3
    bool tooLarge = false;       // a number is beyond kLargestPlottedMagnitude
};

// Calls line(text) for every line of the bytes [begin, end) (ended by LF, a CR before it dropped).
template <typename Line>
void forEachLineIn(std::string_view text, std::size_t begin, std::size_t end, Line line) {
    while (begin < end) {
        const void* found = std::memchr(text.data() + begin, '\n', end - begin);
        const std::size_t stop = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : end;
        std::string_view l = text.substr(begin, stop - begin);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        line(l);
        begin = stop + 1;
    }
}

bool isDataLine(std::string_view line) { return line.empty() || line.front() != '#'; }

// The data lines of the file, read on several threads (each takes the lines that begin in its part of
// the bytes: counted first, then read into their places), or nothing when one of them is not four
// numbers or there are more than kMaxGridPoints.
std::optional<DataColumns> readDataLines(std::string_view text, std::size_t verticalField) {
    const int parts = rowThreads(text.size(), kBytesPerThread);
    // Part k holds the lines that begin in [start[k], start[k + 1]).
    std::vector<std::size_t> start(static_cast<std::size_t>(parts) + 1, text.size());
    start[0] = 0;
    for (int k = 1; k < parts; ++k) {
        const std::size_t from = text.size() * static_cast<std::size_t>(k) / static_cast<std::size_t>(parts);
        const std::size_t lineEnd = text.find('\n', from == 0 ? 0 : from - 1);
        start[static_cast<std::size_t>(k)] = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    }
    std::vector<std::size_t> counts(static_cast<std::size_t>(parts), 0);
    forEachRowRange(static_cast<std::size_t>(parts), parts, [&](int, std::size_t k, std::size_t) {
        forEachLineIn(text, start[k], std::max(start[k], start[k + 1]),
                      [&](std::string_view line) { counts[k] += isDataLine(line); });
    });
    std::vector<std::size_t> first(static_cast<std::size_t>(parts) + 1, 0);
    for (std::size_t k = 0; k < counts.size(); ++k) first[k + 1] = first[k] + counts[k];
    if (first.back() > static_cast<std::size_t>(kMaxGridPoints)) return std::nullopt;

    DataColumns data;
    data.h.resize(first.back());
    data.v.resize(first.back());
    data.values.resize(first.back());
    std::atomic<bool> refused{false};
    std::atomic<bool> tooLarge{false};  // read on: a line that is not four numbers outranks it
    forEachRowRange(static_cast<std::size_t>(parts), parts, [&](int, std::size_t k, std::size_t) {
        std::size_t n = first[k];
        std::array<double, 4> fields{};
        bool partTooLarge = false;
        forEachLineIn(text, start[k], std::max(start[k], start[k + 1]), [&](std::string_view line) {
            if (!isDataLine(line) || refused.load(std::memory_order_relaxed)) return;
            if (!readDataLine(line, fields, partTooLarge)) {
                refused.store(true);
                return;
            }
            data.h[n] = fields[0];
            data.v[n] = fields[verticalField];
            data.values[n] = fields[3];
            ++n;
        });
        if (partTooLarge) tooLarge.store(true);
    });
    if (refused.load()) return std::nullopt;
    data.tooLarge = tooLarge.load();
    return data;
}

std::vector<double> coarseValues(const std::vector<FixedPoint4>& coarse, int count) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(coarse[static_cast<std::size_t>(i)].toDouble());
    return values;
}

CsvGridLoad refusedLoad(CsvGridProblem problem) {
    CsvGridLoad load;
    load.problem = problem;
    return load;
}

// The plotted grid of a section grid: its plotted columns and rows, the data lines the section grid asks
// for, and the rows of a vertical section.
struct PlottedShape {
    long columns = 0;
    long rows = 0;
    std::size_t dataLines = 0;
    VerticalRowLayout layout;
};

// The shape, or what refuses the section grid before the file is read.
CsvGridProblem plottedShapeOf(const SectionGrid& section, int s, PlottedShape& shape) {
    const bool plan = section.Kind == SectionKind::Plan;
    if (!plan && section.Kind != SectionKind::Vertical) return CsvGridProblem::WrongShape;
    const int columns = section.ColumnCount;
    const int rows = section.RowCount;
    if (s < 1 || columns < 2 || rows < 2 || section.CoarseX.size() < static_cast<std::size_t>(columns) ||
        section.CoarseY.size() < static_cast<std::size_t>(rows)) {
        return CsvGridProblem::WrongShape;
    }
    shape.columns = static_cast<long>(columns - 1) * s + 1;
    if (plan) {
        shape.dataLines = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
        shape.rows = static_cast<long>(rows - 1) * s + 1;
    } else {
        shape.layout = buildVerticalRowLayout(section, s);
        if (shape.layout.depthsPerLayer == 0 ||
            rows != static_cast<long>(shape.layout.depthsPerLayer) * section.LayerCount) {
            return CsvGridProblem::WrongShape;
        }
        shape.dataLines = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
        shape.rows = shape.layout.rowCount;
    }
    if (shape.dataLines > static_cast<std::size_t>(kMaxGridPoints) || shape.columns > kMaxPlottedLines ||
        shape.rows > kMaxPlottedLines) {
        return CsvGridProblem::TooLarge;
    }
    return CsvGridProblem::None;
}

// The rows of a plan section: its Y lines subdivided, and the data lines as the coarse values (row by
// row, all columns of the first Y first) with a band of cells between each two computed rows.
void placePlanRows(PlotGrid& grid, const SectionGrid& section, int s, std::vector<double> values,
                   std::vector<double>& coarse, std::vector<RefinementBand>& bands) {
    const int rows = section.RowCount;
    const std::vector<double> gridY = subdivideAxis(coarseValues(section.CoarseY, rows), s);
    for (int j = 1; j <= grid.plottedRowCount(); ++j) grid.rowY(j) = gridY[static_cast<std::size_t>(j - 1)];
    coarse = std::move(values);
    for (int r = 1; r <= rows; ++r) grid.ComputedRows.push_back((r - 1) * s + 1);
    for (int r = 1; r < rows; ++r) {
        bands.push_back({(r - 1) * s + 1, static_cast<std::size_t>(r - 1), static_cast<std::size_t>(r)});
    }
}

// The rows of a vertical section layer by layer: each placed sub-interval's depths subdivided, and its
// computed rows' values (the coarse values, an interface once for each of its layers) with a band of cells
// between them.
void placeVerticalRows(PlotGrid& grid, const VerticalRowLayout& layout, int columns, int s,
                       const std::vector<double>& values, std::vector<double>& coarse,
                       std::vector<RefinementBand>& bands) {
    coarse.reserve(values.size());
    const auto addRow = [&](int layer, int depth) {
        for (int c = 1; c <= columns; ++c) {
            coarse.push_back(values[verticalDataIndex(layout, columns, layer, depth, c)]);
        }
        return coarse.size() / static_cast<std::size_t>(columns) - 1;
    };
    std::size_t upper = 0;
    for (const PlacedSubInterval& p : layout.subIntervals) {
        const double d = p.bottom - p.top;
        if (p.startsLayer) {
            for (int k = 1; k <= s + 1; ++k) grid.rowY(p.firstRow + k - 1) = p.top + (k - 1) * d / s;
        } else {
            for (int k = 1; k <= s; ++k) grid.rowY(p.firstRow + k) = p.top + k * d / s;
        }
        if (p.startsLayer) {
            grid.ComputedRows.push_back(p.firstRow);
            upper = addRow(p.layer, p.upperDepth);
        }
        grid.ComputedRows.push_back(p.lastRow);
        const std::size_t lower = addRow(p.layer, p.upperDepth + 1);
        bands.push_back({p.firstRow, upper, lower});
        upper = lower;
    }
}

}  // namespace

void getMinMax(double& minimum, double& maximum, const std::vector<double>& values) {
    if (values.empty()) return;
    minimum = values[0];
    maximum = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] < minimum) minimum = values[i];
        if (values[i] > maximum) maximum = values[i];
    }
}

CsvGridLoad parseCsvGrid(std::string_view text, const SectionGrid& section, int s) {
    PlottedShape shape;
    const CsvGridProblem refused = plottedShapeOf(section, s, shape);
    if (refused != CsvGridProblem::None) return refusedLoad(refused);

    const bool plan = section.Kind == SectionKind::Plan;
    std::optional<DataColumns> lines = readDataLines(text, plan ? 1 : 2);
    if (!lines || lines->values.empty() || lines->values.size() != shape.dataLines) {
        return refusedLoad(CsvGridProblem::WrongShape);
    }
    if (shape.rows < 2) return refusedLoad(CsvGridProblem::WrongShape);  // every sub-interval of every layer skipped
    if (lines->tooLarge) return refusedLoad(CsvGridProblem::ValueTooLarge);

    PlotGrid grid(section.Kind, static_cast<int>(shape.columns), static_cast<int>(shape.rows),
                  PlotGrid::UnwrittenValues{});
    getMinMax(grid.PlotXMin, grid.PlotXMax, lines->h);
    getMinMax(grid.PlotYMin, grid.PlotYMax, lines->v);
    getMinMax(grid.DataMin, grid.DataMax, lines->values);

    const int columns = section.ColumnCount;
    const std::vector<double> gridX = subdivideAxis(coarseValues(section.CoarseX, columns), s);
    for (int i = 1; i <= grid.plottedColumnCount(); ++i) grid.columnX(i) = gridX[static_cast<std::size_t>(i - 1)];
    for (int c = 1; c <= columns; ++c) grid.ComputedColumns.push_back((c - 1) * s + 1);

    // The computed rows' values (the coarse values of the refinement) and the bands of cells between them.
    std::vector<RefinementBand> bands;
    std::vector<double> coarse;
    if (plan) {
        placePlanRows(grid, section, s, std::move(lines->values), coarse, bands);
    } else {
        placeVerticalRows(grid, shape.layout, columns, s, lines->values, coarse, bands);
    }
    refineBands(grid, bands, std::move(coarse), columns, s);

    CsvGridLoad load;
    load.grid = std::move(grid);
    return load;
}

CsvGridLoad readCsvGridFile(const std::filesystem::path& file, const SectionGrid& section, int steps) {
    const std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) return refusedLoad(CsvGridProblem::Unreadable);
    return parseCsvGrid(*bytes, section, steps);
}

}  // namespace torvi::graphics
