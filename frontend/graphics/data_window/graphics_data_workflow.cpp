#include "frontend/graphics/data_window/graphics_data_workflow.h"

namespace torvi::graphics {
namespace {

// The enabling table: for each control 1 (on), 0 (off) or U (unchanged), and the focus. The controls in
// their order: Options, OpenFile, Previous, ClearForm, DataOk, SaveData, ToGraphics, HelpQuit, FileName,
// Scrolls, Grids.
constexpr int U = kLeaveEnabling;

const EnablingRow<DataControl, DataEvent> kRows[] = {
    {DataEvent::WindowLoaded, {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}, std::nullopt},
    {DataEvent::NewData, {U, 0, 1, 1, 1, U, U, U, 1, 1, U}, std::nullopt},
    {DataEvent::ImportFromFile, {U, 1, 1, 1, 0, U, U, U, 0, 0, 0}, DataControl::OpenFile},
    {DataEvent::ClearForm, {1, 0, U, 0, 0, 0, 0, U, 0, 0, U}, std::nullopt},
    {DataEvent::DataOkPassed, {0, 0, U, U, 0, 1, U, U, 0, 0, 0}, DataControl::SaveData},
    {DataEvent::DataOkRefusedCountsOrName, {U, U, U, U, 1, 0, U, U, U, U, U}, std::nullopt},
    {DataEvent::DataOkRefusedRow, {U, U, U, U, 1, U, U, U, U, U, U}, std::nullopt},
    {DataEvent::SaveWritten, {U, U, U, U, U, 0, 1, U, U, U, U}, DataControl::ToGraphics},
    // The name box opens again, so that a new name can be typed before DATA OK!.
    {DataEvent::SaveNotWritten, {U, U, U, U, 1, 0, U, U, 1, U, U}, DataControl::DataOk},
    {DataEvent::OpenFileAnsweredNo, {0, 0, U, U, U, U, 1, U, U, 0, 0}, DataControl::ToGraphics},
    {DataEvent::OpenFileAnsweredYes, {0, 0, 1, 1, 1, U, 0, U, 1, 1, U}, DataControl::DataOk},
    {DataEvent::GraphicsAnsweredYes, {U, U, U, U, 1, 0, 0, U, 1, 1, 1}, std::nullopt},
    {DataEvent::GraphicsAnsweredNo, {U, U, U, U, U, U, U, U, 0, U, 0}, std::nullopt},
};

}  // namespace

DataStep dataStep(DataEvent event) { return findEnablingStep(kRows, event); }

}  // namespace torvi::graphics
