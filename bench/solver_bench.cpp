// Speed of the solver, printed side by side in one run:
//   1. four workloads of a comparison with other layered-elastic programs, generated here: a 3-layer
//      bonded structure (E 3000 / 300 / 50 MPa, Poisson ratios 0.35 / 0.35 / 0.40, 15 and 30 cm over
//      the subgrade) under one load of 40 kN on a radius of 15 cm, without and with a horizontal part
//      of 10 kN; (1) 900 points on 30 radii 0..90 cm x 30 depths 1..90 cm (and the same points listed
//      radius by radius), (2) 1000 scattered points, each with its own radius and depth (fixed seed),
//      (3) a 100 x 100 plan section 5 cm deep over +-100 cm, (4) the points of (2) at the surface and
//      1 mm below each interface. For each the marginal milliseconds per point of the point solver
//      in-process: (time of the workload - time of its first point alone) / (points - 1), the best of
//      several runs, on the literal kernel path (one thread, on every k-th point of the workload, about
//      24 of them), on the shared path on one thread and on the shared path on the cores the process
//      may run on; the result files of literal and shared, and of one thread and all, are compared
//      byte for byte;
//   2. literal against shared kernel path on the same problems (grid solver stages in-process, one
//      thread): X-Y sections under one load with vertical and horizontal parts, for a 3-layer and a
//      6-layer structure, near the surface (damped integrals) and deeper, the load at the centre of
//      the section (points mirrored about its axis share their integrals on the shared path) and,
//      for 3 layers, off it; the result files of both paths are compared byte for byte;
//   3. the point solver stages in-process on one thread: 3 layers, 1 load, 10000 points on an X-Z
//      section;
//   4. a 100000-point X-Y section 5 cm below the surface: the grid solver stages in-process on one
//      thread, then TORVI_PX22 as a child process with its own choice of threads, its time and its peak
//      memory (the child's peak resident set size); both result files are compared;
//   5. the Bessel functions of the kernel beside the C library's j0, j1 and jn(2, x), on the arguments
//      that the in-process run of the section of 4 asks for (a sample of them, recorded by
//      solver/kernel/bessel_argument_log.h): nanoseconds per J0/J1 pair and per J2, and where the
//      arguments lie.
// Arguments, all optional:
//   a number        scales the point counts of 2 to 4 (solver_bench 0.1 runs a tenth of each);
//   workloads       runs only 1;
//   repeats=N       the best of N runs for each figure of 1 (default 5);
//   write=DIR       writes the inputs of 1 into folders of DIR (each workload and load, and its first
//                   point alone, as "1-vertical" and "1-vertical-first") for runs of TORVI_PX12 under
//                   a profiler, and does nothing else;
//   keep=DIR        keeps the result files of sections 2 to 4 in DIR, to compare those of two builds;
//   bessel          runs only 5;
//   bessel=DIR      runs only 5, on the arguments of the grid run in DIR instead (its TORVI_PX.EVA, in unit
//                   system 1 unless DIR holds an Initial_File), e.g. the graphics road's section kept
//                   by graphics_road_bench 16 DIR; DIR itself is left as it is.
// Sections 1 and 2 also time the shared path without its check of the layer solutions (the product of
// the layers' transfer matrices as it stands, as on the literal path), beside the shared path as it runs.
// Sections 2 to 4 print load-point pairs per second, and for each in-process run the number of
// integrals whose quadrature did not reach its requested accuracy.
#include "protocol/process_cores.h"
#include "protocol/run_parameter_file.h"
#include "protocol/whole_file.h"
#include "solver/app/analysis_run.h"
#include "solver/input/input_data.h"
#include "solver/kernel/bessel.h"
#include "solver/kernel/bessel_argument_log.h"
#include "solver/kernel/kernel_path.h"
#include "solver/kernel/tolerance_tally.h"
#include "solver/model/run_threads.h"

#include <math.h>  // j0, j1, jn of the C library
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Point {
    int layer;
    double x, y, z;
};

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
const Structure kSixLayers{"6 layers",
                           {3000, 2000, 800, 300, 150, 60},
                           {0.35, 0.35, 0.35, 0.4, 0.4, 0.45},
                           {5, 10, 15, 20, 30},
                           {0, 0.1, 0, 0.3, 0}};
