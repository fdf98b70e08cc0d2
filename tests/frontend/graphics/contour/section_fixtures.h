// Hand-made section grids and CSV grid files for the contour display tests.
#pragma once

#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics::test {

// Converts each value with FixedPoint4::fromDouble, keeping order and count.
inline std::vector<FixedPoint4> fixedPoints(const std::vector<double>& values) {
    std::vector<FixedPoint4> out;
    for (double v : values) out.push_back(FixedPoint4::fromDouble(v));
    return out;
}

// Coarse x values become columns and y values rows, with a grid point count of their product. The
// single layer is both the layer count and the layer of interest, and the component is EpsX.
inline SectionGrid planSection(const std::vector<double>& xs, const std::vector<double>& ys) {
    SectionGrid s;
    s.Kind = SectionKind::Plan;
    s.LayerCount = 1;
    s.ColumnCount = static_cast<std::int16_t>(xs.size());
    s.RowCount = static_cast<std::int16_t>(ys.size());
    s.GridPointCount = s.ColumnCount * s.RowCount;
    s.CoarseX = fixedPoints(xs);
    s.CoarseY = fixedPoints(ys);
    s.DivisionsX = s.DivisionsY = 6.0;
    s.LayerOfInterest = 1;
    s.OutputComponent = OutputComponentId::EpsX;
    return s;
}

// depthsByLayer: the seven depths of each layer from its top.
inline SectionGrid verticalSection(const std::vector<double>& xs,
                                   const std::vector<std::vector<double>>& depthsByLayer) {
    // Every layer contributes exactly seven depths, one after another, so two layers give 14 rows.
    // The component is EpsZ, and no layer of interest is set.
    SectionGrid s;
    s.Kind = SectionKind::Vertical;
    s.LayerCount = static_cast<std::int16_t>(depthsByLayer.size());
    s.ColumnCount = static_cast<std::int16_t>(xs.size());
    std::vector<double> ys;
    for (const auto& layer : depthsByLayer) ys.insert(ys.end(), layer.begin(), layer.end());
    s.RowCount = static_cast<std::int16_t>(ys.size());
    s.GridPointCount = s.ColumnCount * s.RowCount;
    s.CoarseX = fixedPoints(xs);
    s.CoarseY = fixedPoints(ys);
    s.DivisionsX = s.DivisionsY = 6.0;
    s.OutputComponent = OutputComponentId::EpsZ;
    return s;
}

// Seven evenly spaced depths including both ends: sevenDepths(0, 6) gives 0, 1, 2, 3, 4, 5, 6.
inline std::vector<double> sevenDepths(double top, double bottom) {
    std::vector<double> d;
    for (int k = 0; k <= 6; ++k) d.push_back(top + k * (bottom - top) / 6.0);
    return d;
}

// Three comment lines, each ended by CR LF as in the data lines.
inline std::string csvHeader() { return "# TORVI Ver2.3\r\n# X,Y,Z,EPSx\r\n# (cm),(cm),(cm),micro\r\n"; }

inline std::string csvLine(double x, double y, double z, double v) {
    // Each number in std::to_chars' shortest form, with one trailing blank and a leading blank
    // unless negative: -5 gives "-5 ", 2.5 gives " 2.5 ".
    auto field = [](double d) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
        return std::string(d < 0 ? "" : " ") + std::string(buffer, end) + " ";
    };
    return field(x) + "," + field(y) + "," + field(z) + "," + field(v) + "\r\n";
}

// The CSV grid file of a plan section at depth 5 with value f(x, y) at every coarse node, row by row.
inline std::string planCsv(const SectionGrid& s, const std::function<double(double, double)>& f) {
    std::string text = csvHeader();
    for (int r = 0; r < s.RowCount; ++r) {
        for (int c = 0; c < s.ColumnCount; ++c) {
            // Columns vary fastest within each row.
            const double x = s.CoarseX[c].toDouble(), y = s.CoarseY[r].toDouble();
            text += csvLine(x, y, 5.0, f(x, y));
        }
    }
    return text;
}

// The CSV grid file of a vertical section at Y = 0 with value f(layer, depth index 1..7, column 1..n, x, z).
inline std::string verticalCsv(const SectionGrid& s, const std::function<double(int, int, int, double, double)>& f) {
    std::string text = csvHeader();
    for (int layer = 1; layer <= s.LayerCount; ++layer) {
        for (int d = 1; d <= 7; ++d) {
            // Depths are stored seven per layer, so layer 2, depth 1 reads CoarseY[7].
            const double z = s.CoarseY[(layer - 1) * 7 + d - 1].toDouble();
            for (int c = 1; c <= s.ColumnCount; ++c) {
                const double x = s.CoarseX[c - 1].toDouble();
                text += csvLine(x, 0.0, z, f(layer, d, c, x, z));
            }
        }
    }
    return text;
}

}  // namespace torvi::graphics::test
