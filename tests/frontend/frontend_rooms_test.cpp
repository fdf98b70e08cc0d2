// The front-end's rooms, and protocol/ beneath them, in order: a source includes from its own room and
// from the rooms before it, never from a later one. Above what both roads share (data_entry) the two
// roads stand side by side: the analysis room and the graphics rooms never include each other. Only the
// program (app) sees both. Nothing of the solver is included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Room {
    std::string folder;  // below the project's folder
    int place;           // a room includes from rooms of a lower place only
    std::string road;    // "analysis" or "graphics": a room of one road never includes the other's
};

const std::vector<Room> kRooms{
    {"protocol", 0, ""},
    {"frontend/shell/texts", 1, ""},
    {"frontend/shell/files", 2, ""},
    {"frontend/shell/dialogs", 3, ""},
    {"frontend/shell/window_layer", 4, ""},
    {"frontend/shell/grid_editor", 5, ""},
    {"frontend/shell/windows", 6, ""},
    {"frontend/data_entry", 7, ""},
    {"frontend/analysis", 8, "analysis"},
    {"frontend/graphics/section", 8, "graphics"},
    {"frontend/graphics/grid_run", 9, "graphics"},
    {"frontend/graphics/picture", 10, "graphics"},
    {"frontend/graphics/contour", 11, "graphics"},
    {"frontend/graphics/display", 12, "graphics"},
    {"frontend/graphics/data_window", 13, "graphics"},
    {"frontend/graphics/window", 14, "graphics"},
    {"frontend/app", 15, ""},
};

// The room a file of the project lies in (its path below the project's folder), or none.
const Room* roomOf(const std::string& path) {
    const Room* found = nullptr;
    for (const Room& room : kRooms) {
        const bool inside = path.rfind(room.folder + "/", 0) == 0;
        if (inside && (!found || room.folder.size() > found->folder.size())) found = &room;
    }
    return found;
}

bool mayInclude(const Room& from, const Room& to) {
    if (&from == &to) return true;
    if (to.place >= from.place) return false;
    return to.road.empty() || from.road.empty() || to.road == from.road;
}

TEST(FrontEndRooms, EveryIncludeRunsDownwardsAndNeitherRoadIncludesTheOther) {
    const fs::path source(TORVI_SOURCE_DIR);
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::map<std::string, int> sourcesOfRoom;
    int includes = 0;
    for (const char* top : {"protocol", "frontend"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string rel = fs::relative(entry.path(), source).generic_string();
            const Room* own = roomOf(rel);
            ASSERT_NE(own, nullptr) << rel << ": a source outside every room";
            ++sourcesOfRoom[own->folder];
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                ++includes;
                const std::string target = m[1];
                // A name without a folder is one beside the source.
                const Room* room = target.find('/') == std::string::npos ? own : roomOf(target);
                if (!room) {
                    ADD_FAILURE() << rel << ":" << n << " includes " << target << ", which lies in no room";
                    continue;
                }
                EXPECT_TRUE(mayInclude(*own, *room))
                    << rel << ":" << n << " (" << own->folder << ") includes " << target << " (" << room->folder << ")";
            }
        }
    }
    // Every room holds sources, so that the order above stays the order of the folders there are.
    for (const Room& room : kRooms) EXPECT_GT(sourcesOfRoom[room.folder], 0) << room.folder << " holds no source";
    EXPECT_GT(includes, 500);
}

TEST(FrontEndRooms, TheOrderKeepsTheRoadsApartAndLetsTheProgramSeeBoth) {
    std::map<std::string, const Room*> byFolder;
    for (const Room& room : kRooms) byFolder[room.folder] = &room;
    const auto may = [&](const char* from, const char* to) { return mayInclude(*byFolder.at(from), *byFolder.at(to)); };
    EXPECT_TRUE(may("frontend/graphics/section", "frontend/data_entry"));
    EXPECT_TRUE(may("frontend/analysis", "frontend/shell/windows"));
    EXPECT_TRUE(may("frontend/app", "frontend/analysis"));
    EXPECT_TRUE(may("frontend/app", "frontend/graphics/window"));
    EXPECT_FALSE(may("frontend/graphics/window", "frontend/analysis"));
    EXPECT_FALSE(may("frontend/analysis", "frontend/graphics/section"));
    EXPECT_FALSE(may("frontend/graphics/picture", "frontend/graphics/contour"));
    EXPECT_FALSE(may("frontend/graphics/section", "frontend/graphics/data_window"));
    EXPECT_FALSE(may("frontend/shell/files", "frontend/shell/dialogs"));
    EXPECT_FALSE(may("frontend/data_entry", "frontend/analysis"));
    EXPECT_FALSE(may("protocol", "frontend/shell/texts"));
}

}  // namespace
