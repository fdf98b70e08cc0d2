// Accuracy of the results at most 0.1 m below a layer top, where each integral is damped and
// extrapolated to zero damping: a homogeneous half-space (E 3000 MPa, nu 0.35) under a circular load of
// radius 15 cm with a vertical pressure of 0.7 MPa and a horizontal one of 0.2 MPa, against two
// independent references. Below the surface: the Boussinesq and Cerruti point-force solutions integrated
// over the loaded circle (the reference of the kernel tests, on a finer grid). At the surface, where that
// integral is singular under the load: the same point-force solutions integrated along the load's edge
// (surfaceStresses below).
//
// Each table is printed twice: first for the values TORVI_PX12 prints, then for the raw kernel. The
// program is run as a child process on input folders written into a scratch folder (unit system 3, the
// load given in kN), and its stresses are read back from the result rows of its results file; at the
// surface of layer 1 the program writes the contact values for sigma_z and the vertical shear stresses,
// and every value it prints is rounded to five digits. The raw kernel is the kernel's integrals called
// in-process, as they stand before that replacement.
//
// The first two tables give, for each depth and distance from the load's axis, the largest error of the
// stresses sigma_r, sigma_theta, sigma_z, tau_r_theta, tau_rz, tau_theta_z in per cent of the vertical
// pressure, and in brackets in per cent of the largest of these stresses at the point; the program's
// table ends each depth with the largest error of its printed Cartesian stresses in units of their last
// printed digit (0.5 or less: each is the reference correctly rounded). Depth 12 cm lies beyond the
// damped zone. The last two give the surface within 2 cm of the load's edge, each load part alone and
// both, by groups of stresses.
//
// near_top_accuracy DIR writes the program's input folders into DIR and keeps them with their results.
#include "protocol/run_parameter_file.h"
#include "protocol/whole_file.h"
#include "solver/input/unit_conversion.h"
#include "solver/kernel/layered_kernel.h"
#include "tests/solver/kernel/point_force_reference.h"

#include <fcntl.h>
#include <stdlib.h>  // mkdtemp
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kE = 3000, kNu = 0.35, kA = 0.15, kP = 0.7, kQ = 0.2;
constexpr int kEdgeNodes = 16384;  // nodes of the edge integral; 8192 agree to 1e-17 MPa 1 mm from the edge

using Stresses = std::array<double, 9>;  // u_r, u_t, u_z, s_r, s_t, s_z, t_rt, t_rz, t_tz

// The kernel's nine cylindrical components under the vertical pressure p and the horizontal one q (along
// x) at (x, y, z), metres.
Stresses solver(torvi::LayeredKernel& kernel, double x, double y, double z, double p, double q) {
    torvi::IntegrationContext ctx;
    const double w = 1 / kA, R = std::hypot(x, y);
    ctx.ALOAD = kA;
    ctx.RMAXA = kA * w;
    ctx.ZA = z * w;
    ctx.AA = kA * w;
    ctx.LAYP = 1;
    ctx.RA = R * w;
    ctx.COSPHI = R == 0 ? 1.0 : x / R;  // the horizontal part along x
    ctx.SINPHI = R == 0 ? 0.0 : y / R;
    ctx.PRES = q;
    const torvi::CylRow h = kernel.horizontalComponents(ctx);
    ctx.PRES = p;
    const torvi::CylRow v = kernel.verticalComponents(ctx);
    Stresses sum{};
    for (std::size_t k = 0; k < 9; ++k) sum[k] = h[k] + v[k];
    return sum;
}

