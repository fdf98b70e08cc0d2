// The hidden start of a program of the program folder and the wait for its end.
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/files/program_folder.h"
#include "protocol/working_folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

namespace torvi {
namespace {

class SolverProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        cwd = QDir::currentPath();
        setProgramFolder(programs.path());
        QDir::setCurrent(work.path());
    }
    void TearDown() override {
        QDir::setCurrent(cwd);
        setProgramFolder(QString());
    }
    void writeProgram(const QString& name, const QByteArray& script) {
        QFile f(programs.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray read(const QString& name) {
        QFile f(work.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir programs;
    QTemporaryDir work;
    QString cwd;
};

TEST_F(SolverProcessTest, RunsInTheCurrentDirectoryWithoutArgumentsOrInput) {
    // Writes much more than a pipe holds, reads standard input (which must be at its end at once),
    // and leaves its folder, argument count and input in files.
    writeProgram("TORVI_PX12",
                 "#!/bin/sh\n"
                 "pwd -P > where.txt\n"
                 "echo $# > args.txt\n"
                 "cat > input.txt\n"
                 "head -c 1000000 /dev/zero\n"
                 "head -c 1000000 /dev/zero >&2\n"
                 "echo done > done.txt\n"
                 "exit 1\n");
    const ProgramRun run = runProgramAndWait("TORVI_PX12");
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(read("where.txt").trimmed(), QFileInfo(work.path()).canonicalFilePath().toUtf8());
    EXPECT_EQ(read("args.txt"), "0\n");
    EXPECT_EQ(read("input.txt"), "");
    EXPECT_EQ(read("done.txt"), "done\n");  // the wait lasted until the end
}

TEST_F(SolverProcessTest, ItsConsoleIsKeptOutsideTheWorkingFolder) {
    // Standard output when it says something; else standard error. The working folder gets no file.
    const struct {
        QByteArray script;
        std::string console;
    } cases[] = {
        {"echo ' ERROR: DATA OF LOAD-  2!'\necho 'a report' >&2\nexit 1\n", " ERROR: DATA OF LOAD-  2!\n"},
        {"echo\necho 'TORVI_PX12: \"x.eva\": cannot be opened' >&2\nexit 2\n",
         "TORVI_PX12: \"x.eva\": cannot be opened\n"},
        {"exit 0\n", ""},
    };
    for (const auto& c : cases) {
        writeProgram("TORVI_PX12", "#!/bin/sh\n" + c.script);
        const ProgramRun run = runProgramAndWait("TORVI_PX12");
        EXPECT_TRUE(run.started);
        EXPECT_EQ(run.console, c.console) << c.script.toStdString();
        EXPECT_TRUE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
}

TEST_F(SolverProcessTest, MissingOrNotRunnableProgramIsNotStarted) {
    ProgramRun run = runProgramAndWait("TORVI_PX22");
    EXPECT_FALSE(run.started);
    EXPECT_NE(run.startError, 0);

    QFile f(programs.filePath("TORVI_PX22"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a program");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    run = runProgramAndWait("TORVI_PX22");
    EXPECT_FALSE(run.started);
}

TEST_F(SolverProcessTest, TheFolderLockIsHandedOverOnlyWhenGiven) {
    // The program says what the variable names and what its descriptor 3 is, and locks it again (which
    // only the holder's own descriptor can while the lock is held).
    writeProgram("TORVI_PX12",
                 "#!/bin/sh\n"
                 "echo \"[$TORVI_FOLDER_LOCK_FD]\"\n"
                 "readlink /proc/$$/fd/3 || echo none\n"
                 "flock -n 3 2>/dev/null && echo locked\n");
    ::setenv(kFolderLockVariable, "7", 1);  // a stale variable of our own environment is not passed on
    const FolderLock lock = FolderLock::take(work.path().toStdString());
    ASSERT_EQ(lock.state(), FolderLock::State::Held);
    ProgramRun run = runProgramFileAndWait(programFolderFile("TORVI_PX12"), {lock.descriptor()});
    EXPECT_EQ(run.console, "[3]\n" + QFileInfo(work.path()).canonicalFilePath().toStdString() + "\nlocked\n");
    run = runProgramFileAndWait(programFolderFile("TORVI_PX12"));
    EXPECT_TRUE(run.console.starts_with("[]\n")) << run.console;
    EXPECT_EQ(run.console.find(work.path().toStdString()), std::string::npos) << run.console;
    ::unsetenv(kFolderLockVariable);
    EXPECT_TRUE(FolderLock::take(work.path().toStdString()).busy());  // still ours after the runs
}

// Descriptor 3 free, or taken by another file, while the object lives; as it was afterwards. A lock
// taken while it is free gets descriptor 3 itself, the descriptor the solver expects it on.
class DescriptorThree {
public:
    explicit DescriptorThree(bool taken) : flags_(::fcntl(kThree, F_GETFD)) {
        if (flags_ >= 0) saved_ = ::fcntl(kThree, F_DUPFD_CLOEXEC, 10);
        ::close(kThree);
        if (taken) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd != kThree) {
                ::dup3(fd, kThree, O_CLOEXEC);
                ::close(fd);
            }
        }
    }
    ~DescriptorThree() {
        ::close(kThree);
        if (saved_ >= 0) {
            ::dup2(saved_, kThree);
            ::fcntl(kThree, F_SETFD, flags_);
            ::close(saved_);
        }
    }
    DescriptorThree(const DescriptorThree&) = delete;
    DescriptorThree& operator=(const DescriptorThree&) = delete;

private:
    static constexpr int kThree = 3;
    int flags_ = -1, saved_ = -1;
};

TEST_F(SolverProcessTest, TheGridSolverTakesOverTheLockWhicheverDescriptorHoldsIt) {
    // The front-end's lock handed over to the real solver, from a program started from a terminal
    // (descriptor 3 free, so the lock is descriptor 3) or under a runner that holds descriptor 3.
    namespace fs = std::filesystem;
    const fs::path folder = work.path().toStdString();
    for (const bool threeTaken : {false, true}) {
        fs::remove_all(folder / "TORVI_PX.BRE");
        fs::copy(fs::path(TORVI_FIXTURES_DIR) / "one-point-grid", folder,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        const DescriptorThree three(threeTaken);
        const FolderLock lock = FolderLock::take(folder);
        ASSERT_EQ(lock.state(), FolderLock::State::Held);
        ASSERT_EQ(lock.descriptor() == kInheritedLockDescriptor, !threeTaken);
        const ProgramRun run =
            runProgramFileAndWait(QStringLiteral(TORVI_PROGRAM_DIR "/TORVI_PX22"), {lock.descriptor()});
        EXPECT_EQ(run.exitStatus, 0) << threeTaken << run.console;
        EXPECT_TRUE(fs::exists(folder / "TORVI_PX.BRE")) << threeTaken;
        EXPECT_TRUE(FolderLock::take(folder).busy()) << threeTaken;  // still ours after the run
    }
}

TEST_F(SolverProcessTest, ProgramFolderFiles) {
    EXPECT_EQ(programFolderFile("torvi_px.ini"), programs.path() + "/torvi_px.ini");
    setProgramFolder(QString());
    EXPECT_FALSE(programFolder().isEmpty());
}

}  // namespace
}  // namespace torvi
