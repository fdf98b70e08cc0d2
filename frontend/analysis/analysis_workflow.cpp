/*
 * Holds the enabling table of the analysis workflow. Each event has one row giving, for each
 * control group in WorkflowControl order, enable, disable or leave as it is, plus the control to
 * focus. workflowStep finds an event's row and AnalysisWindow applies it to its controls.
 */
#include "frontend/analysis/analysis_workflow.h"

namespace torvi::analysis {
namespace {

// The enabling table: for each control 1 (on), 0 (off) or U (unchanged), and the focus. The controls in
// their order: Options, OpenFile, Previous, ClearForm, DataOk, SaveData, Analyze, HelpQuit, Names,
// Scrolls, Grids.
constexpr int U = kLeaveEnabling;

// For example, SolverRunning disables OPEN FILE through HELP and QUIT while Options and the inputs
// keep their state. SolverEnded then re-enables only PREVIOUS, CLEAR FORM and HELP and QUIT, so
// ANALYZE stays off.
const EnablingRow<WorkflowControl, WorkflowEvent> kRows[] = {
    {WorkflowEvent::WindowLoaded, {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, std::nullopt},
    {WorkflowEvent::NewData, {U, 0, 1, 1, 1, U, U, U, 1, 1, 1}, std::nullopt},
    {WorkflowEvent::ImportFromFile, {U, 1, 1, 1, 0, 0, U, U, 0, 0, 0}, WorkflowControl::OpenFile},
    {WorkflowEvent::ClearForm, {1, 0, U, 0, 0, 0, 0, U, 0, 0, 1}, std::nullopt},
    {WorkflowEvent::OpenFileAnsweredNo, {0, 0, U, U, U, U, 1, U, U, 0, 0}, WorkflowControl::Analyze},
    {WorkflowEvent::OpenFileAnsweredYes, {0, 0, 1, 1, 1, 0, 0, U, 1, 1, 1}, WorkflowControl::DataOk},
    {WorkflowEvent::DataOkRefused, {U, U, U, U, 1, U, U, U, U, U, U}, std::nullopt},
    {WorkflowEvent::DataOkPassed, {0, 0, U, U, 0, 1, U, U, 0, 0, 0}, WorkflowControl::SaveData},
    {WorkflowEvent::SaveDeclined, {U, U, U, U, 1, 0, U, U, U, U, U}, WorkflowControl::DataOk},
    {WorkflowEvent::SaveWritten, {U, U, U, U, U, 0, 1, U, U, U, U}, WorkflowControl::Analyze},
    {WorkflowEvent::AnalyzeStarted, {U, U, U, U, U, 0, U, U, U, U, U}, std::nullopt},
    {WorkflowEvent::SolverRunning, {U, 0, 0, 0, 0, 0, 0, 0, U, U, U}, std::nullopt},
    {WorkflowEvent::SolverEnded, {U, U, 1, 1, U, U, U, 1, U, U, U}, std::nullopt},
    {WorkflowEvent::ViewerAnsweredNo, {U, U, U, U, U, U, 1, U, 0, U, 0}, std::nullopt},
    {WorkflowEvent::ViewerAnsweredYes, {U, U, U, U, 1, 0, 0, U, 1, 1, 1}, std::nullopt},
};

}  // namespace

// The columns of each row must keep the WorkflowControl order, since the row is applied to the
// groups by position.
WorkflowStep workflowStep(WorkflowEvent event) { return findEnablingStep(kRows, event); }

}  // namespace torvi::analysis
