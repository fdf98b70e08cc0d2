// Failures of the input files: missing or unreadable files, files that end early, run parameters that
// are not allowed. Each is reported on standard error with exit status 2, and nothing is created.
// Inputs that are not regular files, and counts the file does not bear out, are refused with a console
// message and exit status 1.
#include "solver/input/input_data.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "solver/input/console_messages.h"

#include "tests/solver/input/input_test_support.h"

using namespace torvi;
using namespace torvi::input_testing;

namespace {

Outcome inputStage(const fs::path& folder, SolverBuild build = SolverBuild::Point) {
    return captured(
        [&](std::ostream& console, std::ostream& errors) { return readSolverInput(build, console, errors, folder); });
}

}  // namespace

TEST(InputFiles, FailuresAreReportedWithStatusTwoAndCreateNothing) {
    const std::string eva = EvaText().text();
    struct Case {
        const char* what;
        std::string initialFile;  // empty: no Initial_File
        std::string evaFile;      // written as x.eva unless empty
        std::string expectedError;
    } cases[] = {
        {"no run parameter file", "", eva,
         "TORVI_PX12: \"Initial_File\": cannot be opened for reading: No such file or directory\n"},
        {"no input file", initialFileText(2, 3, "missing.eva"), eva,
         "TORVI_PX12: \"missing.eva\": cannot be opened for reading: No such file or directory\n"},
        {"language 3", initialFileText(3, 3, "x.eva"), eva,
         "TORVI_PX12: \"Initial_File\": the language number 3 is neither 1 (Japanese) nor 2 (English)\n"},
        {"language 0", initialFileText(0, 3, "x.eva"), eva,
         "TORVI_PX12: \"Initial_File\": the language number 0 is neither 1 (Japanese) nor 2 (English)\n"},
        {"language not a number", "LANGUAGE PREFERENCE\r\n English\r\n", eva,
         "TORVI_PX12: \"Initial_File\": the language number is not a whole number\n"},
        {"unit system not a whole number", "L\r\n 2 \r\n\r\nU\r\n 2.5 \r\n", eva,
         "TORVI_PX12: \"Initial_File\": the unit system number is not a whole number\n"},
        {"run parameters cut short", "LANGUAGE PREFERENCE\r\n 2 \r\n\r\nINPUT/OUTPUT UNITS OF MEASUREMENT\r\n 3 \r\n",
         eva, "TORVI_PX12: \"Initial_File\": the file ends before the input file name label\n"},
        {"empty input file", initialFileText(2, 3, "x.eva"), "",
         "TORVI_PX12: \"x.eva\": the file ends after 0 lines, before the output file name title\n"},
        {"input file ends in the names", initialFileText(2, 3, "x.eva"), "OUTPUT FILENAME\r\nUntitled.bre\r\n",
         "TORVI_PX12: \"x.eva\": the file ends after 2 lines, before the principal-values file name\n"},
        {"input file ends before the layers", initialFileText(2, 3, "x.eva"),
         eva.substr(0, eva.find("LAYER PROPERTIES")),
         "TORVI_PX12: \"x.eva\": the file ends after 7 lines, before the layer title\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        if (!c.initialFile.empty()) writeFile(folder.path() / "Initial_File", c.initialFile);
        writeFile(folder.path() / "x.eva", c.evaFile);
        const std::set<std::string> before = folder.names();
        const Outcome o = inputStage(folder.path());
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.errors, c.expectedError);
        EXPECT_EQ(o.console, "");
        EXPECT_EQ(folder.names(), before);
    }
}

TEST(InputFiles, InputNameIsOneFieldOfTheRunParameterFile) {
    ScratchFolder folder;
    writeFile(folder.path() / "my file.eva", EvaText().text());
    writeFile(folder.path() / "Initial_File", initialFileText(2, 3, "my file.eva"));
    Outcome o = inputStage(folder.path());
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.errors, "TORVI_PX12: \"my\": cannot be opened for reading: No such file or directory\n");
    EXPECT_FALSE(fs::exists(folder.path() / "my"));  // never created

    writeFile(folder.path() / "Initial_File", initialFileText(2, 3, "\"my file.eva\""));
    o = inputStage(folder.path());
    EXPECT_EQ(o.status, 0) << o.errors;
}

