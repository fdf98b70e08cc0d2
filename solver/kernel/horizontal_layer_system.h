// The layered system under the horizontal part of a circular load, for one wave number m.
//
// Six basic solutions per layer. State vector (U2, U0, W, Sigma, T2, T0): the two parts of the horizontal
// displacement (weighted by J2(m r) and J0(m r)), the vertical displacement, the vertical normal stress and
// the two parts of the shear stress. They combine into the amplitudes of the vertical problem,
// U = (U2 - U0)/2, W, Sigma, T = (T2 + T0)/2, on which c1..c4 act as in the vertical system, and the
// pair Psi = (U2 + U0)/2, Phi = (T2 - T0)/2 of the antiplane solution, on which c5 and c6 act.
// Solved as the vertical system: scaled transfer matrices with interface slip, product from the bottom
// layer up, a 3 x 3 solve at the surface, transfer back to the point's layer.
//
// Reference: D. M. Burmister, "The general theory of stresses and displacements in layered systems",
// J. Appl. Phys. 16 (1945) 89-94, 126-127, 296-302; extended to tangential surface loads by the
// decomposition above.
//
// All lengths are divided by the load radius; depths are measured from the top of the layer.
#pragma once

#include <array>
#include <vector>

#include "solver/kernel/layer_transfer_chain.h"
#include "solver/kernel/small_matrix.h"
#include "solver/kernel/stable_layer_recursion.h"
#include "solver/model/solver_tables.h"

namespace torvi {

class HorizontalLayerSystem {
public:
    using Coefficients = std::array<double, 6>;

    HorizontalLayerSystem(const LayerTable& layers, int NL);

    // MATRIX1 then FIX1: the coefficients c1..c6 (CH1..CH6) of layer LAYP at wave number m, for a surface
    // with zero normal stress, zero first shear amplitude and the second shear amplitude L.
    Coefficients solve(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP);

    // The same coefficients from the recursion with decaying exponentials only: c1..c4 as the vertical
    // system's for the surface tractions Sigma = 0, T = (T2 + T0)/2 = L/2, and c5, c6 of the antiplane pair
    // for Phi = (T2 - T0)/2 = -L/2.
    Coefficients solveStable(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP);

    // solve() where it keeps its precision, solveStable() elsewhere, as in the vertical system.
    Coefficients solveKeepingPrecision(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP);
    static constexpr double kAgreement = 1e-7;

    // State matrix (PROD1).
    static Matrix6 stateMatrix(double m, double z, double nu, double E);
    // Scaled inverse exp(-m h) PROD1(h)^-1 (PROD2).
    static Matrix6 scaledInverse(double m, double h, double nu, double E);
    // Bottom-layer matrix J6(K) PROD1(0) (PROD3).
    static Matrix6 bottomMatrix(double m, double nu, double E, double K);
    // Layer transfer matrix J6(K) exp(-m h) PROD1(0) PROD1(h)^-1 (PROD4). e^-q cosh q and e^-q sinh q are
    // formed as (1 + x)/2 and (1 - x)/2 with x = exp(-2q), so that no entry overflows for large m h.
    static Matrix6 transferMatrix(double m, double h, double nu, double E, double K);

private:
    struct Bottom {
        double X1 = 0.0, X2 = 0.0, X3 = 0.0;
        Matrix6 W;
    };
    Bottom MATRIX1(double m, int LAYP, double ALOAD, double L, const std::vector<double>& KSLIP);
    Coefficients FIX1(double m, int LAYP, double ALOAD, const Bottom& bottom) const;

    LayerTransferChain<6> chain_;  // the transfer matrices TH(k)
    StableLayerRecursion stable_;
};

}  // namespace torvi