// The stresses at the surface point (x, y), not on the load's edge, under the vertical pressure p and the
// horizontal one q (along x), in the components of Stresses (displacements left 0). Since the load is
// uniform, the gradient of the surface displacement is an integral along the edge of the surface
// point-force solution G (the Boussinesq and Cerruti displacements at z = 0):
//     d u_i / d x_j (x) = - integral over the edge of G_ik(x - x') t_k n_j(x') ds',
// t the load's pressures and n the edge's outward normal. The integrand is smooth and periodic in the
// edge's angle, so the trapezoidal rule converges geometrically, in long double. The surface tractions
// give sigma_z, tau_xz and tau_yz; sigma_x, sigma_y and tau_xy follow from the surface strains.
Stresses surfaceStresses(double x, double y, double p, double q, int nodes) {
    using std::numbers::pi_v;
    const long double nu = kNu, G = kE / (2 * (1 + nu)), k = 1 / (4 * pi_v<long double> * G);
    const long double weight = kA * 2 * pi_v<long double> / nodes;
    long double grad[2][2] = {};  // grad[i][j] = d u_i / d x_j
    for (int n = 0; n < nodes; ++n) {
        const long double beta = 2 * pi_v<long double> * n / nodes, nx = std::cos(beta), ny = std::sin(beta);
        const long double dx = x - kA * nx, dy = y - kA * ny, rho2 = dx * dx + dy * dy, rho = std::sqrt(rho2),
                          rho3 = rho2 * rho;
        const long double ux = k * ((2 * (1 - nu) / rho + 2 * nu * dx * dx / rho3) * q - (1 - 2 * nu) * dx / rho2 * p);
        const long double uy = k * (2 * nu * dx * dy / rho3 * q - (1 - 2 * nu) * dy / rho2 * p);
        grad[0][0] -= weight * ux * nx;
        grad[0][1] -= weight * ux * ny;
        grad[1][0] -= weight * uy * nx;
        grad[1][1] -= weight * uy * ny;
    }
    const bool loaded = x * x + y * y < kA * kA;
    const long double sz = loaded ? -p : 0, txz = loaded ? -q : 0;  // tension positive, z downwards
    const long double c = nu / (1 - nu), exx = grad[0][0], eyy = grad[1][1], exy = (grad[0][1] + grad[1][0]) / 2;
    const long double sxx = 2 * G * (exx + c * (exx + eyy)) + c * sz, syy = 2 * G * (eyy + c * (exx + eyy)) + c * sz,
                      sxy = 2 * G * exy;
    const long double th = std::atan2(static_cast<long double>(y), static_cast<long double>(x)), C = std::cos(th),
                      S = std::sin(th);
    return {0,
            0,
            0,
            static_cast<double>(sxx * C * C + 2 * sxy * C * S + syy * S * S),
            static_cast<double>(sxx * S * S - 2 * sxy * C * S + syy * C * C),
            static_cast<double>(sz),
            static_cast<double>((syy - sxx) * C * S + sxy * (C * C - S * S)),
            static_cast<double>(txz * C),
            static_cast<double>(-txz * S)};
}

// A point of the half-space, at depth zcm and rcm from the load's axis, 30 degrees from the horizontal
// part's direction: its coordinates in cm as the program reads them, and in metres as it converts them.
struct Point {
    double xcm, ycm, zcm;
    double x() const { return torvi::lengthToMetres(xcm); }
    double y() const { return torvi::lengthToMetres(ycm); }
    double z() const { return torvi::lengthToMetres(zcm); }
};

Point pointAt(double rcm, double zcm = 0) {
    return {rcm * std::cos(std::numbers::pi / 6), rcm * std::sin(std::numbers::pi / 6), zcm};
}

// Prints the largest error of the components `which` in % of `pressure`, and in brackets in % of the
// largest of them in the reference ("-" where they are all 0 there).
void printError(const Stresses& got, const Stresses& ref, const std::vector<std::size_t>& which, double pressure) {
    double error = 0, largest = 0;
    for (const std::size_t k : which) {
        error = std::max(error, std::fabs(got[k] - ref[k]));
        largest = std::max(largest, std::fabs(ref[k]));
    }
    if (largest > 1e-12)
        std::printf(" %6.3f (%5.1f)", 100 * error / pressure, 100 * error / largest);
    else
        std::printf(" %6.3f (    -)", 100 * error / pressure);
}

