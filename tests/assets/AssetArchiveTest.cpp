// Assets from a zip archive, as the phone reads its package: the built asset tree reads the
// same from a folder and from an archive, stored or deflated; hostile archives (damaged, cut
// short, lying about sizes, names with "..", zip bombs) leave one log line and a missing
// file, never a crash.
#include <gtest/gtest.h>

#include <filesystem>

#include "ZipFixture.h"
#include "engine/EngineFixture.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/FileUtils.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Joins the engine's singletons and log capture with the helpers that write and damage zip files.
class AssetArchiveTest : public EngineFixture, public ZipFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // FileUtils is shared by the whole process, so the root is saved here and put back in
        // TearDown; otherwise later tests would go on reading from this test's source.
        previousRoot = FileUtils::getInstance()->getAssetRoot();
    }
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoot(previousRoot);
        EngineFixture::TearDown();
    }

    /// Bytes that deflate well but not trivially.
    static std::vector<std::uint8_t> pattern(std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        // The values stay below 23 and repeat every 161 bytes: adding 161 to i adds 46i + 3703 to
        // i * i / 7, a multiple of 23. The same size gives the same bytes, so a test can call this
        // again for its expected data.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>((i * i / 7) % 23);
        return bytes;
    }

    TempFolder folder;
    std::string previousRoot;
};

TEST_F(AssetArchiveTest, TheBuiltAssetTreeReadsTheSameFromAFolderAndFromAnArchive) {
    const fs::path tree = fs::path(PAWPOP_BUILT_ASSETS_DIR);
    std::vector<Entry> stored;
    std::vector<Entry> deflated;
    std::vector<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(tree)) {
        if (!file.is_regular_file())
            continue;
        const std::string name = fs::relative(file.path(), tree).generic_string();
        names.push_back(name);
        // The stored copies carry the "assets/" prefix and the deflated ones have none, so the two
        // archives cover both ways of opening a source.
        stored.push_back({"assets/" + name, readBytes(file.path()), false});
        deflated.push_back({name, readBytes(file.path()), true});
    }
    // Guards against an empty or wrong folder, with which the loop below would compare next to
    // nothing and still pass.
    ASSERT_GT(names.size(), 100u);
    writeZip(folder / "stored.apk", stored);
    writeZip(folder / "deflated.zip", deflated);
    const std::unique_ptr<AssetSource> fromFolder = openAssetSource(tree.string());
    const std::unique_ptr<AssetSource> fromApk = openAssetSource((folder / "stored.apk").string(), "assets/");
    const std::unique_ptr<AssetSource> fromZip = openAssetSource((folder / "deflated.zip").string());
    ASSERT_TRUE(fromFolder && fromApk && fromZip);
    for (const std::string& name : names) {
        const auto expected = fromFolder->read(name, FileUtils::kMaxFileSize);
        // Has to come before the comparisons: two failed reads are both nullopt and would count as
        // equal.
        ASSERT_TRUE(expected) << name;
        EXPECT_TRUE(fromApk->exists(name)) << name;
        EXPECT_EQ(fromApk->read(name, FileUtils::kMaxFileSize), expected) << name;
        EXPECT_EQ(fromZip->read(name, FileUtils::kMaxFileSize), expected) << name;
    }
    EXPECT_FALSE(fromApk->exists("assets/" + names.front())) << "the prefix is not part of an asset's name";
    EXPECT_TRUE(logLines.empty()) << logLines.front();

    // The engine reads through whichever source it is given.
    FileUtils::getInstance()->setAssetSource(openAssetSource((folder / "stored.apk").string(), "assets/"));
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(names.back()));
    EXPECT_EQ(FileUtils::getInstance()->getDataFromFile(names.back()),
              fromFolder->read(names.back(), 1 << 30));
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("a.png"),
              (folder / "stored.apk").string() + ":assets/a.png");
}

