/*
 * Fills KSLIP with one compliance per layer. Entry 0 stays 0, and each entry k-1 combines layers k
 * and k-1 with the slip rate SLIP[k-2].
 */
#include "solver/kernel/slip_compliance.h"

namespace torvi {

void computeSlipCompliances(const LayerTable& layers, int NL, double RMAXA, std::vector<double>& KSLIP) {
    KSLIP.assign(static_cast<std::size_t>(NL), 0.0);
    for (int k = 2; k <= NL; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const double s = layers.SLIP[i - 1];
        KSLIP[i] =
            ((1 + layers.MU[i]) / layers.E[i] + (1 + layers.MU[i - 1]) / layers.E[i - 1]) * (RMAXA * s) / (1 - s);
    }
}

}  // namespace torvi