// How far the surface reference is from its checks: the vertical part's closed form (sigma_z = -p and
// sigma_r = sigma_theta = -(1 + 2 nu) p / 2 under the load, sigma_z = 0 and sigma_r = -sigma_theta =
// (1 - 2 nu) p a^2 / (2 r^2) outside), half the edge nodes, and away from the load the point forces
// integrated over the circle.
void printReferenceChecks(const std::vector<double>& radii) {
    double closedForm = 0, halfNodes = 0, overCircle = 0;
    for (const double rcm : radii) {
        const Point at = pointAt(rcm);
        const double x = at.x(), y = at.y(), r = std::hypot(x, y);
        const Stresses v = surfaceStresses(x, y, kP, 0, kEdgeNodes);
        const double sr = r < kA ? -(1 + 2 * kNu) * kP / 2 : (1 - 2 * kNu) * kP * kA * kA / (2 * r * r);
        const Stresses exact = {0, 0, 0, sr, r < kA ? sr : -sr, r < kA ? -kP : 0, 0, 0, 0};
        const Stresses both = surfaceStresses(x, y, kP, kQ, kEdgeNodes),
                       half = surfaceStresses(x, y, kP, kQ, kEdgeNodes / 2);
        for (std::size_t k = 3; k < 9; ++k) {
            closedForm = std::max(closedForm, std::fabs(v[k] - exact[k]));
            halfNodes = std::max(halfNodes, std::fabs(both[k] - half[k]));
        }
    }
    for (const double rcm : {25.0, 45.0}) {
        const Point at = pointAt(rcm);
        const double x = at.x(), y = at.y();
        const Stresses edge = surfaceStresses(x, y, kP, kQ, kEdgeNodes);
        const Stresses area = torvi::test::toCylindrical(
            torvi::test::loadedCircleField(x, y, 0, kA, kP, kQ, 0.0, kE, kNu, 300, 3072), x, y);
        for (std::size_t k = 3; k < 9; ++k) overCircle = std::max(overCircle, std::fabs(edge[k] - area[k]));
    }
    std::printf(
        "surface reference, largest differences: from the vertical part's closed form %.1e MPa, between %d and %d\n"
        "edge nodes %.1e MPa, from the point forces integrated over the circle at 25 and 45 cm %.1e MPa\n",
        closedForm, kEdgeNodes / 2, kEdgeNodes, halfNodes, overCircle);
}

// The program's side: TORVI_PX12 run on the points, its stresses read back from its results file.

constexpr const char* kInputName = "near_top.eva";
constexpr const char* kResultsName = "near_top.bre";

// The Cartesian stresses of one result row as printed, STRx, STRy, STRz, STRxy, STRxz, STRyz (MPa), and
// the unit of each one's last printed digit.
struct PrintedStresses {
    std::array<double, 6> value{}, lastDigit{};
};

[[noreturn]] void stop(const std::string& why) {
    std::fprintf(stderr, "near_top_accuracy: %s\n", why.c_str());
    std::exit(2);
}

// The analysis input file (unit system 3: kN, MPa, cm) of the half-space under one load at the origin
// with the pressures p and q (MPa, q along x), written as their totals over the circle, and the points.
std::string inputFile(double p, double q, const std::vector<Point>& points) {
    const double area = torvi::kPi * kA * kA;  // m2; MPa x m2 x 1000 = kN
    char line[200];
    std::string text = "OUTPUT FILENAME\r\n";
    text += std::string(kResultsName) + "\r\nnear_top.san\r\n";
    std::snprintf(line, sizeof line, "\r\nLAYERS  LOADS     POINTS\r\n%3d%10d%11zu\r\n\r\n", 1, 1, points.size());
    text += line;
    text += "LAYER PROPERTIES\r\n MODULUS(MPa) MU THICKNESS(cm) SLIP RATE\r\n";
    std::snprintf(line, sizeof line, "%13g%17g\r\n", kE, kNu);
    text += line;
    text += "\r\nLOAD POINT\r\nVERT. LOAD(kN) RADIUS(cm) X-AXIS(cm) Y-AXIS(cm) HORIZ. LOAD(kN) ANGLE FROM X(deg)\r\n";
    std::snprintf(line, sizeof line, "%.17g %g 0 0 %.17g 0\r\n", 1000 * p * area, 100 * kA, 1000 * q * area);
    text += line;
    text += "\r\nPOINT OF INTEREST\r\nLAYER NO.   X-AXIS(cm)   Y-AXIS(cm)   Z-AXIS(cm)\r\n";
    for (const Point& at : points) {
        std::snprintf(line, sizeof line, "    1 %.17g %.17g %.17g\r\n", at.xcm, at.ycm, at.zcm);
        text += line;
    }
    return text;
}

