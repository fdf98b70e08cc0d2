// Speed of the contour display on a synthetic 300 x 300 coarse grid (2991 x 2991 plotted nodes, the
// largest the display takes), at the design size of the drawing surface (529 x 540 pixels) and at
// 1000 x 1000 pixels: loading and refining the CSV grid text, the colour fill, the contour lines at 20
// and 200 levels (found and drawn), the legend, the computed points and their values, and the whole
// redraw (fill, 20 grey contour levels, frame and scales, title, legend), each beside the drawing as the
// procedure states it (one box per cell, every level tested in every cell, the legend bar one line per
// 0.01 cm). The fast and the literal whole redraw are compared pixel by pixel.
//
// First it prints the time and the peak memory of the window's whole redraw (fill, grey contour lines,
// frame and scales, title, legend) at 20, 200, 2000 and 32767 levels (the most the count holds), and at 20
// and 200 levels beside the same redraw holding every contour segment before drawing any. Each case runs once in a
// child process of its own, forked after the grid has been built and one small redraw has warmed the fonts: the child
// returns the C library's free memory to the system, resets the peak of its resident set to what it holds (writing "5"
// to /proc/self/clear_refs), runs the redraw and reads the new peak (VmHWM of /proc/self/status). The figure is thus
// the memory the redraw itself takes beyond what the process held before it. Where the peak cannot be reset, the
// child's ru_maxrss less its resident set at the start is printed instead (marked "at most"), which can only be larger.
//
//   QT_QPA_PLATFORM=offscreen build/bench/contour_bench [coarse lines per axis, default 300]
//       [levels=20,200,2000,32767 (the level counts of the whole redraw)]
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QGuiApplication>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/fastest_seconds.h"
#include "frontend/graphics/contour/cell_fill.h"
#include "frontend/graphics/contour/contour_lines.h"
#include "frontend/graphics/contour/contour_plot.h"
#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/legend.h"
#include "frontend/graphics/contour/plot_geometry.h"
#include "frontend/graphics/contour/point_marks.h"
#include "frontend/shell/window_layer/design_fonts.h"

namespace {

using namespace torvi::graphics;
using Clock = std::chrono::steady_clock;

using torvi::bench::fastestSeconds;

// A strain-like field under two wheels: sharp bumps of both signs over a slow slope.
double strainField(double x, double y) {
    const double a = (x - 40) * (x - 40) + y * y, b = (x + 40) * (x + 40) + y * y;
    return 4e-4 * std::exp(-a / 300) - 3e-4 * std::exp(-b / 150) + 2e-4 * std::cos(x / 25) * std::exp(-y * y / 4000);
}

std::string csvNumber(double v) {
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return (v < 0 ? "" : " ") + std::string(buffer, end) + " ";
}

SectionGrid planSection(int n) {
    SectionGrid s;
    s.Kind = SectionKind::Plan;
    s.LayerCount = 1;
    s.ColumnCount = s.RowCount = static_cast<std::int16_t>(n);
    s.GridPointCount = n * n;
    for (int k = 0; k < n; ++k) {
        s.CoarseX.push_back(FixedPoint4::fromDouble(-150 + 300.0 * k / (n - 1)));
        s.CoarseY.push_back(FixedPoint4::fromDouble(-150 + 300.0 * k / (n - 1)));
    }
    s.DivisionsX = s.DivisionsY = 6.0;
    s.LayerOfInterest = 2;
    s.OutputComponent = OutputComponentId::EpsX;
    return s;
}

std::string planCsv(const SectionGrid& s) {
    std::string text = "# TORVI Ver2.3\r\n# X,Y,Z,EPSx\r\n# (cm),(cm),(cm),micro\r\n";
    for (int r = 0; r < s.RowCount; ++r) {
        for (int c = 0; c < s.ColumnCount; ++c) {
            const double x = s.CoarseX[c].toDouble(), y = s.CoarseY[r].toDouble();
            text +=
                csvNumber(x) + "," + csvNumber(y) + "," + csvNumber(5) + "," + csvNumber(strainField(x, y)) + "\r\n";
        }
    }
    return text;
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long statusKB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    }
    return -1;
}