TEST_F(AssetArchiveTest, HostileArchivesLeaveOneLineAndAMissingFile) {
    const std::vector<std::uint8_t> data = pattern(100000);
    // Each case makes an archive whose entry "a.bin" cannot be read; "b.bin" beside it is sound.
    struct Case {
        const char* what;
        // Writes the bad archive to the path it is given. Most cases write a sound one first and
        // then alter its bytes.
        std::function<void(const fs::path&)> make;
        bool opens;  // false: the archive itself is refused
    } cases[] = {
        {"damaged data",
         [&](const fs::path& zip) {
             writeZip(zip, {{"a.bin", data}, {"b.bin", {1, 2, 3}}});
             auto bytes = readBytes(zip);
             // XOR with a mask other than zero changes each byte in the range. The range begins
             // well past the local header of "a.bin", which is 30 bytes plus 5 for the name.
             for (std::size_t i = 200; i < 400; ++i)
                 bytes[i] ^= 0x5A;
             writeBytes(zip, bytes);
         },
         true},
        {"a stored entry whose bytes do not match its CRC",
         [&](const fs::path& zip) {
             writeZip(zip, {{"a.bin", data, false}, {"b.bin", {1, 2, 3}}});
             auto bytes = readBytes(zip);
             // The first local header belongs to "a.bin", and its data begins 35 bytes in, so
             // offset 40 is a data byte. The entry is stored, so flipping one bit leaves its
             // length right and only the checksum can tell.
             bytes[records(bytes, 0x04034b50).front() + 40] ^= 1;
             writeBytes(zip, bytes);
         },
         true},
        {"a size smaller than the data (a zip bomb that lies)",
         [&](const fs::path& zip) {
             writeZip(zip, {{"a.bin", std::vector<std::uint8_t>(20'000'000, 0)}, {"b.bin", {1, 2, 3}}});
             auto bytes = readBytes(zip);
             // The entry claims 1,000 bytes but inflates to 20,000,000, so reading has to stop at
             // the claim instead of following the data.
             claimSize(bytes, 1000);
             writeBytes(zip, bytes);
         },
         true},
        {"a size larger than the data",
         [&](const fs::path& zip) {
             writeZip(zip, {{"a.bin", data}, {"b.bin", {1, 2, 3}}});
             auto bytes = readBytes(zip);
             // Only 100 bytes more than the real 100,000. Such a size is believable, so the lie
             // shows only when the data runs out early.
             claimSize(bytes, 100100);
             writeBytes(zip, bytes);
         },
         true},
        {"a size deflate cannot make from its data",
         [&](const fs::path& zip) {
             writeZip(zip, {{"a.bin", data}, {"b.bin", {1, 2, 3}}});
             auto bytes = readBytes(zip);
             // Deflate yields at most about 1,032 bytes for each byte of input, so 50,000,000
             // would need more than 48,000 compressed bytes. The repeating pattern packs into far
             // fewer, so the claim can be refused from the sizes alone.
             claimSize(bytes, 50'000'000);
             writeBytes(zip, bytes);
         },
         true},
        {"a zip bomb larger than any asset",
         [&](const fs::path& zip) {
             // This one is honest about its size, one byte over the limit passed to read below.
             writeZip(zip, {{"a.bin", std::vector<std::uint8_t>(FileUtils::kMaxFileSize + 1, 0)},
                            {"b.bin", {1, 2, 3}}});
         },
         true},
        {"an archive cut short",
         [&](const fs::path& zip) {
             writeZip(zip, {{"a.bin", data}, {"b.bin", {1, 2, 3}}});
             auto bytes = readBytes(zip);
             // A zip keeps its directory at the end, so losing the second half leaves nothing to
             // find the entries by.
             bytes.resize(bytes.size() / 2);
             writeBytes(zip, bytes);
         },
         false},
        {"not an archive",
         [&](const fs::path& zip) {
             // Starts with the four bytes of a real local header, so a look at the signature alone
             // would take it for a zip.
             writeBytes(zip, {'P', 'K', 3, 4, 'n', 'o'});
         },
         false},
    };
    for (const Case& c : cases) {
        // The cases share one file name. The source lives inside the loop body, so it is released
        // before the next case overwrites the archive.
        const fs::path zip = folder / "hostile.zip";
        c.make(zip);
        // Starts the count afresh, so the one line expected belongs to this case.
        logLines.clear();
        std::unique_ptr<AssetSource> source = openAssetSource(zip.string());
        if (!c.opens) {
            EXPECT_EQ(source, nullptr) << c.what;
            ASSERT_EQ(logLines.size(), 1u) << c.what;
            EXPECT_NE(logLines[0].find("hostile.zip"), std::string::npos) << logLines[0];
            // A refused archive gives no source, so there is nothing left to read.
            continue;
        }
        ASSERT_NE(source, nullptr) << c.what;
        EXPECT_EQ(source->read("a.bin", FileUtils::kMaxFileSize), std::nullopt) << c.what;
        ASSERT_EQ(logLines.size(), 1u) << c.what;
        EXPECT_NE(logLines[0].find("hostile.zip:a.bin"), std::string::npos) << logLines[0];
        // Read after the failure on "a.bin", to show that one bad entry leaves the rest of the
        // archive usable.
        EXPECT_EQ(source->read("b.bin", FileUtils::kMaxFileSize), (std::vector<std::uint8_t>{1, 2, 3}))
            << c.what;
    }
}