// Runs TORVI_PX12 of this build in `folder` as the front-end does: no arguments, standard input from
// /dev/null. Its console messages pass through.
void runProgram(const fs::path& folder) {
    const std::string exe = (fs::path(TORVI_PROGRAM_DIR) / "TORVI_PX12").string();
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0) stop("cannot start " + exe);
    if (pid == 0) {
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull < 0 || ::dup2(devNull, 0) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
        ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        stop(exe + " failed in " + folder.string());
}

// The stresses of the `count` result rows of a one-load results file, in the points' order. A row's
// blank-separated fields are X, Y, Z, Ux, Uy, Uz, STRx, ..., STRyz, EPSx, ..., EPSyz; the rows follow the
// title "ANALYTICAL RESULTS" and its two header lines.
std::vector<PrintedStresses> readPrintedStresses(const fs::path& file, std::size_t count) {
    const std::optional<std::string> bytes = torvi::readFileBytes(file);
    if (!bytes) stop("cannot read " + file.string());
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < bytes->size();) {
        std::size_t end = bytes->find('\n', at);
        if (end == std::string::npos) end = bytes->size();
        std::string_view line(bytes->data() + at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    std::size_t row = 0;
    while (row < lines.size() && lines[row].find("ANALYTICAL RESULTS") == std::string_view::npos) ++row;
    row += 3;
    if (row + count > lines.size()) stop(file.string() + " holds fewer result rows than points");
    std::vector<PrintedStresses> out(count);
    for (std::size_t j = 0; j < count; ++j) {
        const std::string_view line = lines[row + j];
        std::vector<std::string_view> fields;
        for (std::size_t at = 0; at < line.size();) {
            at = line.find_first_not_of(' ', at);
            if (at == std::string_view::npos) break;
            const std::size_t end = std::min(line.find(' ', at), line.size());
            fields.push_back(line.substr(at, end - at));
            at = end;
        }
        if (fields.size() != 18) stop(file.string() + ": a result row without 18 fields");
        for (std::size_t k = 0; k < 6; ++k) {
            const std::string_view field = fields[6 + k];
            // d.dddd E sign and two digits; the sign '+' is skipped, from_chars reads no plus sign.
            const std::size_t e = field.find('E');
            double value = 0;
            int exponent = 0;
            const bool read =
                e != std::string_view::npos && e + 2 < field.size() &&
                std::from_chars(field.data(), field.data() + field.size(), value).ec == std::errc() &&
                std::from_chars(field.data() + e + (field[e + 1] == '+' ? 2 : 1), field.data() + field.size(), exponent)
                        .ec == std::errc();
            if (!read) stop(file.string() + ": a stress that is not a number: " + std::string(field));
            out[j].value[k] = value;
            out[j].lastDigit[k] = value == 0 ? 0 : std::pow(10.0, exponent - 4);
        }
    }
    return out;
}

// Runs the program in `folder` (made if missing) on the points under the pressures p and q; the stresses
// it prints for each point.
std::vector<PrintedStresses> programStresses(const fs::path& folder, double p, double q,
                                             const std::vector<Point>& points) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{kInputName, inputFile(p, q, points)},
                                      {torvi::kRunParameterFile, torvi::runParameterFileBytes(2, 3, kInputName)}})
        if (const torvi::WriteReport w = torvi::writeFileSafely(folder / name, bytes); !w.ok) stop(w.error);
    runProgram(folder);
    return readPrintedStresses(folder / kResultsName, points.size());
}

