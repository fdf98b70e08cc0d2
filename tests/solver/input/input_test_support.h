// Helpers of the input-stage tests: analysis input texts in the front-end's layout, scratch folders
// and runs of the built solver programs.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/solver/program_run.h"

namespace torvi::input_testing {

namespace fs = std::filesystem;

// An analysis input file as the front-end writes it (English labels, unit system 3 headers, CR LF),
// from its numeric rows given as text.
struct EvaText {
    std::string results = "Untitled.bre";
    std::string principal = "Untitled.san";
    std::string counts = "  2         1          1";
    std::vector<std::string> layers = {"         3000             0.35               10               0",
                                       "          100              0.4"};
    std::vector<std::string> loads = {
        "        49               15                0               0              0                  0"};
    std::vector<std::string> points = {"    1               0            0            5"};
    std::string eol = "\r\n";
    bool grid = false;  // one output name; line 3 left empty

    std::vector<std::string> lines() const {
        std::vector<std::string> l = {"OUTPUT FILENAME",
                                      results,
                                      grid ? "" : principal,
                                      "",
                                      "LAYERS  \x81\x40LOADS     POINTS",
                                      counts,
                                      "",
                                      "LAYER PROPERTIES",
                                      " MODULUS(MPa)   MU   THICKNESS(cm)  SLIP RATE"};
        l.insert(l.end(), layers.begin(), layers.end());
        for (const char* s : {"", "LOAD POINT", "VERT. LOAD(kN)    RADIUS(cm)  X-AXIS(cm) Y-AXIS(cm) HORIZ. LOAD(kN)"})
            l.push_back(s);
        l.insert(l.end(), loads.begin(), loads.end());
        for (const char* s : {"", "POINT OF INTEREST", "LAYER NO.   X-AXIS(cm)   Y-AXIS(cm)   Z-AXIS(cm)"})
            l.push_back(s);
        l.insert(l.end(), points.begin(), points.end());
        return l;
    }
    std::string text() const {
        std::string out;
        for (const std::string& line : lines()) out += line + eol;
        return out;
    }
};

// What an input stage returned: its exit status and what it wrote on the console and on standard error.
struct Outcome {
    int status;
    std::string console, errors;
};

// Runs stage(console, errors), which returns the stage's InputOutcome, and keeps what it wrote.
template <class Stage>
Outcome captured(Stage&& stage) {
    std::ostringstream console, errors;
    const auto o = stage(console, errors);
    return {o.exitStatus, console.str(), errors.str()};
}

inline std::string initialFileText(int language, int unitSystem, const std::string& inputName) {
    return "LANGUAGE PREFERENCE\r\n " + std::to_string(language) + " \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n " +
           std::to_string(unitSystem) + " \r\n\r\nINPUT FILENAME\r\n" + inputName + "\r\n";
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh empty folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        path_ =
            fs::temp_directory_path() / ("torvi-input-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(path_)) out.insert(e.path().filename().string());
        return out;
    }

private:
    fs::path path_;
};

struct ProgramRun {
    int status = -1;  // -1 when ended by a signal
    int signal = 0;
    std::string out, err;
};

// Runs a solver program of the build's program folder in `folder` with no arguments and standard
// input from /dev/null; its console output is collected outside the folder.
// childSetup runs in the child just before the program starts (say, to limit its memory or its time).
inline ProgramRun runSolver(const std::string& program, const fs::path& folder,
                            const std::function<void()>& childSetup = {}) {
    ScratchFolder capture;
    const test::ProgramEnd end =
        test::runProgram(program, folder, capture.path() / "out", capture.path() / "err", childSetup);
    ProgramRun run;
    run.status = end.exitStatus;
    run.signal = end.signal;
    run.out = readFile(capture.path() / "out");
    run.err = readFile(capture.path() / "err");
    return run;
}

}  // namespace torvi::input_testing
