#include "frontend/graphics/contour/contour_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {
namespace {

struct Vertex {
    double h, x, y;
    int sign;
};

int signOf(double h) { return h > 0.0 ? 1 : (h < 0.0 ? -1 : 0); }

// The point on the side between p and q where the height is 0.
void sidePoint(const Vertex& p, const Vertex& q, double& x, double& y) {
    x = (q.h * p.x - p.h * q.x) / (q.h - p.h);
    y = (q.h * p.y - p.h * q.y) / (q.h - p.h);
}

// The case of a triangle from the signs of its first, second and third vertex; 0 for no line.
int triangleCase(int s1, int s2, int s3) {
    const int zeros = (s1 == 0) + (s2 == 0) + (s3 == 0);
    if (zeros == 3) return 3;
    if (zeros == 2) {
        if (s1 == 0 && s2 == 0) return 1;
        if (s2 == 0 && s3 == 0) return 2;
        return 3;
    }
    if (zeros == 1) {
        if (s1 == 0) return s2 == s3 ? 0 : 4;
        if (s2 == 0) return s3 == s1 ? 0 : 5;
        return s1 == s2 ? 0 : 6;
    }
    if (s1 == s2 && s2 == s3) return 0;
    if (s2 == s3) return 9;
    if (s1 == s3) return 7;
    return 8;
}

struct CellCorners {
    double d[5];  // 1..4: (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)
    double x[5];
    double y[5];
};

CellCorners cornersOf(const PlotGrid& g, int i, int j) {
    CellCorners c{};
    c.d[1] = g.valueAt(i, j);
    c.d[2] = g.valueAt(i + 1, j);
    c.d[3] = g.valueAt(i + 1, j + 1);
    c.d[4] = g.valueAt(i, j + 1);
    c.x[1] = c.x[4] = g.columnX(i);
    c.x[2] = c.x[3] = g.columnX(i + 1);
    c.y[1] = c.y[2] = g.rowY(j);
    c.y[3] = c.y[4] = g.rowY(j + 1);
    return c;
}

double minOf(double a, double b) { return a < b ? a : b; }
double maxOf(double a, double b) { return a < b ? b : a; }

template <class Emit>
void cornersLevelSegments(const CellCorners& c, double level, Emit&& output) {
    Vertex v[5];
    for (int m = 4; m >= 1; --m) v[m] = {c.d[m] - level, c.x[m], c.y[m], 0};
    v[0].h = 0.25 * (v[1].h + v[2].h + v[3].h + v[4].h);
    v[0].x = 0.5 * (c.x[1] + c.x[2]);
    v[0].y = 0.5 * (c.y[1] + c.y[4]);
    for (Vertex& vertex : v) vertex.sign = signOf(vertex.h);
    for (int m = 1; m <= 4; ++m) {
        const Vertex& a = v[m];
        const Vertex& b = v[0];
        const Vertex& t = v[m == 4 ? 1 : m + 1];
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        switch (triangleCase(a.sign, b.sign, t.sign)) {
            case 0:
                continue;
            case 1:
                x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
                break;
            case 2:
                x1 = b.x, y1 = b.y, x2 = t.x, y2 = t.y;
                break;
            case 3:
                x1 = t.x, y1 = t.y, x2 = a.x, y2 = a.y;
                break;
            case 4:
                x1 = a.x, y1 = a.y;
                sidePoint(b, t, x2, y2);
                break;
            case 5:
                x1 = b.x, y1 = b.y;
                sidePoint(t, a, x2, y2);
                break;
            case 6:
                x1 = t.x, y1 = t.y;
                sidePoint(a, b, x2, y2);
                break;
            case 7:
                sidePoint(a, b, x1, y1);
                sidePoint(b, t, x2, y2);
                break;
            case 8:
                sidePoint(b, t, x1, y1);
                sidePoint(t, a, x2, y2);
                break;
            case 9:
                sidePoint(t, a, x1, y1);
                sidePoint(a, b, x2, y2);
                break;
        }
        output(x1, y1, x2, y2);
    }
}

// Smallest and largest corner value as Min(Min(d1, d4), Min(d2, d3)) and the same with Max.
void cellRange(const CellCorners& c, double& dmin, double& dmax) {
    dmin = minOf(minOf(c.d[1], c.d[4]), minOf(c.d[2], c.d[3]));
    dmax = maxOf(maxOf(c.d[1], c.d[4]), maxOf(c.d[2], c.d[3]));
}

}  // namespace

