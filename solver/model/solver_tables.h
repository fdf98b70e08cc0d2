// The solver's tables: the input as converted to MPa, m and radians, the layers in force after
// sub-layering, the loads, the points and the load-point geometry.
//
// Storage: std::vector per field, indexed from 0 (entry i of a table is layer/load/point i+1).
// Layer numbers stored as values (PointTable::LAY, layerAsRead, IntegrationContext::LAYP) keep
// their 1-based meaning.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/model/result_tables.h"

namespace torvi {

// Layers in force (NL entries; H has NL-1; SLIP(i) is the interface below layer i; entry NL unused).
struct LayerTable {
    std::vector<double> E;      // Young's modulus, MPa
    std::vector<double> MU;     // Poisson ratio
    std::vector<double> H;      // thickness, m (NL-1 entries; the bottom layer has none)
    std::vector<double> SLIP;   // slip rate of the interface below the layer
    std::vector<double> DEPTH;  // depth of the layer top, m
};

// Layers as read (NLREAD entries), converted; printed by the layer profile of the reports.
struct LayerProfileTable {
    std::vector<double> E, MU, H, SLIP;
};

struct LoadTable {
    std::vector<double> P;     // vertical contact pressure, MPa
    std::vector<double> A;     // radius, m
    std::vector<double> X, Y;  // centre, m
    std::vector<double> Q;     // horizontal contact pressure, MPa
    std::vector<double> ANG;   // direction of the horizontal part from the x axis, radians
};

struct PointTable {
    std::vector<int> LAY;          // layer in force that holds the point (1-based)
    std::vector<double> X, Y, Z;   // m; Z downwards from the surface
    std::vector<double> ZLOC;      // depth below the top of layer LAY, m
    std::vector<int> layerAsRead;  // layer number as read (1-based)
};

// Geometry of every (load, point) pair, load-major: index = load * NPOINT + point.
struct LoadPointTable {
    std::size_t npoint = 0;
    std::vector<double> DX, DY, R;
    std::size_t at(std::size_t load, std::size_t point) const { return load * npoint + point; }
};

// Everything readSolverInput hands to the rest of the solver.
struct SolverInput {
    int language = 0;           // 1 Japanese, 2 English
    int unitSystem = 0;         // 1, 2 or 3
    std::string inputName;      // as read from the run parameter file (trailing blanks removed)
    std::string resultsName;    // 50 bytes, blank-padded, as read
    std::string principalName;  // 50 bytes, blank-padded, as read (point solver only)

    int NLREAD = 0;
    int NL = 0;
    int NLOAD = 0;
    int NPOINT = 0;
    double RMAX = 0.0;  // largest load radius, m

    LayerTable layers;
    LayerProfileTable profile;
    LoadTable loads;
    PointTable points;
    LoadPointTable loadPoints;

    // Per-point result tables of the main program, created with the input tables (NPOINT rows).
    ResultTables results;
};

}  // namespace torvi
