// Draws the contour plots of a worked problem to PNG files: an X-Y section and an X-Z section of a
// three-layer pavement under a dual wheel, computed by the grid solver of the program folder in a scratch
// working folder, at the design size of the drawing surface.
//
//   QT_QPA_PLATFORM=offscreen build/tools/torvi_contour_pictures docs
//
// The section grids, the grid analysis input file and the reading of the results file are made here in
// a short form of their own (both sections' points in the generators' order, the plain English report of
// unit system 3), enough for this one problem.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/graphics/contour/contour_plot.h"
#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/window_numbers.h"
#include "protocol/whole_file.h"
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/window_layer/design_fonts.h"

namespace {

using namespace torvi::graphics;

struct Layer {
    double modulus, poisson, thickness;
};
struct Load {
    double force, radius, x, y;
};

// The problem: 10 cm asphalt, 25 cm granular base, 30 cm subbase over the subgrade (MPa, cm); a dual
// wheel of 2 x 24.5 kN, radius 10.5 cm, 32 cm apart.
const std::vector<Layer> kLayers = {{4000, 0.35, 10}, {300, 0.35, 25}, {150, 0.35, 30}, {60, 0.4, 0}};
const std::vector<Load> kLoads = {{24.5, 10.5, -16, 0}, {24.5, 10.5, 16, 0}};

std::string Text(double v) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}
std::string Field(double v, int width) {
    std::string t = Text(v);
    return std::string(t.size() < static_cast<std::size_t>(width) ? width - t.size() : 1, ' ') + t;
}

// Key coordinates around the loads, 20 cm of margin, six equal steps per gap wider than 0.01 cm.
std::vector<FixedPoint4> CoarseAxis(const std::vector<double>& centres) {
    std::vector<double> keys;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        for (int k = -1; k <= 1; ++k) keys.push_back(k * kLoads[i].radius + centres[i]);
    }
    std::sort(keys.begin(), keys.end());
    keys.insert(keys.begin(), keys.front() - 20.0);
    keys.push_back(keys.back() + 20.0);
    std::vector<FixedPoint4> axis;
    for (std::size_t j = 0; j + 1 < keys.size(); ++j) {
        const double gap = keys[j + 1] - keys[j];
        if (gap <= 0.01) continue;
        if (axis.empty()) axis.push_back(FixedPoint4::FromDouble(keys[j]));
        for (int m = 1; m <= 6; ++m) axis.push_back(FixedPoint4::FromDouble(keys[j] + m * (gap / 6.0)));
    }
    return axis;
}

double Round2(FixedPoint4 f) { return std::round(f.ToDouble() * 100.0) / 100.0; }

struct Point {
    int layer;
    double x, y, z;
};

std::string InputFile(const std::vector<Point>& points) {
    std::string s = "OUTPUT FILENAME\r\nTORVI_PX.BRE\r\n\r\nLAYERS  \x81\x40LOADS     POINTS\r\n";
    s += Field(kLayers.size(), 3) + Field(kLoads.size(), 10) + Field(points.size(), 11) + "\r\n\r\n";
    s += "LAYER PROPERTIES\r\n MODULUS(MPa)      MU      THICKNESS(cm)  SLIP RATE\r\n";
    for (std::size_t i = 0; i + 1 < kLayers.size(); ++i) {
        s += Field(kLayers[i].modulus, 13) + Field(kLayers[i].poisson, 17) + Field(kLayers[i].thickness, 17) + Field(0, 16) + "\r\n";
    }
    s += Field(kLayers.back().modulus, 13) + Field(kLayers.back().poisson, 17) + "\r\n\r\nLOAD POINT\r\n";
    s += "VERT. LOAD(kN)    RADIUS(cm)      X-AXIS(cm)      Y-AXIS(cm)     HORIZ. LOAD(kN)    ANGLE FROM X(deg)\r\n";
    for (const Load& l : kLoads) {
        s += Field(l.force, 10) + Field(l.radius, 15) + Field(l.x, 15) + Field(l.y, 15) + Field(0, 15) + Field(0, 19) + "\r\n";
    }
    s += "\r\nPOINT OF INTEREST\r\nLAYER NO.   X-AXIS(cm)   Y-AXIS(cm)   Z-AXIS(cm)\r\n";
    for (const Point& p : points) s += Field(p.layer, 5) + Field(p.x, 16) + Field(p.y, 13) + Field(p.z, 13) + "\r\n";
    return s;
}

