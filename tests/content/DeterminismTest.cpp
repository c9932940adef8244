// The same recipes always give the same bytes, and the build's tree is what a fresh run makes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "BuiltTree.h"
#include "tools/assetgen/AssetWriter.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag)
        : path_(fs::temp_directory_path() / ("pawpop_content_" + tag + "_" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchDir() { fs::remove_all(path_); }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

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
    ScratchDir first("first"), second("second");
    const std::string groups = " --only numbers covers others";
    ASSERT_EQ(runAssetgen(first.str() + groups), 0);
    ASSERT_EQ(runAssetgen(second.str() + groups), 0);
    const auto files = filesUnder(first.str());
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files, filesUnder(second.str()));
    for (const std::string& file : files) {
        EXPECT_EQ(content::readBytes(first.str() + "/" + file), content::readBytes(second.str() + "/" + file))
            << file << " differs between two runs";
    }
}

TEST(Determinism, AFreshRunOfTheWholeTreeMatchesTheBuiltTree) {
    ScratchDir fresh("fresh");
    ASSERT_EQ(runAssetgen(fresh.str()), 0);
    const auto files = filesUnder(fresh.str());
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const auto built = content::readBytes(content::kAssetDir + "/" + file);
        ASSERT_TRUE(built) << file << " is not in the built tree";
        EXPECT_EQ(*built, content::readBytes(fresh.str() + "/" + file))
            << file << " differs from a fresh run";
    }
}

TEST(Generator, AnUnknownGroupIsRefusedAndWritesNothing) {
    ScratchDir out("unknown");
    EXPECT_NE(runAssetgen(out.str() + " --only nosuchgroup"), 0);
    EXPECT_TRUE(filesUnder(out.str()).empty());
}

TEST(IncrementalWrite, UnchangedBytesLeaveTheFileAndItsDateAlone) {
    ScratchDir out("write");
    const std::string path = out.str() + "/sub/file.bin";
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
