// The solver's folders are its stages, in order: a source includes from its own folder and from the
// folders before it, never from a later one (the kernel and the input stage do not include each other).
// Before them all stands protocol/, which the solver shares with the front-end; nothing of the
// front-end is included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SolverRooms, NoIncludeRunsFromAnEarlierFolderToALaterOne) {
    const std::map<std::string, int> order{{"protocol", 0}, {"model", 1},  {"input", 2}, {"kernel", 2},
                                           {"results", 3},  {"report", 4}, {"app", 5}};
    const fs::path solver = fs::path(TORVI_SOURCE_DIR) / "solver";
    // "solver/<folder>/..." names a folder of the solver, "<room>/..." a room beside it.
    const std::regex include(R"re(^\s*#\s*include\s*"(\w+)/(?:(\w+)/)?)re");
    int sources = 0;
    for (const auto& entry : fs::recursive_directory_iterator(solver)) {
        const fs::path rel = fs::relative(entry.path(), solver);
        const std::string ext = rel.extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++sources;
        const std::string room = std::distance(rel.begin(), rel.end()) > 1 ? rel.begin()->string() : "";
        // Files beside the folders (the programs' mains) may include any folder.
        const int own = room.empty() ? 99 : order.count(room) ? order.at(room) : -1;
        ASSERT_GE(own, 0) << rel << ": a folder without a place in the order";
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1] == "solver" ? m[2].str() : m[1].str();
            ASSERT_TRUE(order.count(target)) << rel << ":" << n << ": unknown folder " << target;
            if (target == room) continue;
            EXPECT_LT(order.at(target), own) << rel << ":" << n << " includes from " << target;
        }
    }
    EXPECT_GT(sources, 40);
}

}  // namespace
