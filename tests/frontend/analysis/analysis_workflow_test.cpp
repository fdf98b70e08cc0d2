// The analysis window's enabling workflow along the roads a user takes.
#include <gtest/gtest.h>

#include "frontend/analysis/analysis_workflow.h"

namespace torvi::analysis {
namespace {

using C = WorkflowControl;
using E = WorkflowEvent;

// The enabled controls, as a string of 11 flags in WorkflowControl order.
std::string flags(const WorkflowState& state) {
    std::string out;
    // Each entry of state.enabled becomes '1' when on and '0' when off, in order, so the result
    // can be compared directly with the strings in Step.
    for (bool on : state.enabled) out += on ? '1' : '0';
    return out;
}

// One event on a road, the flag string expected after it, and the focus its step asks for (nullopt
// where it sets none).
struct Step {
    E event;
    const char* enabled;  // Options OpenFile Previous ClearForm DataOk SaveData Analyze HelpQuit Names Scrolls Grids
    std::optional<C> focus;
};

void walk(const std::vector<Step>& road) {
    // Every road starts from a loaded window, where only Options, Previous and HelpQuit are on.
    WorkflowState state = applyEnablingStep(WorkflowState{}, workflowStep(E::WindowLoaded));
    EXPECT_EQ(flags(state), "10100001000");
    for (const Step& step : road) {
        const WorkflowStep next = workflowStep(step.event);
        // The state carries over from one step to the next, so each expectation also depends on
        // every earlier step of the road.
        state = applyEnablingStep(state, next);
        EXPECT_EQ(flags(state), step.enabled) << "after event " << static_cast<int>(step.event);
        EXPECT_EQ(next.focus, step.focus) << "after event " << static_cast<int>(step.event);
    }
}

// SolverRunning greys every control, and SolverEnded leaves Previous, ClearForm and HelpQuit.
// After that, answering No brings Analyze back, and answering Yes reopens the data controls.
TEST(AnalysisWorkflow, NewDataRoadToTheViewerAndBack) {
    walk({
        {E::NewData, "10111001111", std::nullopt},
        {E::DataOkRefused, "10111001111", std::nullopt},
        {E::DataOkPassed, "00110101000", C::SaveData},
        {E::SaveDeclined, "00111001000", C::DataOk},
        {E::DataOkPassed, "00110101000", C::SaveData},
        {E::SaveWritten, "00110011000", C::Analyze},
        {E::AnalyzeStarted, "00110011000", std::nullopt},
        {E::SolverRunning, "00000000000", std::nullopt},
        {E::SolverEnded, "00110001000", std::nullopt},
        {E::ViewerAnsweredNo, "00110011000", std::nullopt},
        {E::AnalyzeStarted, "00110011000", std::nullopt},
        {E::SolverRunning, "00000000000", std::nullopt},
        {E::SolverEnded, "00110001000", std::nullopt},
        {E::ViewerAnsweredYes, "00111001111", std::nullopt},
        {E::ClearForm, "10100001001", std::nullopt},
    });
}

// Answering No to OPEN FILE moves the focus straight to Analyze, while answering Yes makes the
// data editable, with the focus on DataOk.
TEST(AnalysisWorkflow, ImportRoads) {
    walk({
        {E::ImportFromFile, "11110001000", C::OpenFile},
        {E::OpenFileAnsweredNo, "00110011000", C::Analyze},
        {E::ClearForm, "10100001001", std::nullopt},
        {E::ImportFromFile, "11110001000", C::OpenFile},
        {E::OpenFileAnsweredYes, "00111001111", C::DataOk},
    });
}

}  // namespace
}  // namespace torvi::analysis
