// Speed of the solver, printed side by side in one run:
//   1. literal against shared kernel path on the same problems (grid solver stages in-process, one
//      thread): X-Y sections under one load with vertical and horizontal parts, for a 3-layer and a
//      6-layer structure, near the surface (damped integrals) and deeper, the load at the centre of
//      the section (points mirrored about its axis share their integrals on the shared path) and,
//      for 3 layers, off it; the result files of both paths are compared byte for byte;
//   2. the point solver stages in-process on one thread: 3 layers, 1 load, 10000 points on an X-Z
//      section;
//   3. a 100000-point X-Y section 5 cm below the surface: the grid solver stages in-process on one
//      thread, then TORVI_PX22 as a child process with its own choice of threads, its time and its peak
//      memory (maximum resident set size of the child); both result files are compared.
// Prints load-point pairs per second, and for each in-process run the number of integrals whose
// quadrature did not reach its requested accuracy. An optional argument scales the point counts
// (solver_bench 0.1 runs a tenth of each).
#include "solver/app/analysis_run.h"
#include "solver/app/point_threads.h"
#include "solver/input/input_data.h"
#include "solver/kernel/kernel_path.h"
#include "solver/kernel/tolerance_tally.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Point { int layer; double x, y, z; };

// A layered structure in the input file's units (MPa, cm).
struct Structure {
    const char* name;
    std::vector<double> E, nu, h, slip;

    int layerOf(double z) const {
        double top = 0;
        for (std::size_t k = 0; k < h.size(); ++k) {
            if (z < top + h[k]) return static_cast<int>(k) + 1;
            top += h[k];
        }
        return static_cast<int>(E.size());
    }
    // Depth below the top of the layer that holds z.
    double localDepth(double z) const {
        double top = 0;
        for (int k = 1; k < layerOf(z); ++k) top += h[static_cast<std::size_t>(k - 1)];
        return z - top;
    }
};

const Structure kThreeLayers{"3 layers", {3000, 300, 80}, {0.35, 0.4, 0.45}, {15, 25}, {0, 0.2}};
const Structure kSixLayers{"6 layers", {3000, 2000, 800, 300, 150, 60}, {0.35, 0.35, 0.35, 0.4, 0.4, 0.45},
                           {5, 10, 15, 20, 30}, {0, 0.1, 0, 0.3, 0}};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(2);
    }
}

// An analysis input file in the front-end's layout (unit system 3: kN, MPa, cm); one load of 49 kN on
// a radius of 15 cm with a horizontal part of 10 kN at 30 degrees, centred at (x, y).
std::string inputFile(bool grid, const Structure& s, const std::vector<Point>& points, double x = 0, double y = 0) {
    char line[160];
    std::string text = "OUTPUT FILENAME\r\n";
    text += grid ? "TORVI_PX.BRE\r\n\r\n" : "bench.bre\r\nbench.san\r\n";
    std::snprintf(line, sizeof line, "\r\nLAYERS  LOADS     POINTS\r\n%3zu%10d%11zu\r\n\r\n", s.E.size(), 1, points.size());
    text += line;
    text += "LAYER PROPERTIES\r\n MODULUS(MPa) MU THICKNESS(cm) SLIP RATE\r\n";
    for (std::size_t k = 0; k < s.E.size(); ++k) {
        if (k + 1 < s.E.size())
            std::snprintf(line, sizeof line, "%13g%17g%17g%17g\r\n", s.E[k], s.nu[k], s.h[k], s.slip[k]);
        else
            std::snprintf(line, sizeof line, "%13g%17g\r\n", s.E[k], s.nu[k]);
        text += line;
    }
    text += "\r\nLOAD POINT\r\nVERT. LOAD(kN) RADIUS(cm) X-AXIS(cm) Y-AXIS(cm) HORIZ. LOAD(kN) ANGLE FROM X(deg)\r\n";
    std::snprintf(line, sizeof line, "        49               15%17g%16g             10                 30\r\n", x, y);
    text += line;
    text += "\r\nPOINT OF INTEREST\r\nLAYER NO.   X-AXIS(cm)   Y-AXIS(cm)   Z-AXIS(cm)\r\n";
    for (const Point& p : points) {
        std::snprintf(line, sizeof line, "%5d%16.4f%13.4f%13.4f\r\n", p.layer, p.x, p.y, p.z);
        text += line;
    }
    return text;
}