const Structure kComparison{"comparison", {3000, 300, 50}, {0.35, 0.35, 0.40}, {15, 30}, {0, 0}};

// A circular surface load in the input file's units: kN, cm, degrees.
struct Load {
    double P, radius, x, y, Q, angle;
};
const Load kBenchLoad{49, 15, 0, 0, 10, 30};

std::string readFile(const fs::path& path) { return torvi::readFileBytes(path).value_or(std::string()); }

void checkWritten(const torvi::WriteReport& report) {
    if (!report.ok) {
        std::fprintf(stderr, "cannot write %s\n", report.error.c_str());
        std::exit(2);
    }
}

void writeFile(const fs::path& path, const std::string& text) { checkWritten(torvi::writeFileSafely(path, text)); }

// An analysis input file in the front-end's layout (unit system 3: kN, MPa, cm) with one load.
std::string inputFile(bool grid, const Structure& s, const std::vector<Point>& points, const Load& load = kBenchLoad) {
    char line[160];
    std::string text = "OUTPUT FILENAME\r\n";
    text += grid ? "TORVI_PX.BRE\r\n\r\n" : "bench.bre\r\nbench.san\r\n";
    std::snprintf(line, sizeof line, "\r\nLAYERS  LOADS     POINTS\r\n%3zu%10d%11zu\r\n\r\n", s.E.size(), 1,
                  points.size());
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
    std::snprintf(line, sizeof line, "%10g%17g%17g%16g%15g%19g\r\n", load.P, load.radius, load.x, load.y, load.Q,
                  load.angle);
    text += line;
    text += "\r\nPOINT OF INTEREST\r\nLAYER NO.   X-AXIS(cm)   Y-AXIS(cm)   Z-AXIS(cm)\r\n";
    for (const Point& p : points) {
        std::snprintf(line, sizeof line, "%5d%16.4f%13.4f%13.4f\r\n", p.layer, p.x, p.y, p.z);
        text += line;
    }
    return text;
}

void writeRun(const fs::path& folder, torvi::SolverBuild build, const std::string& inputName,
              const std::string& input) {
    const bool grid = build == torvi::SolverBuild::Grid;
    writeFile(folder / inputName, input);
    checkWritten(torvi::writeRunParameterFile(folder, 2, 3, inputName,
                                              grid ? torvi::kGridRunInputLabel : torvi::kPointRunInputLabel));
}

// The folder that keeps the result files (empty: none kept).
fs::path keptFilesFolder;

void keep(const fs::path& file, const std::string& name) {
    if (keptFilesFolder.empty()) return;
    std::error_code ec;
    fs::copy_file(file, keptFilesFolder / name, fs::copy_options::overwrite_existing, ec);
}

// Processor time of this process, seconds: on a busy machine it varies less than the time on the clock.
double processorSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Runs the solver stages in-process in `folder` on the given kernel path, on one thread (or with
// threads = 0 on the solver's own choice); seconds on the clock, or of processor time with `cpu`.
// shortOfTolerance: the integrals of the run that did not reach their requested accuracy. With
// `checked` false the shared path takes the product of the layers' transfer matrices as it stands.
double runInProcess(const fs::path& folder, torvi::SolverBuild build, torvi::KernelPath path,
                    std::uint64_t& shortOfTolerance, int threads = 1, bool checked = true, bool cpu = false) {
    const fs::path cwd = fs::current_path();
    fs::current_path(folder);
    const torvi::RunOptions options{.kernels = {.path = path, .checkLayerSolutions = checked}, .threads = threads};
    torvi::resetIntegralsShortOfTolerance();
    const auto start = Clock::now();
    const double startCpu = processorSeconds();
    torvi::InputOutcome outcome = torvi::readSolverInput(build, std::cout, std::cerr, ".");
    int status = outcome.exitStatus;
    if (status == 0) status = torvi::runAnalysis(build, outcome.input, std::cout, std::cerr, options);
    const std::chrono::duration<double> took = Clock::now() - start;
    const double tookCpu = processorSeconds() - startCpu;
    shortOfTolerance = torvi::integralsShortOfTolerance();
    fs::current_path(cwd);
    if (status != 0) {
        std::fprintf(stderr, "solver run failed with status %d\n", status);
        std::exit(2);
    }
    return cpu ? tookCpu : took.count();
}

// The peak resident memory (bytes) of the running program `name` in process pid, or 0 while the
// process is not yet that program (between its fork and its exec it holds a copy of this process).
long programPeak(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    long peak = 0;
    bool named = false;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Name:", 0) == 0) named = line.find(name.substr(0, 15)) != std::string::npos;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6) * 1024L;  // kilobytes
    }
    return named ? peak : 0;
}

