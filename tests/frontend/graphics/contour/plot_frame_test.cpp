#include "frontend/graphics/contour/plot_frame.h"

#include <gtest/gtest.h>

namespace torvi::graphics {
namespace {

TEST(PlotTitle, NamesComponentSectionPositionAndLayer) {
    const struct {
        SectionKind kind;
        TitleInputs inputs;
        const char* title;
    } cases[] = {
        {SectionKind::Plan, {OutputComponentId::EpsX, "10", std::int16_t{2}}, "EPSx  Section: X-Y  Z=10cm  Layer#=2  <TORVI Ver2.3>"},
        {SectionKind::Plan, {OutputComponentId::EpsZ, " 9.9", std::int16_t{12}}, "EPSz  Section: X-Y  Z= 9.9cm  Layer#=12  <TORVI Ver2.3>"},
        {SectionKind::Plan, {OutputComponentId::EpsX, "", std::nullopt}, "EPSx  Section: X-Y  Z=cm  Layer#=  <TORVI Ver2.3>"},
        {SectionKind::Vertical, {OutputComponentId::EpsX, "-5", std::int16_t{2}}, "EPSx  Section: X-Z  Y=-5cm  <TORVI Ver2.3>"},
        {SectionKind::Vertical, {OutputComponentId::EpsZ, "0", std::nullopt}, "EPSz  Section: X-Z  Y=0cm  <TORVI Ver2.3>"},
        {SectionKind::Vertical, {OutputComponentId::None, "0", std::nullopt}, ""},
        {SectionKind::None, {OutputComponentId::EpsX, "0", std::nullopt}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TitleText(c.kind, c.inputs).toStdString(), c.title);
}

}  // namespace
}  // namespace torvi::graphics
