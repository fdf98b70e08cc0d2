#include "frontend/graphics/window/graphics_window_workflow.h"

namespace torvi::graphics {
namespace {

// The enabling table: for each group 1 (on), 0 (off) or U (unchanged). The groups in their order:
// Sections, CrossSection, PlanStart, VerticalStart, ChosenStart, LimitBoxes, DisplayItems, ContourSetting,
// Redraw, SavePicture, ClearForm, PreviousHelp, Quit.
constexpr int U = kLeaveEnabling;

using Row = EnablingRow<GraphicsControl, GraphicsEvent>;
const Row kRows[] = {
    {GraphicsEvent::WindowLoaded, {0, 0, 0, U, U, 0, 0, 0, 0, 0, 0, U, U}, std::nullopt},
    {GraphicsEvent::PictureCleared, {U, U, U, U, U, U, U, U, U, 0, U, U, U}, std::nullopt},
    {GraphicsEvent::SectionsOffered, {1, U, U, U, 0, 0, 0, 0, U, 0, 0, U, U}, std::nullopt},
    {GraphicsEvent::FormCleared, {0, U, U, U, 0, 0, 0, 0, U, 0, 0, U, U}, std::nullopt},
    {GraphicsEvent::SectionChosen, {U, U, U, U, 0, 0, 0, U, 0, U, U, U, U}, std::nullopt},
    {GraphicsEvent::PositionTyped, {U, U, U, U, 1, 0, 0, 0, U, 0, 0, U, U}, std::nullopt},
    {GraphicsEvent::PlanStartPressed, {U, U, 0, U, U, U, U, 0, U, 0, 0, 0, 0}, std::nullopt},
    {GraphicsEvent::VerticalStartPressed, {U, U, U, 0, U, U, U, 0, U, 0, 0, 0, U}, std::nullopt},
    {GraphicsEvent::SolverRunning, {U, U, U, U, 0, U, U, 0, U, 0, 0, U, 0}, std::nullopt},
    {GraphicsEvent::Converting, {U, U, U, U, U, U, U, 0, U, 0, 0, U, 0}, std::nullopt},
    {GraphicsEvent::RunStopped, {U, U, U, U, 1, U, U, U, U, U, 1, 1, 1}, std::nullopt},
    {GraphicsEvent::PictureDrawn, {U, U, U, U, U, 1, 1, U, 0, 1, 1, 1, 1}, std::nullopt},
    // RE-DRAW and >> follow the display-item rule after a failed drawing.
    {GraphicsEvent::DrawingFailed, {U, U, U, U, U, 1, 1, U, U, U, 1, 1, 1}, std::nullopt},
    {GraphicsEvent::RedrawPressed, {U, U, U, 0, U, 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
    // SAVE PICTURE is offered as after a drawing, also when no drawn picture is shown (it saves what the
    // picture box shows).
    {GraphicsEvent::MinimumReset, {U, U, U, U, U, 1, 1, U, 0, 1, 1, 1, 1}, std::nullopt},
};

}  // namespace

GraphicsStep graphicsStep(GraphicsEvent event) { return findEnablingStep(kRows, event); }

}  // namespace torvi::graphics