void writeRun(const fs::path& folder, torvi::SolverBuild build, const std::string& inputName, const std::string& input) {
    const bool grid = build == torvi::SolverBuild::Grid;
    writeFile(folder / inputName, input);
    writeFile(folder / "Initial_File", "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n 3 \r\n\r\n" +
                                           std::string(grid ? "Input FileName" : "INPUT FILENAME") + "\r\n" + inputName + "\r\n");
}

// Runs the solver stages in-process in `folder` on the given kernel path, on one thread; seconds.
// shortOfTolerance: the integrals of the run that did not reach their requested accuracy.
double runInProcess(const fs::path& folder, torvi::SolverBuild build, torvi::KernelPath path,
                    std::uint64_t& shortOfTolerance) {
    const fs::path cwd = fs::current_path();
    fs::current_path(folder);
    torvi::setDefaultKernelPath(path);
    torvi::setSolverThreads(1);
    torvi::resetIntegralsShortOfTolerance();
    const auto start = Clock::now();
    torvi::InputOutcome outcome = torvi::INPUTDATA(build, std::cout, std::cerr, ".");
    int status = outcome.exitStatus;
    if (status == 0) status = torvi::runAnalysis(build, outcome.input, std::cout, std::cerr);
    const std::chrono::duration<double> took = Clock::now() - start;
    shortOfTolerance = torvi::integralsShortOfTolerance();
    torvi::setDefaultKernelPath(torvi::KernelPath::Shared);
    torvi::setSolverThreads(0);
    fs::current_path(cwd);
    if (status != 0) {
        std::fprintf(stderr, "solver run failed with status %d\n", status);
        std::exit(2);
    }
    return took.count();
}

// Runs a solver program of the build as a child in `folder`; seconds and peak memory (bytes).
double runChild(const fs::path& folder, const char* program, long& peakBytes) {
    const std::string exe = (fs::path(TORVI_PROGRAM_DIR) / program).string();
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const std::chrono::duration<double> took = Clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", exe.c_str(), status);
        std::exit(2);
    }
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    peakBytes = usage.ru_maxrss * 1024L;  // kilobytes on Linux
    return took.count();
}

// An X-Y section of nx x ny points over 200 cm x 120 cm at depth z (cm).
std::vector<Point> xySection(const Structure& s, int nx, int ny, double z) {
    std::vector<Point> points;
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < ny; ++k) points.push_back({s.layerOf(z), -100 + 200.0 * i / nx, -60 + 120.0 * k / ny, z});
    return points;
}

// Both paths on an X-Y section at depth z; the load at the section's centre, or off it, where no two
// points lie at the same distance from its axis.
void comparePaths(const fs::path& folder, const Structure& s, double z, int n, bool offCentre = false) {
    const std::vector<Point> points = xySection(s, n, n, z);
    writeRun(folder, torvi::SolverBuild::Grid, "TORVI_PX.EVA",
             offCentre ? inputFile(true, s, points, 3.7, 2.1) : inputFile(true, s, points));
    std::uint64_t literalShort = 0, sharedShort = 0;
    const double literal = runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Literal, literalShort);
    const std::string literalBytes = readFile(folder / "TORVI_PX.BRE");
    const double shared = runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared, sharedShort);
    const std::string sharedBytes = readFile(folder / "TORVI_PX.BRE");
    const double np = static_cast<double>(points.size());
    char name[64];
    std::snprintf(name, sizeof name, "%s at %.1f cm%s%s", s.name, z, s.localDepth(z) <= 10 ? " (damped)" : "",
                  offCentre ? ", load off-centre" : "");
    char shortOf[64];
    if (literalShort == sharedShort)
        std::snprintf(shortOf, sizeof shortOf, "%llu", static_cast<unsigned long long>(sharedShort));
    else
        std::snprintf(shortOf, sizeof shortOf, "literal %llu, shared %llu", static_cast<unsigned long long>(literalShort),
                      static_cast<unsigned long long>(sharedShort));
    std::printf("  %-46s literal %6.0f pairs/s   shared %6.0f pairs/s   x%5.1f   %s   short of tolerance: %s\n", name,
                np / literal, np / shared, literal / shared,
                literalBytes == sharedBytes ? "same bytes" : "RESULT FILES DIFFER", shortOf);
}

}  // namespace

