// A window's workflow by enabling: its controls gathered into groups (an enum class whose last member
// is Count), a table of steps that enable, disable or leave each group as it is, and the group that
// then takes the focus. The plain half (states, steps, the table) needs no controls; the control half
// applies a step to the groups' widgets. Both halves follow one rule: a step enables its focus group,
// whatever its row says of that group.
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

// What a step does with a group that it does not enable (1) or disable (0).
inline constexpr int kLeaveEnabling = -1;

template <class Group>
inline constexpr std::size_t kGroupCount = static_cast<std::size_t>(Group::Count);

// Which groups are enabled.
template <class Group>
struct EnablingState {
    std::array<bool, kGroupCount<Group>> enabled{};
    bool isEnabled(Group group) const { return enabled[static_cast<std::size_t>(group)]; }
    friend bool operator==(const EnablingState&, const EnablingState&) = default;
};

// What a step does: for each group 1 (enable), 0 (disable) or kLeaveEnabling, and the group that then
// takes the focus, if any.
template <class Group>
struct EnablingStep {
    std::array<int, kGroupCount<Group>> set{};
    std::optional<Group> focus;
};

// One row of a window's table: the event and its step.
template <class Group, class Event>
struct EnablingRow {
    Event event;
    std::array<int, kGroupCount<Group>> set;
    std::optional<Group> focus;
};

// The step of the event's row; a step that leaves every group as it is when the table has no row.
template <class Group, class Event, std::size_t N>
EnablingStep<Group> findEnablingStep(const EnablingRow<Group, Event> (&rows)[N], Event event) {
    for (const EnablingRow<Group, Event>& row : rows) {
        if (row.event == event) return EnablingStep<Group>{row.set, row.focus};
    }
    EnablingStep<Group> none;
    none.set.fill(kLeaveEnabling);
    return none;
}

// What the step does with group g: 1, 0 or kLeaveEnabling as its row says, and 1 for its focus group.
template <class Group>
int stepEnablingOf(const EnablingStep<Group>& step, std::size_t g) {
    if (step.focus && static_cast<std::size_t>(*step.focus) == g) return 1;
    return step.set[g];
}

// The state after a step; the groups it leaves keep their state, and its focus group is enabled.
template <class Group>
EnablingState<Group> applyEnablingStep(EnablingState<Group> state, const EnablingStep<Group>& step) {
    for (std::size_t g = 0; g < kGroupCount<Group>; ++g) {
        const int set = stepEnablingOf(step, g);
        if (set != kLeaveEnabling) state.enabled[g] = set == 1;
    }
    return state;
}

// The widgets of each group of a window.
template <class Group>
using ControlGroups = std::array<std::vector<QWidget*>, kGroupCount<Group>>;

// The state as the controls show it: a group is enabled when all its controls are.
template <class Group>
EnablingState<Group> enablingOfControls(const ControlGroups<Group>& groups) {
    EnablingState<Group> state;
    for (std::size_t g = 0; g < kGroupCount<Group>; ++g) {
        bool on = true;
        for (const QWidget* w : groups[g]) on = on && w->isEnabled();
        state.enabled[g] = on;
    }
    return state;
}

// Enables or disables every group's controls as the state says.
template <class Group>
void enableControls(const ControlGroups<Group>& groups, const EnablingState<Group>& state) {
    for (std::size_t g = 0; g < kGroupCount<Group>; ++g) {
        for (QWidget* w : groups[g]) w->setEnabled(state.enabled[g]);
    }
}

// Enables the first control of the group and gives it the focus (nothing when there is no group).
template <class Group>
void focusEnablingGroup(const ControlGroups<Group>& groups, const std::optional<Group>& group) {
    if (!group) return;
    const std::vector<QWidget*>& controls = groups[static_cast<std::size_t>(*group)];
    if (!controls.empty()) enableAndFocus(*controls.front());
}

// Applies a step to the controls as applyEnablingStep applies it to a state: the groups it leaves keep
// their controls exactly as they are (a group may then be partly enabled), and the focus group is
// enabled. The first control of the focus group takes the focus.
template <class Group>
void applyEnablingStepToControls(const ControlGroups<Group>& groups, const EnablingStep<Group>& step) {
    for (std::size_t g = 0; g < kGroupCount<Group>; ++g) {
        const int set = stepEnablingOf(step, g);
        if (set == kLeaveEnabling) continue;
        for (QWidget* w : groups[g]) w->setEnabled(set == 1);
    }
    focusEnablingGroup(groups, step.focus);
}

}  // namespace torvi