std::vector<double> contourLevels(double zmin, double zmax, int nc) {
    std::vector<double> z;
    if (nc < 2) return z;
    z.reserve(static_cast<std::size_t>(nc));
    if (std::isfinite(zmax - zmin) || !std::isfinite(zmin) || !std::isfinite(zmax)) {
        for (int k = 1; k <= nc; ++k) z.push_back(zmin + ((zmax - zmin) / (nc - 1)) * (k - 1));
        return z;
    }
    // Finite limits whose difference passes the largest double (-1e308 and 1e308): each limit is weighted
    // by the level's place instead, which keeps every level finite, the first at zmin, the last at zmax and
    // the levels in order.
    for (int k = 1; k <= nc; ++k) {
        const double share = static_cast<double>(k - 1) / (nc - 1);
        z.push_back(zmin * (1.0 - share) + zmax * share);
    }
    return z;
}

namespace {

// The levels z(k) with low <= z(k) < high, as one run of 0-based indices [from, to): levels that rise
// (or stay equal) or that fall.
class LevelRuns {
public:
    explicit LevelRuns(const std::vector<double>& z) : z_(z), rising_(z.back() >= z.front()) {}

    // Searching only levels first..last - 1, which must hold the answer's run (or border it).
    std::pair<std::size_t, std::size_t> levelsBetween(double low, double high, std::size_t first,
                                                      std::size_t last) const {
        const auto begin = z_.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = z_.begin() + static_cast<std::ptrdiff_t>(last);
        const auto index = [&](auto it) { return static_cast<std::size_t>(it - z_.begin()); };
        if (rising_) return {index(std::lower_bound(begin, end, low)), index(std::lower_bound(begin, end, high))};
        return {index(std::partition_point(begin, end, [&](double v) { return !(v < high); })),
                index(std::partition_point(begin, end, [&](double v) { return v >= low; }))};
    }
    std::pair<std::size_t, std::size_t> levelsBetween(double low, double high) const {
        return levelsBetween(low, high, 0, z_.size());
    }

private:
    const std::vector<double>& z_;
    bool rising_;
};

// Cells are looked at in square tiles first: a tile whose nodes' values hold no level between their
// smallest and largest has no level in any of its cells, and its cells are passed over.
constexpr int kTileCells = 8;

// The run of levels each tile of band b (cell rows b * kTileCells + 1 .. ) may hold, between the smallest
// and largest value of the tile's nodes. Values that are not numbers are left out of a tile's range: a cell
// with such a corner has no level between its own smallest and largest corner either.
void examineBand(const PlotGrid& g, const LevelRuns& runs, int b,
                 std::vector<std::pair<std::size_t, std::size_t>>& tileLevels) {
    const int nx = g.plottedColumnCount(), ny = g.plottedRowCount();
    const int tiles = static_cast<int>(tileLevels.size());
    const int rowFirst = b * kTileCells + 1, rowLast = std::min((b + 1) * kTileCells, ny - 1) + 1;  // nodes
    for (int t = 0; t < tiles; ++t) {
        const int columnFirst = t * kTileCells + 1, columnLast = std::min((t + 1) * kTileCells, nx - 1) + 1;
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        double low[4] = {kInfinity, kInfinity, kInfinity, kInfinity};
        double high[4] = {-kInfinity, -kInfinity, -kInfinity, -kInfinity};
        for (int j = rowFirst; j <= rowLast; ++j) {
            const double* row = g.rowValues(j) + (columnFirst - 1);
            const int count = columnLast - columnFirst + 1;
            int i = 0;
            for (; i + 4 <= count; i += 4) {
                for (int k = 0; k < 4; ++k) {
                    low[k] = row[i + k] < low[k] ? row[i + k] : low[k];
                    high[k] = row[i + k] > high[k] ? row[i + k] : high[k];
                }
            }
            for (; i < count; ++i) {
                low[0] = row[i] < low[0] ? row[i] : low[0];
                high[0] = row[i] > high[0] ? row[i] : high[0];
            }
        }
        const double tileLow = std::min(std::min(low[0], low[1]), std::min(low[2], low[3]));
        const double tileHigh = std::max(std::max(high[0], high[1]), std::max(high[2], high[3]));
        tileLevels[static_cast<std::size_t>(t)] = runs.levelsBetween(tileLow, tileHigh);
    }
}

// Finds the segments in drawing order into out, handing out to flush whenever it holds batch segments
// or more (flush empties it), and once more at the end when it is not empty.
template <class Flush>
void findSegments(const PlotGrid& g, double zmin, double zmax, int nc, bool grey, std::size_t batch,
                  std::vector<ContourSegment>& out, Flush&& flush) {
    const std::vector<double> z = contourLevels(zmin, zmax, nc);
    if (z.empty()) return;
    const double first = z.front(), last = z.back();
    if (std::isnan(first) || std::isnan(last)) return;  // no cell passes the cell test
    std::vector<ColorValue> colors;
    for (double level : z) colors.push_back(grey ? kGreyContourColor : colorSet(level, zmin, zmax));
    const LevelRuns runs(z);
    const int nx = g.plottedColumnCount(), ny = g.plottedRowCount();
    if (nx < 2 || ny < 2) return;

    // Whether each tile of the current band of cell rows may hold a level.
    const int tiles = (nx - 2) / kTileCells + 1;
    std::vector<std::pair<std::size_t, std::size_t>> tileLevels(static_cast<std::size_t>(tiles));
    int band = -1;
    for (int j = ny - 1; j >= 1; --j) {
        if ((j - 1) / kTileCells != band) {
            band = (j - 1) / kTileCells;
            examineBand(g, runs, band, tileLevels);
        }
        const double* lower = g.rowValues(j);
        const double* upper = g.rowValues(j + 1);
        for (int i = 1; i <= nx - 1; ++i) {
            const auto [tileFrom, tileTo] = tileLevels[static_cast<std::size_t>((i - 1) / kTileCells)];
            if (tileFrom >= tileTo) {
                i = ((i - 1) / kTileCells + 1) * kTileCells;  // on to the next tile
                continue;
            }
            const double d1 = lower[i - 1], d2 = lower[i], d3 = upper[i], d4 = upper[i - 1];
            const double dmin = minOf(minOf(d1, d4), minOf(d2, d3));
            const double dmax = maxOf(maxOf(d1, d4), maxOf(d2, d3));
            if (!(dmax >= first && dmin <= last && dmax < kMissingValueThreshold)) continue;
            // A cell's levels lie among its tile's.
            const auto [from, to] = runs.levelsBetween(dmin, dmax, tileFrom, tileTo);
            if (from >= to) continue;
            const CellCorners corners = cornersOf(g, i, j);
            for (std::size_t k = from; k < to; ++k) {
                cornersLevelSegments(corners, z[k], [&](double x1, double y1, double x2, double y2) {
                    out.push_back({x1, y1, x2, y2, colors[k]});
                });
            }
            if (out.size() >= batch) flush(out);
        }
    }
    if (!out.empty()) flush(out);
}

}  // namespace

