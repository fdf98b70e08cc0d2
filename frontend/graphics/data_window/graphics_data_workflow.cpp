#include "frontend/graphics/data_window/graphics_data_workflow.h"

namespace torvi::graphics {
namespace {

// The enabling table: for each control 1 (on), 0 (off) or U (unchanged), and the focus. The controls in
// their order: Options, OpenFile, Previous, ClearForm, DataOk, SaveData, ToGraphics, HelpQuit, FileName,
// Scrolls, Grids.
constexpr int U = kLeaveEnabling;

const EnablingRow<DataWorkflowControl, DataWorkflowEvent> kRows[] = {
    {DataWorkflowEvent::WindowLoaded, {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, std::nullopt},
    {DataWorkflowEvent::NewData, {U, 0, 1, 1, 1, U, U, U, 1, 1, U}, std::nullopt},
    {DataWorkflowEvent::ImportFromFile, {U, 1, 1, 1, 0, U, U, U, 0, 0, 0}, DataWorkflowControl::OpenFile},
    {DataWorkflowEvent::ClearForm, {1, 0, U, 0, 0, 0, 0, U, 0, 0, U}, std::nullopt},
    {DataWorkflowEvent::DataOkPassed, {0, 0, U, U, 0, 1, U, U, 0, 0, 0}, DataWorkflowControl::SaveData},
    {DataWorkflowEvent::DataOkRefusedCountsOrName, {U, U, U, U, 1, 0, U, U, U, U, U}, std::nullopt},
    {DataWorkflowEvent::DataOkRefusedRow, {U, U, U, U, 1, U, U, U, U, U, U}, std::nullopt},
    {DataWorkflowEvent::SaveWritten, {U, U, U, U, U, 0, 1, U, U, U, U}, DataWorkflowControl::ToGraphics},
    // The name box opens again, so that a new name can be typed before DATA OK!.
    {DataWorkflowEvent::SaveNotWritten, {U, U, U, U, 1, 0, U, U, 1, U, U}, DataWorkflowControl::DataOk},
    {DataWorkflowEvent::OpenFileAnsweredNo, {0, 0, U, U, U, U, 1, U, U, 0, 0}, DataWorkflowControl::ToGraphics},
    {DataWorkflowEvent::OpenFileAnsweredYes, {0, 0, 1, 1, 1, U, 0, U, 1, 1, U}, DataWorkflowControl::DataOk},
    {DataWorkflowEvent::GraphicsAnsweredYes, {U, U, U, U, 1, 0, 0, U, 1, 1, 1}, std::nullopt},
    {DataWorkflowEvent::GraphicsAnsweredNo, {U, U, U, U, U, U, U, U, 0, U, 0}, std::nullopt},
};

}  // namespace

DataWorkflowStep workflowStep(DataWorkflowEvent event) { return findEnablingStep(kRows, event); }

}  // namespace torvi::graphics