int main(int argc, char** argv) {
    const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    const auto scaled = [scale](int n) { return std::max(1, static_cast<int>(n * scale + 0.5)); };
    std::string pattern = (fs::temp_directory_path() / "torvi-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const fs::path folder = pattern;
    std::printf("TORVI solver benchmark (this machine: %u cores)\n", std::thread::hardware_concurrency());

    // 1. Both kernel paths on the same problems.
    const int n = scaled(20);
    std::printf("literal against shared kernel path, grid solver in-process, 1 load (vertical and horizontal parts),\n"
                "X-Y sections of %d points:\n", n * n);
    comparePaths(folder, kThreeLayers, 5, n);
    comparePaths(folder, kThreeLayers, 5, n, true);
    comparePaths(folder, kThreeLayers, 30, n);
    comparePaths(folder, kThreeLayers, 30, n, true);
    comparePaths(folder, kSixLayers, 5, n);
    comparePaths(folder, kSixLayers, 45, n);

    // 2. Point solver: columns x 100 depths of an X-Z section through the load.
    std::vector<Point> points;
    const int columns = scaled(100), depths = 100;
    for (int i = 0; i < columns; ++i)
        for (int k = 0; k < depths; ++k) {
            const double x = -50 + 100.0 * i / columns, z = 1.5 * k;
            points.push_back({kThreeLayers.layerOf(z), x, 0.0, z});
        }
    writeRun(folder, torvi::SolverBuild::Point, "bench.eva", inputFile(false, kThreeLayers, points));
    std::uint64_t pointShort = 0;
    const double pointSeconds = runInProcess(folder, torvi::SolverBuild::Point, torvi::KernelPath::Shared, pointShort);
    std::printf("point solver in-process, one thread: 3 layers, 1 load, %zu points on an X-Z section: %.2f s, %.0f pairs/s,\n"
                "  short of tolerance: %llu\n",
                points.size(), pointSeconds, points.size() / pointSeconds, static_cast<unsigned long long>(pointShort));

    // 3. Grid solver: an X-Y section of 400 x 250 points 5 cm below the surface.
    points = xySection(kThreeLayers, scaled(400), 250, 5.0);
    writeRun(folder, torvi::SolverBuild::Grid, "TORVI_PX.EVA", inputFile(true, kThreeLayers, points));
    std::uint64_t gridShort = 0;
    const double oneThread = runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared, gridShort);
    const std::string oneThreadBytes = readFile(folder / "TORVI_PX.BRE");
    std::printf("grid solver in-process, one thread: 3 layers, 1 load, %zu-point X-Y section at 5 cm: %.2f s, %.0f pairs/s,\n"
                "  short of tolerance: %llu\n",
                points.size(), oneThread, points.size() / oneThread, static_cast<unsigned long long>(gridShort));
    long peak = 0;
    const double gridSeconds = runChild(folder, "TORVI_PX22", peak);
    std::printf("TORVI_PX22 (%d threads): the same section: %.2f s, %.0f pairs/s, peak memory %.1f MB, %s\n",
                torvi::threadsFor(points.size()), gridSeconds, points.size() / gridSeconds, peak / 1048576.0,
                readFile(folder / "TORVI_PX.BRE") == oneThreadBytes ? "same bytes" : "RESULT FILES DIFFER");

    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
