// The graphics window's display rules without a window: the display-item rule, the limit boxes' key
// filter, the contour setting toggle and the RE-DRAW decision.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "frontend/graphics/display/contour_setting.h"
#include "frontend/graphics/display/display_item_rule.h"
#include "frontend/graphics/display/limit_boxes.h"
#include "frontend/graphics/display/redraw_decision.h"

namespace torvi::graphics {
namespace {

// Builds ticks from a string of kDisplayItemCount characters: '1' ticks the item, and any other
// character leaves it off.
DisplayTicks ticksOf(const char* fiveDigits) {
    DisplayTicks t{};
    for (int i = 0; i < kDisplayItemCount; ++i) t[static_cast<std::size_t>(i)] = fiveDigits[i] == '1';
    return t;
}

// Writes ticks back as '1' and '0' in item order, so outcomes compare as short strings.
std::string tickText(const DisplayTicks& t) {
    std::string s;
    for (bool on : t) s += on ? '1' : '0';
    return s;
}

// Ticks in item order: COLORFILL, LINE, LEGEND, POINTS, RESULTS.
TEST(DisplayItemRule, NetTicksNoticeAndEnabling) {
    struct Case {
        const char* what;
        const char* clicked;  // the ticks as the click left them
        const char* net;
        bool notice, redraw, toggle;
    };
    // With RESULTS ticked, LEGEND is forced off and POINTS on, and notice is set when that changed
    // a tick; for example, 11101 becomes 11011. The contour toggle is enabled just when LINE is
    // ticked. In these rows, only the colour fill alone or nothing ticked leaves no redraw wanted.
    const Case cases[] = {
        {"results ticked with legend on and points off", "10101", "10011", true, true, false},
        {"legend ticked while results are on: undone", "10111", "10011", true, true, false},
        {"points unticked while results are on: undone", "10001", "10011", true, true, false},
        {"results ticked with legend off and points on", "10011", "10011", false, true, false},
        {"only the colour fill", "10000", "10000", false, false, false},
        {"nothing ticked", "00000", "00000", false, false, false},
        {"contour lines alone", "01000", "01000", false, true, true},
        {"the defaults", "10100", "10100", false, true, false},
        {"lines with results and legend", "11101", "11011", true, true, true},
        {"points alone", "00010", "00010", false, true, false},
    };
    for (const Case& c : cases) {
        const DisplayItemOutcome out = applyDisplayItemRule(ticksOf(c.clicked));
        EXPECT_EQ(tickText(out.ticks), c.net) << c.what;
        EXPECT_EQ(out.notice, c.notice) << c.what;
        EXPECT_EQ(out.redrawWanted, c.redraw) << c.what;
        EXPECT_EQ(out.contourToggleEnabled, c.toggle) << c.what;
        // The corrected ticks are stable: the rule run again on them changes nothing and says nothing.
        const DisplayItemOutcome again = applyDisplayItemRule(out.ticks);
        EXPECT_EQ(tickText(again.ticks), c.net) << c.what;
        EXPECT_FALSE(again.notice) << c.what;
    }
}

TEST(LimitKeyFilter, KeepsNumberCharactersAndControlCodes) {
    const std::string kept = "0123456789+-.DEde ";
    // Digits, the signs, the point, D and E in either case, and the blank pass through unchanged.
    for (char ch : kept) EXPECT_EQ(filterLimitKey(ch), ch) << ch;
    const std::string discarded = "!\"#$%&'()*,/:;<=>?@ABCFXZ[\\]^_`abcfxyz{|}~";
    // Every other printable character comes back as 0.
    for (char ch : discarded) EXPECT_EQ(filterLimitKey(ch), 0) << ch;
    // Tab, carriage return, escape and delete also come back as 0, although they are control
    // codes.
    for (int code : {9, 13, 27, 127}) EXPECT_EQ(filterLimitKey(static_cast<std::int16_t>(code)), 0) << code;
    // Backspace and the clipboard keys' control codes, codes from 128 on, double-byte codes (negative).
    for (int code : {8, 3, 22, 24, 26, 128, 255, 0x3042, -32000}) {
        EXPECT_EQ(filterLimitKey(static_cast<std::int16_t>(code)), code) << code;
    }
}

TEST(ContourSetting, OpeningFocusesTheCountAndClosingRaisesItToFive) {
    // Opening the closed frame shows it, disables RE-DRAW and focuses the count box; the count 250
    // is not touched.
    const ContourSettingToggle open = toggledContourSetting(false, 250);
    EXPECT_TRUE(open.frameOpen);
    EXPECT_TRUE(open.showFrame);
    EXPECT_FALSE(open.redrawEnabled);
    EXPECT_TRUE(open.focusCountBox);
    EXPECT_FALSE(open.boundedCount) << "the count is left alone while the frame is open";

    // Each pair is a count in the box and what closing sets it to. Below 5, down to the most
    // negative 16-bit value, it becomes 5. From 5 up nothing is set, with no upper bound up to
    // 32767.
    const std::pair<int, std::optional<int>> cases[] = {
        {4, 5},
        {0, 5},
        {-3, 5},
        {-32768, 5},
        {5, std::nullopt},
        {20, std::nullopt},
        {250, std::nullopt},
        {32767, std::nullopt},
    };
    for (auto [count, shown] : cases) {
        EXPECT_EQ(boundedContourLineCount(count), shown) << count;
        const ContourSettingToggle close = toggledContourSetting(true, count);
        EXPECT_FALSE(close.frameOpen);
        EXPECT_FALSE(close.showFrame);
        EXPECT_EQ(close.boundedCount, shown) << count;
        EXPECT_TRUE(close.redrawEnabled);
        EXPECT_FALSE(close.focusCountBox);
    }
}

TEST(RedrawDecision, ResetDrawOrReread) {
    // Every case runs against a loaded plan grid of EPSx.
    const LoadedGridRecord planX{SectionKind::Plan, OutputComponentId::EpsX};
    struct Case {
        const char* what;
        const char* minText;
        const char* maxText;
        bool gridLoaded;
        SectionKind chosen;
        OutputComponentId component;
        RedrawAction action;
    };
    const auto P = SectionKind::Plan;
    const auto V = SectionKind::Vertical;
    const auto X = OutputComponentId::EpsX;
    const auto Z = OutputComponentId::EpsZ;
    // The rows show the order of the decision. NotOffered comes first when no grid is loaded or
    // the chosen section differs from the grid's. Then ResetMinimum when MAX is below MIN, where
    // an empty box, a blank or a letter counts as 0. Then Reread when a box is empty. Last,
    // RereadKeepingLimits for another component, or Draw for the same one.
    const Case cases[] = {
        {"both limits", "-1.00E-04", "2.00E-04", true, P, X, RedrawAction::Draw},
        {"equal limits are drawn", "1E-4", "1E-4", true, P, X, RedrawAction::Draw},
        {"MAX below MIN", "2E-4", "1E-4", true, P, X, RedrawAction::ResetMinimum},
        {"empty MAX", "-1E-4", "", true, P, X, RedrawAction::Reread},
        {"an empty MAX is 0 in the comparison, below a positive MIN", "1E-4", "", true, P, X,
         RedrawAction::ResetMinimum},
        {"empty MIN", "", "1E-4", true, P, X, RedrawAction::Reread},
        {"an empty MIN against a negative MAX", "", "-1E-4", true, P, X, RedrawAction::ResetMinimum},
        {"a blank is not empty, it is 0", " ", "1E-4", true, P, X, RedrawAction::Draw},
        {"a blank against a negative MAX", " ", "-1E-4", true, P, X, RedrawAction::ResetMinimum},
        {"a letter is 0", "x", "1E-4", true, P, X, RedrawAction::Draw},
        {"another component: reread, keeping both limits", "-1E-4", "1E-4", true, P, Z,
         RedrawAction::RereadKeepingLimits},
        {"another component with an empty box", "-1E-4", "", true, P, Z, RedrawAction::Reread},
        {"another component with MAX below MIN", "1E-4", "-1E-4", true, P, Z, RedrawAction::ResetMinimum},
        {"X-Z chosen over an X-Y grid", "", "", true, V, X, RedrawAction::NotOffered},
        {"X-Z chosen over an X-Y grid, both limits", "-1E-4", "1E-4", true, V, X, RedrawAction::NotOffered},
        {"no section chosen", "-1E-4", "1E-4", true, SectionKind::None, X, RedrawAction::NotOffered},
        {"no grid loaded any more", "-1E-4", "1E-4", false, P, X, RedrawAction::NotOffered},
    };
    for (const Case& c : cases) {
        const RedrawInputs in{c.minText, c.maxText, c.gridLoaded, planX, c.chosen, c.component};
        EXPECT_EQ(decideRedraw(in), c.action) << c.what;
    }
    // A default record offers nothing, even with gridLoaded set.
    EXPECT_EQ(decideRedraw({"", "", 1, {}, SectionKind::None, X}), RedrawAction::NotOffered) << "never loaded";
    // The grid belongs to the chosen section only when the record's section kind equals it.
    EXPECT_TRUE(gridBelongsToChosenSection(1, {V, Z}, V));
    EXPECT_FALSE(gridBelongsToChosenSection(1, {V, Z}, P));
}

}  // namespace
}  // namespace torvi::graphics