std::vector<ContourSegment> contourSegments(const PlotGrid& g, double zmin, double zmax, int nc, bool grey) {
    std::vector<ContourSegment> all;
    std::vector<ContourSegment> found;
    findSegments(g, zmin, zmax, nc, grey, kContourSegmentBatch, found, [&](std::vector<ContourSegment>& batch) {
        all.insert(all.end(), batch.begin(), batch.end());
        batch.clear();
    });
    return all;
}

void drawContourSegments(PictureBox& picture, const std::vector<ContourSegment>& segments) {
    for (const ContourSegment& s : segments) picture.drawLine(s.x1, s.y1, s.x2, s.y2, s.color);
}

void drawContourLines(PictureBox& picture, const PlotGrid& g, double zmin, double zmax, int nc, bool grey,
                      const std::function<void()>& afterBatch) {
    std::vector<ContourSegment> batch;
    batch.reserve(kContourSegmentBatch + 64);
    findSegments(g, zmin, zmax, nc, grey, kContourSegmentBatch, batch, [&](std::vector<ContourSegment>& found) {
        drawContourSegments(picture, found);
        found.clear();
        if (afterBatch) afterBatch();
    });
}

void drawContourLinesLiteral(PictureBox& picture, const PlotGrid& g, double zmin, double zmax, int nc, bool grey) {
    const std::vector<double> z = contourLevels(zmin, zmax, nc);
    if (z.empty()) return;
    for (int j = g.plottedRowCount() - 1; j >= 1; --j) {
        for (int i = 1; i <= g.plottedColumnCount() - 1; ++i) {
            const CellCorners c = cornersOf(g, i, j);
            double dmin = 0, dmax = 0;
            cellRange(c, dmin, dmax);
            if (!(dmax >= z.front() && dmin <= z.back() && dmax < kMissingValueThreshold)) continue;
            for (double level : z) {
                const ColorValue color = grey ? kGreyContourColor : colorSet(level, zmin, zmax);
                if (!(level >= dmin && level < dmax)) continue;
                cornersLevelSegments(c, level, [&](double x1, double y1, double x2, double y2) {
                    picture.drawLine(x1, y1, x2, y2, color);
                });
            }
        }
    }
}

}  // namespace torvi::graphics
