// The small example problem used across the analysis tests: two layers (3000, 0.35, 10, 0 over a bottom
// layer 100, 0.4), one load (49 on a radius of 15 at the origin) and one point (layer 1 at depth 5).
#pragma once

#include <string>
#include <vector>

#include "frontend/analysis/analysis_problem.h"
#include "tests/frontend/shell/file_lines_support.h"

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

using torvi::test::blanks;
using torvi::test::cp932;
using torvi::test::crlfLines;
using torvi::test::joinLines;

// The example in English, unit system 3, exactly as the solver reads it.
inline std::string expectedExampleFile() {
    return joinLines({
        "OUTPUT FILENAME",
        "Untitled.bre",
        "Untitled.san",
        "",
        cp932("LAYERS  　LOADS     POINTS"),
        blanks(2) + "2" + blanks(9) + "1" + blanks(10) + "1",
        "",
        "LAYER PROPERTIES",
        cp932(" MODULUS(MPa)　      　　   MU  　      THICKNESS(cm)　  SLIP RATE"),
        blanks(9) + "3000" + blanks(13) + "0.35" + blanks(15) + "10" + blanks(15) + "0",
        blanks(10) + "100" + blanks(14) + "0.4",
        "",
        "LOAD POINT",
        "VERT. LOAD(kN)    RADIUS(cm)      X-AXIS(cm)      Y-AXIS(cm)     HORIZ. LOAD(kN)    ANGLE FROM X(deg)",
        blanks(8) + "49" + blanks(15) + "15" + blanks(16) + "0" + blanks(15) + "0" + blanks(14) + "0" + blanks(18) +
            "0",
        "",
        "POINT OF INTEREST",
        "LAYER NO.   X-AXIS(cm)   Y-AXIS(cm)   Z-AXIS(cm)",
        blanks(4) + "1" + blanks(15) + "0" + blanks(12) + "0" + blanks(12) + "5",
    });
}

}  // namespace torvi::analysis::test_support
