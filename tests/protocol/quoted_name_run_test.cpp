// A name that begins with a quotation mark, end to end: the front-end's writer hands it to TORVI_PX12,
// which reads the input file of that name and writes the results it names.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "protocol/run_parameter_file.h"

namespace torvi {
namespace {

namespace fs = std::filesystem;

TEST(QuotedNameRun, ALeadingQuotationMarkReachesTheSolverWhole) {
    std::string pattern = (fs::temp_directory_path() / "torvi-quote-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    fs::copy_file(TORVI_FIXTURES_DIR "/one-point-kgf/one.eva", folder / "'q.eva");

    const WriteReport written = writeRunParameterFile(folder, 2, 1, "'q.eva");
    ASSERT_TRUE(written.ok) << written.error;
    const std::string command =
        "cd '" + folder.string() + "' && '" TORVI_PROGRAM_DIR "/TORVI_PX12' </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fs::file_size(folder / "err.txt"), 0u);
    EXPECT_TRUE(fs::exists(folder / "one.bre"));
    EXPECT_TRUE(fs::exists(folder / "one.san"));
    EXPECT_FALSE(fs::exists(folder / "q.eva"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace torvi
