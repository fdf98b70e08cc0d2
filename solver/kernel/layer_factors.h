// What the state matrix, the scaled inverse and the transfer matrix of a layer take from its Poisson ratio
// and modulus alone, formed once per layer. Each is the same operation on the same operands as in the
// matrices' own formulas, so the matrices formed from them keep their bits.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace torvi {

struct LayerFactors {
    double nu = 0, E = 0;
    double Gp = 0;  // E / (1 + nu)
    double g = 0;   // (1 + nu) / E
    double d = 0;   // 4 (1 - nu)
    double b = 0;   // 2 (1 - nu)
    double Gs = 0;  // E / (4 (1 - nu^2))
    // The state matrix at the top of the layer (z = 0, so m z = +0 for 0 <= m < inf): its entries in
    // column 2 and 4 are these factors times m (rows 1, 2) or m^2 (rows 3, 4).
    double n22 = 0, n24 = 0, k32 = 0, k34 = 0, k42 = 0, k44 = 0;

    LayerFactors() = default;
    LayerFactors(double nu_, double E_)
        : nu(nu_),
          E(E_),
          Gp(E_ / (1 + nu_)),
          g((1 + nu_) / E_),
          d(4 * (1 - nu_)),
          b(2 * (1 - nu_)),
          Gs(E_ / (4 * (1 - nu_ * nu_))) {
        const double mz = 0.0;
        n22 = -(mz - 4 * nu + 2);
        n24 = -(mz + 4 * nu - 2);
        k32 = Gp * (mz - 2 * nu + 1);
        k34 = -Gp * (mz + 2 * nu - 1);
        k42 = Gp * (mz - 2 * nu);
        k44 = Gp * (mz + 2 * nu);
    }

    // Whether m z is +0 at z = +0, so that the factors above hold: 0 <= m < inf and m not -0.
    static bool topFormHolds(double m) { return !std::signbit(m) && m <= std::numeric_limits<double>::max(); }
};

// Whether z is +0 (not -0): the top face of a layer.
inline bool isPositiveZero(double z) { return std::bit_cast<std::uint64_t>(z) == 0; }

}  // namespace torvi
