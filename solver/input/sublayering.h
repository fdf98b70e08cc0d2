// Splitting of thick layers into sublayers of at most about 1 m, placing of the points in the layers
// in force, and the geometry of every load and point pair.
//
// A layer above the bottom layer of thickness h (m) counts n = trunc(h + 0.9999) sublayers; with n of
// 2 or more it becomes n sublayers of thickness h / n (exactly 1 m each for a whole number of metres).
// The interfaces inside a split layer are bonded; the layer's own slip rate stays with the interface
// below its last sublayer. A point goes to the sublayer that holds its depth (on a boundary between two
// sublayers, to the lower one) and its local depth is its depth minus the top of that sublayer.
#pragma once

#include "solver/model/solver_tables.h"

namespace torvi {

// Number of sublayers of a layer h metres thick (1 for a layer that stays whole).
long long sublayerCount(double h);

// DEPTH of the layers in force from their thicknesses.
void computeLayerDepths(LayerTable& layers, int NL);

// After the points passed their checks (LAY is the layer as read): ZLOC = Z - DEPTH(LAY).
void computeLocalDepths(SolverInput& input);

// NL after splitting: the sublayers of every layer as read above the bottom layer, plus the bottom
// layer; INT_MAX + 1 once the count passes INT_MAX.
long long layersInForce(const SolverInput& input);

// Splits the layers that need it and places the points (LAY, ZLOC) in the layers in force.
// Throws std::bad_alloc when the layers in force cannot be held.
void splitLayers(SolverInput& input);

// DX, DY, R of every load and point pair (the table is already sized NLOAD x NPOINT).
void computeLoadPointGeometry(SolverInput& input);

}  // namespace torvi