// Runs the grid solver on the points in the working folder and writes the CSV grid file of component
// 13 (EPSx) or 15 (EPSz) of each result row.
bool Solve(const QString& solver, const std::vector<Point>& points, int component) {
    torvi::writeFileSafely("Initial_File", "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n 3 \r\n\r\n"
                                           "Input FileName\r\nTORVI_PX.EVA\r\n");
    torvi::writeFileSafely("TORVI_PX.EVA", InputFile(points));
    torvi::RunProgramFileAndWait(solver);
    std::ifstream results("TORVI_PX.BRE");
    std::string line;
    const std::size_t skipped = 5 + kLayers.size() + 4;  // English, unit system 3, no version line
    for (std::size_t k = 0; k < skipped && std::getline(results, line); ++k) {
    }
    std::string csv = std::string("# TORVI Ver2.3\r\n# X,Y,Z,") + (component == 13 ? "EPSx" : "EPSz") + "\r\n# (cm),(cm),(cm),micro\r\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!std::getline(results, line)) return false;
        std::istringstream fields(line);
        std::vector<double> row;
        std::string token;
        while (fields >> token) {
            double v = 0;
            std::from_chars(token.data(), token.data() + token.size(), v);
            row.push_back(v);
        }
        if (row.size() < 18) return false;
        for (int f : {0, 1, 2}) csv += " " + Text(row[f]) + " ,";
        csv += " " + Text(row[component - 1]) + " \r\n";
    }
    torvi::writeFileSafely("TORVI_PX.CSV", csv);
    return true;
}

void Draw(const SectionGrid& section, const TitleInputs& title, DisplayItems items, const QString& file) {
    const CsvGridLoad load = LoadCsvGrid("TORVI_PX.CSV", section);
    if (!load.grid) {
        std::printf("%s: the CSV grid file does not fit its section grid\n", qPrintable(file));
        return;
    }
    const LoadedScaleLimits limits = ScaleLimitsAfterLoad(*load.grid);
    PictureBox picture(529, 540);
    ContourPlotRequest request;
    request.items = items;
    request.scaleMin = limits.min;
    request.scaleMax = limits.max;
    request.contourLineCount = 20;
    request.title = title;
    DrawContourPlot(picture, *load.grid, request);
    picture.Image().save(file);
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QGuiApplication app(argc, argv);
    torvi::InstallFontSubstitutions();
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    const QString solver = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/TORVI_PX22");
    QTemporaryDir work;
    QDir::setCurrent(work.path());

    std::vector<double> xs, ys;
    for (const Load& l : kLoads) xs.push_back(l.x), ys.push_back(l.y);

    // X-Y section 9.9 cm deep, near the bottom of the asphalt layer: EPSx.
    SectionGrid plan;
    plan.Kind = SectionKind::Plan;
    plan.LayerCount = static_cast<std::int16_t>(kLayers.size());
    plan.CoarseX = CoarseAxis(xs);
    plan.CoarseY = CoarseAxis(ys);
    plan.ColumnCount = static_cast<std::int16_t>(plan.CoarseX.size());
    plan.RowCount = static_cast<std::int16_t>(plan.CoarseY.size());
    plan.GridPointCount = plan.ColumnCount * plan.RowCount;
    plan.DivisionsX = plan.DivisionsY = 6.0;
    plan.LayerOfInterest = 1;
    std::vector<Point> points;
    for (const FixedPoint4& y : plan.CoarseY) {
        for (const FixedPoint4& x : plan.CoarseX) points.push_back({1, Round2(x), Round2(y), 9.9});
    }
    if (Solve(solver, points, 13)) {
        Draw(plan, {OutputComponentId::EpsX, "9.9", std::int16_t{1}}, {true, true, true, false, false},
             out + QStringLiteral("/contour_plan_xy.png"));
        Draw(plan, {OutputComponentId::EpsX, "9.9", std::int16_t{1}}, {false, true, false, true, false},
             out + QStringLiteral("/contour_plan_xy_points.png"));
    }

    // X-Z section under the wheels (Y = 0): EPSz, the subgrade drawn as thick as the layer above it.
    SectionGrid vertical = plan;
    vertical.Kind = SectionKind::Vertical;
    vertical.CoarseY.clear();
    points.clear();
    double top = 0.0;
    for (std::size_t l = 0; l < kLayers.size(); ++l) {
        const double thickness = l + 1 < kLayers.size() ? kLayers[l].thickness : kLayers[l - 1].thickness;
        FixedPoint4 d = FixedPoint4::FromDouble(top);
        const FixedPoint4 step = FixedPoint4::FromDouble(thickness / 6.0);
        for (int m = 1; m <= 7; ++m) {
            if (m > 1) d += step;
            const double z = Round2(d);
            vertical.CoarseY.push_back(FixedPoint4::FromDouble(z));
            for (const FixedPoint4& x : vertical.CoarseX) points.push_back({static_cast<int>(l) + 1, Round2(x), 0.0, z});
        }
        top += thickness;
    }
    vertical.RowCount = static_cast<std::int16_t>(vertical.CoarseY.size());
    vertical.GridPointCount = vertical.ColumnCount * vertical.RowCount;
    if (Solve(solver, points, 15)) {
        Draw(vertical, {OutputComponentId::EpsZ, "0", std::nullopt}, {true, true, true, false, false},
             out + QStringLiteral("/contour_section_xz.png"));
    }
    QDir::setCurrent(out);
    return 0;
}
