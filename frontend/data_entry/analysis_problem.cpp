/*
 * Starts an empty problem whose three file names are the defaults and whose counts and rows keep
 * their initial values.
 */
#include "frontend/data_entry/analysis_problem.h"

namespace torvi::data_entry {

AnalysisProblem newProblem() {
    AnalysisProblem problem;
    problem.inputName = kDefaultInputName;
    problem.resultsName = kDefaultResultsName;
    problem.principalName = kDefaultPrincipalName;
    return problem;
}

}  // namespace torvi::data_entry