bool resetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

struct Measured {
    double seconds = 0.0;
    double peakMB = -1.0;  // the redraw's peak beyond what the process held before it
    bool exact = false;    // false: an upper bound (the peak could not be reset)
};

// Runs f once in a child process and measures its time and peak memory (see the top of this file).
Measured inChildProcess(const std::function<void()>& f) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::malloc_trim(0);
        const long before = statusKB("VmRSS");
        Measured m;
        m.exact = resetPeakMemory();
        const auto start = Clock::now();
        f();
        m.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        long peak = m.exact ? statusKB("VmHWM") : -1;
        if (peak < 0) {
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            peak = usage.ru_maxrss;
            m.exact = false;
        }
        m.peakMB = (peak - before) / 1024.0;
        const ssize_t written = ::write(pipeEnds[1], &m, sizeof m);
        ::_exit(written == static_cast<ssize_t>(sizeof m) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    Measured m;
    if (child < 0 || ::read(pipeEnds[0], &m, sizeof m) != static_cast<ssize_t>(sizeof m)) m = {};
    ::close(pipeEnds[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return m;
}

void peakMemory(const PlotGrid& g, int width, int height, const std::vector<int>& levelCounts) {
    std::printf(
        "\nwhole redraw at %d x %d pixels (fill, grey contour lines, frame and scales, title, legend),\n"
        "one child process each: time and peak memory beyond what the process held before\n",
        width, height);
    PictureBox picture(width, height);
    ContourPlotRequest request;
    request.items = {true, true, true, false, false};
    request.scaleMin = g.DataMin;
    request.scaleMax = g.DataMax;
    request.title = {OutputComponentId::EpsX, "5", std::int16_t{2}};
    request.contourLineCount = 5;
    renderContourPlot(picture, g, request);  // fonts and caches warmed before the children are forked
    auto line = [](const char* what, int levels, const Measured& m) {
        if (m.peakMB < -0.5) {
            std::printf("  %-36s %5d levels: could not be measured\n", what, levels);
            return;
        }
        std::printf("  %-36s %5d levels: %8.3f s  %s%8.1f MB\n", what, levels, m.seconds, m.exact ? "" : "at most ",
                    m.peakMB);
    };
    for (int levels : levelCounts) {
        request.contourLineCount = levels;
        line("as the window draws (in batches)", levels,
             inChildProcess([&] { renderContourPlot(picture, g, request); }));
    }
    for (int levels : levelCounts) {
        if (levels > 200) continue;  // thousands of levels held at once would take gigabytes
        line("every segment held before drawing", levels, inChildProcess([&] {
                 picture.clear();
                 const auto user = plotUserRectangle(picture.initialScale(), plotAreaOf(g), g.sectionKind());
                 picture.setScale(user->left, user->top, user->right, user->bottom);
                 fillCells(picture, g.DataMin, g.DataMax, g);
                 drawContourSegments(picture, contourSegments(g, g.DataMin, g.DataMax, levels, true));
             }));
    }
}

void printRow(const char* what, double fast, double literal) {
    if (literal > 0) {
        std::printf("  %-34s %9.4f s   literal %9.4f s   x %.1f\n", what, fast, literal, literal / fast);
    } else {
        std::printf("  %-34s %9.4f s\n", what, fast);
    }
}

void benchmarkAtSize(const PlotGrid& g, int width, int height) {
    std::printf("\npicture %d x %d pixels\n", width, height);
    PictureBox picture(width, height);
    const auto user = plotUserRectangle(picture.initialScale(), plotAreaOf(g), g.sectionKind());
    auto prepare = [&] {
        picture.clear();
        picture.setScale(user->left, user->top, user->right, user->bottom);
    };
    const double lo = g.DataMin, hi = g.DataMax;

    printRow("colour fill",
             fastestSeconds(5,
                            [&] {
                                prepare();
                                fillCells(picture, lo, hi, g);
                            }),
             fastestSeconds(1, [&] {
                 prepare();
                 fillCellsLiteral(picture, lo, hi, g);
             }));
    for (int levels : {20, 200}) {
        const double fast = fastestSeconds(3, [&] {
            prepare();
            drawContourLines(picture, g, lo, hi, levels, false);
        });
        const double literal = fastestSeconds(1, [&] {
            prepare();
            drawContourLinesLiteral(picture, g, lo, hi, levels, false);
        });
        char what[80];
        std::snprintf(what, sizeof what, "contour lines, %d levels", levels);
        printRow(what, fast, literal);
    }
    const PictureScale initial = picture.initialScale();
    const SectionKind kind = g.sectionKind();
    printRow("legend",
             fastestSeconds(5,
                            [&] {
                                prepare();
                                drawLegend(picture, initial, plotAreaOf(g), kind, lo, hi);
                            }),
             fastestSeconds(1, [&] {
                 prepare();
                 drawLegendBarLiteral(picture, initial, plotAreaOf(g), kind, lo, hi);
             }));
    printRow("computed points",
             fastestSeconds(3,
                            [&] {
                                prepare();
                                drawPoints(picture, g, kPointColor);
                            }),
             0);
    printRow("computed values",
             fastestSeconds(3,
                            [&] {
                                prepare();
                                drawValues(picture, g, kValueColor);
                            }),
             0);

    ContourPlotRequest request;
    request.items = {true, true, true, false, false};
    request.scaleMin = lo;
    request.scaleMax = hi;
    request.contourLineCount = 20;
    request.title = {OutputComponentId::EpsX, "5", std::int16_t{2}};
    PictureBox fast(width, height), literal(width, height);
    const double fastTime = fastestSeconds(5, [&] { renderContourPlot(fast, g, request); });
    request.method = DrawingMethod::Literal;
    const double literalTime = fastestSeconds(1, [&] { renderContourPlot(literal, g, request); });
    printRow("whole redraw, 20 levels", fastTime, literalTime);
    long differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) differing += fast.pixelColor(x, y) != literal.pixelColor(x, y);
    }
    std::printf("  pixels differing between the fast and the literal redraw: %ld of %d\n", differing, width * height);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QGuiApplication app(argc, argv);
    torvi::installFontSubstitutions();
    int n = 300;
    std::vector<int> levelCounts = {20, 200, 2000, 32767};
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg.rfind("levels=", 0) == 0) {
            levelCounts.clear();
            for (std::size_t at = 7; at < arg.size();) {
                const std::size_t comma = std::min(arg.find(',', at), arg.size());
                levelCounts.push_back(std::clamp(std::atoi(arg.substr(at, comma - at).c_str()), 2, 32767));
                at = comma + 1;
            }
        } else {
            n = std::max(2, std::atoi(arg.c_str()));
        }
    }

    const SectionGrid section = planSection(n);
    const std::string csv = planCsv(section);
    CsvGridLoad load;
    const double loading = fastestSeconds(3, [&] { load = parseCsvGrid(csv, section); });
    if (!load.grid) {
        std::printf("the synthetic grid was refused\n");
        return 1;
    }
    const PlotGrid& g = *load.grid;
    std::printf("contour display, %d x %d coarse grid: %d x %d plotted nodes, one thread\n", n, n,
                g.plottedColumnCount(), g.plottedRowCount());
    printRow("load and refine (CSV text)", loading, 0);
    peakMemory(g, 529, 540, levelCounts);
    benchmarkAtSize(g, 529, 540);
    benchmarkAtSize(g, 1000, 1000);
    return 0;
}
