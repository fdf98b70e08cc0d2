/*
 * Accumulates layer bottoms from the top, and the first layer that matches decides.
 */
#include "frontend/graphics/section/layer_of_interest.h"

namespace torvi::graphics {

std::optional<int> chooseLayerOfInterest(double z, int layerCount, const std::vector<double>& thicknesses,
                                         const AskLayer& ask) {
    if (z == 0.0) return 1;
    if (z > 0.0) {
        double top = 0.0;
        // Example: thicknesses 10 and 20, three layers. z = 15 gives 2; z = 10 asks about 1, then
        // 2; z = 40 gives 3.
        for (int i = 1; i <= layerCount - 1; ++i) {
            const double h = static_cast<std::size_t>(i - 1) < thicknesses.size()
                                 ? thicknesses[static_cast<std::size_t>(i - 1)]
                                 : 0.0;
            const double bottom = top + h;
            if (top < z && z < bottom) return i;
            if (z == bottom) {
                if (ask(i, LayerQuestion::Upper)) return i;
                if (ask(i + 1, LayerQuestion::Lower)) return i + 1;
                return std::nullopt;
            }
            top = bottom;
        }
    }
    return layerCount;
}

}  // namespace torvi::graphics
