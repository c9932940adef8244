// The same recipes always give the same bytes, and the build's tree is what a fresh run makes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "BuiltTree.h"
#include "support/TempFolder.h"
#include "tools/assetgen/AssetWriter.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

int runAssetgen(const std::string& args) {
    return std::system((content::kAssetgen + " " + args + " > /dev/null 2>&1").c_str());
}

// Every file under `dir`, by its path relative to `dir`.
std::vector<std::string> filesUnder(const std::string& dir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), dir).string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Determinism, TwoRunsOfTheSameGroupsGiveTheSameBytes) {
    const TempFolder first, second;
    // A sheet, whole pictures, layouts, animations, particles and sounds.
    const std::string groups = " --only numbers covers others csb-level csb-map creatures particles effects";
    ASSERT_EQ(runAssetgen(first.path() + groups), 0);
    ASSERT_EQ(runAssetgen(second.path() + groups), 0);
    const auto files = filesUnder(first.path());
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files, filesUnder(second.path()));
    for (const std::string& file : files) {
        EXPECT_EQ(content::readBytes(first.path() + "/" + file),
                  content::readBytes(second.path() + "/" + file))
            << file << " differs between two runs";
    }
}

TEST(Determinism, AFreshRunOfTheWholeTreeMatchesTheBuiltTree) {
    const TempFolder fresh;
    ASSERT_EQ(runAssetgen(fresh.path()), 0);
    const auto files = filesUnder(fresh.path());
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const auto built = content::readBytes(content::kAssetDir + "/" + file);
        ASSERT_TRUE(built) << file << " is not in the built tree";
        EXPECT_EQ(*built, content::readBytes(fresh.path() + "/" + file))
            << file << " differs from a fresh run";
    }
    // And the built tree holds nothing a fresh run would not make, besides the files copied
    // from assets/: a stale file there is a sign of a lost recipe, and bookkeeping of the
    // build would ship inside an app package.
    const std::set<std::string> made(files.begin(), files.end());
    for (const std::string& file : filesUnder(content::kAssetDir)) {
        const bool authored = file.starts_with("levels/") || file == "targetinfo.xml";
        EXPECT_TRUE(made.count(file) == 1 || authored)
            << file << " is in the built tree but no recipe makes it (delete the tree and build again)";
    }
}

// The build's record that a group is up to date lives beside the tree, never in it.
TEST(BuildSteps, EveryGroupIsStampedBesideTheTree) {
    const TempFolder folder;
    const std::string list = folder.file("groups");
    ASSERT_EQ(std::system((content::kAssetgen + " --list > " + list).c_str()), 0);
    std::ifstream in(list);
    int groups = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string group = line.substr(0, line.find(' '));
        ++groups;
        EXPECT_TRUE(fs::exists(std::string(PAWPOP_ASSET_STAMP_DIR) + "/" + group)) << "group " << group;
    }
    EXPECT_GT(groups, 0);
}

TEST(Generator, AnUnknownGroupIsRefusedAndWritesNothing) {
    const TempFolder out;
    EXPECT_NE(runAssetgen(out.path() + " --only nosuchgroup"), 0);
    EXPECT_TRUE(filesUnder(out.path()).empty());
}

TEST(IncrementalWrite, UnchangedBytesLeaveTheFileAndItsDateAlone) {
    const TempFolder out;
    const std::string path = out.path() + "/sub/file.bin";
    ASSERT_TRUE(assetgen::writeIfChanged(path, {1, 2, 3}));
    const auto old = fs::last_write_time(path) - std::chrono::hours(1);
    fs::last_write_time(path, old);

    ASSERT_TRUE(assetgen::writeIfChanged(path, {1, 2, 3}));
    EXPECT_EQ(fs::last_write_time(path), old);

    ASSERT_TRUE(assetgen::writeIfChanged(path, {1, 2, 4}));
    EXPECT_NE(fs::last_write_time(path), old);
    EXPECT_EQ(content::readBytes(path), (std::vector<std::uint8_t>{1, 2, 4}));
}

}  // namespace