// The programs themselves: the grid solver reads "Input FileName" and TORVI_PX.EVA; a missing run
// parameter file ends either program with status 2 and an empty console.
TEST(InputFiles, ProgramsEndWithTheInputStageStatus) {
    ScratchFolder folder;
    ProgramRun run = runSolver("TORVI_PX22", folder.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "TORVI_PX22: \"Initial_File\": cannot be opened for reading: No such file or directory\n");
    EXPECT_TRUE(folder.names().empty());

    writeFile(folder.path() / "Initial_File", initialFileText(3, 3, "x.eva"));
    run = runSolver("TORVI_PX12", folder.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.names(), std::set<std::string>{"Initial_File"});

    EvaText eva;
    eva.grid = true;
    eva.results = " ";
    writeFile(folder.path() / "TORVI_PX.EVA", eva.text());
    std::string initial = initialFileText(1, 3, "TORVI_PX.EVA");
    initial.replace(initial.find("INPUT FILENAME"), 14, "Input FileName");
    writeFile(folder.path() / "Initial_File", initial);
    run = runSolver("TORVI_PX22", folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\n エラー! XYZ-ファイルがない\n\n");
}

namespace {

// An input folder for `program`: Initial_File naming x.eva (not written here).
void writeRunParameters(const fs::path& folder, const std::string& inputName = "x.eva") {
    writeFile(folder / "Initial_File", initialFileText(2, 3, inputName));
}

// Ends a run that waits longer than any refusal takes, so that a test never hangs: the alarm outlives
// the exec and kills the program with SIGALRM.
void endIfStuck() { ::alarm(30); }

}  // namespace

// Counts that promise more records than the file holds cost only what the file holds: the run ends at
// the record the file lacks, with that record's message, as a file cut short does. Run under an
// address-space limit of 1 GB, far below what the promised tables would take (7.7 GB for 10000 loads
// and 32768 points), so that tables sized from the counts would end in the memory message instead.
// Counts the file bears out are still weighed against the memory before anything is computed.
TEST(InputFiles, CountsBeyondTheFileEndWhereTheFileEnds) {
    const auto limitMemory = [] {
        const rlimit limit{rlim_t{1} << 30, rlim_t{1} << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        endIfStuck();
    };
    const MessageTable english(2, SolverBuild::Point);
    const std::vector<std::string> threeLayers = {"3000 0.35 10 0", "1000 0.35 20 0", "100 0.4"};
    std::vector<std::string> manyPoints;
    for (int j = 0; j < 5000; ++j) manyPoints.push_back("1 0 0 " + std::to_string(j % 9 + 1));
    struct Case {
        const char* what;
        std::string counts;
        std::vector<std::string> layers, loads, points;
        std::string expected;
    } cases[] = {
        {"100 layers promised, 3 given",
         "100 10000 32768",
         threeLayers,
         {},
         {},
         english.format(MessageId::LayerProperties, 3)},
        {"10000 loads promised, 1 given", "3 10000 32768", threeLayers, {}, {}, english.format(MessageId::Load, 2)},
        {"10^9 points promised, 1 given", "2 1 1000000000", {}, {}, {}, english.format(MessageId::PointRecord, 2)},
        {"the largest counts", "2 2147483647 2147483647", {}, {}, {}, english.format(MessageId::Load, 2)},
        {"10000 loads at 5000 points, all given",
         "2 10000 5000",
         {},
         std::vector<std::string>(10000, "49 15 0 0 0 0"),
         manyPoints,
         english.format(MessageId::Memory)},
    };
    for (const Case& c : cases) {
        for (const bool grid : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (grid ? ", TORVI_PX22" : ", TORVI_PX12"));
            EvaText eva;
            eva.grid = grid;
            eva.counts = c.counts;
            if (!c.layers.empty()) eva.layers = c.layers;
            if (!c.loads.empty()) eva.loads = c.loads;
            if (!c.points.empty()) eva.points = c.points;
            ScratchFolder folder;
            writeRunParameters(folder.path());
            writeFile(folder.path() / "x.eva", eva.text());
            const ProgramRun run = runSolver(grid ? "TORVI_PX22" : "TORVI_PX12", folder.path(), limitMemory);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, c.expected);
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(folder.names(), (std::set<std::string>{"Initial_File", "x.eva"}));
        }
    }
}

