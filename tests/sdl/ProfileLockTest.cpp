// The lock that keeps a second program off a profile folder: refused with a line that says who
// holds it and what to do, let go with its holder, never written through a planted link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ProfileLock.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

TEST(ProfileLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempFolder folder;
    std::string error;
    auto first = ProfileLock::acquire(folder.path(), &error);
    ASSERT_TRUE(first) << error;

    EXPECT_FALSE(ProfileLock::acquire(folder.path(), &error));
    EXPECT_NE(error.find("another Pawpop (process " + std::to_string(::getpid()) +
                         ") is playing on the profile in " + folder.path()),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("give another --profile-dir"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";

    first.reset();
    EXPECT_TRUE(ProfileLock::acquire(folder.path(), &error)) << error;
}

TEST(ProfileLockTest, ALinkPlantedAtTheLockIsNeverFollowed) {
    TempFolder folder;
    const std::string victim = folder.write("victim.txt", {'k', 'e', 'e', 'p'});
    std::filesystem::create_symlink(victim, folder.file(ProfileLock::kFileName));
    std::string error;
    EXPECT_FALSE(ProfileLock::acquire(folder.path(), &error));
    EXPECT_NE(error.find("cannot lock the profile folder"), std::string::npos) << error;
    EXPECT_EQ(folder.read("victim.txt"), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
}

}  // namespace
}  // namespace engine::testing
