// Which layer holds a horizontal section plane at depth z. A plane on an interface belongs to either
// neighbouring layer, so the user is asked: first about the layer above, then, on No, about the layer
// below; No to both leaves the layer undecided and the run is abandoned.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace torvi::graphics {

enum class LayerQuestion {
    Upper,  // "is the plane in layer i?" (the layer whose bottom the plane lies on)
    Lower   // asked after No to the first: "is it in layer i + 1?"
};

// Asks one Yes/No question about layer number layer; true for Yes.
using AskLayer = std::function<bool(int layer, LayerQuestion question)>;

// z: the depth (cm); thicknesses: layers 1 .. layerCount - 1 (the subgrade has none). Depth 0 is layer 1;
// a depth strictly inside a layer is that layer; a negative depth, one below the last interface and any
// depth with only a subgrade give the subgrade (layerCount). The search stops at the first layer
// chosen, and the top of a layer is the bottom of the one above it (so a Yes is never overridden by a
// later layer that floating-point sums would make match again). Empty when both questions got No.
std::optional<int> chooseLayerOfInterest(double z, int layerCount, const std::vector<double>& thicknesses,
                                         const AskLayer& ask);

}  // namespace torvi::graphics