TEST_F(AssetArchiveTest, EntriesNamedOutsideTheTreeAreLeftOutAndNamesAreExact) {
    // The first five are the ones left out: a climb with "..", one hidden behind a folder, a bare
    // "..", one written with backslashes, and a name that starts with a slash once the prefix is
    // removed. The folder entry and the one outside the prefix are passed over without a line.
    writeZip(folder / "names.zip", {{"assets/../evil.txt", {1}},
                                    {"assets/a/../../evil.txt", {2}},
                                    {"assets/..", {3}},
                                    {"assets/a\\..\\evil.txt", {4}},
                                    {"assets//abs.txt", {5}},
                                    {"assets/..fine/ok..txt", {6}},
                                    {"assets/dir/", {}},
                                    {"elsewhere.txt", {7}}});
    std::unique_ptr<AssetSource> source = openAssetSource((folder / "names.zip").string(), "assets/");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(logLines.size(), 5u) << "one line for each entry left out";
    for (const std::string& line : logLines)
        EXPECT_NE(line.find("outside the asset tree"), std::string::npos) << line;
    EXPECT_EQ(source->read("..fine/ok..txt", 100), (std::vector<std::uint8_t>{6}))
        << "dots in a name are fine";
    // Clears the five lines from opening, so that only the lookups below are counted.
    logLines.clear();
    for (const char* name : {"../evil.txt", "evil.txt", "/abs.txt", "elsewhere.txt", "dir/", "dir", ""}) {
        EXPECT_FALSE(source->exists(name)) << name;
        EXPECT_EQ(source->read(name, 100), std::nullopt) << name;
    }
    // Seven names are each tried with exists and read, yet only seven lines appear: asking whether
    // a file exists logs nothing, and a failed read logs once.
    EXPECT_EQ(logLines.size(), 7u) << "each missing file says so once";
}

TEST_F(AssetArchiveTest, AFileLargerThanAllowedIsRefusedBeforeItIsRead) {
    writeZip(folder / "big.zip", {{"big.bin", pattern(5000), true}});
    std::unique_ptr<AssetSource> source = openAssetSource((folder / "big.zip").string());
    // The limit is inclusive: 5,000 bytes fail against 4,999 and pass against 5,000. The second
    // read also shows that a refusal does not spoil the source.
    EXPECT_EQ(source->read("big.bin", 4999), std::nullopt);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("limit"), std::string::npos) << logLines[0];
    EXPECT_EQ(source->read("big.bin", 5000), pattern(5000));
}

}  // namespace
}  // namespace engine::testing