// Runs a solver program of the build as a child in `folder`; seconds and peak memory (bytes), the
// latter read from the child every millisecond.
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
    peakBytes = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        peakBytes = std::max(peakBytes, programPeak(pid, program));
        ::usleep(1000);
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", exe.c_str(), status);
        std::exit(2);
    }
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
             inputFile(true, s, points, offCentre ? Load{49, 15, 3.7, 2.1, 10, 30} : kBenchLoad));
    char name[64];
    std::snprintf(name, sizeof name, "%s at %.1f cm%s%s", s.name, z, s.localDepth(z) <= 10 ? " (damped)" : "",
                  offCentre ? ", load off-centre" : "");
    std::uint64_t literalShort = 0, sharedShort = 0, productShort = 0;
    const double literal = runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Literal, literalShort);
    const std::string literalBytes = readFile(folder / "TORVI_PX.BRE");
    keep(folder / "TORVI_PX.BRE", name + std::string("-literal.bre"));
    const double shared = runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared, sharedShort);
    // The shared path with and without the check, alternately, the best of five runs each in processor
    // time: the two differ by a few per cent, less than the spread of single runs on a busy machine.
    double product = 1e300, checked = 1e300;
    std::string productBytes, sharedBytes;
    for (int run = 0; run < 5; ++run) {
        product = std::min(product, runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared,
                                                 productShort, 1, false, true));
        productBytes = readFile(folder / "TORVI_PX.BRE");
        checked = std::min(checked, runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared,
                                                 sharedShort, 1, true, true));
        sharedBytes = readFile(folder / "TORVI_PX.BRE");
    }
    keep(folder / "TORVI_PX.BRE", name + std::string("-shared.bre"));
    const double np = static_cast<double>(points.size());
    char shortOf[64];
    if (literalShort == sharedShort)
        std::snprintf(shortOf, sizeof shortOf, "%llu", static_cast<unsigned long long>(sharedShort));
    else
        std::snprintf(shortOf, sizeof shortOf, "literal %llu, shared %llu",
                      static_cast<unsigned long long>(literalShort), static_cast<unsigned long long>(sharedShort));
    std::printf("  %-46s literal %6.0f pairs/s   shared %6.0f pairs/s   x%5.1f   %s   short of tolerance: %s\n", name,
                np / literal, np / shared, literal / shared,
                literalBytes == productBytes ? "same bytes" : "RESULT FILES DIFFER", shortOf);
    std::printf(
        "  %-46s shared, processor time: layer product alone %6.0f pairs/s, checked %6.0f pairs/s: %+5.1f %%   %s\n",
        "", np / product, np / checked, 100 * (checked / product - 1),
        productBytes == sharedBytes ? "same bytes" : "results differ where the product lost precision");
}

// The workloads of the comparison (section 1), in cm.
struct Workload {
    std::string name;
    std::vector<Point> points;
};