// A FIFO, a device or a folder named as an input file is refused at once, unread, with exit status 1:
// a FIFO with no writer would otherwise hold the run in open() for ever.
TEST(InputFiles, InputsThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;  // makes `name` in the folder
        bool runParameters;                         // the name is Initial_File, not x.eva
    } cases[] = {
        {"a FIFO as input file", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, false},
        {"a FIFO as Initial_File", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, true},
        {"a device as input file", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false},
        {"a folder as input file", [](const fs::path& p) { fs::create_directory(p); }, false},
        {"a folder as Initial_File", [](const fs::path& p) { fs::create_directory(p); }, true},
    };
    for (const Case& c : cases) {
        for (const char* program : {"TORVI_PX12", "TORVI_PX22"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + program);
            ScratchFolder folder;
            if (c.runParameters) {
                c.make(folder.path() / "Initial_File");
            } else {
                writeRunParameters(folder.path());
                c.make(folder.path() / "x.eva");
            }
            const std::set<std::string> before = folder.names();
            const ProgramRun run = runSolver(program, folder.path(), endIfStuck);
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, c.runParameters ? "\n ERROR: Initial_File IS NOT A REGULAR FILE!\n\n"
                                               : "\n ERROR: INPUT FILE IS NOT A REGULAR FILE!\n\n");
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(folder.names(), before);
        }
    }
    // The input file's message is in the language of the run.
    ScratchFolder folder;
    writeFile(folder.path() / "Initial_File", initialFileText(1, 3, "x.eva"));
    ASSERT_EQ(::mkfifo((folder.path() / "x.eva").c_str(), 0666), 0);
    const ProgramRun run = runSolver("TORVI_PX12", folder.path(), endIfStuck);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "\n エラー! 入力ファイルが通常のファイルではない!\n\n");
}

// The reading takes little memory beside the input text, under an address-space limit of 256 MB:
// Initial_File is read only as far as its six reads go (one of 1 GiB, its eight lines followed by zero
// bytes, runs as the eight lines alone do), and what its reads pass over is not held (one line of 1 GiB,
// 288 MiB of empty lines: the file ends before the reads have their values); the lines of the input file
// are found as the reads take them (a file of 16 MiB of empty lines costs its text, not a table of 16
// million lines).
TEST(InputFiles, ReadingTakesLittleMemoryBesideTheInputText) {
    const auto limitMemory = [] {
        const rlimit limit{rlim_t{256} << 20, rlim_t{256} << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        endIfStuck();
    };
    ScratchFolder plain, longer;
    for (const ScratchFolder* folder : {&plain, &longer}) {
        writeRunParameters(folder->path());
        writeFile(folder->path() / "x.eva", EvaText().text());
    }
    fs::resize_file(longer.path() / "Initial_File", std::uintmax_t{1} << 30);  // sparse
    ASSERT_EQ(runSolver("TORVI_PX12", plain.path()).status, 0);
    const ProgramRun run = runSolver("TORVI_PX12", longer.path(), limitMemory);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(readFile(longer.path() / "Untitled.bre"), readFile(plain.path() / "Untitled.bre"));

    ScratchFolder emptyLines;
    writeRunParameters(emptyLines.path());
    writeFile(emptyLines.path() / "x.eva", std::string(std::size_t{16} << 20, '\n'));
    const ProgramRun lines = runSolver("TORVI_PX12", emptyLines.path(), limitMemory);
    EXPECT_EQ(lines.status, 2) << lines.out;
    EXPECT_EQ(lines.err,
              "TORVI_PX12: \"x.eva\": the file ends after 16777216 lines, before the output file name title\n");

    struct PassedOver {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* message;
    };
    const PassedOver passedOver[] = {
        {"one line of 1 GiB",
         [](const fs::path& p) {
             writeFile(p, "LANGUAGE PREFERENCE");
             fs::resize_file(p, std::uintmax_t{1} << 30);
         },
         "the file ends before the language number"},
        {"288 MiB of empty lines", [](const fs::path& p) { writeFile(p, std::string(std::size_t{288} << 20, '\n')); },
         "the file ends before the language label"},
    };
    for (const PassedOver& c : passedOver) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        c.make(folder.path() / "Initial_File");
        const ProgramRun run = runSolver("TORVI_PX12", folder.path(), limitMemory);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_EQ(run.err, std::string("TORVI_PX12: \"Initial_File\": ") + c.message + "\n");
    }
}