// The printed stresses at the point in the nine cylindrical components of Stresses (displacements 0).
Stresses cylindrical(const PrintedStresses& printed, const Point& at) {
    torvi::test::Field f;
    const auto& v = printed.value;
    f.s = {{{v[0], v[3], v[4]}, {v[3], v[1], v[5]}, {v[4], v[5], v[2]}}};
    return torvi::test::toCylindrical(f, at.x(), at.y());
}

// The cylindrical stresses of the reference at the point in the printed Cartesian order.
std::array<double, 6> cartesian(const Stresses& s, const Point& at) {
    const double th = std::atan2(at.y(), at.x()), C = std::cos(th), S = std::sin(th);
    const double sr = s[3], st = s[4], sz = s[5], trt = s[6], trz = s[7], ttz = s[8];
    return {sr * C * C + st * S * S - 2 * trt * C * S,
            sr * S * S + st * C * C + 2 * trt * C * S,
            sz,
            (sr - st) * C * S + trt * (C * C - S * S),
            trz * C - ttz * S,
            trz * S + ttz * C};
}

// The largest error of the printed stresses in units of their last printed digit. A value printed as 0
// counts in units of the reference's fifth digit, and not at all where the reference lies below 1e-10
// MPa, the magnitude below which the program writes 0.
double lastDigitError(const PrintedStresses& printed, const std::array<double, 6>& ref) {
    double worst = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        double unit = printed.lastDigit[k];
        if (unit == 0) {
            if (std::fabs(ref[k]) < 1e-10) continue;
            unit = std::pow(10.0, std::floor(std::log10(std::fabs(ref[k]))) - 4);
        }
        worst = std::max(worst, std::fabs(printed.value[k] - ref[k]) / unit);
    }
    return worst;
}

