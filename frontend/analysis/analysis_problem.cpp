/*
 * Builds the NEW DATA problem: the three default names, with counts "0" and empty grids left at
 * the member defaults.
 */
#include "frontend/analysis/analysis_problem.h"

namespace torvi::analysis {

AnalysisProblem newProblem() {
    AnalysisProblem problem;
    problem.inputName = kDefaultInputName;
    problem.resultsName = kDefaultResultsName;
    problem.principalName = kDefaultPrincipalName;
    return problem;
}

}  // namespace torvi::analysis
