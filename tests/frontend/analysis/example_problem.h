// The small example problem used across the analysis tests: two layers (3000, 0.35, 10, 0 over a bottom
// layer 100, 0.4), one load (49 on a radius of 15 at the origin) and one point (layer 1 at depth 5).
#pragma once

#include "frontend/analysis/analysis_problem.h"

namespace torvi::analysis::test_support {

inline AnalysisProblem exampleProblem() {
    AnalysisProblem problem = newProblem();
    problem.layerCountCaption = " 2";
    problem.loadCountCaption = " 1";
    problem.pointCountCaption = " 1";
    problem.layers = {{"3000", "0.35", "10", "0"}, {"100", "0.4", "", ""}};
    problem.loads = {{"49", "15", "0", "0", "0", "0"}};
    problem.points = {{"1", "0", "0", "5"}};
    return problem;
}

}  // namespace torvi::analysis::test_support
