// Failures of the input files: missing or unreadable files, files that end early, run parameters that
// are not allowed. Each is reported on standard error with exit status 2, and nothing is created.
#include "solver/input/input_data.h"

#include <gtest/gtest.h>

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
        {"input name is a folder", initialFileText(2, 3, "sub"), eva,
         "TORVI_PX12: \"sub\": cannot be read: Is a directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        fs::create_directory(folder.path() / "sub");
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
