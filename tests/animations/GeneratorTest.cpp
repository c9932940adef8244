// The generator itself: the same recipes give the same bytes, an unchanged file is left
// alone, a name it does not know is refused, and the whole tree stays small.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/TempFolder.h"
#include "tools/animgen/Animations.h"

namespace {

namespace fs = std::filesystem;

// Google Test builds a new fixture object for each test, so root is a separate folder every time
// and no test sees files another one generated.
class GeneratorTest : public ::testing::Test {
protected:
    /// Every file under a folder, by relative path, with its bytes.
    static std::map<std::string, std::string> readTree(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file())
                continue;
            // Binary mode keeps line-ending translation out of the bytes. Keys are relative to the
            // folder, so trees under different roots compare path by path.
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder).string()] =
                std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        return files;
    }

    engine::testing::TempFolder root;
};

TEST_F(GeneratorTest, TwoRunsGiveTheSameBytes) {
    ASSERT_TRUE(animgen::generateAnimations((root / "a").string(), {}));
    ASSERT_TRUE(animgen::generateAnimations((root / "b").string(), {}));
    const auto a = readTree(root / "a"), b = readTree(root / "b");
    // Three files per armature and two per particle effect.
    EXPECT_EQ(a.size(), 19u * 3 + 2 * 2);
    // Equal counts, together with every path of a being found in b, mean both runs wrote the same
    // set of files. Without the count, an extra file in b would go unnoticed.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        ASSERT_TRUE(b.count(path)) << path;
        // Comparing inside EXPECT_TRUE keeps a failure to the path, where EXPECT_EQ would print
        // both files' bytes.
        EXPECT_TRUE(bytes == b.at(path)) << path << " differs between two runs";
    }
}

TEST_F(GeneratorTest, MatchesTheBuiltTree) {
    ASSERT_TRUE(animgen::generateAnimations(root.path(), {}));
    const auto fresh = readTree(root.path());
    const auto built = readTree(PAWPOP_ASSET_TREE);
    // The check runs one way: files in the built tree that the generator did not write are
    // ignored.
    for (const auto& [path, bytes] : fresh) {
        ASSERT_TRUE(built.count(path)) << path << " is missing from the built tree";
        EXPECT_TRUE(bytes == built.at(path)) << path << " in the built tree is stale";
    }
}

TEST_F(GeneratorTest, LeavesUnchangedFilesAlone) {
    ASSERT_TRUE(animgen::generateAnimations(root.path(), {"cat_pink"}));
    const fs::path texture = root / "animations/cat_pink/cat_pink0.png";
    const auto before = fs::last_write_time(texture);
    // Setting the time back an hour makes a rewrite show even where file times are coarse, since a
    // rewrite would stamp the present time.
    fs::last_write_time(texture, before - std::chrono::hours(1));
    ASSERT_TRUE(animgen::generateAnimations(root.path(), {"cat_pink"}));
    EXPECT_EQ(fs::last_write_time(texture), before - std::chrono::hours(1));
}

TEST_F(GeneratorTest, OnlyWritesWhatIsNamed) {
    ASSERT_TRUE(animgen::generateAnimations(root.path(), {"fire_bomb", "evengn"}));
    const auto files = readTree(root.path());
    // Three files for the armature fire_bomb and two for the particle effect evengn.
    EXPECT_EQ(files.size(), 5u);
    EXPECT_TRUE(files.count("animations/fire_bomb/fire_bomb.ExportJson"));
    EXPECT_TRUE(files.count("plist/evengn.plist"));
}

TEST_F(GeneratorTest, RefusesAnUnknownName) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(animgen::generateAnimations(root.path(), {"cat_green"}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cat_green"), std::string::npos);
}

TEST_F(GeneratorTest, TheTreeStaysUnderFiveMegabytes) {
    ASSERT_TRUE(animgen::generateAnimations(root.path(), {}));
    std::uintmax_t total = 0;
    for (const auto& [path, bytes] : readTree(root.path()))
        total += bytes.size();
    EXPECT_LT(total, 5u * 1024 * 1024);
}

}  // namespace
