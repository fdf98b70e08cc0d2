// One run at a time in a working folder: a solver refuses a folder that another run has locked (also
// when the descriptor it is named is not that folder's), and removes the temporary result files of killed runs.
#include "tests/protocol/folder_lock_holder.h"
#include "tests/solver/solver_run_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>

using namespace torvi::test;

namespace {

// Names descriptor fd to the solver on the fixed descriptor, inheritable, with the variable naming it.
// (The front-end's own hand-over, runProgramFile, is tested with this solver in the shell's tests.)
std::function<void()> handOver(int fd) {
    return [fd] {
        if (fd != torvi::kInheritedLockDescriptor) ::dup2(fd, torvi::kInheritedLockDescriptor);
        ::fcntl(torvi::kInheritedLockDescriptor, F_SETFD, 0);
        ::setenv(torvi::kFolderLockVariable, std::to_string(torvi::kInheritedLockDescriptor).c_str(), 1);
    };
}

TEST(SolverFolderLock, ASecondRunOnALockedFolderIsRefusedInItsLanguage) {
    const struct {
        const char* program;
        const char* fixture;
        const char* input;
        const char* result;
        int language;
        const char* message;
    } cases[] = {
        {"TORVI_PX12", "one-point-kgf", "one.eva", "one.bre", 2,
         "\n ERROR: ANOTHER RUN IS USING THIS WORKING FOLDER!\n\n"},
        {"TORVI_PX22", "one-point-grid", "TORVI_PX.EVA", "TORVI_PX.BRE", 1,
         "\n エラー! この作業フォルダでは別の解析が実行中です!\n\n"},
    };
    for (const auto& c : cases) {
        RunFolder f(c.fixture);
        f.initialFile(c.language, 1, c.input, std::string(c.program) == "TORVI_PX22");
        f.write(c.result, "an earlier run's results\r\n");
        const auto before = f.names();
        {
            const FolderLockHolder other(f.dir());
            ASSERT_TRUE(other.holding());
            const RunResult r = f.run(c.program);
            EXPECT_EQ(r.exitStatus, 2) << c.program;
            EXPECT_EQ(r.out, c.message) << c.program;
            EXPECT_EQ(f.names(), before) << c.program;  // nothing removed, nothing written
            EXPECT_EQ(f.read(c.result), "an earlier run's results\r\n");
        }
        const RunResult r = f.run(c.program);  // the other run has ended
        EXPECT_EQ(r.exitStatus, 0) << c.program << r.out << r.err;
    }
}

TEST(SolverFolderLock, ALockNotHandedOverOrOfAnotherFolderIsSomeoneElses) {
    RunFolder f("one-point-grid");
    const torvi::FolderLock lock = torvi::FolderLock::take(f.dir());
    ASSERT_EQ(lock.state(), torvi::FolderLock::State::Held);

    // Not handed over, or a descriptor of another folder named instead: the folder is someone else's.
    const int elsewhere = ::open(f.dir().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(elsewhere, 0);
    for (const auto& setup :
         {std::function<void()>([] { ::unsetenv(torvi::kFolderLockVariable); }), handOver(elsewhere)}) {
        const RunResult r = f.run("TORVI_PX22", setup);
        EXPECT_EQ(r.exitStatus, 2) << r.out << r.err;
        EXPECT_NE(r.out.find("ANOTHER RUN IS USING THIS WORKING FOLDER"), std::string::npos) << r.out;
        EXPECT_FALSE(f.exists("TORVI_PX.BRE"));
    }
    ::close(elsewhere);
}

TEST(SolverFolderLock, TemporaryFilesOfKilledRunsAreRemovedAndNothingElse) {
    // The solvers' temporary name is TORVI_PX- with six letters or digits, then .TMP.
    const char* leftovers[] = {"TORVI_PX-a1B2c3.TMP", "TORVI_PX-000000.TMP"};
    const char* others[] = {"TORVI_PX.TMP",         "TORVI_PX-a1B2c.TMP",  "TORVI_PX-a1B2c34.TMP",
                            "TORVI_PX-a1B2c!.TMP",  "torvi_px-a1b2c3.tmp", "TORVI_PX-a1B2c3.TMPX",
                            "XTORVI_PX-a1B2c3.TMP", "one.eva.TMP"};
    for (const char* program : {"TORVI_PX12", "TORVI_PX22"}) {
        const bool grid = std::string(program) == "TORVI_PX22";
        RunFolder f(grid ? "one-point-grid" : "one-point-kgf");
        for (const char* name : leftovers) f.write(name, std::string(1 << 16, 'r'));
        for (const char* name : others) f.write(name, "keep");
        std::filesystem::create_directory(f / "TORVI_PX-dir000.TMP");

        // A run refused for the lock touches none of them.
        {
            const FolderLockHolder other(f.dir());
            EXPECT_EQ(f.run(program).exitStatus, 2);
            for (const char* name : leftovers) EXPECT_TRUE(f.exists(name)) << name;
        }
        // A run that holds the lock removes them, even one refused for its input.
        f.initialFile(2, 1, "missing.eva", grid);
        EXPECT_EQ(f.run(program).exitStatus, 2);
        for (const char* name : leftovers) EXPECT_FALSE(f.exists(name)) << program << " " << name;
        for (const char* name : others) EXPECT_EQ(f.read(name), "keep") << program << " " << name;
        EXPECT_TRUE(std::filesystem::is_directory(f / "TORVI_PX-dir000.TMP"));
    }
}

}  // namespace
