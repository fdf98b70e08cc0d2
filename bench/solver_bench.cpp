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
// Prints load-point pairs per second. An optional argument scales the point counts (solver_bench 0.1
// runs a tenth of each); a second one names a folder that keeps every result file of the run, to compare
// the files of two builds.
#include "solver/app/analysis_run.h"
#include "solver/app/point_threads.h"
#include "solver/input/input_data.h"
#include "solver/kernel/kernel_path.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// The folder that keeps the result files (empty: none kept).
fs::path gKeep;

void keep(const fs::path& file, const std::string& name) {
    if (gKeep.empty()) return;
    std::error_code ec;
    fs::copy_file(file, gKeep / name, fs::copy_options::overwrite_existing, ec);
}

// Processor time of this process, seconds: on a busy machine it varies less than the time on the clock.
double processorSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Runs the solver stages in-process in `folder` on the given kernel path, on one thread; seconds (on
// the clock, or of processor time with `cpu`). With
// `checked` false the shared path takes the product of the layers' transfer matrices as it stands, as
// the literal path does, without checking it against the recursion with decaying exponentials.
double runInProcess(const fs::path& folder, torvi::SolverBuild build, torvi::KernelPath path, bool checked = true,
                    bool cpu = false) {
    const fs::path cwd = fs::current_path();
    fs::current_path(folder);
    torvi::setDefaultKernelPath(path);
    torvi::setSharedPathKeepsPrecision(checked);
    torvi::setSolverThreads(1);
    const auto start = Clock::now();
    const double startCpu = processorSeconds();
    torvi::InputOutcome outcome = torvi::INPUTDATA(build, std::cout, std::cerr, ".");
    int status = outcome.exitStatus;
    if (status == 0) status = torvi::runAnalysis(build, outcome.input, std::cout, std::cerr);
    const std::chrono::duration<double> took = Clock::now() - start;
    const double tookCpu = processorSeconds() - startCpu;
    torvi::setDefaultKernelPath(torvi::KernelPath::Shared);
    torvi::setSharedPathKeepsPrecision(true);
    torvi::setSolverThreads(0);
    fs::current_path(cwd);
    if (status != 0) {
        std::fprintf(stderr, "solver run failed with status %d\n", status);
        std::exit(2);
    }
    return cpu ? tookCpu : took.count();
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
    char name[64];
    std::snprintf(name, sizeof name, "%s at %.1f cm%s%s", s.name, z, s.localDepth(z) <= 10 ? " (damped)" : "",
                  offCentre ? ", load off-centre" : "");
    const double literal = runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Literal);
    const std::string literalBytes = readFile(folder / "TORVI_PX.BRE");
    keep(folder / "TORVI_PX.BRE", name + std::string("-literal.bre"));
    // The shared path with and without the check, alternately, the best of five runs each in processor
    // time: the two differ by a few per cent, less than the spread of single runs on a busy machine.
    double product = 1e300, shared = 1e300;
    std::string productBytes, sharedBytes;
    for (int run = 0; run < 5; ++run) {
        product = std::min(product, runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared, false, true));
        productBytes = readFile(folder / "TORVI_PX.BRE");
        shared = std::min(shared, runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared, true, true));
        sharedBytes = readFile(folder / "TORVI_PX.BRE");
    }
    keep(folder / "TORVI_PX.BRE", name + std::string("-shared.bre"));
    const double np = static_cast<double>(points.size());
    std::printf("  %-46s literal %6.0f pairs/s   shared %6.0f pairs/s   x%5.1f   %s\n", name, np / literal, np / shared,
                literal / shared, literalBytes == productBytes ? "same bytes" : "RESULT FILES DIFFER");
    std::printf("  %-46s shared, processor time: layer product alone %6.0f pairs/s, checked %6.0f pairs/s: %+5.1f %%   %s\n",
                "", np / product, np / shared, 100 * (shared / product - 1),
                productBytes == sharedBytes ? "same bytes" : "results differ where the product lost precision");
}

}  // namespace

int main(int argc, char** argv) {
    const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    if (argc > 2) {
        gKeep = argv[2];
        fs::create_directories(gKeep);
    }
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
    const double pointSeconds = runInProcess(folder, torvi::SolverBuild::Point, torvi::KernelPath::Shared);
    keep(folder / "bench.bre", "point solver.bre");
    keep(folder / "bench.san", "point solver.san");
    std::printf("point solver in-process, one thread: 3 layers, 1 load, %zu points on an X-Z section: %.2f s, %.0f pairs/s\n",
                points.size(), pointSeconds, points.size() / pointSeconds);

    // 3. Grid solver: an X-Y section of 400 x 250 points 5 cm below the surface.
    points = xySection(kThreeLayers, scaled(400), 250, 5.0);
    writeRun(folder, torvi::SolverBuild::Grid, "TORVI_PX.EVA", inputFile(true, kThreeLayers, points));
    const double oneThread = runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared);
    const std::string oneThreadBytes = readFile(folder / "TORVI_PX.BRE");
    keep(folder / "TORVI_PX.BRE", "grid solver.bre");
    std::printf("grid solver in-process, one thread: 3 layers, 1 load, %zu-point X-Y section at 5 cm: %.2f s, %.0f pairs/s\n",
                points.size(), oneThread, points.size() / oneThread);
    long peak = 0;
    const double gridSeconds = runChild(folder, "TORVI_PX22", peak);
    std::printf("TORVI_PX22 (%d threads): the same section: %.2f s, %.0f pairs/s, peak memory %.1f MB, %s\n",
                torvi::threadsFor(points.size()), gridSeconds, points.size() / gridSeconds, peak / 1048576.0,
                readFile(folder / "TORVI_PX.BRE") == oneThreadBytes ? "same bytes" : "RESULT FILES DIFFER");

    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
