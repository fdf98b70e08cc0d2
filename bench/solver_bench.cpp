// Speed of the two solver programs, run in-process on problems written to a temporary folder:
//   point solver: 3 layers, 1 load (vertical and horizontal parts), 10000 points on an X-Z section;
//   grid solver:  the same structure, 100000 points on an X-Y section 5 cm below the surface.
// Prints the load-point pairs per second of each. An optional argument scales the point counts
// (solver_bench 0.1 runs a tenth of each).
#include "solver/app/solver_main.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Point { int layer; double x, y, z; };

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(2);
    }
}

// An analysis input file in the front-end's layout (unit system 3: kN, MPa, cm).
std::string inputFile(bool grid, const std::vector<Point>& points) {
    std::string s = "OUTPUT FILENAME\r\n";
    s += grid ? "TORVI_PX.BRE\r\n\r\n" : "bench.bre\r\nbench.san\r\n";
    s += "\r\nLAYERS  LOADS     POINTS\r\n  3         1" + std::string(11 - std::to_string(points.size()).size(), ' ') +
         std::to_string(points.size()) + "\r\n\r\nLAYER PROPERTIES\r\n MODULUS(MPa) MU THICKNESS(cm) SLIP RATE\r\n";
    s += "         3000             0.35               15               0\r\n";
    s += "          300              0.4               25             0.2\r\n";
    s += "           80             0.45\r\n\r\nLOAD POINT\r\nVERT. LOAD(kN) RADIUS(cm) X-AXIS(cm) Y-AXIS(cm) HORIZ. LOAD(kN) ANGLE FROM X(deg)\r\n";
    s += "        49               15                0               0             10                 30\r\n";
    s += "\r\nPOINT OF INTEREST\r\nLAYER NO.   X-AXIS(cm)   Y-AXIS(cm)   Z-AXIS(cm)\r\n";
    char line[96];
    for (const Point& p : points) {
        std::snprintf(line, sizeof line, "%5d%16.4f%13.4f%13.4f\r\n", p.layer, p.x, p.y, p.z);
        s += line;
    }
    return s;
}

int layerOf(double z) { return z <= 15 ? 1 : (z <= 40 ? 2 : 3); }

double run(const fs::path& folder, torvi::SolverBuild build, const std::string& input) {
    writeFile(folder / "Initial_File", "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n 3 \r\n\r\n" +
                                           std::string(build == torvi::SolverBuild::Grid ? "Input FileName" : "INPUT FILENAME") +
                                           "\r\n" + input + "\r\n");
    if (::chdir(folder.c_str()) != 0) std::exit(2);
    const auto start = std::chrono::steady_clock::now();
    const int status = torvi::solverMain(build);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (status != 0) {
        std::fprintf(stderr, "solver run failed with status %d\n", status);
        std::exit(2);
    }
    return took.count();
}

}  // namespace

int main(int argc, char** argv) {
    const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    std::string pattern = (fs::temp_directory_path() / "torvi-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const fs::path folder = pattern;

    // Point solver: 100 columns x 100 depths of an X-Z section through the load.
    std::vector<Point> points;
    const int columns = std::max(1, static_cast<int>(100 * scale)), depths = 100;
    for (int i = 0; i < columns; ++i)
        for (int k = 0; k < depths; ++k) {
            const double x = -50 + 100.0 * i / columns, z = 1.5 * k;
            points.push_back({layerOf(z), x, 0.0, z});
        }
    writeFile(folder / "bench.eva", inputFile(false, points));
    const double pointSeconds = run(folder, torvi::SolverBuild::Point, "bench.eva");
    std::printf("point solver: 3 layers, 1 load, %zu points: %.2f s, %.0f load-point pairs per second\n",
                points.size(), pointSeconds, points.size() / pointSeconds);

    // Grid solver: an X-Y section of 400 x 250 points 5 cm below the surface.
    points.clear();
    const int nx = std::max(1, static_cast<int>(400 * scale)), ny = 250;
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < ny; ++k) points.push_back({1, -100 + 200.0 * i / nx, -60 + 120.0 * k / ny, 5.0});
    writeFile(folder / "TORVI_PX.EVA", inputFile(true, points));
    const double gridSeconds = run(folder, torvi::SolverBuild::Grid, "TORVI_PX.EVA");
    std::printf("grid solver: 3 layers, 1 load, %zu points: %.2f s, %.0f load-point pairs per second\n",
                points.size(), gridSeconds, points.size() / gridSeconds);

    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(folder, ec);
    return 0;
}
