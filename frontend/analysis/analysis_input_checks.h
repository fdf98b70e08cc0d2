// DATA OK!: the checks of an analysis problem before it may be saved, in their fixed order, and the
// normal form of the three names that a passed check hands on to SAVE DATA.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/analysis/analysis_problem.h"
#include "frontend/data_entry/input_checks.h"

namespace torvi::analysis {

using data_entry::MessagePair;

struct NormalNames {
    std::string inputName;      // ".eva"
    std::string resultsName;    // ".bre"
    std::string principalName;  // ".san"
};

struct CheckOutcome {
    std::optional<MessagePair> refusal;  // the first failed check; empty when every check passed
    NormalNames names;                   // the names in normal form; meaningful only when passed
    bool passed() const { return !refusal; }
};

// Runs the checks in this order, stopping at the first failure:
//  1. counts (58): a caption empty, or a count not in 1..its limit;
//  2. names (63): a name empty, or its normal form longer than 50 bytes or holding "/", "\", '"' or a
//     control character (a byte below 0x20, or 0x7F: a tab, a line feed, a carriage return);
//  3. layers (59), rows 1..n: rows above the bottom need E > 0, 0 < mu <= 0.5, h > 0, 0 <= s <= 0.99,
//     all four cells filled; the bottom row E > 0, 0 < mu <= 0.5 with its first two cells filled;
//     a value too large for a double, or layer tops that grow beyond it, are refused;
//  4. loads (60): all six cells filled, a > 0, P and Q not both 0, every value finite;
//  5. points (61): all four cells filled, the layer cell a number as a whole and not below 0, Z >= 0,
//     every value finite;
//  6. point positions (61): the layer number (rounded, halfway to even) in 1..n and Z within that
//     layer's depth range, each end widened by 1e-10 (the bottom layer is open below).
// A cell's value is read by cellNumericValue (a text that is not a number counts as 0).
CheckOutcome checkAnalysisInput(const AnalysisProblem& problem);

// Layer tops from the thicknesses of the layers above the bottom: top(1) = 0, top(j) = top(j-1) + h(j-1);
// one top per layer. Empty when a top grows beyond the range of a double.
std::optional<std::vector<double>> layerTops(const std::vector<double>& thicknessesAboveBottom);
// True when layer (1-based) is one of the layers whose tops are given and depth z lies in its range:
// top(L) - 1e-10 <= z <= top(L+1) + 1e-10, or z >= top(n) - 1e-10 for the bottom layer n. A point on an
// interface may name either layer.
bool pointInsideLayers(const std::vector<double>& tops, int layer, double z);

}  // namespace torvi::analysis
