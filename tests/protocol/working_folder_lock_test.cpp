// The working folder's lock: held by one open folder at a time, whichever process asks, and given up
// when its holder goes.
#include "protocol/working_folder_lock.h"
#include "tests/protocol/folder_lock_holder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <filesystem>

namespace torvi {
namespace {

TEST(WorkingFolderLock, OneHolderAtATime) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvi_folder_lock_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        FolderLock first = FolderLock::take(folder);
        ASSERT_EQ(first.state(), FolderLock::State::Held);
        EXPECT_GE(first.descriptor(), 0);
        // A second opening of the folder is refused, in this process as in another one.
        const FolderLock second = FolderLock::take(folder);
        EXPECT_TRUE(second.busy());
        EXPECT_EQ(second.descriptor(), -1);
        EXPECT_FALSE(test::FolderLockHolder(folder).holding());

        const FolderLock moved = std::move(first);
        EXPECT_TRUE(FolderLock::take(folder).busy());  // the move keeps it held
    }
    EXPECT_EQ(FolderLock::take(folder).state(), FolderLock::State::Held);  // given up with its holder
    {
        const test::FolderLockHolder other(folder);
        EXPECT_TRUE(other.holding());
        EXPECT_TRUE(FolderLock::take(folder).busy());
    }
    EXPECT_EQ(FolderLock::take(folder).state(), FolderLock::State::Held);  // the other process has ended

    // A folder that is not there cannot be locked, and is not busy either: the run goes on to report it.
    const FolderLock missing = FolderLock::take(folder / "gone");
    EXPECT_EQ(missing.state(), FolderLock::State::Unavailable);
    EXPECT_EQ(missing.error(), ENOENT);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace torvi
