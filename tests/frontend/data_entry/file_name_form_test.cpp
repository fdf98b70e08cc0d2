// The normal form of the data windows' file names.
#include <gtest/gtest.h>

#include "frontend/data_entry/file_name_form.h"

namespace torvi::data_entry {
namespace {

// The cases show how normalFileName treats names: a missing extension is appended ("road" →
// "road.eva"), a name already in the exact form stays, and any other dot, including a wrongly
// cased or foreign extension, turns into an underscore before the extension is added ("a.b.eva" →
// "a_b_eva.eva"). Non-ASCII names pass unchanged.
TEST(FileNameForm, NormalFormOfEachExtension) {
    const struct {
        const char* name;
        const char* extension;
        const char* normal;
    } cases[] = {
        {"road", ".eva", "road.eva"},         {"road.eva", ".eva", "road.eva"},
        {"road.EVA", ".eva", "road_EVA.eva"}, {"road.txt", ".eva", "road_txt.eva"},
        {"a.b.eva", ".eva", "a_b_eva.eva"},   {".eva", ".eva", ".eva"},
        {"x.y.bre", ".bre", "x_y_bre.bre"},   {"Untitled.san", ".san", "Untitled.san"},
        {"道路", ".eva", "道路.eva"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalFileName(c.name, c.extension), c.normal) << c.name;
}

// Each rejected name is one that normalFileName would rewrite, so isNormalFileName accepts only a
// name already in its normal form.
TEST(FileNameForm, OpenFileDemandsNormalResultNames) {
    EXPECT_TRUE(isNormalFileName("road.bre", ".bre"));
    EXPECT_FALSE(isNormalFileName("road.BRE", ".bre"));
    EXPECT_FALSE(isNormalFileName("road", ".bre"));
    EXPECT_FALSE(isNormalFileName("a.b.bre", ".bre"));
}

}  // namespace
}  // namespace torvi::data_entry