std::vector<Workload> comparisonWorkloads(const Structure& s) {
    std::vector<Workload> w;
    const auto add = [&](std::string name) -> std::vector<Point>& {
        return w.emplace_back(Workload{std::move(name), {}}).points;
    };
    // (1) 30 radii x 30 depths in one vertical plane through the load's axis.
    const auto radius = [](int i) { return 90.0 * i / 29; };
    const auto depth = [](int k) { return 1 + 89.0 * k / 29; };
    auto& byDepth = add("(1) 30 radii x 30 depths");
    for (int k = 0; k < 30; ++k)
        for (int i = 0; i < 30; ++i) byDepth.push_back({s.layerOf(depth(k)), radius(i), 0, depth(k)});
    auto& byRadius = add("(1) listed radius by radius");
    for (int i = 0; i < 30; ++i)
        for (int k = 0; k < 30; ++k) byRadius.push_back({s.layerOf(depth(k)), radius(i), 0, depth(k)});
    // (2) 1000 points, radius 0..90 cm in any direction and depth 1..90 cm, drawn with a fixed seed.
    std::mt19937_64 draw(20);
    const auto uniform = [&] { return static_cast<double>(draw() >> 11) * 0x1p-53; };
    auto& scattered = add("(2) 1000 scattered points");
    for (int j = 0; j < 1000; ++j) {
        const double r = 90 * uniform(), angle = 2 * 3.141592653589793 * uniform(), z = 1 + 89 * uniform();
        scattered.push_back({s.layerOf(z), r * std::cos(angle), r * std::sin(angle), z});
    }
    // (3) a plan section 5 cm deep.
    auto& plan = add("(3) 100 x 100 plan section at 5 cm");
    for (int i = 0; i < 100; ++i)
        for (int k = 0; k < 100; ++k) plan.push_back({s.layerOf(5), -100 + 200.0 * i / 99, -100 + 200.0 * k / 99, 5});
    // (4) the points of (2) at the surface and 1 mm below each interface.
    std::vector<Point> tops;
    double top = 0;
    for (std::size_t k = 0; k <= s.h.size(); ++k) {
        const double z = k == 0 ? 0 : (top += s.h[k - 1]) + 0.1;
        for (const Point& p : w[2].points) tops.push_back({s.layerOf(z), p.x, p.y, z});
    }
    w.push_back(Workload{"(4) (2) at 0, 15.1 and 45.1 cm", std::move(tops)});
    return w;
}

// Every k-th point, about `count` of them, the first included.
std::vector<Point> sample(const std::vector<Point>& points, std::size_t count) {
    const std::size_t step = std::max<std::size_t>(1, points.size() / count);
    std::vector<Point> out;
    for (std::size_t j = 0; j < points.size(); j += step) out.push_back(points[j]);
    return out;
}

// The best time of `repeats` runs of the point solver on the points (seconds); bytes receives the
// result files of the last run.
double bestRun(const fs::path& folder, const Structure& s, const std::vector<Point>& points, const Load& load,
               torvi::KernelPath path, int threads, int repeats, std::string* bytes = nullptr, bool checked = true) {
    writeRun(folder, torvi::SolverBuild::Point, "bench.eva", inputFile(false, s, points, load));
    double best = 1e300;
    std::uint64_t shortOfTolerance = 0;
    for (int k = 0; k < repeats; ++k)
        best =
            std::min(best, runInProcess(folder, torvi::SolverBuild::Point, path, shortOfTolerance, threads, checked));
    if (bytes != nullptr) *bytes = readFile(folder / "bench.bre") + readFile(folder / "bench.san");
    return best;
}

// Milliseconds per point beyond the first: (time of all - time of the first alone) / (points - 1).
double marginal(const fs::path& folder, const Structure& s, const std::vector<Point>& points, const Load& load,
                torvi::KernelPath path, int threads, int repeats, std::string* bytes = nullptr, bool checked = true) {
    const double all = bestRun(folder, s, points, load, path, threads, repeats, bytes, checked);
    const double first = bestRun(folder, s, {points.front()}, load, path, threads, repeats, nullptr, checked);
    return 1000 * (all - first) / static_cast<double>(points.size() - 1);
}

const Load kComparisonLoads[2] = {{40, 15, 0, 0, 0, 0}, {40, 15, 0, 0, 10, 30}};

