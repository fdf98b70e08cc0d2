// The files of a point-analysis run: the names of the CSV copies and the files cleared before a run.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/analysis/run_result_files.h"

namespace torvi::analysis {
namespace {

TEST(RunFiles, NamesOfTheCsvCopiesAndTheFilesClearedBeforeARun) {
    EXPECT_EQ(csvCopyName("Untitled.bre"), "Untitled_bre.csv");
    EXPECT_EQ(csvCopyName("Untitled.san"), "Untitled_san.csv");
    EXPECT_EQ(csvCopyName("r.1.bre"), "r_1_bre.csv");
    const RunResultFiles files = runResultFiles("Untitled.bre", "Untitled.san");
    EXPECT_EQ(filesToDeleteBeforeRun("Untitled.eva", files),
              (std::vector<std::string>{"Untitled.bre", "Untitled.san", "Untitled_bre.csv", "Untitled_san.csv"}));
    // The analysis input file itself is never among them.
    EXPECT_EQ(filesToDeleteBeforeRun("Untitled_bre.csv", files),
              (std::vector<std::string>{"Untitled.bre", "Untitled.san", "Untitled_san.csv"}));
}

}  // namespace
}  // namespace torvi::analysis
