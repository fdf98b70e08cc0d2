// The real TORVI_WIN, started offscreen in a program folder of its own and ended through the QUIT of
// each window that has one (and through a termination request of the system): the run ends with status
// 0. Under AddressSanitizer the same runs must end without a sanitizer report.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Ending {
    bool exited = false;
    int status = -1;
    std::string errors;  // what the program wrote to its error output
};

// Starts program in folder with the driver's steps and waits for its end (a minute at most).
Ending run(const fs::path& program, const fs::path& folder, const std::string& steps) {
    const fs::path errorFile = folder / "stderr.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(120);
        const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int none = ::open("/dev/null", O_RDWR);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(err, 2);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("LD_PRELOAD", TORVI_CLICK_DRIVER, 1);
        ::setenv("TORVI_DRIVER_STEPS", steps.c_str(), 1);
        // The driver is loaded before the sanitizer's runtime; that order is harmless here.
        ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=1", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(121);
    }
    Ending ending;
    int status = 0;
    for (int waited = 0; waited < 60000; waited += 20) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            ending.exited = WIFEXITED(status);
            ending.status = ending.exited ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        ::usleep(20000);
    }
    if (ending.status == -1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    std::ifstream in(errorFile);
    std::ostringstream text;
    text << in.rdbuf();
    ending.errors = text.str();
    return ending;
}

class ProgramExit : public ::testing::TestWithParam<const char*> {
protected:
    // A program folder holding the program, the solver and a settings file that names the working folder
    // (unit system 1, objective analysis), and a working folder holding an input file.
    fs::path prepare(const fs::path& program) {
        folder_ = fs::temp_directory_path() / ("torvi_exit_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "work");
        fs::copy_file(program, folder_ / "TORVI_WIN");
        fs::create_symlink(TORVI_PROGRAM_DIR "/TORVI_PX12", folder_ / "TORVI_PX12");
        std::ofstream(folder_ / "torvi_px.ini", std::ios::binary)
            << (folder_ / "work").string() << "\r\n 1 \r\n 1 \r\n";
        fs::copy_file(TORVI_FIXTURES_DIR "/one-point-kgf/one.eva", folder_ / "work" / "one.eva");
        return folder_ / "TORVI_WIN";
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    // The steps of a case, with the working folder put in.
    std::string steps() const {
        std::string s = GetParam();
        const std::string mark = "WORK";
        for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at)) {
            s.replace(at, mark.size(), (folder_ / "work").string());
        }
        return s;
    }
    void endsCleanly(const fs::path& built) {
        const fs::path program = prepare(built);
        const Ending ending = run(program, folder_, steps());
        EXPECT_TRUE(ending.exited) << ending.errors;
        EXPECT_EQ(ending.status, 0) << ending.errors;
        EXPECT_EQ(ending.errors.find("Sanitizer"), std::string::npos) << ending.errors;
        EXPECT_EQ(ending.errors.find("driver:"), std::string::npos) << ending.errors;
    }
    fs::path folder_;
};

#define TO_ANALYSIS "StartupWindow.englishOption StartupWindow.nextButton InitialSettingWindow.nextButton "
#define TO_GRAPHICS_DATA                                                                        \
    "StartupWindow.englishOption StartupWindow.nextButton InitialSettingWindow.graphicsOption " \
    "InitialSettingWindow.nextButton "
const char* const kEndings[] = {
    "StartupWindow.englishOption StartupWindow.quitButton",  // QUIT of the start-up window
    "StartupWindow.japaneseOption StartupWindow.versionInfoButton StartupWindow.quitButton",  // ... with the version
                                                                                              // window open
    "StartupWindow.japaneseOption StartupWindow.nextButton InitialSettingWindow.quitButton",  // QUIT of the
                                                                                              // initial-setting window
    TO_ANALYSIS "AnalysisWindow.quitButton",                                      // QUIT of the analysis window
    TO_ANALYSIS "AnalysisWindow.previousButton InitialSettingWindow.quitButton",  // PREVIOUS, then QUIT
    TO_ANALYSIS
    "AnalysisWindow.importFromFileOption AnalysisWindow.openFileButton @open:WORK/one.eva @yes "
    "AnalysisWindow.dataOkButton AnalysisWindow.saveDataButton @yes "
    "AnalysisWindow.analyzeButton ResultViewer.quitButton",  // QUIT of the result viewer
    TO_ANALYSIS "@terminate",                                // the system's termination request
    TO_GRAPHICS_DATA "GraphicsDataWindow.quitButton",        // QUIT of the graphics data window
    TO_GRAPHICS_DATA
    "GraphicsDataWindow.newDataOption GraphicsDataWindow.previousButton "
    "InitialSettingWindow.quitButton",  // NEW DATA, PREVIOUS, then QUIT
};
#undef TO_ANALYSIS
#undef TO_GRAPHICS_DATA

TEST_P(ProgramExit, EndsWithStatusZero) { endsCleanly(TORVI_PROGRAM_DIR "/TORVI_WIN"); }

#ifdef TORVI_WIN_ASAN
TEST_P(ProgramExit, EndsWithoutSanitizerReport) { endsCleanly(TORVI_WIN_ASAN); }
#endif

INSTANTIATE_TEST_SUITE_P(EachWindow, ProgramExit, ::testing::ValuesIn(kEndings));

}  // namespace