void compareWorkloads(const fs::path& folder, int repeats) {
    std::printf(
        "comparison workloads: 3 layers, E 3000 / 300 / 50 MPa, nu 0.35 / 0.35 / 0.40, 15 + 30 cm, bonded;\n"
        "one load of 40 kN on a radius of 15 cm, without and with a horizontal part of 10 kN.\n"
        "Marginal ms per point, point solver in-process, best of %d runs; literal path on one thread on about\n"
        "24 points of each workload; shared path on one thread without the check of its layer solutions\n"
        "(unchecked) and with it, and on all %d cores the process may run on:\n",
        repeats, torvi::availableCores());
    std::printf("  %-34s %6s   %-39s   %-39s\n", "", "", "vertical load only", "with 10 kN horizontal");
    std::printf("  %-34s %6s   %9s %9s %9s %9s   %9s %9s %9s %9s\n", "workload", "points", "literal", "unchecked",
                "shared", "all cores", "literal", "unchecked", "shared", "all cores");
    bool same = true;
    for (const Workload& w : comparisonWorkloads(kComparison)) {
        std::printf("  %-34s %6zu", w.name.c_str(), w.points.size());
        for (const Load& load : kComparisonLoads) {
            std::string literalBytes, sharedBytes, oneBytes, allBytes;
            const std::vector<Point> few = sample(w.points, 24);
            const double literal = marginal(folder, kComparison, few, load, torvi::KernelPath::Literal, 1,
                                            std::min(repeats, 3), &literalBytes);
            bestRun(folder, kComparison, few, load, torvi::KernelPath::Shared, 1, 1, &sharedBytes, false);
            const double unchecked =
                marginal(folder, kComparison, w.points, load, torvi::KernelPath::Shared, 1, repeats, nullptr, false);
            const double one =
                marginal(folder, kComparison, w.points, load, torvi::KernelPath::Shared, 1, repeats, &oneBytes);
            const double all =
                marginal(folder, kComparison, w.points, load, torvi::KernelPath::Shared, 0, repeats, &allBytes);
            std::printf("   %9.4f %9.4f %9.4f %9.4f", literal, unchecked, one, all);
            std::fflush(stdout);
            same = same && literalBytes == sharedBytes && oneBytes == allBytes;
        }
        std::printf("\n");
    }
    std::printf("  %s\n",
                same ? "literal and unchecked shared, one thread and all: same bytes"
                     : "RESULT FILES DIFFER between literal and unchecked shared or between one thread and all");
}

// The inputs of the comparison workloads, one folder each, for runs of the programs under a profiler.
void writeWorkloads(const fs::path& dir) {
    int number = 0;
    for (const Workload& w : comparisonWorkloads(kComparison)) {
        const std::string id = number == 1 ? "1b" : std::to_string(number == 0 ? 1 : number);
        ++number;
        for (const Load& load : kComparisonLoads) {
            const std::string name = id + (load.Q == 0 ? "-vertical" : "-horizontal");
            for (const bool first : {false, true}) {
                const fs::path folder = dir / (name + (first ? "-first" : ""));
                fs::create_directories(folder);
                writeRun(folder, torvi::SolverBuild::Point, "bench.eva",
                         inputFile(false, kComparison, first ? std::vector<Point>{w.points.front()} : w.points, load));
            }
            std::printf("%s: %zu points\n", (dir / name).c_str(), w.points.size());
        }
    }
}

// 5. The Bessel functions on the arguments of one run.

volatile double timedSumSink;  // keeps the timed sums

// Best processor time of five passes of f over xs, nanoseconds per argument.
template <class F>
double nanosecondsPerCall(const std::vector<double>& xs, F&& f) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        double sum = 0;
        const double start = processorSeconds();
        for (std::size_t k = 0; k < xs.size(); ++k) sum += f(k);
        best = std::min(best, processorSeconds() - start);
        timedSumSink = timedSumSink + sum;
    }
    return 1e9 * best / static_cast<double>(std::max<std::size_t>(xs.size(), 1));
}