// A scratch folder of its own under the system's temporary folder.
fs::path scratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "near_top_accuracy-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) stop("cannot make a scratch folder");
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    torvi::LayerTable layers;
    layers.E = {kE};
    layers.MU = {kNu};
    layers.SLIP = {0};
    layers.DEPTH = {0};
    torvi::LayeredKernel kernel(layers, 1);
    const std::vector<double> radii = {0, 7.5, 14, 14.9, 16.8, 17.5, 18, 25, 45};  // cm; the edge at 15
    const std::vector<double> depths = {0.0, 0.1, 1.0, 3.0, 5.0, 10.0, 12.0};
    const std::vector<double> edgeRadii = {13, 13.5, 14, 14.5, 14.9, 15.1, 15.5, 16, 16.5, 17};

    // The program's points: the depths by the radii, then the surface within 2 cm of the load's edge.
    std::vector<Point> points;
    for (const double zcm : depths)
        for (const double rcm : radii) points.push_back(pointAt(rcm, zcm));
    const std::size_t edgeFirst = points.size();
    for (const double rcm : edgeRadii) points.push_back(pointAt(rcm));
    const bool kept = argc > 1;
    const fs::path scratch = kept ? fs::path(argv[1]) : scratchFolder();
    const std::vector<PrintedStresses> printedBoth = programStresses(scratch / "p+q", kP, kQ, points),
                                       printedP = programStresses(scratch / "p", kP, 0, points),
                                       printedQ = programStresses(scratch / "q", 0, kQ, points);
    if (!kept) {
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

    std::printf(
        "near-top accuracy, half-space E %g MPa, nu %g, load radius %g cm, p %g MPa, q %g MPa at 30 degrees\n"
        "from the direction to the points. TORVI_PX12: the stresses it prints in its results file (at the surface\n"
        "of layer 1 sigma_z, tau_rz and tau_theta_z are the contact values there). Raw kernel: the integrals\n"
        "alone, before the program replaces those three at the surface.\n",
        kE, kNu, 100 * kA, kP, kQ);

    // The depths by the radii: the reference of each point, then the errors of the program and of the kernel.
    std::vector<Stresses> reference(edgeFirst);
    for (std::size_t j = 0; j < edgeFirst; ++j) {
        const Point& at = points[j];
        reference[j] = at.zcm == 0
                           ? surfaceStresses(at.x(), at.y(), kP, kQ, kEdgeNodes)
                           : torvi::test::toCylindrical(torvi::test::loadedCircleField(at.x(), at.y(), at.z(), kA, kP,
                                                                                       kQ, 0.0, kE, kNu, 300, 3072),
                                                        at.x(), at.y());
    }
    const auto gridTable = [&](bool program) {
        std::printf(
            "\n%s, largest stress error, %% of p (%% of the point's largest stress)%s:\n",
            program ? "TORVI_PX12" : "raw kernel",
            program ? ";\nlast column: the largest error of the printed stresses in units of their last digit" : "");
        std::printf("  %-8s", "r (cm)");
        for (const double r : radii) std::printf(" %14g", r);
        std::printf(program ? "  last digit\n" : "\n");
        for (std::size_t d = 0; d < depths.size(); ++d) {
            std::printf("  %5.1f cm", depths[d]);
            double digits = 0;
            for (std::size_t i = 0; i < radii.size(); ++i) {
                const std::size_t j = d * radii.size() + i;
                const Point& at = points[j];
                if (program) {
                    printError(cylindrical(printedBoth[j], at), reference[j], {3, 4, 5, 6, 7, 8}, kP);
                    digits = std::max(digits, lastDigitError(printedBoth[j], cartesian(reference[j], at)));
                } else {
                    printError(solver(kernel, at.x(), at.y(), at.z(), kP, kQ), reference[j], {3, 4, 5, 6, 7, 8}, kP);
                }
            }
            if (program) std::printf("  %10.2f", digits);
            std::printf("\n");
        }
    };
    gridTable(true);
    gridTable(false);

    // The surface within 2 cm of the load's edge.
    struct Row {
        const char* label;
        double p, q;
        const std::vector<PrintedStresses>& printed;
        std::vector<std::size_t> which;
    };
    const Row rows[] = {
        {"p: sigma_z", kP, 0, printedP, {5}},
        {"p: sigma_r, sigma_t, tau_rt", kP, 0, printedP, {3, 4, 6}},
        {"q: sigma_r, sigma_t, tau_rt", 0, kQ, printedQ, {3, 4, 6}},
        {"q: tau_rz, tau_tz", 0, kQ, printedQ, {7, 8}},
        {"p+q: sigma_r, sigma_t, tau_rt", kP, kQ, printedBoth, {3, 4, 6}},
    };  // sigma_z comes from p alone, tau_rz and tau_tz from q alone
    std::vector<std::vector<Stresses>> edgeReference(edgeRadii.size());
    for (std::size_t i = 0; i < edgeRadii.size(); ++i) {
        const Point& at = points[edgeFirst + i];
        for (const Row& row : rows)
            edgeReference[i].push_back(surfaceStresses(at.x(), at.y(), row.p, row.q, kEdgeNodes));
    }
    const auto edgeTable = [&](bool program) {
        std::printf(
            "\n%s, surface (z = 0) within 2 cm of the load's edge, the vertical part p, the horizontal part q and\n"
            "both; largest error of each group of stresses, %% of p (of q for q alone) and in brackets %% of the\n"
            "group's largest stress at the point (- where it is 0, outside the load):\n",
            program ? "TORVI_PX12" : "raw kernel");
        std::printf("  %-29s", "r (cm)");
        for (const double r : edgeRadii) std::printf(" %14g", r);
        std::printf("\n");
        for (std::size_t k = 0; k < edgeReference[0].size(); ++k) {
            const Row& row = rows[k];
            std::printf("  %-29s", row.label);
            for (std::size_t i = 0; i < edgeRadii.size(); ++i) {
                const Point& at = points[edgeFirst + i];
                const Stresses got = program ? cylindrical(row.printed[edgeFirst + i], at)
                                             : solver(kernel, at.x(), at.y(), 0, row.p, row.q);
                printError(got, edgeReference[i][k], row.which, row.p > 0 ? row.p : row.q);
            }
            std::printf("\n");
        }
    };
    edgeTable(true);
    edgeTable(false);
    printReferenceChecks(edgeRadii);
    return 0;
}
