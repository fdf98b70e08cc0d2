// One rule for both halves of an enabling table: a step enables its focus group whatever its row says
// of it, in the plain state as on the controls, so that a table tested without windows is the table the
// windows show.
#include "frontend/shell/window_layer/enabling_table.h"
#include "tests/frontend/shell/shell_test_app.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <memory>

namespace torvi {
namespace {

enum class Group { Start, Pair, Quit, Count };
enum class Event { Loaded, FocusOff, FocusLeft, NoFocus };

constexpr int U = kLeaveEnabling;
const EnablingRow<Group, Event> kRows[] = {
    {Event::Loaded, {1, 0, 1}, std::nullopt},
    {Event::FocusOff, {0, 0, U}, Group::Pair},  // the row says off: the focus group is enabled all the same
    {Event::FocusLeft, {0, U, 0}, Group::Pair},
    {Event::NoFocus, {U, 0, U}, std::nullopt},
};

std::string flags(const EnablingState<Group>& state) {
    std::string out;
    for (bool on : state.enabled) out += on ? '1' : '0';
    return out;
}

TEST(EnablingTable, TheFocusGroupIsEnabledInThePlainStateAsOnTheControls) {
    test::testApplication();
    std::vector<std::unique_ptr<QPushButton>> buttons;
    ControlGroups<Group> groups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (int i = 0; i < (g == 1 ? 2 : 1); ++i) {
            buttons.push_back(std::make_unique<QPushButton>());
            groups[g].push_back(buttons.back().get());
        }
    }
    const struct {
        Event event;
        const char* enabled;  // Start Pair Quit
    } road[] = {
        {Event::Loaded, "101"},    {Event::FocusOff, "011"}, {Event::NoFocus, "001"},
        {Event::FocusLeft, "010"}, {Event::NoFocus, "000"},
    };
    EnablingState<Group> state;
    for (const auto& step : road) {
        state = applyEnablingStep(state, findEnablingStep(kRows, step.event));
        applyEnablingStepToControls(groups, findEnablingStep(kRows, step.event));
        EXPECT_EQ(flags(state), step.enabled) << static_cast<int>(step.event);
        EXPECT_EQ(enablingOfControls<Group>(groups), state)
            << static_cast<int>(step.event);  // every control of the group
    }
}

}  // namespace
}  // namespace torvi
