#include "frontend/graphics/contour/csv_grid_loader.h"

#include <array>
#include <cmath>

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/graphics/contour/grid_refinement.h"
#include "frontend/graphics/contour/vertical_row_layout.h"
#include "protocol/whole_file.h"

namespace torvi::graphics {
namespace {

struct DataLine {
    std::array<double, 4> fields{};
};

// The data lines of the file, or nothing when a data line is not four numbers.
std::optional<std::vector<DataLine>> ReadDataLines(std::string_view text) {
    std::vector<DataLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '#') continue;
        if (lines.size() >= static_cast<std::size_t>(kMaxGridPoints)) return std::nullopt;
        DataLine data;
        std::size_t fieldStart = 0;
        for (int f = 0; f < 4; ++f) {
            const std::size_t comma = line.find(',', fieldStart);
            if ((f < 3) == (comma == std::string_view::npos)) return std::nullopt;  // three commas exactly
            const std::string_view field =
                line.substr(fieldStart, f < 3 ? comma - fieldStart : std::string_view::npos);
            const std::optional<double> value = wholeTextNumber(field);
            if (!value || !std::isfinite(*value)) return std::nullopt;
            data.fields[static_cast<std::size_t>(f)] = *value;
            fieldStart = comma + 1;
        }
        lines.push_back(data);
    }
    return lines;
}

std::vector<double> CoarseValues(const std::vector<FixedPoint4>& coarse, int count) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(coarse[static_cast<std::size_t>(i)].ToDouble());
    return values;
}

CsvGridLoad Failure(CsvGridProblem problem) {
    CsvGridLoad load;
    load.problem = problem;
    return load;
}

}  // namespace

void GetMinMax(double& minimum, double& maximum, const std::vector<double>& values) {
    if (values.empty()) return;
    minimum = values[0];
    maximum = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] < minimum) minimum = values[i];
        if (values[i] > maximum) maximum = values[i];
    }
}

CsvGridLoad ParseCsvGrid(std::string_view text, const SectionGrid& section, int s) {
    const bool plan = section.Kind == SectionKind::Plan;
    if (!plan && section.Kind != SectionKind::Vertical) return Failure(CsvGridProblem::WrongShape);
    const int columns = section.ColumnCount;
    const int rows = section.RowCount;
    if (s < 1 || columns < 2 || rows < 2 || section.CoarseX.size() < static_cast<std::size_t>(columns) ||
        section.CoarseY.size() < static_cast<std::size_t>(rows)) {
        return Failure(CsvGridProblem::WrongShape);
    }

    // The plotted rows and how many data lines the section grid asks for.
    VerticalRowLayout layout;
    std::size_t expectedLines = 0;
    long plottedX = static_cast<long>(columns - 1) * s + 1;
    long plottedY = 0;
    if (plan) {
        expectedLines = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
        plottedY = static_cast<long>(rows - 1) * s + 1;
    } else {
        layout = BuildVerticalRowLayout(section, s);
        if (layout.depthsPerLayer == 0 ||
            rows != static_cast<long>(layout.depthsPerLayer) * section.LayerCount) {
            return Failure(CsvGridProblem::WrongShape);
        }
        expectedLines = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
        plottedY = layout.rowCount;
    }
    if (expectedLines > static_cast<std::size_t>(kMaxGridPoints) || plottedX > kMaxPlottedLines ||
        plottedY > kMaxPlottedLines) {
        return Failure(CsvGridProblem::TooLarge);
    }

    const std::optional<std::vector<DataLine>> lines = ReadDataLines(text);
    if (!lines || lines->empty() || lines->size() != expectedLines) return Failure(CsvGridProblem::WrongShape);
    if (plottedY < 2) return Failure(CsvGridProblem::WrongShape);  // every sub-interval of every layer skipped

    // Plot area and data range.
    const std::size_t verticalField = plan ? 1 : 2;
    std::vector<double> h, v, values;
    h.reserve(lines->size());
    v.reserve(lines->size());
    values.reserve(lines->size());
    for (const DataLine& line : *lines) {
        h.push_back(line.fields[0]);
        v.push_back(line.fields[verticalField]);
        values.push_back(line.fields[3]);
    }

    PlotGrid grid(section.Kind, static_cast<int>(plottedX), static_cast<int>(plottedY));
    GetMinMax(grid.PlotXMin, grid.PlotXMax, h);
    GetMinMax(grid.PlotYMin, grid.PlotYMax, v);
    GetMinMax(grid.DataMin, grid.DataMax, values);

    const std::vector<double> gridX = SubdivideAxis(CoarseValues(section.CoarseX, columns), s);
    for (int i = 1; i <= grid.PlottedCountX(); ++i) grid.GridX(i) = gridX[static_cast<std::size_t>(i - 1)];

    for (int c = 1; c <= columns; ++c) grid.ComputedColumns.push_back((c - 1) * s + 1);
    if (plan) {
        const std::vector<double> gridY = SubdivideAxis(CoarseValues(section.CoarseY, rows), s);
        for (int j = 1; j <= grid.PlottedCountY(); ++j) grid.GridY(j) = gridY[static_cast<std::size_t>(j - 1)];
        std::size_t n = 0;
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= columns; ++c) grid.Value((c - 1) * s + 1, (r - 1) * s + 1) = values[n++];
        }
        RefineGridPlan(grid, columns, rows, s);
        for (int r = 1; r <= rows; ++r) grid.ComputedRows.push_back((r - 1) * s + 1);
    } else {
        for (const PlacedSubInterval& p : layout.subIntervals) {
            const double d = p.bottom - p.top;
            if (p.startsLayer) {
                for (int k = 1; k <= s + 1; ++k) grid.GridY(p.firstRow + k - 1) = p.top + (k - 1) * d / s;
            } else {
                for (int k = 1; k <= s; ++k) grid.GridY(p.firstRow + k) = p.top + k * d / s;
            }
            if (p.startsLayer) grid.ComputedRows.push_back(p.firstRow);
            grid.ComputedRows.push_back(p.lastRow);
            for (int c = 1; c <= columns; ++c) {
                const int i = (c - 1) * s + 1;
                if (p.startsLayer) {
                    grid.Value(i, p.firstRow) = values[VerticalDataIndex(layout, columns, p.layer, p.upperDepth, c)];
                }
                grid.Value(i, p.lastRow) = values[VerticalDataIndex(layout, columns, p.layer, p.upperDepth + 1, c)];
            }
        }
        RefineGridVertical(grid, layout, columns, s);
    }

    CsvGridLoad load;
    load.grid = std::move(grid);
    return load;
}

CsvGridLoad LoadCsvGrid(const std::filesystem::path& file, const SectionGrid& section, int steps) {
    const std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) return Failure(CsvGridProblem::Unreadable);
    return ParseCsvGrid(*bytes, section, steps);
}

}  // namespace torvi::graphics