// Runs the grid solver in-process on one thread in `folder` with an argument log keeping one call in
// `every`, then times both implementations on the arguments kept.
void besselOnRun(const fs::path& folder, const std::string& what, std::size_t every) {
    std::vector<double> pairs, J2s;
    std::size_t pairCalls = 0, j2Calls = 0;
    {
        const torvi::bessel::ArgumentLog log(every);
        std::uint64_t shortOfTolerance = 0;
        runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared, shortOfTolerance);
        pairs = log.pairArguments();
        J2s = log.j2Arguments();
        pairCalls = log.pairCalls();
        j2Calls = log.j2Calls();
    }
    std::printf(
        "Bessel functions on the arguments of one run (grid solver in-process, one thread; one call in %zu kept):\n"
        "  %s: %zu J0/J1 pairs, %zu J2\n",
        every, what.c_str(), pairCalls, j2Calls);
    if (pairs.empty()) return;
    std::size_t below1 = 0, below16 = 0;
    double largest = 0;
    for (const double x : pairs) {
        below1 += std::fabs(x) < 1;
        below16 += std::fabs(x) < 16;
        largest = std::max(largest, std::fabs(x));
    }
    const double n = static_cast<double>(pairs.size());
    std::printf("  arguments: %.1f %% below 1, %.1f %% in [1, 16), %.1f %% from 16 on; the largest %.1f\n",
                100 * below1 / n, 100 * (below16 - below1) / n, 100 * (pairs.size() - below16) / n, largest);
    const double ours = nanosecondsPerCall(pairs, [&](std::size_t k) {
        const torvi::bessel::J01 j = torvi::bessel::j0AndJ1(pairs[k]);
        return j.J0 + j.J1;
    });
    const double library = nanosecondsPerCall(pairs, [&](std::size_t k) { return ::j0(pairs[k]) + ::j1(pairs[k]); });
    std::printf("  J0 and J1 together:  ours %6.1f ns per pair   C library j0 + j1 %6.1f ns   x%.2f\n", ours, library,
                library / ours);
    // J2 as the kernel takes it: from the J0 and J1 it has already.
    const std::vector<double>& xs = J2s.empty() ? pairs : J2s;
    std::vector<torvi::bessel::J01> given(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k) given[k] = torvi::bessel::j0AndJ1(xs[k]);
    const double oursJ2 =
        nanosecondsPerCall(xs, [&](std::size_t k) { return torvi::bessel::j2From(xs[k], given[k].J0, given[k].J1); });
    const double libraryJ2 = nanosecondsPerCall(xs, [&](std::size_t k) { return ::jn(2, xs[k]); });
    std::printf("  J2 from J0 and J1:   ours %6.1f ns            C library jn(2, x) %6.1f ns%s\n", oursJ2, libraryJ2,
                J2s.empty() ? "   (no J2 in this run: on the pairs' arguments)" : "");
}

// Section 5 on the section of 4, nx x 250 points.
void besselOnSection(const fs::path& folder, int nx) {
    const std::vector<Point> points = xySection(kThreeLayers, nx, 250, 5.0);
    writeRun(folder, torvi::SolverBuild::Grid, "TORVI_PX.EVA", inputFile(true, kThreeLayers, points));
    char what[96];
    std::snprintf(what, sizeof what, "3 layers, 1 load with both parts, %zu-point X-Y section at 5 cm", points.size());
    besselOnRun(folder, what, 8);
}

// Section 5 on a copy of the grid run in `dir` (its TORVI_PX.EVA and Initial_File, unit system 1 when
// it has none).
void besselOnFolder(const fs::path& dir, const fs::path& scratch) {
    fs::copy_file(dir / torvi::kGridInputFile, scratch / torvi::kGridInputFile, fs::copy_options::overwrite_existing);
    if (fs::exists(dir / torvi::kRunParameterFile)) {
        fs::copy_file(dir / torvi::kRunParameterFile, scratch / torvi::kRunParameterFile,
                      fs::copy_options::overwrite_existing);
    } else {
        checkWritten(torvi::writeRunParameterFile(scratch, 2, 1, torvi::kGridInputFile, torvi::kGridRunInputLabel));
    }
    besselOnRun(scratch, "the grid run of " + dir.string(), 64);
}

}  // namespace

