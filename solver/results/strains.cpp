/*
 * Both entry points apply one isotropic Hooke's law to 0-based indices 3 to 8 of a 15-column row:
 * normal strains go to 9 to 11 and engineering shears, each shear stress times 2 (1 + nu) / E, to
 * 12 to 14.
 */
#include "solver/results/strains.h"

namespace torvi {
namespace {

void hooke(double E, double nu, std::array<double, 15>& row) {
    const double w = 1.0 / E;
    const double sx = row[3], sy = row[4], sz = row[5];
    row[9] = (sx - (sy + sz) * nu) * w;
    row[10] = (sy - (sx + sz) * nu) * w;
    row[11] = (sz - (sx + sy) * nu) * w;
    const double g = (2.0 * nu + 2.0) * w;  // 2 (1 + nu) / E
    row[12] = g * row[6];
    row[13] = g * row[7];
    row[14] = g * row[8];
}

}  // namespace

void cartesianStrains(double E, double nu, CartRow& row) { hooke(E, nu, row); }

void cylindricalStrains(double E, double nu, std::array<double, 15>& row) { hooke(E, nu, row); }

}  // namespace torvi