int main(int argc, char** argv) {
    double scale = 1.0;
    int repeats = 5;
    bool onlyWorkloads = false, onlyBessel = false;
    fs::path besselFolder;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "workloads") {
            onlyWorkloads = true;
        } else if (arg.starts_with("repeats=")) {
            repeats = std::max(1, std::atoi(argv[k] + 8));
        } else if (arg.starts_with("keep=")) {
            keptFilesFolder = fs::path(std::string(arg.substr(5)));
            fs::create_directories(keptFilesFolder);
        } else if (arg == "bessel") {
            onlyBessel = true;
        } else if (arg.starts_with("bessel=")) {
            onlyBessel = true;
            besselFolder = fs::path(std::string(arg.substr(7)));
        } else if (arg.starts_with("write=")) {
            writeWorkloads(fs::path(std::string(arg.substr(6))));
            return 0;
        } else {
            scale = std::atof(argv[k]);
        }
    }
    const auto scaled = [scale](int n) { return std::max(1, static_cast<int>(n * scale + 0.5)); };
    std::string pattern = (fs::temp_directory_path() / "torvi-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const fs::path folder = pattern;
    std::printf("TORVI solver benchmark (this machine: %u cores, this process may run on %d)\n",
                std::thread::hardware_concurrency(), torvi::availableCores());

    if (onlyBessel) {
        if (besselFolder.empty()) {
            besselOnSection(folder, scaled(400));
        } else {
            besselOnFolder(besselFolder, folder);
        }
        std::error_code ec;
        fs::remove_all(folder, ec);
        return 0;
    }

    // 1. The comparison workloads.
    compareWorkloads(folder, repeats);
    if (onlyWorkloads) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        return 0;
    }

    // 2. Both kernel paths on the same problems.
    const int n = scaled(20);
    std::printf(
        "literal against shared kernel path, grid solver in-process, 1 load (vertical and horizontal parts),\n"
        "X-Y sections of %d points:\n",
        n * n);
    comparePaths(folder, kThreeLayers, 5, n);
    comparePaths(folder, kThreeLayers, 5, n, true);
    comparePaths(folder, kThreeLayers, 30, n);
    comparePaths(folder, kThreeLayers, 30, n, true);
    comparePaths(folder, kSixLayers, 5, n);
    comparePaths(folder, kSixLayers, 45, n);

    // 3. Point solver: columns x 100 depths of an X-Z section through the load.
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
    keep(folder / "bench.bre", "point solver.bre");
    keep(folder / "bench.san", "point solver.san");
    std::printf(
        "point solver in-process, one thread: 3 layers, 1 load, %zu points on an X-Z section: %.2f s, %.0f pairs/s,\n"
        "  short of tolerance: %llu\n",
        points.size(), pointSeconds, points.size() / pointSeconds, static_cast<unsigned long long>(pointShort));

    // 4. Grid solver: an X-Y section of 400 x 250 points 5 cm below the surface.
    points = xySection(kThreeLayers, scaled(400), 250, 5.0);
    writeRun(folder, torvi::SolverBuild::Grid, "TORVI_PX.EVA", inputFile(true, kThreeLayers, points));
    std::uint64_t gridShort = 0;
    const double oneThread = runInProcess(folder, torvi::SolverBuild::Grid, torvi::KernelPath::Shared, gridShort);
    const std::string oneThreadBytes = readFile(folder / "TORVI_PX.BRE");
    keep(folder / "TORVI_PX.BRE", "grid solver.bre");
    std::printf(
        "grid solver in-process, one thread: 3 layers, 1 load, %zu-point X-Y section at 5 cm: %.2f s, %.0f pairs/s,\n"
        "  short of tolerance: %llu\n",
        points.size(), oneThread, points.size() / oneThread, static_cast<unsigned long long>(gridShort));
    long peak = 0;
    const double gridSeconds = runChild(folder, "TORVI_PX22", peak);
    std::printf("TORVI_PX22 (%d threads): the same section: %.2f s, %.0f pairs/s, peak memory %.1f MB, %s\n",
                torvi::threadsFor(points.size(), 0), gridSeconds, points.size() / gridSeconds, peak / 1048576.0,
                readFile(folder / "TORVI_PX.BRE") == oneThreadBytes ? "same bytes" : "RESULT FILES DIFFER");

    // 5. The Bessel functions on the arguments of the section of 4.
    besselOnSection(folder, scaled(400));

    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
